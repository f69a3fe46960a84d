#!/bin/sh
# Installs what is missing, then configures and builds into build/ (the game
# and its tools in build/bin, the data folder in build/data).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
