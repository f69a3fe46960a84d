#!/bin/sh
# Progress kept between runs of the real game: the first board solved with
# the keyboard is written to the progress file; the next run, with the same
# data home, starts on the first board as designed, and N continues at the
# second, which (the display hidden with H) looks as the screenshot tool
# draws the second board's start. A data home the game cannot write to, or
# a progress file it cannot read, costs one console line and nothing else.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board1.png" 0 >/dev/null || fail "no picture of the first board"
"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board2.png" 1 >/dev/null || fail "no picture of the second board"
first_level=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | head -n 1)
solution=$(cd "$DATA" && "$BIN/tumbleford-levels" solve "$first_level") || fail "first level unsolvable"
path=${solution##*path=}

# play_first_board OUT: starts the game, solves the first board, quits.
play_first_board() {
    start_game "$1"
    window=$(game_window) || fail "no window"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    wait_for_picture "$window" "$work/shot.xwd" "$work/board1.png" "$work/board2.png" ||
        fail "the game did not show the first board"
    play_moves "$path"
    # The goal's pause, then the glide to the second board.
    wait_for_picture "$window" "$work/shot.xwd" "$work/board2.png" "$work/board1.png" 10 ||
        fail "solving the first board did not bring up the second"
    escape_game "$window"
    [ "$GAME_STATUS" = 0 ] || { cat "$1" >&2; fail "exit status $GAME_STATUS"; }
}

export XDG_DATA_HOME="$work/home"
play_first_board "$work/first.txt"
progress="$work/home/tumbleford/progress"
[ -f "$progress" ] || fail "no progress file after a completed board"
[ "$(head -n 1 "$progress")" = "tumbleford-progress 1" ] || fail "progress file header: $(head -n 1 "$progress")"
[ "$(sed -n '2,$p' "$progress" | wc -l)" -eq 1 ] || fail "expected one record: $(cat "$progress")"
ls "$work/home/tumbleford" | grep -qvx 'progress\|progress\.lock' &&
    fail "a temporary file was left beside the progress file: $(ls "$work/home/tumbleford")"

start_game "$work/second.txt"
window=$(game_window) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/shot.xwd" "$work/board1.png" "$work/board2.png" ||
    fail "the second run did not start on the first board"
send_key "$window" n
send_key "$window" h
wait_for_picture "$window" "$work/shot.xwd" "$work/board2.png" "$work/board1.png" 10 ||
    fail "N did not continue at the second board"
wait_for_likeness "$window" "$work/shot.xwd" "$work/board2.png" ||
    fail "the continued board differs from the screenshot tool's: $DISTANCE"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$work/second.txt" >&2; fail "exit status $GAME_STATUS"; }

# A data home under a regular file: no folder can be made there.
: >"$work/not-a-folder"
export XDG_DATA_HOME="$work/not-a-folder"
play_first_board "$work/unwritable.txt"
[ "$(grep -c '^Progress not saved: ' "$work/unwritable.txt")" -eq 1 ] ||
    { cat "$work/unwritable.txt" >&2; fail "expected one line saying progress was not saved"; }
assert_no_gl_errors "$work/unwritable.txt"

# A progress file of a later version: one line as the game starts, none
# again when the completed board's save finds it so, and it is left alone.
mkdir -p "$work/later/tumbleford"
printf 'tumbleford-progress 2\nwhatever it holds\n' >"$work/later/tumbleford/progress"
export XDG_DATA_HOME="$work/later"
play_first_board "$work/later.txt"
[ "$(grep -c '^Progress' "$work/later.txt")" -eq 1 ] ||
    { cat "$work/later.txt" >&2; fail "expected one line about an unreadable progress file"; }
[ "$(cat "$work/later/tumbleford/progress")" = "$(printf 'tumbleford-progress 2\nwhatever it holds')" ] ||
    fail "the later version's progress file was changed"
echo "continue_progress: ok"
