#!/bin/sh
# The built-in player when the game cannot save (the save is a symbolic link to
# nothing, which the game never saves over): the street is still played, the
# failure is said on stderr although the log goes to autoplay.log, and the exit
# code is 4, not 0.
# usage: autoplay_unsaved_test.sh RAVELWICK SCRATCH_DIR
bin=$1 scratch=$2
save=coresaverRawFinal23d694295797zz.gd
rm -rf "$scratch" && mkdir -p "$scratch/data" || exit 1
ln -s elsewhere.gd "$scratch/data/$save" || exit 1
"$bin" --headless --autoplay --streets 1 --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err"
code=$?
failed=0
fail() {
    echo "FAIL: $1"
    failed=1
}
[ "$code" -eq 4 ] || fail "exit $code (wanted 4)"
grep -q "^autoplay: streets 1," "$scratch/out" || fail "the street was not played"
grep -q "^autoplay: the game could not save" "$scratch/out" || fail "the report does not say the game could not save"
# (Said by the log itself while it still goes to stderr, before the player starts.)
grep -q "^\(ravelwick\|error\): save: $scratch/data/$save cannot be read (it is a symbolic link to elsewhere.gd, which is not there)" \
    "$scratch/err" || fail "the unreadable save is not said on stderr"
grep -q "^\(ravelwick\|error\): save: not saved: " "$scratch/err" || fail "the failing saves are not said on stderr"
[ -L "$scratch/data/$save" ] && [ ! -e "$scratch/data/elsewhere.gd" ] || fail "the link was written over or through"
[ "$failed" -eq 0 ] || { echo "stdout:"; cat "$scratch/out"; echo "stderr:"; cat "$scratch/err"; }
rm -rf "$scratch"
exit $failed
