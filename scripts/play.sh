#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh play
cmake --preset release -DRAVELWICK_TESTS=OFF -DRAVELWICK_BENCH=OFF >/dev/null
cmake --build --preset release --target ravelwick
exec ./build/release/src/ravelwick "$@"
