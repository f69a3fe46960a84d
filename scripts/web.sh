#!/bin/sh
# The browser build. Installs what it needs (Debian's emscripten, and
# chromium and python3 for the browser test and the page's server), builds
# the native asset generator in build/, then the game with Emscripten into
# build-web/; the page is build-web/page. With --serve it then serves the
# page on http://127.0.0.1:8000/ (PORT=... for another port) until
# interrupted.
set -eu
cd "$(dirname "$0")/.."
WEB_PACKAGES="emscripten chromium python3" ./scripts/install-deps.sh

# Debian's emcc runs its JavaScript tools with the system's node, which may
# not look for modules where Debian puts them (acorn, for one).
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)" --target tumbleford-assets

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
    -DTUMBLEFORD_ASSET_GENERATOR="$PWD/build/bin/tumbleford-assets"
cmake --build build-web --parallel "$(nproc)"

if [ "${1:-}" = --serve ]; then
    port=${PORT:-8000}
    echo "Serving build-web/page on http://127.0.0.1:$port/ (Ctrl-C ends it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page
fi
