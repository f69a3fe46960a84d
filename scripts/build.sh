#!/bin/sh
# Installs what is missing, then configures and builds into build/ (the game
# and its tools in build/bin, the data folder in build/data): everything, or
# only the given targets and what they need. The build itself installs
# nothing; with every package present it needs no root.
# usage: ./scripts/build.sh [TARGET...]
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -eq 0 ]; then
    cmake --build build --parallel "$(nproc)"
else
    cmake --build build --parallel "$(nproc)" --target "$@"
fi
