#!/bin/bash
# tools/kills.sh [options] plays on one data folder and kills the game with SIGKILL at a random moment, over and over:
# while it plays, while it changes scenes and in the middle of saving. Each next start must work and hold exactly the
# preferences that were on the disk at the kill, and the shop must own at least what its file held; what was saved is
# never undone. It prints a summary, with how many kills caught a save half written, and keeps the folder and the
# logs of a failure.
#
#   --playtest FILE   the driver to run (build/develop/zeppit-playtest)
#   --kills N         how many kills (200)
#   --longest S       the longest real time before a kill, in seconds (1.5)
#   --seed N          what the moments and the games follow from (1)
#   --keep DIR        the folder for the saves and the logs (a fresh temporary folder, deleted after a pass)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

playtest=$root/build/develop/zeppit-playtest
kills=200
longest=1.5
seed=1
folder=

usage() {
  sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
}

while (($#)); do
  case $1 in
    --playtest) playtest=$2 ;;
    --kills) kills=$2 ;;
    --longest) longest=$2 ;;
    --seed) seed=$2 ;;
    --keep) folder=$2 ;;
    *) usage ;;
  esac
  shift 2 || usage
done
command -v jq >/dev/null || { echo "tools/kills.sh needs jq; tools/install_packages.sh installs it." >&2; exit 2; }
[[ -x $playtest ]] || { echo "There is no driver at $playtest; build it first." >&2; exit 2; }
[[ -n $folder ]] || folder=$(mktemp -d /tmp/zeppit-kills-XXXXXX)
saves=$folder/saves
mkdir -p "$saves"
RANDOM=$seed

log=
fail() {
  echo "FAIL at kill $kill: $1" >&2
  echo "The saves and the logs are in $folder." >&2
  exit 1
}

# The saved preferences, as the game must find them: the file, or {} before the first save. A file that a kill cut
# would be a broken promise, since every save replaces the file whole.
saved_preferences() {
  local file=$saves/preferences.json
  [[ -f $file ]] || { echo '{"float": {}, "int": {}, "string": {}}' && return; }
  jq -ce 'if type == "object" then . else error("no object") end' "$file" 2>/dev/null ||
    fail "preferences.json is not whole after a kill: $(head -c 200 "$file")"
}

# How much of each shop item the file holds, as {"id": amount}.
saved_items() {
  local file=$saves/ITEM_SAVE.json
  [[ -f $file ]] || { echo '{}' && return; }
  jq -ce '[.itemProgresses[] | {key: (.configId | tostring), value: .currentValue}] | from_entries' "$file" 2>/dev/null ||
    fail "ITEM_SAVE.json is not whole after a kill: $(head -c 200 "$file")"
}

# At least as much of every item as before.
covers() { jq -en --argjson now "$1" --argjson before "$2" '$before | to_entries | all(($now[.key] // 0) >= .value)' >/dev/null; }

start_game() {
  log=$folder/kill-$kill.log
  coproc GAME { exec "$playtest" --data-dir "$saves" --seed "$kill" 2>>"$log"; }
  to=${GAME[1]} from=${GAME[0]}
  game=$GAME_PID
}

ask() {
  echo "$1" >&"$to" || fail "the game ended before \"$1\""
  IFS= read -r answer <&"$from" || fail "the game ended during \"$1\"; its log is $log"
  [[ $(jq -r .ok <<<"$answer") == true ]] || fail "\"$1\" answered $(jq -r .error <<<"$answer"); its log is $log"
}

# What a round asks of the game before it is killed: play, move on, wander, or save over and over.
round_commands() {
  case $((RANDOM % 4)) in
    0) printf 'win\nadvance\n' ;;
    1) printf 'monkey 120\n' ;;
    2) printf 'advance\nwin\nmonkey 20\nadvance\nlose\n' ;;
    3) for ((churn = 0; churn < 200; ++churn)); do printf 'pref int churn %d\npause\nresume\n' $((RANDOM)); done ;;
  esac
  # Enough to outlast any moment of the kill.
  printf 'monkey 100000\n'
}

started=$(date +%s)
halfwritten=0
highest=0
for ((kill = 1; kill <= kills; ++kill)); do
  preferences=$(saved_preferences)
  items=$(saved_items)
  start_game
  ask state
  jq -e --argjson saved "$preferences" '.prefs == $saved' <<<"$answer" >/dev/null ||
    fail "the game started with other preferences than the saved ones: $(jq -c .prefs <<<"$answer") for $preferences"
  # The shop writes what it holds when the game is left.
  ask advance
  ask pause
  covers "$(saved_items)" "$items" || fail "the shop lost items: $(saved_items) for $items"
  ask resume
  level=$(jq -n --argjson saved "$preferences" '$saved.int.GlobalPlayerPrefsInt_CURRENT_LEVEL // 1')
  ((level > highest)) && highest=$level

  round_commands >&"$to"
  sleep "$(awk -v r="$RANDOM" -v most="$longest" 'BEGIN { printf "%.3f", 0.02 + r / 32767 * most }')"
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  exec {to}>&- {from}<&-
  compgen -G "$saves/*.tmp" >/dev/null && halfwritten=$((halfwritten + 1))
  ! grep -qE 'runtime error:|AddressSanitizer|FAULT|unreadable' "$log" || fail "the log $log holds a fault or an unreadable save"

  # What was saved is never undone by what came later.
  after=$(saved_preferences)
  jq -en --argjson now "$after" --argjson before "$preferences" \
    '($now.int.GlobalPlayerPrefsInt_CURRENT_LEVEL // 1) >= ($before.int.GlobalPlayerPrefsInt_CURRENT_LEVEL // 1)' >/dev/null ||
    fail "the saved level went back from $level"
  covers "$(saved_items)" "$items" || fail "the saved shop lost items: $(saved_items) for $items"
  rm -f "$log"
done

# After all that the game still plays; the bot may lose a level or two on the way, as a player would.
kill=$((kills + 1))
start_game
for attempt in 1 2 3 4 5 6; do
  ((attempt < 6)) || fail "the last level was lost five times over"
  ask advance
  echo win >&"$to"
  IFS= read -r answer <&"$from" || fail "the game ended during \"win\""
  [[ $(jq -r .ok <<<"$answer") == true ]] && break
  [[ $(jq -r .error <<<"$answer") == *lost* ]] || fail "\"win\" answered $(jq -r .error <<<"$answer")"
done
exec {to}>&-
status=0
wait "$game" || status=$?
((status == 0)) || fail "the last game ended with status $status"
rm -f "$log"

owned=$(jq '[.[] | select(. > 0)] | length' <<<"$(saved_items)")
echo "$kills kills in $(($(date +%s) - started)) s; $halfwritten of them caught a save half written; the saved level" \
  "reached $highest and the shop held $owned items; every start found what had been saved."
[[ $folder == /tmp/zeppit-kills-* ]] && rm -rf "$folder"
exit 0
