#!/usr/bin/env bash
# Builds everything and runs every test: the debug build, then the whole suite
# again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
jobs=$(nproc)

# The window and renderer tests need a display: a virtual X server with
# software OpenGL when there is no real one.
run_tests() {
  if [[ -z ${DISPLAY:-} ]] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1600x24" ctest "$@"
  else
    ctest "$@"
  fi
}

for preset in debug asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  run_tests --preset "$preset" -j "$jobs"
done

echo "== fuzzing the file readers (bounded)"
bash scripts/fuzz.sh 60
