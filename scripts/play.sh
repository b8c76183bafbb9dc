#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh play
# Its own build folder, so the developers' release build keeps its tests and benchmarks.
cmake --preset release -B build/play -DRAVELWICK_TESTS=OFF -DRAVELWICK_BENCH=OFF >/dev/null
cmake --build build/play --target ravelwick
exec ./build/play/src/ravelwick "$@"
