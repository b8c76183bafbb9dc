#!/usr/bin/env bash
# Lets the built-in player play many seeds, in parallel, each headless in a
# fresh data folder, and says which seeds did not win all their streets.
#   --seeds A-B     the seeds to play (1-200)
#   --streets N     streets each seed must win (20)
#   --jobs J        games at once (the machine's cores)
#   --keep DIR      where the failed seeds' output and game logs go
#                   (a new folder under /tmp unless told)
#   --game FILE     play this game, already built (else the release build
#                   of scripts/play.sh is brought up to date and played)
# Extra arguments after -- go to every game (for example -- --ads-fill 0).
# A seed fails when its player does not exit 0 (stuck, or the game could not
# go on; a game still running after 15 minutes is stopped, exit 124); the
# seeds that won in the end but lost a street on the way are listed too.
# Exit 0 when no seed failed, 1 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

first=1 last=200 streets=20 jobs=$(nproc) keep="" game=""
while (($#)); do
  case $1 in
    --seeds) IFS=- read -r first last <<<"$2"; last=${last:-$first}; shift 2 ;;
    --streets) streets=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --game) game=$(realpath "$2"); shift 2 ;;
    --) shift; break ;;
    -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "autoplay-seeds: unknown option $1 (--help lists them)" >&2; exit 2 ;;
  esac
done
for n in "$first" "$last" "$streets" "$jobs"; do
  [[ $n =~ ^[0-9]+$ ]] || { echo "autoplay-seeds: $n is not a whole number" >&2; exit 2; }
done

if [[ -z $game ]]; then
  bash scripts/install-deps.sh play
  # The same build folder as scripts/play.sh.
  cmake --preset release -B build/play -DRAVELWICK_TESTS=OFF -DRAVELWICK_BENCH=OFF >/dev/null
  cmake --build build/play --target ravelwick >/dev/null
  game=$PWD/build/play/src/ravelwick
fi
[[ -x $game ]] || { echo "autoplay-seeds: no game at $game" >&2; exit 2; }

work=$(mktemp -d /tmp/autoplay-seeds.XXXXXX)
keep=${keep:-$work/failed}
mkdir -p "$keep"
export game streets work keep
extra=("$@")

# One seed: its own data folder, removed when the seed won every street;
# kept with the player's output otherwise. Prints "seed S: won", "seed S:
# won, N lost: first lost line" or "seed S: exit E: its last line".
play_seed() {
  local seed=$1; shift
  local data=$work/data-$seed out=$work/out-$seed.txt code=0 lost
  timeout --kill-after=10 900 "$game" --headless --autoplay --streets "$streets" --seed "$seed" --data-dir "$data" "$@" \
    >"$out" 2>&1 || code=$?
  lost=$(grep -c ', lost,' "$out" || true)
  if ((code == 0 && lost == 0)); then
    rm -rf "$data" "$out"
    echo "seed $seed: won"
    return 0
  fi
  mkdir -p "$keep/seed-$seed"
  mv "$out" "$keep/seed-$seed/output.txt"
  [[ -d $data ]] && mv "$data" "$keep/seed-$seed/data"
  if ((code == 0)); then
    echo "seed $seed: won, $lost lost: $(grep -m1 ', lost,' "$keep/seed-$seed/output.txt")"
  else
    echo "seed $seed: exit $code: $(tail -n 2 "$keep/seed-$seed/output.txt" | head -n 1)"
  fi
}
export -f play_seed

start=$(date +%s)
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'play_seed "$@"' _ {} "${extra[@]}" >"$work/results.txt"
seconds=$(($(date +%s) - start))

total=$(wc -l <"$work/results.txt")
failed=$(grep -c ': exit ' "$work/results.txt" || true)
lossy=$(grep -c ': won, ' "$work/results.txt" || true)
grep -v ': won$' "$work/results.txt" | sort -t' ' -k2 -n || true
echo "autoplay-seeds: seeds $first-$last, $streets streets each: $((total - failed)) of $total exited 0" \
  "($lossy of them after a lost street), $failed did not; $seconds s, $jobs at once"
if ((failed + lossy > 0)); then
  echo "autoplay-seeds: their output and game logs are in $keep"
  ((failed == 0)) || exit 1
  exit 0
fi
rm -rf "$work"
