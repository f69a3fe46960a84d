#!/bin/sh
# The window modes on the real game. --window 1280x720 opens a window of
# that size; resized to 1600x900 from outside (xdotool, as a window manager
# would), the picture fills the window, with no black band at any edge, and
# shows the first board as tumbleford-shot --size 1600x900 draws it. F11
# makes the window the screen's size, the picture filling it, and F11 again
# brings back the 1600x900 window; Alt+Enter does the same. --fullscreen
# starts at the screen's size. The design's window, full screen and back,
# shows the design's picture again.
#
# On an X server of its own with a 1920x1080 screen: a screenshot needs the
# whole window on the screen. It has no window manager; none is needed, as
# GLFW places a full-screen window itself where none answers.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb"; rm -rf "$work"' EXIT

screen=1920x1080
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { cat "$work/xvfb.log" >&2; fail "no X server"; }
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

shot() {
    "$BIN/tumbleford-shot" "$@" >/dev/null || fail "tumbleford-shot $*"
}
shot --size 1280x720 "$DATA" "$work/board1-1280.png" 0
shot --size 1280x720 --no-hud "$DATA" "$work/board3-1280.png" 2
shot --size 1600x900 "$DATA" "$work/board1-1600.png" 0
shot --size "$screen" "$DATA" "$work/board1-screen.png" 0
shot "$DATA" "$work/board1.png" 0
shot --no-hud "$DATA" "$work/board3.png" 2

# window_size WINDOW: its size as WxH.
window_size() {
    xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}

# wait_for_size WINDOW WxH: up to 10 s for the window to take that size.
wait_for_size() {
    tries=0
    until [ "$(window_size "$1")" = "$2" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "window is $(window_size "$1"), not $2" >&2; return 1; }
        sleep 0.1
    done
}

# no_black_band SHOT: in each edge's outermost 4 rows or columns, fewer than
# 1 pixel in 20 is black, the colour left where the main pass draws nothing.
no_black_band() {
    size=$(convert "$1" -format '%wx%h' info:) || return 1
    width=${size%x*}
    height=${size#*x}
    for strip in "${width}x4+0+0" "${width}x4+0+$((height - 4))" "4x${height}+0+0" "4x${height}+$((width - 4))+0"; do
        black=$(convert "$1" -crop "$strip" +repage -colorspace Gray -threshold 2% -negate -format '%[fx:mean]' info:) ||
            return 1
        awk -v black="$black" 'BEGIN { exit !(black < 0.05) }' || {
            echo "edge strip $strip of $1: $black of it black" >&2
            return 1
        }
    done
}

# Guards the check itself: the design's picture in the corner of a larger
# window leaves black bands.
convert "$work/board1.png" -background black -gravity southwest -extent 1600x900 "$work/banded.png" ||
    fail "cannot make the banded picture"
no_black_band "$work/banded.png" 2>/dev/null && fail "the black band check sees no band in a banded picture"

out="$work/out.txt"
start_game "$out" --window 1280x720
window=$(game_window) || fail "no window"
wait_for_size "$window" 1280x720 || fail "--window 1280x720"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/start.xwd" "$work/board1-1280.png" "$work/board3-1280.png" ||
    fail "the game did not show the first board at 1280x720"

xdotool windowsize "$window" 1600 900
wait_for_size "$window" 1600x900 || fail "xdotool windowsize 1600 900"
wait_for_likeness "$window" "$work/resized.xwd" "$work/board1-1600.png" ||
    fail "at 1600x900 the game differs from tumbleford-shot --size 1600x900 (distance $DISTANCE)"
echo "1600x900: distance $DISTANCE to tumbleford-shot --size 1600x900"
no_black_band "$work/resized.xwd" || fail "a black band at 1600x900"

# full_screen_and_back KEY: KEY makes the window the screen's size with the
# picture filling it, and KEY again brings back the 1600x900 window where it
# was.
full_screen_and_back() {
    place=$(xwininfo -id "$window" | awk '/Absolute upper-left/ { printf "%s,", $NF }')
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool key "$1"
    wait_for_size "$window" "$screen" || fail "$1 did not make the window full screen"
    wait_for_likeness "$window" "$work/full.xwd" "$work/board1-screen.png" ||
        fail "full screen after $1 differs from tumbleford-shot --size $screen (distance $DISTANCE)"
    echo "full screen after $1: distance $DISTANCE to tumbleford-shot --size $screen"
    no_black_band "$work/full.xwd" || fail "a black band in full screen after $1"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool key "$1"
    wait_for_size "$window" 1600x900 || fail "$1 again did not bring the window back"
    [ "$(xwininfo -id "$window" | awk '/Absolute upper-left/ { printf "%s,", $NF }')" = "$place" ] ||
        fail "$1 again did not bring the window back to its place"
    wait_for_likeness "$window" "$work/back.xwd" "$work/board1-1600.png" ||
        fail "back from full screen after $1, the picture differs (distance $DISTANCE)"
}
full_screen_and_back F11
full_screen_and_back alt+Return

escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS"; }
assert_no_gl_errors "$out"

# --fullscreen starts at the screen's size; F11 leaves it for a window of
# three quarters of the screen, the picture following.
start_game "$out" --fullscreen
window=$(game_window) || fail "no window"
wait_for_size "$window" "$screen" || fail "--fullscreen did not start at the screen's size"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_likeness "$window" "$work/full.xwd" "$work/board1-screen.png" 30 ||
    fail "--fullscreen differs from tumbleford-shot --size $screen (distance $DISTANCE)"
send_key "$window" F11
wait_for_size "$window" 1440x810 || fail "F11 did not leave --fullscreen for a window"
until_shot "$window" "$work/left.xwd" 10 no_black_band "$work/left.xwd" 2>/dev/null ||
    fail "a black band in the window left from --fullscreen"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS"; }
assert_no_gl_errors "$out"

# The design's window: full screen follows the screen, and back in the
# window the picture is the design's 1024x768 again.
start_game "$out"
window=$(game_window) || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/start.xwd" "$work/board1.png" "$work/board3.png" ||
    fail "the design's window did not show the first board"
send_key "$window" F11
wait_for_size "$window" "$screen" || fail "F11 did not make the design's window full screen"
wait_for_likeness "$window" "$work/full.xwd" "$work/board1-screen.png" ||
    fail "the design's window full screen differs from tumbleford-shot --size $screen (distance $DISTANCE)"
send_key "$window" F11
wait_for_size "$window" 1024x768 || fail "F11 again did not bring back the design's window"
wait_for_likeness "$window" "$work/back.xwd" "$work/board1.png" ||
    fail "back in the design's window, the picture is not the design's (distance $DISTANCE)"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS"; }
assert_no_gl_errors "$out"
echo "window_modes: ok"
