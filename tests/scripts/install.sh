#!/bin/sh
# `cmake --install` into a fresh prefix: the launcher, the game, its tools,
# the data folder the build assembled (without the header dumps) and the
# desktop entry land there, and `tumbleford` found on PATH, started from
# elsewhere, plays from the installed data folder and ends on Escape with
# exit code 0.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$BIN/.." --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }

for program in games/tumbleford bin/tumbleford-levels bin/tumbleford-md2 libexec/tumbleford/tumbleford; do
    [ -x "$prefix/$program" ] || fail "no $program"
done
data_files "$DATA" >"$work/built"
data_files "$prefix/share/tumbleford" >"$work/installed"
diff "$work/built" "$work/installed" >&2 || fail "the installed data folder differs from the built one"
[ -z "$(find "$prefix" -name '*.log')" ] || fail "header dumps were installed"
grep -q models/ "$work/installed" && grep -q textures/ "$work/installed" && grep -q sounds/ "$work/installed" ||
    fail "no generated models, textures or sounds"

desktop="$prefix/share/applications/tumbleford.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx "Exec=$prefix/games/tumbleford" "$desktop" || fail "desktop entry does not start the launcher"
grep -qx "Type=Application" "$desktop" || fail "desktop entry is no application"

out="$work/game.txt"
(cd / && PATH="$prefix/games:$PATH" exec tumbleford) >"$out" 2>&1 &
GAME_PID=$!
window=$(game_window) || fail "no window"
sleep 1
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS after Escape"; }
assert_no_gl_errors "$out"
if grep -q "Unable to open file\|compile error\|link error" "$out"; then
    cat "$out" >&2
    fail "the installed game did not find its data"
fi
# Every model load writes its header dump beside the model: proof that the
# game read the installed models, not some other folder's.
[ -f "$prefix/share/tumbleford/models/cube/cube.log" ] || fail "the game did not load the installed models"
