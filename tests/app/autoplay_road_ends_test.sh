#!/bin/sh
# Forty streets of a new game with the built-in player: every road ends in its
# stop and a boss street comes after three of them. The run exits 0, the
# summary counts at least one boss and the three kinds of stop, and nothing in
# the game's log asked for a method no component has.
# usage: autoplay_road_ends_test.sh RAVELWICK SCRATCH_DIR
bin=$1 scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch/data" || exit 1
"$bin" --headless --autoplay --streets 40 --seed 1 --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err"
code=$?
failed=0
fail() {
    echo "FAIL: $1"
    failed=1
}
[ "$code" -eq 0 ] || fail "exit $code (wanted 0)"
summary=$(grep "^autoplay: streets " "$scratch/out" | tail -n 1)
bosses=$(echo "$summary" | sed -n 's/.*bosses \([0-9]*\).*/\1/p')
stops=$(echo "$summary" | sed -n 's/.*stops \([0-9]*\).*/\1/p')
[ "${bosses:-0}" -ge 1 ] || fail "no boss was fought: $summary"
[ "${stops:-0}" -ge 3 ] || fail "fewer than three stops were passed: $summary"
log=$scratch/data/autoplay.log
for stop in "GUN SHOP OPEN" "STORAGE OPEN" "SAFE HOUSE OPEN"; do
    grep -q "$stop" "$log" || fail "no \"$stop\" in the log"
done
if grep -q "no such method" "$log"; then
    fail "the log asks for methods no component has:"
    grep "no such method" "$log" | sort | uniq -c | head -n 20
fi
[ "$failed" -eq 0 ] || { echo "stdout:"; tail -n 20 "$scratch/out"; echo "stderr:"; tail -n 20 "$scratch/err"; }
[ "$failed" -eq 0 ] && rm -rf "$scratch"
exit $failed
