#!/bin/sh
# A level list whose second entry is no level file but a system file: the
# real game started on it (--level 2) says once that the board has no start
# and no goal, and is not held there: Page Down goes on to the third board,
# Page Up comes back (without saying it again) and goes on to the first. The
# third board holds a square of an unknown type, out of the way, which the
# game names once.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy="$work/data"
cp -R "$DATA" "$copy" || fail "could not copy the data folder"
first=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | sed -n 1p)
second=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | sed -n 2p)
{ cat "$DATA/$second" && printf '\n49 49 7\n'; } >"$copy/levels/unknown.txt"
printf '%s\n/etc/passwd\nlevels/unknown.txt\n' "$first" >"$copy/levels/levels.data"
for board in 0 1 2; do
    "$BIN/tumbleford-shot" --no-hud "$copy" "$work/board$board.png" $board >/dev/null ||
        fail "no picture of board $board"
done

(cd "$copy" && exec "$BIN/tumbleford" --level 2) >"$work/out" 2>&1 &
GAME_PID=$!
window=$(game_window) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/shot.xwd" "$work/board1.png" "$work/board2.png" ||
    fail "--level 2 did not show the second board"
send_key "$window" h
send_key "$window" Next
wait_for_picture "$window" "$work/shot.xwd" "$work/board2.png" "$work/board1.png" 10 ||
    fail "Page Down did not leave the second board"
send_key "$window" Prior
wait_for_picture "$window" "$work/shot.xwd" "$work/board1.png" "$work/board2.png" 10 ||
    fail "Page Up did not come back to the second board"
send_key "$window" Prior
wait_for_picture "$window" "$work/shot.xwd" "$work/board0.png" "$work/board1.png" 10 ||
    fail "Page Up did not leave the second board"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$work/out" >&2; fail "exit status $GAME_STATUS"; }
assert_no_gl_errors "$work/out"
grep '^Board ' "$work/out" >"$work/boards"
printf 'Board 2 has no start and no goal\nBoard 3 has squares of unknown type: 7\n' >"$work/expected"
cmp -s "$work/boards" "$work/expected" || { cat "$work/out" >&2; fail "expected these lines once each:
$(cat "$work/expected")"; }
echo "unplayable_board: ok"
