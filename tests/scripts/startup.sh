#!/bin/sh
# The real game on both context paths: its start-up report word for word,
# no OpenGL error, exit code 0 on Escape and on a window close, the window's
# class; exit code 1 with its message when there is no display or no usable
# context.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$work/out.txt"

expect_report() {
    # $1: context line, $2: version prefix, $3: profile line, $4: probe verdict
    expected=$(printf '%s\n' "GLFW initialized" "$1" "GLEW initialized" "" "Testing:" \
        "OpenGL Version: $2" "$3" "Doing illegal operation (glTranslate) now..." "$4" "")
    actual=$(head -n 10 "$out" | sed 's/^\(OpenGL Version: [0-9.]*\).*/\1/')
    [ "$actual" = "$expected" ] || { printf 'expected:\n%s\nactual:\n%s\n' "$expected" "$actual" >&2; fail "start-up report"; }
}

run_and_escape() {
    start_game "$out"
    window=$(game_window) || fail "no window"
    escape_game "$window"
    [ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS after Escape"; }
    assert_no_gl_errors "$out"
}

# After the report, the two program reports and nothing else: the display's
# and the backdrop's programs are built without a word.
expect_program_reports() {
    expected=$(for program in toon_shader first_pass; do
        printf '%s\n' "Vertex-shader loaded and compiled successfully." \
            "Fragment-shader loaded and compiled successfully." "Shader-program linked successfully." ""
    done)
    actual=$(tail -n +11 "$out")
    [ "$actual" = "$expected" ] || { printf 'expected:\n%s\nactual:\n%s\n' "$expected" "$actual" >&2; fail "console after the report"; }
}

# Core profile first.
unset MESA_GL_VERSION_OVERRIDE
run_and_escape
expect_report "OpenGL 3.0 forward compatible context created" "4.5" "Having a core-profile" \
    "Illegal operation caused an error message. :)"
expect_program_reports

# Mesa offering no more than 3.0 refuses the core request: the fallback path.
MESA_GL_VERSION_OVERRIDE=3.0
export MESA_GL_VERSION_OVERRIDE
run_and_escape
expect_report "OpenGL backward compatible context created" "3.0" "Having a compatibility-profile" \
    "Illegal operation did NOT cause an error message. :("
expect_program_reports

# A close request from the window system ends the loop like Escape. The
# window's class is the one the desktop entry's StartupWMClass names.
unset MESA_GL_VERSION_OVERRIDE
start_game "$out"
window=$(game_window) || fail "no window"
wm_class=$(xprop -id "$window" WM_CLASS)
[ "$wm_class" = 'WM_CLASS(STRING) = "tumbleford", "tumbleford"' ] || fail "window class: $wm_class"
sleep 1
"$BIN/close_window" "$window"
wait_game
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after a window close"

# No X server at all.
(cd "$DATA" && DISPLAY=:9876 timeout 20 "$BIN/tumbleford") >"$out" 2>&1
status=$?
[ "$status" = 1 ] || fail "exit status $status without a display"
[ "$(head -n 1 "$out")" = "Could not init GLFW!" ] || { cat "$out" >&2; fail "message without a display"; }

# An X server without GLX: no context can be made. Started here rather than
# through xvfb-run, whose own clean-up now and then fails with its status.
Xvfb -displayfd 3 -extension GLX -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { kill "$xvfb"; cat "$work/xvfb.log" >&2; fail "no X server without GLX"; }
    sleep 0.1
done
(cd "$DATA" && DISPLAY=":$(cat "$work/display")" timeout 30 "$BIN/tumbleford") >"$out" 2>&1
status=$?
kill "$xvfb"
[ "$status" = 1 ] || { cat "$out" >&2; fail "exit status $status without GLX"; }
printf 'GLFW initialized\nFailed to create OpenGL window!\n' | cmp -s - "$out" || { cat "$out" >&2; fail "message without GLX"; }
echo "startup: ok"
