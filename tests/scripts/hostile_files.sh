#!/bin/sh
# Files that are not files where the game reads one, one per row, each on
# its own copy of the data folder: a FIFO (an ordinary open waits for a
# writer that never comes), /dev/zero (a read that never ends), a sparse
# 8 GiB file (a read that fills memory). The real game must name the file
# in one line, go on as it does without the file, and end on Escape (or, with
# no level to play, at once); its peak memory may not pass the unbroken
# game's by more than a few megabytes. Each row prints how long the game
# took from its start to naming the file, and its peak memory. Paths are
# named as the game spells them (models and textures with doubled slashes).
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

first_level=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | head -n 1)
failures=0
# Peak memory a refused file may add: far below what reading any of these
# files would cost, far above what the allocator does from run to run.
allowed_growth_kb=32768

# The game's peak resident memory in KiB.
peak_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null
}

# Milliseconds since the epoch.
now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# row NAME STATUS EXPECTED BREAKAGE: breaks a fresh copy of the data folder
# by running BREAKAGE inside it, starts the game, waits for EXPECTED on its
# console, then ends it with Escape (STATUS 0) or waits for it to end (1).
# Sets PEAK_KB to the game's peak memory while it ran.
row() {
    name=$1
    status=$2
    expected=$3
    breakage=$4
    copy="$work/$name"
    cp -R "$DATA" "$copy"
    (cd "$copy" && eval "$breakage") || fail "$name: could not break the data"
    out="$work/$name.out"
    started=$(now_ms)
    (cd "$copy" && XDG_DATA_HOME="$copy/home" exec "$BIN/tumbleford") >"$out" 2>&1 &
    GAME_PID=$!
    problem=""
    said=""
    # A game blocked in an open() would never say it; 30 s is for a loaded machine.
    tries=0
    while [ -z "$said" ] && [ "$tries" -lt 600 ]; do
        if grep -qF "$expected" "$out"; then said=$(($(now_ms) - started)); fi
        [ -n "$said" ] || sleep 0.05
        tries=$((tries + 1))
    done
    [ -n "$said" ] || problem="no \"$expected\" within 30 s;"
    PEAK_KB=""
    if [ "$status" = 0 ]; then
        window=$(game_window)
        sleep 1
        PEAK_KB=$(peak_kb "$GAME_PID")
        escape_game "$window"
    else
        wait_game
    fi
    [ "$GAME_STATUS" = "$status" ] || problem="$problem exit status $GAME_STATUS, expected $status;"
    if [ -n "$PEAK_KB" ] && [ -n "${BASELINE_KB:-}" ] && [ "$PEAK_KB" -gt $((BASELINE_KB + allowed_growth_kb)) ]; then
        problem="$problem peak memory ${PEAK_KB} KiB against ${BASELINE_KB} KiB unbroken;"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $name: $problem"
        sed 's/^/    /' "$out" | cut -c1-200 | head -n 40
        failures=$((failures + 1))
    else
        echo "ok   $name: named after ${said} ms, peak memory ${PEAK_KB:-(ended)} KiB"
    fi
    rm -rf "$copy"
}

BASELINE_KB=""
row unbroken 0 "Shader-program linked successfully." 'true'
BASELINE_KB=$PEAK_KB
[ -n "$BASELINE_KB" ] || fail "no peak memory for the unbroken game"

row fifo-progress 0 "is unreadable: a FIFO, not a regular file" \
    'mkdir -p home/tumbleford && mkfifo home/tumbleford/progress'
row fifo-level 0 "Cannot use $first_level: a FIFO, not a regular file" 'rm "$first_level" && mkfifo "$first_level"'
row fifo-level-list 1 "Cannot use levels/levels.data: a FIFO, not a regular file" \
    'rm levels/levels.data && mkfifo levels/levels.data'
row fifo-font-texture 0 "No HUD text: fonts/hud.tga: a FIFO, not a regular file" \
    'rm fonts/hud.tga && mkfifo fonts/hud.tga'
row fifo-model 0 "Cannot use models//cube//cube.md2: a FIFO, not a regular file" \
    'rm models/cube/cube.md2 && mkfifo models/cube/cube.md2'
row fifo-texture 0 "Cannot use textures//stone.tga: a FIFO, not a regular file" \
    'rm textures/stone.tga && mkfifo textures/stone.tga'
row fifo-shader 0 "Cannot use shader/first_pass.frag: a FIFO, not a regular file" \
    'rm shader/first_pass.frag && mkfifo shader/first_pass.frag'
row fifo-sound 0 "No sound for sounds/fire.wav: a FIFO, not a regular file" \
    'rm sounds/fire.wav && mkfifo sounds/fire.wav'
row dev-zero-listed 0 "Cannot use /dev/zero: a character device, not a regular file" \
    'echo /dev/zero >>levels/levels.data'
row huge-level 0 "Cannot use $first_level: larger than 1 MiB" 'truncate -s 8G "$first_level"'
row huge-model 0 "Cannot use models//cube//cube.md2: larger than 16 MiB" 'truncate -s 8G models/cube/cube.md2'
row huge-texture 0 "Cannot use textures//stone.tga: larger than 64 MiB" 'truncate -s 8G textures/stone.tga'

[ "$failures" = 0 ] || fail "$failures hostile-file rows"
