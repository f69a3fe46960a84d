#!/bin/sh
# Installs the Debian packages the build, the game, the tests and the
# Debian package (scripts/package.sh) need, and those named in WEB_PACKAGES
# (scripts/web.sh: the browser build's).
# Only missing packages are installed, so a second run costs nothing and
# needs neither root nor the network; only a missing package needs root.
set -eu

packages="cmake g++ make pkg-config
libglfw3-dev libglew-dev libglm-dev libstb-dev fonts-dejavu-core libopenal-dev libopenal1
googletest libgtest-dev libbenchmark-dev
xvfb xauth libgl1-mesa-dri xdotool x11-apps x11-utils libx11-dev
clang libclang-rt-14-dev clang-format-14 valgrind apitrace
dpkg-dev lintian appstream imagemagick desktop-file-utils
${WEB_PACKAGES:-}"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -n "$missing" ]; then
    if [ "$(id -u)" != 0 ]; then
        echo "Missing Debian packages:$missing" >&2
        echo "Run ./scripts/install-deps.sh as root to install them." >&2
        exit 1
    fi
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    # shellcheck disable=SC2086
    apt-get install -y --no-install-recommends $missing
fi
