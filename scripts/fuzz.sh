#!/bin/sh
# Builds the fuzz targets with clang into build-fuzz (or $FUZZ_BUILD_DIR)
# and runs each for
# FUZZ_SECONDS (60 by default), two at a time, starting from its seed corpus
# in fuzz/corpus/<target>. New inputs go to build-fuzz/corpus/<target>, so the
# seeds stay as committed. A crash, a sanitizer report or a timeout fails the
# run; the input that caused it is left as build-fuzz/<target>-crash-... and
# its log is printed.
set -eu
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}
targets="Md2FileFuzz LevelFileFuzz ListFileFuzz TgaFuzz ProgressFileFuzz FontMetricsFuzz WavFileFuzz BoardCodeFuzz"

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBLEFORD_SANITIZE=ON \
    -DTUMBLEFORD_FUZZ=ON -DTUMBLEFORD_TESTS=OFF -DTUMBLEFORD_BENCHMARKS=OFF
cmake --build "$build" --parallel "$(nproc)" --target fuzz_targets

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
start() {
    mkdir -p "$build/corpus/$1"
    "$build/bin/$1" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/$1-" "$build/corpus/$1" "fuzz/corpus/$1" >"$build/$1.log" 2>&1
}

failed=""
set -- $targets
while [ $# -gt 0 ]; do
    first=$1
    second=${2:-}
    start "$first" &
    first_pid=$!
    if [ -n "$second" ]; then
        start "$second" &
        second_pid=$!
    fi
    wait "$first_pid" || failed="$failed $first"
    if [ -n "$second" ]; then
        wait "$second_pid" || failed="$failed $second"
        shift
    fi
    shift
done

for target in $targets; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
    echo "$target: ${runs:-?} runs in ${seconds} s"
done
for target in $failed; do
    echo "== $target"
    cat "$build/$target.log"
done
if [ -n "$failed" ]; then
    echo "FAIL: fuzzing found a fault in:$failed"
    exit 1
fi
echo "fuzz targets: $(echo $targets | wc -w) passed, 0 failed"
