#!/bin/sh
# Installs the Debian packages the build, the game and the tests need.
# Only missing packages are installed, so a second run costs nothing and
# needs no network.
set -eu

packages="cmake g++ make pkg-config
libglfw3-dev libglew-dev libglm-dev libstb-dev fonts-dejavu-core libopenal-dev libopenal1
googletest libgtest-dev libbenchmark-dev
xvfb xauth libgl1-mesa-dri xdotool x11-apps libx11-dev
clang libclang-rt-14-dev valgrind"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    # shellcheck disable=SC2086
    apt-get install -y --no-install-recommends $missing
fi
