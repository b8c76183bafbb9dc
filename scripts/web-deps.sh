#!/usr/bin/env bash
# Builds the libraries the browser build links (zlib, FreeType, SDL2) for
# WebAssembly from Debian's own source packages, once per machine, and prints
# the folder they were installed to.
#
# emscripten's ports would download from outside; Debian's sources come from
# the same package mirror as everything else. apt is pointed at a private
# configuration that adds bookworm's deb-src entry, so the system's own apt
# sources are left as they are.
#
# Usage: scripts/web-deps.sh        (RAVELWICK_WEB_DEPS chooses the cache folder)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

emcc_version=$(emcc --version | head -n 1)
script_sum=$(sha256sum "$here/web-deps.sh" | cut -c1-12)
key=$(printf '%s %s' "$emcc_version" "$script_sum" | sha256sum | cut -c1-16)
cache=${RAVELWICK_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/ravelwick/web-deps}
prefix=$cache/$key

if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/build.log
fail() {
  echo "error: $1 (log: $cache/last-failure.log)" >&2
  mkdir -p "$cache"
  cp "$log" "$cache/last-failure.log" 2>/dev/null || true
  exit 1
}

# The sources, through apt with a configuration of our own.
apt_dir=$work/apt
mkdir -p "$apt_dir"/{lists/partial,cache/archives/partial,sources.list.d}
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
  >"$apt_dir/sources.list"
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "root";
EOF
export APT_CONFIG=$apt_dir/apt.conf
echo "web-deps: fetching the zlib, FreeType and SDL2 sources" >&2
mkdir -p "$work/src"
(apt-get update && cd "$work/src" && apt-get source --download-only zlib freetype libsdl2) >>"$log" 2>&1 ||
  fail "could not fetch the Debian source packages"
unset APT_CONFIG

cd "$work/src"
for tarball in zlib_*.orig.tar.* freetype_*+dfsg.orig.tar.* libsdl2_*.orig.tar.*; do
  tar xf "$tarball"
done
zlib_src=$(echo "$work"/src/zlib-*/)
freetype_src=$(echo "$work"/src/freetype-*/)
sdl_src=$(echo "$work"/src/SDL2-*/)

jobs=$(nproc)
export NODE_PATH=/usr/share/nodejs
# Installed straight into the cache: the marker file says it is complete.
stage=$prefix
rm -rf "$stage"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage"
              -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage"
              -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-O2)

build() {  # name source-dir cmake-arguments...
  local name=$1 src=$2
  shift 2
  echo "web-deps: building $name" >&2
  (emcmake cmake -S "$src" -B "$work/build-$name" "${cmake_common[@]}" "$@" &&
    cmake --build "$work/build-$name" -j "$jobs" &&
    cmake --install "$work/build-$name") >>"$log" 2>&1 || fail "building $name failed"
}

# zlib's own configure script (the source package leaves out what its CMake
# build needs on Windows, which that build asks for everywhere).
echo "web-deps: building zlib" >&2
(cd "$zlib_src" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$stage" &&
  emmake make -j "$jobs" libz.a && emmake make install) >>"$log" 2>&1 || fail "building zlib failed"

# FreeType with our zlib: its bundled copy of zlib would clash at link.
build freetype "$freetype_src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$stage"

build sdl2 "$sdl_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

touch "$prefix/.complete"
echo "$prefix"
