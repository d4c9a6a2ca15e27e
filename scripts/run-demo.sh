#!/usr/bin/env bash
# Starts the built Orrimap on the demo game, from the build folder given as $1. The demo game
# (GalaxyNG, 6 races, turns 0..10) is generated into "$1/demo-game" first when
# it is not there yet.
#
# A big game for benchmarks (30 races, 1020 planets, turns 0..100) takes a few
# seconds with a release build:
#   "$build/tools/orrimap-gamegen" --big --out "$build/big-game"
set -euo pipefail
build="$1"
demo="$build/demo-game"
if [ ! -f "$demo/turn10.txt" ]; then
  "$build/tools/orrimap-gamegen" --variant ng --races 6 --planets 8 --turns 10 --seed 1 --out "$demo"
fi
# The configuration "Demo" points Orrimap at the game; refreshed on every run so
# the folder is right wherever the project was checked out.
"$build/tools/orrimap-democonfig" --name Demo --folder "$demo" --report turn --ext .txt --game-type 2
exec "$build/app/orrimap" Demo "${@:2}"
