#!/bin/sh
# A movement key held down gives one roll, however long it is held: the X
# server repeats a held key, and the game must not take the repeats for new
# presses. Holding Right on the first board for two seconds has to look like
# one roll to the right, not two or more.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$BIN/tumbleford-shot" "$DATA" "$work/start.png" 0 >/dev/null || fail "no picture of the first board"
"$BIN/tumbleford-shot" "$DATA" "$work/once.png" 0 R >/dev/null || fail "no picture after one roll"
"$BIN/tumbleford-shot" "$DATA" "$work/twice.png" 0 RR >/dev/null || fail "no picture after two rolls"

out="$work/out.txt"
start_game "$out"
window=$(game_window) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/before.xwd" "$work/start.png" "$work/once.png" ||
    fail "the game did not show the first board"
xdotool keydown Right sleep 2 keyup Right
sleep 1
xwd -silent -id "$window" >"$work/after.xwd"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS"; }
closer_to "$work/after.xwd" "$work/once.png" "$work/twice.png" || fail "a held key rolled the block more than once"
closer_to "$work/after.xwd" "$work/once.png" "$work/start.png" || fail "a held key did not roll the block"
echo "key_hold: ok"
