#!/bin/sh
# Renders the picture of every model the game loads into this folder.
# usage: sh docs/models/render.sh BUILD_DIR
# BUILD_DIR must hold bin/tumbleford-modelshot and the data folder with the
# generated models and textures. Needs an X display; run it under xvfb-run
# when there is none.
set -eu

if [ $# -ne 1 ]; then
    echo "usage: sh render.sh BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
out=$(cd "$(dirname "$0")" && pwd)
tool="$build/bin/tumbleford-modelshot"
data="$build/data"

# shot NAME MODEL TEXTURE [options]: each model with the texture and the
# turns the game loads it with, so that it stands as it does in the scene.
shot() {
    name=$1 model=$2 texture=$3
    shift 3
    "$tool" "$data" "$model" "$texture" "$out/$name.png" "$@"
    echo "$name.png"
}

shot cube-woodNew2 models/cube/cube.md2 textures/woodNew2.tga
shot cube-rocks2 models/cube/cube.md2 textures/rocks2.tga
shot square-stone models/cube/square.md2 textures/stone.tga --angle 90
shot square-fire models/cube/square.md2 textures/fire.tga --angle 90
shot square-water3 models/cube/square.md2 textures/water3.tga --angle 90
shot square-stoneTransparent models/cube/square.md2 textures/stoneTransparent.tga --angle 90
shot flag models/flag/flag.md2 models/flag/flag2.tga --angle -90 --turn 60:z
shot change3 models/change3.md2 textures/woodStone.tga --angle -90
shot bird_final models/bird/bird_final.md2 models/bird/bird_final.tga --angle -90
# Smaller: the painted sky and fields compress poorly.
shot damSphere4 models/damSphere4.md2 textures/20071003_staudamm_3_v.tga --angle 60 --turn 180:y --inside \
    --size 384x288
shot plant2 models/modelpack9/plant2/plant2.md2 models/modelpack9/plant2/plant2.tga --angle -90
shot fountan2 models/modelpack5/fountain/fountan2.md2 models/modelpack5/fountain/fountan2.tga --angle -90
