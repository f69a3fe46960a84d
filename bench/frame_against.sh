#!/bin/sh
# The game's frame on the first board against the same frame of an earlier
# commit, in alternating runs of each one's own frame benchmark: absolute
# times on a shared machine move from minute to minute, so only ratios of
# runs made side by side are compared. The earlier commit is built once,
# benchmarks only, in a work tree of its own beside this one's build.
# Usage: bench/frame_against.sh [COMMIT] [BUILD_DIR] [PAIRS]
#   COMMIT defaults to 5ec787c, the last frame before the renderer was made
#   economical; BUILD_DIR to build.
set -eu
commit=${1:-5ec787c}
build=${2:-build}
pairs=${3:-6}
root=$(git rev-parse --show-toplevel)
kept="$root/$build/frame-against-$commit"

if [ ! -x "$kept/build/bin/FrameBench" ]; then
    rm -rf "$kept"
    git -C "$root" worktree prune
    git -C "$root" worktree add --detach "$kept" "$commit" >/dev/null
    cmake -S "$kept" -B "$kept/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBLEFORD_BENCHMARKS=ON \
        -DTUMBLEFORD_TESTS=OFF >/dev/null
    cmake --build "$kept/build" --parallel "$(nproc)" --target FrameBench game_data game_assets >/dev/null
fi

run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
# frame DIR: "wall cpu" milliseconds of the game's frame, from one run of
# that build's benchmark on its own data.
frame() {
    (cd "$1" && run build/bin/FrameBench build/data 2>/dev/null) | awk '/^game frame:/ { print $3, $8 }'
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
i=1
while [ "$i" -le "$pairs" ]; do
    before=$(frame "$kept")
    after=$(frame "$root")
    echo "$before $after" >>"$results"
    echo "pair $i: $commit $before, now $after (ms wall, ms CPU)"
    i=$((i + 1))
done
sort_median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wall=$(awk '{ printf "%.3f\n", $3 / $1 }' "$results" | sort_median)
cpu=$(awk '{ printf "%.3f\n", $4 / $2 }' "$results" | sort_median)
echo "now / $commit: $wall wall, $cpu CPU (medians of $pairs pairs; per pair wall: $(awk '{ printf "%.2f ", $3 / $1 }' "$results"))"
