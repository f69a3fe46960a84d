#!/bin/sh
# The frame benchmark: frame cost of the real game on the first board as a
# ratio to an empty frame, then the game's own instructions per frame
# counted by callgrind (repeatable within 1%, unlike times on a shared
# machine), split by the library they run in.
# Usage: bench/frame_bench.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
frames=20
run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

run "$build/bin/FrameBench" "$build/data"

out=$(mktemp)
trap 'rm -f "$out"' EXIT
run valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='measureGameFrames*' \
    "$build/bin/FrameBench" "$build/data" --frames "$frames" --rounds 1 >/dev/null 2>&1
callgrind_annotate --inclusive=no --threshold=100 "$out" 2>/dev/null |
    awk -v frames="$frames" '
        /^ *[0-9,]+ +\([ 0-9.]+%\) +.*\[.*\]$/ {
            count = $1; gsub(",", "", count)
            object = $NF
            if (object ~ /FrameBench/) own += count
            else if (object ~ /libc\.so|libstdc\+\+|libm\.so|libgcc/) runtime += count
            else graphics += count
        }
        END {
            printf "instructions per frame: %.2f M in the game'\''s own code, %.2f M in the C and C++ runtime, %.2f M in GL, Mesa and X\n",
                own / frames / 1e6, runtime / frames / 1e6, graphics / frames / 1e6
        }'
