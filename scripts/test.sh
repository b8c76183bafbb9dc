#!/usr/bin/env bash
# Builds everything and runs every test: the debug build, then the whole suite
# again under the address and undefined-behaviour sanitizers, then the browser
# build's tests under node (its game compared with the debug build's). Each
# preset's tests include the source checks: the includes point one way
# (scripts/check-layers.sh) and every file is in the house style
# (scripts/check-format.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
jobs=$(nproc)
# ccache keeps the compiler's work between runs of every build below.
if command -v ccache >/dev/null 2>&1; then
  # (Paths relative to the checkout, and debug info not tied to its folder, so a
  # fresh clone anywhere finds what an earlier one compiled.)
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi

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

# The browser build. Its libraries are built once per machine (a cache folder
# scripts/web-deps.sh prints) and gtest is built inside the build folder.
echo "== web build"
if [[ ! -w /usr/share/emscripten/cache ]]; then
  # Emscripten builds its system libraries on first use: into a cache of ours
  # when the packaged one is not ours to write.
  export EM_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/ravelwick/emscripten
fi
RAVELWICK_WEB_PREFIX=$(bash scripts/web-deps.sh)
export RAVELWICK_WEB_PREFIX
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
echo "== web tests (node, and the page in chromium)"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
ctest --preset web -j "$jobs"

echo "== fuzzing the file readers (bounded)"
bash scripts/fuzz.sh 60
