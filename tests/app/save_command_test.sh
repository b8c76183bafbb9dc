#!/bin/sh
# The save tools as a player runs them: exit codes and the one line on stderr.
# usage: save_command_test.sh RAVELWICK SCRATCH_DIR NOT_A_SAVE_FILE
bin=$1 scratch=$2 notASave=$3
rm -rf "$scratch" && mkdir -p "$scratch/data" || exit 1
# Never the real home folder.
HOME=$scratch/home XDG_DATA_HOME=$scratch/xdg
export HOME XDG_DATA_HOME
failed=0

# expect CODE STDERR_PATTERN ARGS...: exit code CODE and exactly one line on stderr matching the pattern.
expect() {
    code=$1 pattern=$2
    shift 2
    "$bin" "$@" >"$scratch/out" 2>"$scratch/err"
    got=$?
    lines=$(wc -l <"$scratch/err")
    if [ "$got" -ne "$code" ] || [ "$lines" -ne 1 ] || ! grep -q -- "$pattern" "$scratch/err"; then
        echo "FAIL: ravelwick $*: exit $got (wanted $code), stderr:"
        cat "$scratch/err"
        failed=1
    fi
}

expect 2 "^ravelwick: $scratch/data/coresaverRawFinal23d694295797zz.gd: no such file\$" --data-dir "$scratch/data" save show
expect 2 "^ravelwick: $scratch/data/coresaverRawFinal23d694295797zz.gd: no such file\$" save show --data-dir "$scratch/data"
expect 2 "^ravelwick: $scratch/xdg/ravelwick/coresaverRawFinal23d694295797zz.gd: no such file\$" save show
expect 2 "^ravelwick: $notASave: offset 0: expected " save show "$notASave"
expect 2 "^ravelwick: $notASave: offset 0: expected " save rewrite "$notASave" "$scratch/out.gd"
expect 2 "^ravelwick: save rewrite needs IN and OUT (see --help)\$" save rewrite "$notASave"
expect 2 "^ravelwick: save needs show or rewrite (see --help)\$" save
[ -e "$scratch/out.gd" ] && { echo "FAIL: a damaged input wrote an output"; failed=1; }
"$bin" --help | grep -q "ravelwick save show \[FILE\]" || { echo "FAIL: --help does not mention save"; failed=1; }
# Nothing made in a home folder by reading.
[ -e "$scratch/home" ] || [ -e "$scratch/xdg" ] && { echo "FAIL: a folder was created"; failed=1; }

rm -rf "$scratch"
exit $failed
