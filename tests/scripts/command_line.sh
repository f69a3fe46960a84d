#!/bin/sh
# The game's command line: --help and --version answer and exit 0 without
# opening a window, a bad option or window size is refused with exit code 2
# and a reason, --level N starts on board N framed as the screenshot tool
# frames it, and a board past the list ends the game with exit code 2 and
# one line.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# No display for the answers that need none: a window would fail to open.
(cd "$DATA" && DISPLAY=:9876 "$BIN/tumbleford" --help) >"$work/help" 2>&1 || fail "--help: exit status $?"
grep -q '^usage: tumbleford \[--levels LISTFILE\] \[--level N\]' "$work/help" || { cat "$work/help" >&2; fail "--help: no usage"; }
(cd "$DATA" && DISPLAY=:9876 "$BIN/tumbleford" --version) >"$work/version" 2>&1 || fail "--version: exit status $?"
grep -Eq '^tumbleford [0-9]+\.[0-9]+\.[0-9]+$' "$work/version" || { cat "$work/version" >&2; fail "--version"; }
for bad in "--levle 2" "--level" "--level 0" "--level two" "--window" "--window 1280" "--window 100x100" \
    "--window 1280x720 --fullscreen"; do
    # shellcheck disable=SC2086
    (cd "$DATA" && DISPLAY=:9876 "$BIN/tumbleford" $bad) >"$work/stdout" 2>"$work/stderr"
    status=$?
    [ "$status" = 2 ] || fail "'$bad': exit status $status, expected 2"
    [ -s "$work/stdout" ] && fail "'$bad': wrote to standard output"
    grep -q '^tumbleford: ' "$work/stderr" || { cat "$work/stderr" >&2; fail "'$bad': no reason given"; }
done

count=$(grep -cv '^[[:space:]]*$' "$DATA/levels/levels.data")
(cd "$DATA" && timeout 60 "$BIN/tumbleford" --level $((count + 1))) >"$work/past" 2>&1
status=$?
[ "$status" = 2 ] || { cat "$work/past" >&2; fail "a board past the list: exit status $status, expected 2"; }
tail -n 1 "$work/past" | grep -qx "No board $((count + 1)) to start on: levels/levels.data lists $count." ||
    { cat "$work/past" >&2; fail "a board past the list: message"; }

"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board1.png" 0 >/dev/null || fail "no picture of the first board"
"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board3.png" 2 >/dev/null || fail "no picture of the third board"
(cd "$DATA" && exec "$BIN/tumbleford" --level 3) >"$work/out" 2>&1 &
GAME_PID=$!
window=$(game_window) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/shot.xwd" "$work/board3.png" "$work/board1.png" ||
    fail "--level 3 did not show the third board"
# H only once the first frame is up: a key pressed while the game still loads
# is gone by then.
send_key "$window" h
wait_for_likeness "$window" "$work/shot.xwd" "$work/board3.png" ||
    fail "the third board differs from the screenshot tool's: $DISTANCE"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$work/out" >&2; fail "exit status $GAME_STATUS"; }
assert_no_gl_errors "$work/out"
echo "command_line: ok"
