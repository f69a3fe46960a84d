#!/bin/sh
# What to play, from the command line: --levels LISTFILE plays that list
# (--level N on it, a board past it refused naming it, an empty one ending
# the game with one line naming it, the list's boards keeping records as the
# pack's do), and --board CODE plays the one board of that code, drawn as
# the screenshot tool draws the board the code was made from. A list that
# cannot be read and a wrong code each end the game with one line on
# standard error and their exit status before any window opens.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"

# A display that is not there: a game that tried to open its window would
# end with "Could not init GLFW!" and exit status 1.
no_window() {
    (cd "$DATA" && DISPLAY=:9876 "$BIN/tumbleford" "$@") >"$work/stdout" 2>"$work/stderr"
}
# expect_one_line STATUS WHAT PATTERN: the last no_window run ended with
# STATUS and said exactly one line, on standard error, matching PATTERN.
expect_one_line() {
    [ "$status" = "$1" ] || { cat "$work/stderr" >&2; fail "$2: exit status $status, expected $1"; }
    [ -s "$work/stdout" ] && fail "$2: wrote to standard output"
    [ "$(wc -l <"$work/stderr")" = 1 ] && grep -Eqx "$3" "$work/stderr" ||
        { cat "$work/stderr" >&2; fail "$2: not the one line expected"; }
}

no_window --board BAAAAAAA
status=$?
expect_one_line 2 "a wrong code" 'tumbleford: not a board code: .+'
no_window --levels "$work/nowhere.list"
status=$?
expect_one_line 1 "a missing list" "tumbleford: cannot read the level list '$work/nowhere.list': .+"

levels="$BIN/tumbleford-levels"
first=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | sed -n 1p)
third=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | sed -n 3p)
code=$(cd "$DATA" && "$levels" code "$third") || fail "no code for $third"
solution=$(cd "$DATA" && "$levels" solve "$third") || fail "$third is unsolvable"
path=${solution##*path=}
path=${path%% *}
"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board1.png" 0 >/dev/null || fail "no picture of the first board"
"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board3.png" 2 >/dev/null || fail "no picture of the third board"

# The list's paths are the data folder's, as the pack's are.
list="$work/two boards.list"
printf '%s\n\n%s\n' "$first" "$third" >"$list"
printf '\n  \n' >"$work/empty.list"
(cd "$DATA" && timeout 60 "$BIN/tumbleford" --levels "$work/empty.list") >"$work/empty" 2>&1
status=$?
[ "$status" = 1 ] || { cat "$work/empty" >&2; fail "an empty list: exit status $status, expected 1"; }
tail -n 1 "$work/empty" | grep -qxF "No level to play: $work/empty.list lists none." ||
    { cat "$work/empty" >&2; fail "an empty list: message"; }
(cd "$DATA" && timeout 60 "$BIN/tumbleford" --levels "$list" --level 3) >"$work/past" 2>&1
status=$?
[ "$status" = 2 ] || { cat "$work/past" >&2; fail "a board past the list: exit status $status, expected 2"; }
tail -n 1 "$work/past" | grep -qxF "No board 3 to start on: $list lists 2." ||
    { cat "$work/past" >&2; fail "a board past the list: message"; }

# show_third_board OUT ARGS...: the game started with ARGS shows the third
# board as the screenshot tool does, the display hidden; sets window.
show_third_board() {
    start_game "$@"
    window=$(game_window) || fail "$*: no window"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    wait_for_picture "$window" "$work/shot.xwd" "$work/board3.png" "$work/board1.png" ||
        fail "$*: the third board does not show"
    send_key "$window" h
    wait_for_likeness "$window" "$work/shot.xwd" "$work/board3.png" ||
        fail "$*: the third board differs from the screenshot tool's: $DISTANCE"
}

# The record is keyed by the level file's bytes (64-bit FNV-1a), as the
# pack's record of the same board is.
key=$(level_key "$DATA/$third") || fail "no key for $third"
show_third_board "$work/list.out" --levels "$list" --level 2
play_moves "$path"
wait_for 10 grep -sqx "$key ${#path}" "$XDG_DATA_HOME/tumbleford/progress" ||
    fail "the list's second board solved in $path: no record '$key ${#path}'"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$work/list.out" >&2; fail "--levels: exit status $GAME_STATUS"; }
assert_no_gl_errors "$work/list.out"

show_third_board "$work/board.out" --board "$code"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$work/board.out" >&2; fail "--board: exit status $GAME_STATUS"; }
assert_no_gl_errors "$work/board.out"
echo "levels_and_board: ok"
