#!/bin/sh
# Builds everything and runs every test, the Debian package's check among
# them (tests/package/package.sh); the browser build (scripts/web.sh) played
# in headless Chromium (tests/web/browser_test.py); then the game's memory
# record under valgrind (scripts/memcheck.sh), the same suite again on a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan),
# and each fuzz target for a minute (scripts/fuzz.sh). GL tests need an X
# display: without one, each runs inside a private Xvfb server.
#
# `./scripts/test.sh quick` is the loop for while you work: it builds only
# the test programs and what they need, and runs the CTest entries labelled
# unit and gl (the plain C++ tests, the layering check and the GL suite on
# both contexts).
set -eu
cd "$(dirname "$0")/.."
root=$PWD
selection=""
case ${1:-} in
    "") ;;
    quick) selection="--label-regex ^(unit|gl)$" ;;
    *)
        echo "usage: ./scripts/test.sh [quick]" >&2
        exit 2
        ;;
esac

# with_display COMMAND...: COMMAND with an X display, a private Xvfb's when
# there is none.
with_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    fi
}

# run_ctest BUILD_DIR [VAR=value ...]: the suite of BUILD_DIR with the given
# environment, which reaches the tests but not the X server.
run_ctest() {
    dir=$1
    shift
    # shellcheck disable=SC2086
    with_display env "$@" ctest --test-dir "$dir" --output-on-failure $selection
}

# The test command's builds treat warnings as errors.
export TUMBLEFORD_WERROR=ON
if [ -n "$selection" ]; then
    ./scripts/build.sh tumbleford_tests tumbleford_gl_tests
    run_ctest build
    exit 0
fi

./scripts/build.sh
# Both the native suite and the browser build run, whichever fails: one's
# failure never hides the other's.
native_status=0
run_ctest build || native_status=$?
web_status=0
{ ./scripts/web.sh && with_display python3 tests/web/browser_test.py build-web/page build/bin build/data; } ||
    web_status=$?
if [ "$native_status" != 0 ] || [ "$web_status" != 0 ]; then
    echo "FAIL: native suite exit status $native_status, browser build and test exit status $web_status"
    exit 1
fi
./scripts/memcheck.sh build

# The sanitizer run. use_tls=0 is explained in tests/sanitizers/lsan.supp;
# it can only add leak reports, never hide one. Reports go to files rather
# than to stderr, so that one from a process whose output or exit status a
# test does not look at still fails the run; the exit code they force is one
# no test expects.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBLEFORD_SANITIZE=ON -DTUMBLEFORD_BENCHMARKS=OFF \
    -DTUMBLEFORD_WERROR=ON
cmake --build build-asan --parallel "$(nproc)"
cc -shared -fPIC -O2 -o build-asan/keep_gl_driver.so tests/sanitizers/keep_gl_driver.c -ldl
reports=$root/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
common="log_path=$reports/report:exitcode=86"
status=0
run_ctest build-asan \
    LD_PRELOAD="$root/build-asan/keep_gl_driver.so" \
    ASAN_OPTIONS="$common:detect_leaks=1:verify_asan_link_order=0:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1" \
    UBSAN_OPTIONS="$common:print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0:use_tls=0" || status=$?
if [ -n "$(ls "$reports")" ]; then
    for report in "$reports"/*; do
        echo "== $report"
        cat "$report"
    done
    echo "FAIL: sanitizer reports above"
    status=1
fi
[ "$status" = 0 ] || exit "$status"

./scripts/fuzz.sh
