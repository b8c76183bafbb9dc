#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game.
#   --web [--host H] [--port P]   builds the browser page instead and serves it
#                                 (127.0.0.1:8080 unless told otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --web ]]; then
  shift
  bash scripts/install-deps.sh web
  RAVELWICK_WEB_PREFIX=$(bash scripts/web-deps.sh)
  export RAVELWICK_WEB_PREFIX NODE_PATH=/usr/share/nodejs
  cmake --preset web -B build/play-web -DRAVELWICK_TESTS=OFF >/dev/null
  cmake --build build/play-web --target ravelwick_web
  exec node scripts/web-server.mjs build/play-web/www "$@"
fi

bash scripts/install-deps.sh play
# Its own build folder, so the developers' release build keeps its tests and benchmarks.
cmake --preset release -B build/play -DRAVELWICK_TESTS=OFF -DRAVELWICK_BENCH=OFF >/dev/null
cmake --build build/play --target ravelwick
exec ./build/play/src/ravelwick "$@"
