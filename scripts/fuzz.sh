#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang) and runs each one for a
# bounded time, seeded from its folder under fuzz/corpus/. Fails on the first
# crash, sanitizer report, leak, timeout or runaway allocation; the input that
# did it is kept in the build folder (printed by the fuzzer).
#
# Usage: scripts/fuzz.sh [TOTAL_SECONDS]   (default 60, shared among the targets)
# FUZZ_BUILD_DIR overrides the build folder (default: the preset's build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."

# target:corpus folder under fuzz/corpus/
targets=(SaveReaderFuzz:save XmlReaderFuzz:xml JsonReaderFuzz:json)

total=${1:-60}
per=$((total / ${#targets[@]}))
((per > 0)) || per=1
build=${FUZZ_BUILD_DIR:-build/fuzz}

cmake --preset fuzz -B "$build" >/dev/null
names=()
for t in "${targets[@]}"; do names+=("${t%%:*}"); done
cmake --build "$build" --target "${names[@]}"

for t in "${targets[@]}"; do
  name=${t%%:*}
  seeds=fuzz/corpus/${t#*:}
  # New inputs go to a scratch folder, never into the committed seeds.
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  echo "== $name: ${per}s from $seeds"
  "$build/fuzz/$name" -max_total_time="$per" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -artifact_prefix="$build/fuzz/$name-" -print_final_stats=1 "$scratch" "$seeds"
  rm -rf "$scratch"
  trap - EXIT
done
