#!/bin/sh
# The README's pictures of an endless run's boards (docs/levels/endless-*.jpg):
# boards 1, 5 and 16 of seed 7, each written by `tumbleford-levels endless`
# and drawn by tumbleford-shot without the display, from a data folder that
# is the build's but for a list naming that board alone. Needs a built
# build/ and an X display (xvfb-run -a ./scripts/endless-pictures.sh).
# usage: ./scripts/endless-pictures.sh [BUILD]
set -eu
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data" "$work/data/levels"
for entry in "$build"/data/*; do
    [ "$(basename "$entry")" = levels ] || ln -s "$entry" "$work/data/"
done
echo levels/board.txt >"$work/data/levels/levels.data"
for board in 1 5 16; do
    "$build/bin/tumbleford-levels" endless 7 "$board" "$work/data/levels/board.txt" >/dev/null
    "$build/bin/tumbleford-shot" --no-hud "$work/data" "docs/levels/endless-7-$board.jpg" 0 >/dev/null
done
