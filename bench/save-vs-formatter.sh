#!/usr/bin/env bash
# Our save writer and reader against the platform's binary serializer (Mono's),
# on the same full record, in one run: prints each side's time per write and
# per read and how many times faster ours is.
#
# Usage: bench/save-vs-formatter.sh [ITERATIONS]   (the serializer's loop; default 20000)
# BENCH_BUILD_DIR: the optimised build to use (default: the release preset's build/release).
set -euo pipefail
cd "$(dirname "$0")/.."

iterations=${1:-20000}
build=${BENCH_BUILD_DIR:-build/release}
record=tests/game/core/save/data/full.bin  # written by the serializer; ours writes the same bytes

for tool in mcs mono; do
  command -v "$tool" >/dev/null || { echo "error: $tool missing (Debian packages mono-mcs, mono-runtime)" >&2; exit 1; }
done

cmake --preset release -B "$build" -DRAVELWICK_BENCH=ON >/dev/null
cmake --build "$build" --target ravel_bench >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mcs -nologo -r:System.Numerics.dll -out:"$scratch/Ravelwick.exe" tests/interop/Ravelwick.cs
mono "$scratch/Ravelwick.exe" bench "$record" "$iterations" >"$scratch/theirs.txt"
"$build/bench/ravel_bench" --benchmark_filter='BM_Save(Write|Read)FullRecord' --benchmark_format=csv \
  --benchmark_min_time=1 >"$scratch/ours.csv" 2>/dev/null

# CSV rows: "name",iterations,real_time,cpu_time,time_unit,...; times in microseconds.
awk -F, -v theirs="$scratch/theirs.txt" '
  BEGIN { while ((getline line < theirs) > 0) { split(line, f, " "); t[f[1]] = f[2] } }
  /BM_SaveWriteFullRecord/ { ours["write_us"] = $3 }
  /BM_SaveReadFullRecord/  { ours["read_us"] = $3 }
  END {
    printf "%-6s %12s %16s %8s\n", "", "ours (us)", "serializer (us)", "ratio"
    n = split("write_us read_us", k, " ")
    for (i = 1; i <= n; ++i) {
      printf "%-6s %12.3f %16.3f %7.1fx\n", substr(k[i], 1, index(k[i], "_") - 1), ours[k[i]], t[k[i]], t[k[i]] / ours[k[i]]
    }
  }' "$scratch/ours.csv"
