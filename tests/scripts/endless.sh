#!/bin/sh
# An endless run in the real game: `tumbleford --endless 7` first shows the
# board `tumbleford-levels generate --seed 7 --par 10` writes, as
# tumbleford-shot draws that file; the level tool's solution of it, typed,
# brings the run's second board (`tumbleford-levels endless 7 2`) after the
# goal's pause; Escape ends the game with 0, and the progress file keeps
# the run as "endless 7 2". The display is hidden (H) while the pictures
# are compared, since its first lines name the run where the picture
# tool's name the board of a one-board list.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"

levels="$BIN/tumbleford-levels"
"$levels" generate --seed 7 --par 10 "$work/board1.txt" >/dev/null || fail "generate --seed 7 --par 10"
"$levels" endless 7 1 "$work/run1.txt" >/dev/null || fail "endless 7 1"
"$levels" endless 7 2 "$work/board2.txt" >/dev/null || fail "endless 7 2"
cmp -s "$work/board1.txt" "$work/run1.txt" || fail "the run's first board is not the plain board of seed 7 at par 10"
cmp -s "$work/board1.txt" "$work/board2.txt" && fail "the run's second board is its first"

# shot_of LEVELFILE PICTURE: tumbleford-shot's picture, without the display,
# of a level file listed alone in a data folder that is otherwise the build's.
shot_of() {
    folder="$work/data-$(basename "$1" .txt)"
    mkdir -p "$folder/levels"
    for entry in "$DATA"/*; do
        [ "$(basename "$entry")" = levels ] || ln -s "$entry" "$folder/"
    done
    cp "$1" "$folder/levels/board.txt"
    echo levels/board.txt >"$folder/levels/levels.data"
    "$BIN/tumbleford-shot" --no-hud "$folder" "$2" 0 >/dev/null || fail "tumbleford-shot of $1"
}
shot_of "$work/board1.txt" "$work/board1.png"
shot_of "$work/board2.txt" "$work/board2.png"

solution=$("$levels" solve "$work/board1.txt") || fail "the first board is unsolvable"
path=${solution##*path=}
[ ${#path} -eq 10 ] || fail "a first board of par 10 solved in '$path'"

out="$work/out.txt"
start_game "$out" --endless 7
window=$(game_window) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/start.xwd" "$work/board1.png" "$work/board2.png" ||
    fail "the game did not show the first board"
send_key "$window" h
wait_for_likeness "$window" "$work/board1.xwd" "$work/board1.png" ||
    fail "the first board is not drawn as the picture tool draws the generated file (distance $DISTANCE)"
echo "board 1: distance $DISTANCE to the picture tool's"

play_moves "$path"
wait_for_likeness "$window" "$work/board2.xwd" "$work/board2.png" ||
    fail "solving the first board did not bring the run's second (distance $DISTANCE)"
echo "board 2: distance $DISTANCE to the picture tool's"

escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS"; }
assert_no_gl_errors "$out"
progress="$work/home/tumbleford/progress"
grep -qx 'endless 7 2' "$progress" || fail "the progress file does not keep the run: $(cat "$progress" 2>&1)"

# A run given no seed says the one it drew; the best run of seed 7 stays.
grep -q 'Endless run, seed' "$out" && fail "a run given its seed printed a drawn one"
start_game "$out" --endless
window=$(game_window) || fail "no window for --endless without a seed"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS without a seed"; }
grep -q '^Endless run, seed [0-9][0-9]*$' "$out" || fail "no seed said for a run without one: $(cat "$out")"
grep -qx 'endless 7 2' "$progress" || fail "a later run lost the best run on seed 7"

# An endless run and a start board are refused together, as other clashes are.
(cd "$DATA" && "$BIN/tumbleford" --endless 7 --level 2) >"$out" 2>&1
status=$?
[ "$status" = 2 ] || fail "--endless with --level: exit $status"
grep -q -- '--level and --endless' "$out" || fail "--endless with --level: $(cat "$out")"
echo "endless: ok ($path)"
