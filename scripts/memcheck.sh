#!/bin/sh
# The memory record of the game: the real binary of BUILD_DIR (build by
# default) under valgrind memcheck, inside Xvfb when there is no display, for
# one fixed session driven by xdotool: the first level rolled through with
# its shortest solution, a few rolls on a second, small board and a roll onto
# its fire tile (a restart), the F3, F4 and F9 toggles on and off, a mouse
# drag, Escape; the sound plays throughout (OpenAL Soft's null output mixes
# it without a sound card). Fails when memcheck reports an error (an invalid read or
# write, a use of uninitialised memory, a bad free) or a definite or indirect
# leak that tests/memcheck/valgrind.supp does not explain, when the game
# does not end with 0, when the second board never shows, or when the fire
# does not send the block back to the start.
#
# Under valgrind a frame takes seconds, so every key is held for longer than
# a frame and each move waits for the picture after it.
set -u
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build}" && pwd) || exit 1
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

BIN=$build/bin
work=$(mktemp -d)
# The game keeps progress under XDG_DATA_HOME; not in the real home.
export XDG_DATA_HOME="$work/data-home"
trap 'rm -rf "$work"' EXIT
DATA=$work/data
cp -R "$build/data" "$DATA" || exit 1
. "$root/tests/support/game.sh"

# The first board of the shipped pack, then a small board with fire beside
# the start: two rolls right from the start end upright on the fire.
first_level=$(grep -v '^[[:space:]]*$' "$build/data/levels/levels.data" | head -n 1)
printf '%s\nlevels/fire_board.txt\n' "$first_level" >"$DATA/levels/levels.data"
solution=$(cd "$DATA" && "$BIN/tumbleford-levels" solve "$first_level") || fail "first level unsolvable"
path=${solution##*path=}
# What the second board would show had the fire not restarted it: the same
# board with stone in place of the fire, after the same two rolls.
sed 's/^4 2 2$/4 2 1/' "$root/tests/memcheck/fire_board.txt" >"$DATA/levels/fire_board.txt"
"$BIN/tumbleford-shot" "$DATA" "$work/no_restart.png" 1 RR >/dev/null || fail "no picture of the board without fire"
cp "$root/tests/memcheck/fire_board.txt" "$DATA/levels/"
"$BIN/tumbleford-shot" "$DATA" "$work/board0.png" 0 >/dev/null || fail "no picture of the first board"
"$BIN/tumbleford-shot" "$DATA" "$work/board1.png" 1 >/dev/null || fail "no picture of the second board"

log=$build/memcheck.log
out=$work/game.txt
# LP_NUM_THREADS=0: llvmpipe rasterises on the calling thread; its worker
# threads only add scheduling under valgrind's one-thread-at-a-time lock.
(cd "$DATA" && LP_NUM_THREADS=0 ALSOFT_DRIVERS=null exec valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect --keep-debuginfo=yes \
    --num-callers=40 --suppressions="$root/tests/memcheck/valgrind.supp" --log-file="$log" \
    "$BIN/tumbleford") >"$out" 2>&1 &
GAME_PID=$!
started=$(date +%s)

window=$(timeout 300 xdotool search --sync --name '^Tumbleford$' | head -n 1) || fail "no window"
focus() {
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}
hold() {
    focus
    xdotool keydown "$1"
    sleep 1.5
    xdotool keyup "$1"
    sleep "${2:-3}"
}
# play LEVEL MOVES: plays MOVES (L R U D) from the start of level LEVEL
# (pictured in board<LEVEL>.png), one at a time: after each key it waits
# until the window shows what the screenshot tool draws after that move
# rather than before it. Under valgrind a frame takes seconds, and a key that
# arrives while the block still rolls is dropped, so a fixed pace would lose
# moves.
play() {
    played=""
    cp "$work/board$1.png" "$work/before.png"
    for move in $(echo "$2" | sed 's/./& /g'); do
        played=$played$move
        "$BIN/tumbleford-shot" "$DATA" "$work/after.png" "$1" "$played" >/dev/null ||
            fail "no picture of level $1 after $played"
        hold "$(key_for "$move")" 0
        wait_for_picture "$window" "$work/shot.xwd" "$work/after.png" "$work/before.png" 180 ||
            fail "level $1: the game did not show the board after $played"
        mv "$work/after.png" "$work/before.png"
    done
}

wait_for_picture "$window" "$work/shot.xwd" "$work/board0.png" "$work/board1.png" 180 || fail "the game did not show the first board"
# The first board's solution ends on the goal: the last picture is the
# second board's start.
play 0 "$path"
wait_for_picture "$window" "$work/shot.xwd" "$work/board1.png" "$work/board0.png" 30 ||
    fail "the first board's solution did not lead to the second board"
play 1 RLDURR  # the last roll ends on the fire: back to the start
wait_for_picture "$window" "$work/shot.xwd" "$work/board1.png" "$work/no_restart.png" 30 ||
    fail "the block did not go back to the start from the fire"
for key in F3 F4 F9; do
    hold "$key" 1
    hold "$key" 1
done
focus
xdotool mousemove --window "$window" 512 384 mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove_relative -- 40 0
    sleep 0.5
done
for step in 1 2 3 4 5 6; do
    xdotool mousemove_relative -- -60 0
    sleep 0.5
done
xdotool mouseup 1
sleep 2
hold Escape 0
# Valgrind's leak check at exit takes a while of its own.
tries=0
while kill -0 "$GAME_PID" 2>/dev/null && [ "$tries" -lt 120 ]; do
    sleep 1
    tries=$((tries + 1))
    [ $((tries % 10)) -ne 0 ] || hold Escape 0
done
wait_game
echo "session: $(($(date +%s) - started)) s, exit status $GAME_STATUS; valgrind's log: $log"
sed -n '/HEAP SUMMARY/,$p' "$log" | sed 's/^==[0-9]*== //'
assert_no_gl_errors "$out"
[ "$GAME_STATUS" != 99 ] || fail "memcheck reported errors (see $log)"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS"; }
echo "memcheck: 1 passed, 0 failed"
