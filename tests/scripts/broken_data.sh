#!/bin/sh
# Missing, broken and hostile data, one fault per row, each on its own copy
# of the data folder: the real game prints what it should, and either plays
# on until Escape (exit 0) or, without a level to play, ends at once with
# its one line (exit 1). Never a crash, and no OpenGL error but where the
# game is meant to report one: drawing with a shader program that failed to
# link is reported by the frame's error checks.
#
# Hostile files stand where the game reads one: a FIFO (an ordinary open
# waits for a writer that never comes), /dev/zero (a read that never ends),
# a sparse 8 GiB file (a read that fills memory). The game must name each
# in one line and hold no more memory than the unbroken game by more than a
# little. Each row prints how long the game took from its start to its
# expected line and its peak memory.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

first_level=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | head -n 1)
failures=0
# Peak memory a broken file may add: far below what reading any hostile
# file would cost, far above what the allocator does from run to run. Under
# AddressSanitizer, whose allocator holds freed memory back in quarantine,
# peaks wander by 100 MiB between rows that read the same: they are printed
# there, not held to the bound.
allowed_growth_kb=32768
[ -z "${ASAN_OPTIONS:-}" ] || allowed_growth_kb=""

# The game's peak resident memory in KiB.
peak_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null
}

# Milliseconds since the epoch.
now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# row NAME STATUS GL_ERRORS EXPECTED BREAKAGE: breaks a fresh copy of the
# data folder by running BREAKAGE inside it, plays it, and checks the exit
# status, that the output holds EXPECTED ("" for nothing in particular) and
# that OpenGL errors are reported or not as GL_ERRORS (none, reported) says.
# Sets PEAK_KB to the game's peak memory while it played.
row() {
    name=$1
    status=$2
    gl_errors=$3
    expected=$4
    breakage=$5
    copy="$work/$name"
    cp -R "$DATA" "$copy"
    (cd "$copy" && eval "$breakage") || fail "$name: could not break the data"
    out="$work/$name.out"
    started=$(now_ms)
    # Each row keeps progress in its copy, where a row may have broken it.
    (cd "$copy" && XDG_DATA_HOME="$copy/home" exec "$BIN/tumbleford") >"$out" 2>&1 &
    GAME_PID=$!
    problem=""
    # A game blocked in an open() would never say it; 30 s is for a loaded machine.
    said=""
    tries=0
    while [ -n "$expected" ] && [ -z "$said" ] && [ "$tries" -lt 600 ]; do
        if grep -qF "$expected" "$out"; then said=$(($(now_ms) - started)); fi
        [ -n "$said" ] || sleep 0.05
        tries=$((tries + 1))
    done
    PEAK_KB=""
    # A game with something to play opens its window and runs until Escape;
    # one without a level ends by itself.
    if [ "$status" = 0 ] && window=$(game_window) && [ -n "$window" ]; then
        sleep 2
        PEAK_KB=$(peak_kb "$GAME_PID")
        escape_game "$window"
    else
        wait_game
    fi
    [ "$GAME_STATUS" = "$status" ] || problem="exit status $GAME_STATUS, expected $status;"
    if [ -n "$expected" ] && ! grep -qF "$expected" "$out"; then problem="$problem no \"$expected\";"; fi
    if grep -q '^GL: ' "$out"; then reported=reported; else reported=none; fi
    [ "$reported" = "$gl_errors" ] || problem="$problem OpenGL errors: $reported, expected $gl_errors;"
    if [ -n "$allowed_growth_kb" ] && [ -n "$PEAK_KB" ] && [ -n "${BASELINE_KB:-}" ] &&
        [ "$PEAK_KB" -gt $((BASELINE_KB + allowed_growth_kb)) ]; then
        problem="$problem peak memory $PEAK_KB KiB against $BASELINE_KB KiB unbroken;"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $name: $problem"
        sed 's/^/    /' "$out" | cut -c1-200 | head -n 60
        failures=$((failures + 1))
    else
        echo "ok   $name: ${said:+line after $said ms, }peak memory ${PEAK_KB:-(ended at once)} KiB"
    fi
    rm -rf "$copy"
}

BASELINE_KB=""
row unbroken 0 none "Shader-program linked successfully." 'true'
BASELINE_KB=$PEAK_KB
[ -n "$BASELINE_KB" ] || fail "no peak memory for the unbroken game"

row no-models 0 none "" 'rm -rf models'
row no-textures 0 none "" 'rm -rf textures'
row no-shaders 0 reported "Shader-program link error:" 'rm -rf shader'
row missing-level-file 0 none "Unable to open file" 'rm -f "$first_level"'
row no-level-list 1 none "No level to play: levels/levels.data lists none." 'rm -f levels/levels.data'
row empty-level-list 1 none "No level to play: levels/levels.data lists none." 'printf "\n  \n\r\n" >levels/levels.data'
row truncated-md2 0 none "" 'head -c 100 models/cube/cube.md2 >cut && mv cut models/cube/cube.md2'
# The first triangle's first vertex index (at offsetTriangles, header byte 52) set to 32767.
row md2-index-outside 0 none "" \
    'printf "\377\177" | dd of=models/bird/bird_final.md2 bs=1 conv=notrunc 2>/dev/null \
        seek=$(($(od -An -t d4 -j 52 -N 4 models/bird/bird_final.md2)))'
