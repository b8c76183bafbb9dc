#!/usr/bin/env bash
# Checks that every C++ source is in the house style (.clang-format, with
# Debian 12's clang-format 14, which scripts/install-deps.sh test installs).
# Names each file that differs and exits 1; `clang-format -i FILE` mends it.
# Usage: scripts/check-format.sh [CHECKOUT]   (default: this checkout)
set -euo pipefail

cd "${1:-"$(dirname "$0")/.."}"

format=
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1; then format=$candidate; break; fi
done
if [[ -z $format ]]; then
  echo "format check: no clang-format (bash scripts/install-deps.sh test installs it)" >&2
  exit 1
fi

# One run over every file: clang-format names each place that differs as
# "file:line:col: error: ..."; the files are what is printed.
mapfile -d '' files < <(find src tests bench fuzz tools -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) \
                          -print0 2>/dev/null | sort -z)
status=0
report=$("$format" --style=file --dry-run --Werror "${files[@]}" 2>&1 >/dev/null) || status=$?
mapfile -t differ < <(sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error: .*/\1/p' <<<"$report" | sort -u)
if ((status != 0 && ${#differ[@]} == 0)); then
  echo "$report" | head -20 >&2
  echo "format check: $format failed (exit $status)" >&2
  exit 1
fi

if ((${#differ[@]} > 0)); then
  printf '%s\n' "${differ[@]}"
  echo "format check: ${#differ[@]} file(s) above differ from the house style ($("$format" --version | head -1));" \
       "clang-format -i FILE mends one"
  exit 1
fi
echo "format check: every source is in the house style"
