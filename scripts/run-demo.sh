#!/usr/bin/env bash
# Starts the built Orrimap from the build folder given as $1.
set -euo pipefail
build="$1"
exec "$build/app/orrimap" "${@:2}"
