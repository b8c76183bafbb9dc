#!/usr/bin/env bash
# Checks that the sources' includes point one way, app -> content -> game ->
# engine, and that the foundation of game/core includes nothing above it.
# Prints each include that points the wrong way as file:line and exits 1.
# Usage: scripts/check-layers.sh [SOURCE_DIR]   (default: the checkout's src/)
set -euo pipefail

src=${1:-"$(dirname "$0")/../src"}
cd "$src"

# Every file in game/core is the foundation (gv, pd, the save, Util, the
# buttons' press and tables, the HUD, the template names ...): it may include
# the engine and the foundation only. The controller, which knows every screen,
# has its own place, game/controller; the foundation reaches it only through
# game/core/ControllerLink.h.

# What a file may not include, by where the file is: sets reason, left empty
# when the include is allowed.
fault() {  # file included
  local file=$1 inc=$2
  reason=
  case $file in
    engine/*)
      case $inc in game/* | content/* | app/*) reason="the engine includes a layer above it";; esac ;;
    game/*)
      case $inc in
        content/* | app/*) reason="the game includes a layer above it"; return;;
      esac
      if [[ $file == game/core/* ]]; then
        case $inc in
          game/core/*) ;;
          game/controller/*) reason="the foundation of game/core includes the controller";;
          game/*) reason="the foundation of game/core includes a higher subsystem";;
        esac
      fi ;;
    content/*)
      case $inc in app/*) reason="the content includes the command line";; esac ;;
  esac
}

faults=0
included='["<]([^">]*)[">]'
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  [[ ${rest#*:} =~ $included ]] || continue
  inc=${BASH_REMATCH[1]}
  fault "${file#./}" "$inc"
  if [[ -n $reason ]]; then
    echo "src/${file#./}:$line: $reason: $inc"
    faults=$((faults + 1))
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' engine game content)

if ((faults > 0)); then
  echo "layer check: $faults include(s) point up (app -> content -> game -> engine; the foundation of game/core includes only the engine and itself)"
  exit 1
fi
echo "layer check: every include points down"
