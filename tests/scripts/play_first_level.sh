#!/bin/sh
# A player's path through the real game on both context paths: the first
# level solved with the keyboard (its shortest solution, found by the level
# tool) brings up the second board, and Escape ends the game with exit code
# 0, with no OpenGL error reported along the way. Screenshots of the live
# window are held against the screenshot tool's pictures of both boards:
# the bird and the flag move between any two pictures, the board does not.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$BIN/tumbleford-shot" "$DATA" "$work/level0.png" 0 >/dev/null || fail "no picture of the first board"
"$BIN/tumbleford-shot" "$DATA" "$work/level1.png" 1 >/dev/null || fail "no picture of the second board"

first_level=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | head -n 1)
solution=$(cd "$DATA" && "$BIN/tumbleford-levels" solve "$first_level") || fail "first level unsolvable"
path=${solution##*path=}
[ -n "$path" ] || fail "no path in: $solution"

# The screenshot tool, playing the same solution, ends where the game does:
# on the second board's start, the camera's glide after the jump finished.
"$BIN/tumbleford-shot" "$DATA" "$work/solved.png" 0 "$path" >/dev/null || fail "no picture after the solution"
"$BIN/tumbleford-shot" "$DATA" "$work/last_roll.png" 0 "${path%?}" >/dev/null || fail "no picture before the last roll"
closer_to "$work/solved.png" "$work/level1.png" "$work/last_roll.png" ||
    fail "the screenshot tool's picture after the solution is not the second board's start"

for override in "" 3.0; do
    if [ -n "$override" ]; then export MESA_GL_VERSION_OVERRIDE=$override; else unset MESA_GL_VERSION_OVERRIDE; fi
    out="$work/out$override.txt"
    start_game "$out"
    window=$(game_window) || fail "no window"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    wait_for_picture "$window" "$work/before.xwd" "$work/level0.png" "$work/level1.png" ||
        fail "the game did not show the first board (override '$override')"

    play_moves "$path"
    # The goal pauses for half a second, the camera then glides for 0.2 s.
    sleep 1.5
    xwd -silent -id "$window" >"$work/after.xwd"
    escape_game "$window"
    [ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS (override '$override')"; }
    assert_no_gl_errors "$out"
    closer_to "$work/after.xwd" "$work/level1.png" "$work/level0.png" ||
        fail "solving the first board did not bring up the second (override '$override')"
done
echo "play_first_level: ok ($path)"
