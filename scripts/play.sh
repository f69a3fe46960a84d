#!/bin/sh
# Builds the game and plays it. The game reads its levels, shaders, models
# and textures relative to the working directory, so it runs in build/data.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build/data
exec ../bin/tumbleford
