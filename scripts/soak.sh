#!/bin/sh
# Soak run of the real game of BUILD_DIR (build by default), inside Xvfb when
# there is no display: SOAK_SECONDS (600 by default) of random keys (rolls,
# undo and restart, the board keys, the display, mute and the F3, F4, F9
# toggles) and mouse drags sent with xdotool, with the sound playing to
# OpenAL Soft's null output, the same
# sequence every run for a given SOAK_SEED. The game's resident memory is
# sampled every 10 s into BUILD_DIR/soak.log. Fails when the game dies, when
# it does not end with 0 on Escape, or when memory grows after the first
# minute: a later sample above the one at 60 s by more than SOAK_SLACK_KB
# (2048 by default, for the allocator's and the driver's ups and downs).
# Not part of the test suite: it takes ten minutes.
set -u
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build}" && pwd) || exit 1
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
seconds=${SOAK_SECONDS:-600}
seed=${SOAK_SEED:-1}
slack=${SOAK_SLACK_KB:-2048}

BIN=$build/bin
work=$(mktemp -d)
# The game keeps progress under XDG_DATA_HOME; not in the real home.
export XDG_DATA_HOME="$work/data-home"
# The sound mixes as on a machine with a sound card.
export ALSOFT_DRIVERS=null
trap 'rm -rf "$work"' EXIT
DATA=$work/data
cp -R "$build/data" "$DATA" || exit 1
. "$root/tests/support/game.sh"

# One action a line: "key NAME" or "drag X DX" (a drag from (X, 384) by DX
# pixels in six steps). Rolls are the most common, as in play.
awk -v seed="$seed" 'BEGIN {
    srand(seed)
    count = split("Left Right Up Down a d w s Left Right Up Down F3 F4 F9 z BackSpace r n Next Prior h m", keys, " ")
    for (i = 0; i < 20000; i++) {
        if (rand() < 0.1) printf "drag %d %d\n", 200 + int(rand() * 600), int(rand() * 81) - 40
        else printf "key %s\n", keys[1 + int(rand() * count)]
    }
}' >"$work/actions"

samples=$build/soak.log
: >"$samples"
out=$work/game.txt
start_game "$out"
window=$(game_window) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
started=$(date +%s)
next_sample=$started
died=""
while read -r kind a b; do
    now=$(date +%s)
    [ $((now - started)) -lt "$seconds" ] || break
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
        died=yes
        break
    fi
    if [ "$now" -ge "$next_sample" ]; then
        echo "$((now - started)) $(awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status")" >>"$samples"
        next_sample=$((next_sample + 10))
    fi
    case $kind in
        key) xdotool keydown "$a" sleep 0.1 keyup "$a" ;;
        drag)
            xdotool mousemove --window "$window" "$a" 384 mousedown 1
            for step in 1 2 3 4 5 6; do xdotool mousemove_relative -- "$b" 0 sleep 0.05; done
            xdotool mouseup 1
            ;;
    esac
    sleep 0.2
done <"$work/actions"

if [ -n "$died" ]; then
    wait_game
    cat "$out" >&2
    fail "the game died (status $GAME_STATUS) after $(($(date +%s) - started)) s"
fi
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS after Escape"; }
assert_no_gl_errors "$out"

# Resident memory in kB, every 10 s: seconds rss.
awk -v slack="$slack" '
    { t[NR] = $1; rss[NR] = $2 }
    $1 >= 60 && base == "" { base = $2; baseAt = $1 }
    base != "" && $2 > peak { peak = $2; peakAt = $1 }
    END {
        if (base == "") { print "FAIL: no sample after the first minute"; exit 1 }
        printf "soak: %d samples over %d s; rss at start %d kB, at %d s %d kB, peak after that %d kB (at %d s), last %d kB\n",
            NR, t[NR], rss[1], baseAt, base, peak, peakAt, rss[NR]
        if (peak - base > slack) { printf "FAIL: memory grew by %d kB after the first minute\n", peak - base; exit 1 }
        print "soak: 1 passed, 0 failed"
    }' "$samples"
