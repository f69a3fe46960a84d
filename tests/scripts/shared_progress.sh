#!/bin/sh
# Two real games sharing one progress file lose neither's record. The first,
# its saves slowed by TUMBLEFORD_TEST_SAVE_DELAY_MS, completes the first
# board; while it is inside its save (its temporary file written, not yet
# renamed into place) the second completes the second board. The second
# save must wait its turn and keep the first's record: without the lock it
# reads the file before the first renames and one record is lost. Then a
# game stopped inside a save holds the lock past the other's wait, which
# keeps its record to save as the game ends; killed (kill -9), the stopped
# game leaves its temporary file, and that save clears it away.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
pid_first=""
pid_second=""
trap 'kill -9 $pid_first $pid_second 2>/dev/null; rm -rf "$work"' EXIT

export XDG_DATA_HOME="$work/home"
folder="$work/home/tumbleford"
progress="$folder/progress"
"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board1.png" 0 >/dev/null || fail "no picture of the first board"
"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board2.png" 1 >/dev/null || fail "no picture of the second board"

# solution N: the shortest path of board N (from 1).
solution() {
    level=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | sed -n "${1}p")
    answer=$(cd "$DATA" && "$BIN/tumbleford-levels" solve "$level") || fail "board $1 unsolvable"
    echo "${answer##*path=}"
}
path1=$(solution 1) || exit 1
path2=$(solution 2) || exit 1

# temporary: the name of a save's temporary file beside the progress file, if any.
temporary() {
    ls "$folder" 2>/dev/null | grep '^progress\.tmp-'
}

# wait_for_temporary: up to 10 s.
wait_for_temporary() {
    tries=0
    until temporary >/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || return 1
        sleep 0.1
    done
}

# open_game OUT PICTURE OTHER [ARGS...]: starts a game and waits for its
# board; sets GAME_PID and WINDOW.
open_game() {
    out=$1
    picture=$2
    other=$3
    shift 3
    start_game "$out" "$@"
    WINDOW=$(game_window "$GAME_PID")
    [ -n "$WINDOW" ] || fail "no window for $out"
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
    wait_for_picture "$WINDOW" "$work/shot.xwd" "$picture" "$other" || fail "$out: the game did not show its board"
}

# end_game PID WINDOW OUT: Escape and exit status 0.
end_game() {
    GAME_PID=$1
    escape_game "$2"
    [ "$GAME_STATUS" = 0 ] || { cat "$3" >&2; fail "$3: exit status $GAME_STATUS"; }
    assert_no_gl_errors "$3"
}

export TUMBLEFORD_TEST_SAVE_DELAY_MS=1500
open_game "$work/first.txt" "$work/board1.png" "$work/board2.png"
unset TUMBLEFORD_TEST_SAVE_DELAY_MS
pid_first=$GAME_PID
window_first=$WINDOW
open_game "$work/second.txt" "$work/board2.png" "$work/board1.png" --level 2
pid_second=$GAME_PID
window_second=$WINDOW

# Each game one roll short of its goal.
xdotool windowfocus --sync "$window_first"
play_moves "${path1%?}"
xdotool windowfocus --sync "$window_second"
play_moves "${path2%?}"
# The last rolls, the second's as soon as the first is inside its save.
xdotool windowfocus --sync "$window_first"
play_moves "${path1#"${path1%?}"}"
wait_for_temporary || fail "the first game's save left no temporary file to see"
xdotool windowfocus --sync "$window_second"
play_moves "${path2#"${path2%?}"}"
# The first save's hold, then the second's turn.
tries=0
until [ "$(sed -n '2,$p' "$progress" 2>/dev/null | wc -l)" -eq 2 ]; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "expected both boards' records: $(cat "$progress" 2>/dev/null)"
    sleep 0.2
done
[ "$(head -n 1 "$progress")" = "tumbleford-progress 1" ] || fail "progress file header: $(head -n 1 "$progress")"
end_game "$pid_first" "$window_first" "$work/first.txt"
pid_first=""
end_game "$pid_second" "$window_second" "$work/second.txt"
pid_second=""
grep '^Progress' "$work/first.txt" "$work/second.txt" >&2 && fail "a line about progress"
[ "$(sed -n '2,$p' "$progress" | wc -l)" -eq 2 ] || fail "a record was lost: $(cat "$progress")"
[ -z "$(temporary)" ] || fail "a temporary file was left: $(temporary)"

# A game stopped inside its save holds the lock past the next game's wait:
# that save gives up with one line and keeps its record for the game's end.
# Then the stopped game is killed (kill -9); its temporary file stays
# behind, and the save at the other's end clears it away.
rm "$progress"
export TUMBLEFORD_TEST_SAVE_DELAY_MS=60000
open_game "$work/killed.txt" "$work/board1.png" "$work/board2.png"
unset TUMBLEFORD_TEST_SAVE_DELAY_MS
pid_first=$GAME_PID
play_moves "$path1"
wait_for_temporary || fail "the slowed save left no temporary file to see"

open_game "$work/after.txt" "$work/board2.png" "$work/board1.png" --level 2
pid_second=$GAME_PID
play_moves "$path2"
tries=0
until grep -q '^Progress not saved yet: ' "$work/after.txt"; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || { cat "$work/after.txt" >&2; fail "the second save did not give up on the held lock"; }
    sleep 0.2
done
kill -9 "$pid_first"
wait "$pid_first" 2>/dev/null
pid_first=""
left=$(temporary) || fail "the killed save's temporary file is gone already"
[ -f "$progress" ] && fail "the killed game's save was renamed into place"

end_game "$pid_second" "$WINDOW" "$work/after.txt"
pid_second=""
[ "$(grep -c '^Progress' "$work/after.txt")" -eq 1 ] ||
    { cat "$work/after.txt" >&2; fail "expected one line about progress"; }
[ "$(sed -n '2,$p' "$progress" 2>/dev/null | wc -l)" -eq 1 ] ||
    fail "expected the second board's record, saved at the game's end: $(cat "$progress" 2>/dev/null)"
[ -z "$(temporary)" ] || fail "the killed save's temporary $left is still there"
echo "shared_progress: ok"
