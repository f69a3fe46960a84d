#!/bin/sh
# A board made in the game's editor, as a player makes it: `tumbleford
# --edit` on an empty board, three rows of stone dragged with the mouse, a
# start and a goal clicked, the name typed (F2), Ctrl+S; the saved file is a
# level file the level tool solves, listed in the player's own list, and
# Ctrl+C's code is that board. `tumbleford --levels` with that list then
# plays it: its shortest solution, typed, reaches the goal and leaves the
# board's record. The view centres cell (4, 4) in the 1024 x 768 picture,
# a cell about 48 pixels wide there, so the rows and clicks land on cells
# near it; which cells exactly is read back from the saved file.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"
levels="$BIN/tumbleford-levels"

# drag WINDOW Y X1 X2: the left button held from (X1, Y) to (X2, Y) in steps
# a frame or more apart, so that the game sees every cell it crosses.
drag() {
    xdotool mousemove --window "$1" "$3" "$2" mousedown 1
    x=$3
    while [ "$x" -lt "$4" ]; do
        x=$((x + 24))
        xdotool mousemove --window "$1" "$x" "$2" sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.2
}
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}
drawn() {
    [ "$(convert "$1" -colorspace gray -format '%[fx:mean>0.2]' info:)" = 1 ]
}
# start_drawn OUT ARGS...: the game started with ARGS and focused, once it
# has drawn a frame; sets window.
start_drawn() {
    start_game "$@"
    window=$(game_window) || fail "$*: no window"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    until_shot "$window" "$work/first.xwd" 30 drawn "$work/first.xwd" || fail "$*: nothing drawn"
    sleep 1
}

out="$work/edit.out"
start_drawn "$out" --edit

for y in 340 384 430; do drag "$window" "$y" 360 670; done
send_key "$window" 5
click "$window" 416 384
send_key "$window" 6
click "$window" 560 384
send_key "$window" F2
for i in 1 2 3 4 5; do send_key "$window" BackSpace; done
xdotool type --delay 150 "lake one"
send_key "$window" Return
xdotool key ctrl+s
sleep 0.5
xdotool key ctrl+c
wait_for 10 grep -q '^Board code: ' "$out" || { cat "$out" >&2; fail "no save or code said"; }
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "--edit: exit status $GAME_STATUS"; }
assert_no_gl_errors "$out"

folder="$XDG_DATA_HOME/tumbleford/levels"
saved="$folder/lake-one.txt"
grep -qx "Saved as $saved" "$out" || { cat "$out" >&2; fail "not saved under the typed name"; }
grep -qx "$saved" "$folder/levels.data" || fail "the saved board is not in the list: $(cat "$folder/levels.data")"
[ "$(grep -c . "$folder/levels.data")" = 1 ] || fail "the list holds more than the board: $(cat "$folder/levels.data")"
stones=$(awk '$3 == 1' "$saved" | wc -l)
[ "$stones" -ge 12 ] || fail "the drags left $stones stones: $(cat "$saved")"
grep -q ' 4$' "$saved" && grep -q ' 5$' "$saved" || fail "no start or goal clicked: $(cat "$saved")"

code=$(sed -n 's/^Board code: //p' "$out")
"$levels" decode "$code" "$work/decoded.txt" >/dev/null || fail "the copied code '$code' does not decode"
"$levels" code "$saved" | grep -qxF "$code" || fail "the copied code is not the saved board's"

solution=$("$levels" solve "$saved") || fail "the painted board is unsolvable: $(cat "$saved")"
path=${solution##*path=}
path=${path%% *}
key=$(level_key "$saved") || fail "no key for the saved board"

out="$work/play.out"
start_drawn "$out" --levels "$folder/levels.data"
play_moves "$path"
wait_for 10 grep -sqx "$key ${#path}" "$XDG_DATA_HOME/tumbleford/progress" ||
    { cat "$out" >&2; fail "the saved board solved in $path: no record '$key ${#path}'"; }
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "--levels: exit status $GAME_STATUS"; }
assert_no_gl_errors "$out"
echo "edit_board: ok ($stones stones, solved in $path, code $code)"
