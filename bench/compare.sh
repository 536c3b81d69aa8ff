#!/bin/bash
# Holds the game against the bare window (zeppit-bare) in one run: launch to the first picture and peak memory, each the
# best of a few launches. Run from a built tree: bench/compare.sh build/release
set -euo pipefail
build=${1:-build/release}
launches=${LAUNCHES:-5}

# Seconds from launch to the first line that says the first picture is up; the program then runs on for a while.
launch() {
  local start line
  start=$(date +%s.%N)
  while IFS= read -r line; do
    if [[ ${line,,} == *"first picture"* ]]; then
      echo "$(date +%s.%N) - $start" | bc
      break
    fi
  done < <("$@" 2>&1)
}

best() { sort -g | head -1; }

saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
bare=$(for _ in $(seq "$launches"); do launch "$build/zeppit-bare" 1; done | best)
game=$(for _ in $(seq "$launches"); do
  launch timeout -s TERM 3 "$build/zeppit" --data-dir "$saves" --offline
done | best)
printf 'launch to first picture: bare %.3f s, game %.3f s, ratio %.2f\n' "$bare" "$game" "$(echo "$game / $bare" | bc -l)"

# Peak memory: the bare window over its frames, and the game through a few levels played by the bot.
peak() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }
bareKiB=$(peak "$build/zeppit-bare" 300)
gameKiB=$(printf 'advance\nwin\nadvance\nwin\nshot %s/shot.png\n' "$saves" | peak "$build/zeppit-playtest")
printf 'peak memory: bare %.0f MiB, game in play %.0f MiB, ratio %.2f\n' "$(echo "$bareKiB / 1024" | bc -l)" \
  "$(echo "$gameKiB / 1024" | bc -l)" "$(echo "$gameKiB / $bareKiB" | bc -l)"
