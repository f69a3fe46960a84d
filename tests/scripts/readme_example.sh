#!/bin/sh
# The README's example of a silent start, taken from the README and run as
# written from a folder laid out as the repository's root (build/ the build
# under test): the game must find its data and end with 0 on Escape.
# Usage: readme_example.sh BIN DATA
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
readme="$(dirname "$0")/../../README.md"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$work/out.txt"
XDG_DATA_HOME="$work/share"
export XDG_DATA_HOME

# The first line of a sh block that sets TUMBLEFORD_AUDIO=0.
example=$(awk '/^```sh$/ { inside = 1; next } /^```$/ { inside = 0 }
    inside && /TUMBLEFORD_AUDIO=0/ { print; exit }' "$readme")
[ -n "$example" ] || fail "the README shows no sh block with TUMBLEFORD_AUDIO=0"

# The build folder's own data folder must be the one the tests run against.
build=$(cd "$BIN/.." && pwd)
[ "$(cd "$DATA" && pwd)" = "$build/data" ] || fail "$DATA is not $build/data"
mkdir "$work/root"
ln -s "$build" "$work/root/build"

(cd "$work/root" && exec sh -c "$example") >"$out" 2>&1 &
GAME_PID=$!
window=$(game_window) || { cat "$out" >&2; fail "no window from: $example"; }
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS from: $example"; }
if grep -q "Unable to open file" "$out"; then
    cat "$out" >&2
    fail "files missing when run as the README says: $example"
fi
assert_no_gl_errors "$out"
echo "readme_example: ok ($example)"
