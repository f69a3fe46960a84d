#!/bin/sh
# Renders the game's icon with the game's own screenshot tool: the block
# standing on a pad of stone tiles, cropped from the picture and scaled to
# each size of the hicolor icon theme, as ICONDIR/<N>x<N>/apps/tumbleford.png.
# Needs an X display; without one it starts its own Xvfb server.
# usage: render-icon.sh SHOT DATADIR BOARD ICONDIR
#   SHOT     the tumbleford-shot program
#   DATADIR  a data folder with the generated models and textures
#   BOARD    the level file to draw (packaging/icon-board.txt)
set -eu
if [ $# -ne 4 ]; then
    echo "usage: render-icon.sh SHOT DATADIR BOARD ICONDIR" >&2
    exit 2
fi
shot=$1 data=$2 board=$3 icons=$4
sizes="48 64 128"
# Where the block and its pad lie in the tool's 1024 x 768 picture: the
# camera puts the start cell of every board at the same place on screen. The
# largest size is a little smaller than the crop, so no size is scaled up.
crop=200x200+466+305

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tool draws the first board of a data folder's list: a folder of links
# to the real one but for its levels, which list only BOARD.
for part in "$data"/*; do
    [ "$(basename "$part")" = levels ] || ln -s "$(readlink -f "$part")" "$work/"
done
mkdir "$work/levels"
cp "$board" "$work/levels/icon.txt"
echo levels/icon.txt >"$work/levels/levels.data"

if [ -n "${DISPLAY:-}" ]; then
    "$shot" --no-hud "$work" "$work/shot.png" >"$work/shot.log" 2>&1 || status=$?
else
    xvfb-run -a -s "-screen 0 1280x1024x24" "$shot" --no-hud "$work" "$work/shot.png" >"$work/shot.log" 2>&1 ||
        status=$?
fi
if [ "${status:-0}" != 0 ]; then
    cat "$work/shot.log" >&2
    echo "render-icon.sh: tumbleford-shot failed with status $status" >&2
    exit 1
fi

for size in $sizes; do
    mkdir -p "$icons/${size}x$size/apps"
    # -strip: no time stamps in the file, so that every build makes the same bytes.
    convert "$work/shot.png" -crop "$crop" +repage -filter Lanczos -resize "${size}x$size" -strip \
        "$icons/${size}x$size/apps/tumbleford.png"
    chmod 644 "$icons/${size}x$size/apps/tumbleford.png"
done
