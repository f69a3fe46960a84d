#!/bin/sh
# The README's curve of the level pack and its table of the pack are what
# tumbleford-levels measures of the shipped boards, and the check fails on a
# pack that measures otherwise. Usage: pack_curve.sh BIN DATA
set -u
BIN=$1
DATA=$2
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

python3 "$root/scripts/pack-curve.py" --check "$BIN/tumbleford-levels" "$DATA" \
    "$root/docs/levels/pack-curve.svg" "$root/README.md" || fail "the README's curve or table is not the pack's"

# The same check on a pack whose second board is the first one again.
mkdir "$work/data"
cp -r "$DATA/levels" "$work/data/levels"
cp "$work/data/levels/level01.txt" "$work/data/levels/level02.txt"
python3 "$root/scripts/pack-curve.py" --check "$BIN/tumbleford-levels" "$work/data" \
    "$root/docs/levels/pack-curve.svg" "$root/README.md" >"$work/out" && fail "a changed pack passed the check"
grep -q "board 2 says" "$work/out" || fail "a changed pack: no line naming board 2"
grep -q "is not the curve" "$work/out" || fail "a changed pack: no line naming the picture"

[ "$failures" -eq 0 ] || exit 1
echo "pack_curve: ok"
