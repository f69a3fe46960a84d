#!/bin/sh
# The help, the hint, the board list and the display's sound line, as a
# player meets them in the real game: F1 shows the help over the board as
# tumbleford-shot draws it, and any key closes it; T shows the hint as the
# picture tool draws it; M shows and clears "Sound off (M)" in the frame it
# is pressed in, with no move in between; F4 changes the filtering of a
# board tile's texture; B, Down, Down and Enter on the first board go to the
# third, which shows as tumbleford-shot --no-hud draws it.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shot() {
    "$BIN/tumbleford-shot" "$@" >/dev/null || fail "tumbleford-shot $*"
}
shot "$DATA" "$work/board1.png" 0
shot --overlay help "$DATA" "$work/help.png" 0
shot --hint "$DATA" "$work/hint.png" 0
shot --no-hud "$DATA" "$work/board3.png" 2
shot --no-hud "$DATA" "$work/board1-bare.png" 0

# crop SHOT OUT GEOMETRY: a part of a screenshot, as PNG.
crop() {
    convert "$1" -crop "$3" +repage "$2" || fail "cannot crop $1"
}
# differs A B LIMIT: the two pictures are more than LIMIT apart (printed).
differs() {
    d=$("$BIN/image_distance" "$1" "$2") || return 1
    echo "distance $(basename "$1") to $(basename "$2"): $d"
    awk -v d="$d" -v limit="$3" 'BEGIN { exit !(d > limit) }'
}

out="$work/out.txt"
start_game "$out"
window=$(game_window) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/start.xwd" "$work/board1.png" "$work/help.png" ||
    fail "the game did not show the first board"

send_key "$window" F1
wait_for_likeness "$window" "$work/help.xwd" "$work/help.png" ||
    fail "F1 did not show the help as the picture tool draws it (distance $DISTANCE)"
differs "$work/help.xwd" "$work/board1.png" 5 || fail "the help looks like the board"
echo "help: distance $DISTANCE to the picture tool's help"
send_key "$window" space
wait_for_likeness "$window" "$work/closed.xwd" "$work/board1.png" ||
    fail "a key did not close the help (distance $DISTANCE)"

send_key "$window" t
wait_for_likeness "$window" "$work/hint.xwd" "$work/hint.png" ||
    fail "T did not show the hint as the picture tool draws it (distance $DISTANCE)"
echo "hint: distance $DISTANCE to the picture tool's hint"

# The display's status lines: the board, moves, par, best and, while muted,
# the sound line under them.
status=220x200+0+0
crop "$work/hint.xwd" "$work/status-before.png" "$status"
send_key "$window" m
sleep 0.5
xwd -silent -id "$window" >"$work/muted.xwd"
crop "$work/muted.xwd" "$work/status-muted.png" "$status"
differs "$work/status-muted.png" "$work/status-before.png" 1 || fail "M did not show Sound off (M) without a move"
send_key "$window" m
sleep 0.5
xwd -silent -id "$window" >"$work/unmuted.xwd"
crop "$work/unmuted.xwd" "$work/status-unmuted.png" "$status"
differs "$work/status-unmuted.png" "$work/status-before.png" 0.05 && fail "M again did not clear Sound off (M)"

# The board's tiles below and beside the block, away from the sky and the
# display. Textures load with linear filtering while the toggle starts at
# nearest, so the first F4 sets linear again and the second shows nearest:
# a change of some tenths, against none at all where nothing changed.
tiles=400x150+312+470
crop "$work/unmuted.xwd" "$work/tiles-linear.png" "$tiles"
send_key "$window" F4
send_key "$window" F4
sleep 0.5
xwd -silent -id "$window" >"$work/nearest.xwd"
crop "$work/nearest.xwd" "$work/tiles-nearest.png" "$tiles"
differs "$work/tiles-nearest.png" "$work/tiles-linear.png" 0.05 || fail "F4 did not change the board tiles' filtering"
send_key "$window" F4
sleep 0.5
xwd -silent -id "$window" >"$work/linear.xwd"
crop "$work/linear.xwd" "$work/tiles-linear-again.png" "$tiles"
differs "$work/tiles-linear-again.png" "$work/tiles-linear.png" 0.02 && fail "F4 again did not bring back linear filtering"

send_key "$window" h
send_key "$window" b
send_key "$window" Down
send_key "$window" Down
send_key "$window" Return
wait_for_likeness "$window" "$work/board3.xwd" "$work/board3.png" ||
    fail "B, Down, Down and Enter did not show board 3 (distance $DISTANCE)"
echo "board list: board 3 at distance $DISTANCE from the picture tool's"

escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS"; }
assert_no_gl_errors "$out"
echo "overlays: ok"
