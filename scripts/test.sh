#!/bin/sh
# Builds everything and runs every test. GL tests need an X display: without
# one, the suite runs inside a private Xvfb server.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -n "${DISPLAY:-}" ]; then
    ctest --test-dir build --output-on-failure
else
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure
fi
