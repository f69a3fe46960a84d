#!/bin/sh
# Installs what is missing, then configures and builds into build/ (the game
# and its tools in build/bin, the data folder in build/data): everything, or
# only the given targets and what they need. The build itself installs
# nothing; with every package present it needs no root. Warnings stay
# warnings unless TUMBLEFORD_WERROR=ON is in the environment (the test
# command's builds); a build folder keeps the choice until told otherwise.
# usage: ./scripts/build.sh [TARGET...]
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TUMBLEFORD_WERROR:+-DTUMBLEFORD_WERROR=$TUMBLEFORD_WERROR}
if [ $# -eq 0 ]; then
    cmake --build build --parallel "$(nproc)"
else
    cmake --build build --parallel "$(nproc)" --target "$@"
fi
