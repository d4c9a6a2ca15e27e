#!/usr/bin/env bash
# Starts the built Orrimap (build folder $1) on the demo game: generates the
# game when it is missing, writes the configuration "Demo" for it and passes
# that name on the command line. Further arguments go to Orrimap instead.
set -euo pipefail
build="$1"
shift
if [ $# -gt 0 ]; then
  exec "$build/app/orrimap" "$@"
fi
demo="$build/demo-game"
if [ ! -f "$demo/turn0.txt" ]; then
  "$build/tools/orrimap-gamegen" --out "$demo" >/dev/null
fi
"$build/tools/orrimap-democonfig" Demo "$demo/turn0.txt"
exec "$build/app/orrimap" Demo