# Garbage is other files' bytes, so that every run sees the same.
row corrupt-tga 0 none "" 'head -c 18 textures/stone.tga >cut && cat models/flag/flag.md2 >>cut && mv cut textures/stone.tga'
# Width and height set to 65535.
row tga-claims-huge-size 0 none "" \
    'printf "\377\377\377\377" | dd of=textures/woodNew2.tga bs=1 seek=12 conv=notrunc 2>/dev/null'
row garbage-level 0 none "" 'cat models/flag/flag.md2 textures/woodStone.tga >"$first_level"'
row garbage-list 0 none "Unable to open file" \
    'head -c 3000 models/flag/flag.md2 >levels/levels.data && printf "\n%s\n" "$first_level" >>levels/levels.data'
# The display's font and its shader: one line, then the game plays on without the display.
row no-font 0 none "No HUD text: fonts/hud.txt" 'rm -rf fonts'
row garbage-font-metrics 0 none "No HUD text: fonts/hud.txt" 'head -c 500 models/flag/flag.md2 >fonts/hud.txt'
row atlas-smaller-than-metrics 0 none "No HUD text: fonts/hud.tga" \
    'printf "\001\000" | dd of=fonts/hud.tga bs=1 seek=12 conv=notrunc 2>/dev/null'
row no-display-shader 0 none "No HUD text:" 'rm -f shader/hud_text.frag'
# Sounds: a line for each that will not play, one for a folder with none,
# then the game plays on with the others. The files are read only when a
# device opens: the tests give the game OpenAL Soft's null output.
row no-sounds 0 none "No sound: no sound file could be read (sounds/land_wood.wav: cannot open file)" 'rm -rf sounds'
row garbage-sound 0 none "No sound for sounds/land_wood.wav: not a RIFF WAVE file" \
    'cat models/flag/flag.md2 >sounds/land_wood.wav'
row truncated-sound 0 none "No sound for sounds/ambient.wav: a chunk runs past the end of the file" \
    'head -c 1000 sounds/ambient.wav >cut && mv cut sounds/ambient.wav'
# The data chunk's size (header byte 40) set to 4 GiB - 1.
row sound-claims-huge-size 0 none "No sound for sounds/refused.wav: a chunk runs past the end of the file" \
    'printf "\377\377\377\377" | dd of=sounds/refused.wav bs=1 seek=40 conv=notrunc 2>/dev/null'
# Bits per sample (header byte 34) set to 8.
row eight-bit-sound 0 none "No sound for sounds/goal.wav: not 16-bit PCM" \
    'printf "\010" | dd of=sounds/goal.wav bs=1 seek=34 conv=notrunc 2>/dev/null'
row sound-is-a-folder 0 none "No sound for sounds/fire.wav: a directory, not a regular file" \
    'rm sounds/fire.wav && mkdir sounds/fire.wav'
# A progress file that is not one: one line, then the game plays on.
row foreign-progress-file 0 none "is unreadable: its first line is not" \
    'mkdir -p home/tumbleford && cp "$first_level" home/tumbleford/progress'

# Hostile files. Paths are named as the game spells them (models and
# textures with doubled slashes).
row fifo-progress 0 none "is unreadable: a FIFO, not a regular file" \
    'mkdir -p home/tumbleford && mkfifo home/tumbleford/progress'
row fifo-level 0 none "Cannot use $first_level: a FIFO, not a regular file" 'rm "$first_level" && mkfifo "$first_level"'
row fifo-level-list 1 none "Cannot use levels/levels.data: a FIFO, not a regular file" \
    'rm levels/levels.data && mkfifo levels/levels.data'
row fifo-font-texture 0 none "No HUD text: fonts/hud.tga: a FIFO, not a regular file" \
    'rm fonts/hud.tga && mkfifo fonts/hud.tga'
row fifo-model 0 none "Cannot use models//cube//cube.md2: a FIFO, not a regular file" \
    'rm models/cube/cube.md2 && mkfifo models/cube/cube.md2'
row fifo-texture 0 none "Cannot use textures//stone.tga: a FIFO, not a regular file" \
    'rm textures/stone.tga && mkfifo textures/stone.tga'
row fifo-shader 0 reported "Cannot use shader/first_pass.frag: a FIFO, not a regular file" \
    'rm shader/first_pass.frag && mkfifo shader/first_pass.frag'
row fifo-sound 0 none "No sound for sounds/fire.wav: a FIFO, not a regular file" \
    'rm sounds/fire.wav && mkfifo sounds/fire.wav'
row dev-zero-listed 0 none "Cannot use /dev/zero: a character device, not a regular file" \
    'echo /dev/zero >>levels/levels.data'
row huge-level 0 none "Cannot use $first_level: larger than 1 MiB" 'truncate -s 8G "$first_level"'
row huge-model 0 none "Cannot use models//cube//cube.md2: larger than 16 MiB" 'truncate -s 8G models/cube/cube.md2'
row huge-texture 0 none "Cannot use textures//stone.tga: larger than 64 MiB" 'truncate -s 8G textures/stone.tga'

[ "$failures" = 0 ] || fail "$failures broken-data rows"
