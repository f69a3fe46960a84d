#!/bin/sh
# The frame benchmark: frame cost of the real game on the first board as a
# ratio to an empty frame (and with its sound playing against none), then
# the game's own instructions per frame counted by callgrind (repeatable
# within 1%, unlike times on a shared machine), split by the library they
# run in.
# Usage: bench/frame_bench.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
frames=20
run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

# The sound, for the frames with sound, goes to OpenAL Soft's file-writing
# output: it mixes as a sound card's would, on any machine.
out=$(mktemp)
sound=$(mktemp -d)
trap 'rm -rf "$out" "$sound"' EXIT
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$sound/out.wav" >"$sound/alsoft.conf"
ALSOFT_CONF=$sound/alsoft.conf
ALSOFT_DRIVERS=wave
export ALSOFT_CONF ALSOFT_DRIVERS
run "$build/bin/FrameBench" "$build/data"

# count_instructions LABEL [--sound]: the main thread's instructions per
# frame; OpenAL's own mixing runs on a thread of its own, not counted.
count_instructions() {
    label=$1
    shift
    run valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='measureGameFrames*' \
        "$build/bin/FrameBench" "$build/data" --frames "$frames" --rounds 1 "$@" >/dev/null 2>&1
    callgrind_annotate --inclusive=no --threshold=100 "$out" 2>/dev/null |
        awk -v frames="$frames" -v label="$label" '
            /^ *[0-9,]+ +\([ 0-9.]+%\) +.*\[.*\]$/ {
                count = $1; gsub(",", "", count)
                object = $NF
                if (object ~ /FrameBench/) own += count
                else if (object ~ /libc\.so|libstdc\+\+|libm\.so|libgcc/) runtime += count
                else if (object ~ /libopenal/) sound += count
                else graphics += count
            }
            END {
                printf "instructions per frame %s: %.2f M in the game'\''s own code, %.2f M in the C and C++ runtime, %.1f K in OpenAL, %.2f M in GL, Mesa and X\n",
                    label, own / frames / 1e6, runtime / frames / 1e6, sound / frames / 1e3, graphics / frames / 1e6
            }'
}
count_instructions "without sound"
count_instructions "with sound" --sound
