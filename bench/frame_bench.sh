#!/bin/sh
# The frame benchmark: the real game's frame on the first board in
# interleaved rounds against an empty frame and against the bench's own lean
# renderer of the same scene (bench/FrameBench.cpp), with the start-up phases
# and resident memory; then, for the game's frame and the reference's,
# instructions per frame on the main thread counted by callgrind (repeatable
# within 1%, unlike times on a shared machine) split by the library they run
# in, and the draws and bytes uploaded per frame read from an apitrace trace
# of the real GL calls.
# Usage: bench/frame_bench.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
frames=20
run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

run "$build/bin/FrameBench" "$build/data"

out=$(mktemp)
trace=$(mktemp)
trap 'rm -f "$out" "$trace"' EXIT
for kind in game reference; do
    run valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='measure*Frames*' \
        "$build/bin/FrameBench" "$build/data" --frames "$frames" --count "$kind" >/dev/null 2>&1
    callgrind_annotate --inclusive=no --threshold=100 "$out" 2>/dev/null |
        awk -v frames="$frames" -v kind="$kind" '
            /^ *[0-9,]+ +\([ 0-9.]+%\) +.*\[.*\]$/ {
                count = $1; gsub(",", "", count)
                object = $NF
                if (object ~ /FrameBench/) own += count
                else if (object ~ /libc\.so|libstdc\+\+|libm\.so|libgcc/) runtime += count
                else graphics += count
            }
            END {
                printf "%s: instructions per frame: %.2f M in total: %.3f M in the game'\''s own code, %.2f M in the C and C++ runtime, %.2f M in GL, Mesa and X\n",
                    kind, (own + runtime + graphics) / frames / 1e6, own / frames / 1e6, runtime / frames / 1e6,
                    graphics / frames / 1e6
            }'

    rm -f "$trace"
    run apitrace trace --output="$trace" "$build/bin/FrameBench" "$build/data" --frames "$frames" --count "$kind" \
        >/dev/null 2>&1
    # The last frames of the trace are the counted ones; each ends in a swap.
    apitrace dump --color=never "$trace" 2>/dev/null |
        awk -v frames="$frames" -v kind="$kind" '
            / glXSwapBuffers\(/ { swaps++; next }
            / gl(Multi)?Draw[A-Za-z]*\(/ { draws[swaps]++ }
            / gl(Named)?Buffer(Sub)?Data\(/ || / glTex(Sub)?Image[23]D\(/ {
                if (match($0, /size = [0-9]+/)) bytes[swaps] += substr($0, RSTART + 7, RLENGTH - 7)
            }
            END {
                for (frame = swaps - frames; frame < swaps; ++frame) { d += draws[frame]; b += bytes[frame] }
                printf "%s: %.1f draws and %.1f KB uploaded per frame\n", kind, d / frames, b / frames / 1024
            }'
done
