#!/bin/sh
# Builds the game and makes its Debian package, build/tumbleford_<version>_amd64.deb
# (the layout packaging/CMakeLists.txt describes, under /usr). Install it
# with `apt install ./build/tumbleford_<version>_amd64.deb`.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
cpack -G DEB
