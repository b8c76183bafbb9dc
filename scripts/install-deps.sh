#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those missing.
# Usage: scripts/install-deps.sh [play|web|test]
#   (web: the browser build's tools; test: those and the test tools too)
set -euo pipefail

what=${1:-play}

# The game: compiler and build tools, SDL2 (window, input, audio), OpenGL,
# FreeType with fontconfig, the Noto CJK font that covers all twelve languages, zlib.
packages=(g++ cmake ninja-build pkg-config
          libsdl2-dev libgl-dev libgl1-mesa-dri libfreetype-dev libfontconfig-dev zlib1g-dev
          fonts-noto-cjk fonts-dejavu-core)
if [[ $what == web || $what == test ]]; then
  # The browser build: emscripten, Node.js to run its tools and serve the page,
  # xz and make to unpack and build the SDL2, FreeType and zlib sources apt
  # brings, and fontTools to make the page's font.
  packages+=(emscripten nodejs python3-fonttools xz-utils make)
fi
if [[ $what == test ]]; then
  # Tests also render under a virtual X server with software OpenGL, check the
  # save file against Mono's own binary serializer, and fuzz the readers with
  # clang's libFuzzer; the browser page is tested in Debian's chromium; ccache
  # keeps the browser build's rebuilds short; clang-format holds the sources to
  # the house style.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
             mono-mcs mono-runtime libmono-system-numerics4.0-cil clang libclang-rt-14-dev
             libpugixml-dev chromium ccache clang-format)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
  else
    echo "error: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
