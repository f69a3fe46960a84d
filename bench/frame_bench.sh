#!/bin/sh
# The frame benchmark: the real game's frame on the first board in
# interleaved rounds against an empty frame, against the bench's own lean
# renderer of the same scene, with its sound playing against none and at
# 1920x1080 and 2560x1440 against 1024x768 (bench/FrameBench.cpp), with the
# start-up phases and resident memory;
# then, for the game's frame and the reference's, instructions per frame on
# the main thread counted by callgrind (repeatable within 1%, unlike times on
# a shared machine) split by the library they run in, and the draws and
# bytes uploaded per frame read from an apitrace trace of the real GL calls.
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
trace=$(mktemp)
sound=$(mktemp -d)
trap 'rm -rf "$out" "$trace" "$sound"' EXIT
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$sound/out.wav" >"$sound/alsoft.conf"
ALSOFT_CONF=$sound/alsoft.conf
ALSOFT_DRIVERS=wave
export ALSOFT_CONF ALSOFT_DRIVERS
run "$build/bin/FrameBench" "$build/data"

# count_instructions LABEL KIND [--sound]: the main thread's instructions per
# frame of one kind of frame; OpenAL's own mixing runs on a thread of its
# own, not counted.
count_instructions() {
    label=$1
    shift
    run valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='measure*Frames*' \
        "$build/bin/FrameBench" "$build/data" --frames "$frames" --count "$@" >/dev/null 2>&1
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
                printf "instructions per frame, %s: %.2f M in total: %.3f M in the game'\''s own code, %.2f M in the C and C++ runtime, %.1f K in OpenAL, %.2f M in GL, Mesa and X\n",
                    label, (own + runtime + sound + graphics) / frames / 1e6, own / frames / 1e6,
                    runtime / frames / 1e6, sound / frames / 1e3, graphics / frames / 1e6
            }'
}
count_instructions "game without sound" game
count_instructions "game with sound" game --sound
count_instructions "reference" reference

# count_calls KIND: draws and bytes uploaded per frame of one kind of frame.
count_calls() {
    rm -f "$trace"
    run apitrace trace --output="$trace" "$build/bin/FrameBench" "$build/data" --frames "$frames" --count "$1" \
        >/dev/null 2>&1
    # The last frames of the trace are the counted ones; each ends in a swap.
    apitrace dump --color=never "$trace" 2>/dev/null |
        awk -v frames="$frames" -v kind="$1" '
            / glXSwapBuffers\(/ { swaps++; next }
            / gl(Multi)?Draw[A-Za-z]*\(/ { draws[swaps]++ }
            / gl(Named)?Buffer(Sub)?Data\(/ || / glTex(Sub)?Image[23]D\(/ {
                if (match($0, /size = [0-9]+/)) bytes[swaps] += substr($0, RSTART + 7, RLENGTH - 7)
            }
            END {
                for (frame = swaps - frames; frame < swaps; ++frame) { d += draws[frame]; b += bytes[frame] }
                printf "%s: %.1f draws and %.1f KB uploaded per frame\n", kind, d / frames, b / frames / 1024
            }'
}
count_calls game
count_calls reference
