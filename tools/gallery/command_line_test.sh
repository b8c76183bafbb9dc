#!/bin/sh
# The gallery's command line, drawing nothing: every gallery and part that
# --list names is taken (it gets as far as wanting a display, and says so with
# exit 2), a name it does not hold is refused, and so is a run with no folder.
# Usage: command_line_test.sh RAVEL_GALLERY_PROGRAM SCRATCH_DIR
set -u
gallery=$1
scratch=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs the gallery with these arguments, keeping its exit code in rc and its
# stderr in err.
run() {
  err=$("$@" 2>&1 >/dev/null)
  rc=$?
}

list=$("$gallery" --list) || fail "--list exited $?"
names=$(echo "$list" | awk '{ print $1; for (i = 2; i <= NF; i++) print $1 "." $i }')
[ -n "$names" ] || fail "--list names no gallery"
for name in $names; do
  run env -u DISPLAY -u WAYLAND_DISPLAY "$gallery" --out "$scratch" "$name"
  [ "$rc" -eq 2 ] || fail "$name without a display exited $rc: $err"
  echo "$err" | grep -q "needs a display" || fail "$name without a display said: $err"
done

run "$gallery" --out "$scratch" no-such-gallery
[ "$rc" -eq 2 ] || fail "an unknown gallery exited $rc"
echo "$err" | grep -q "no gallery named 'no-such-gallery'" || fail "an unknown gallery said: $err"

run env -u RAVEL_GALLERY "$gallery" "$(echo "$names" | head -n 1)"
[ "$rc" -eq 2 ] || fail "no folder exited $rc"
echo "$err" | grep -q "no folder" || fail "no folder said: $err"
echo "ok: $(echo "$names" | wc -l) galleries and parts taken"
