#!/bin/bash
# tools/soak.sh [options] lets the monkey play run after run, each in a process of its own, with a seed, a starting
# level and a set of flags that follow from the run's number. A run passes when the monkey logs no fault, the wallet
# never reads negative, and afterwards the bot can still reach a level and win it, every third run from a level in play
# with the settings left open over it; the sanitizers' reports and a non-zero exit status fail it too. It prints a line
# a run and a summary, and keeps the log of every failed run.
#
#   --playtest FILE   the driver to run (build/develop/zeppit-playtest)
#   --runs N          how many runs (8)
#   --seconds S       virtual seconds of monkey a run (600)
#   --first N         the number of the first run, which is also its seed (1)
#   --jobs N          runs side by side (3)
#   --logs DIR        where the logs of failed runs go (a fresh temporary folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

playtest=$root/build/develop/zeppit-playtest
runs=8
seconds=600
first=1
jobs=3
logs=

# Starting levels: the tutorial, the first sections, the later ones and a level past the last authored one.
levels=(1 2 3 5 8 13 21 34 55 89 144 233)

# Flag sets, as records merged over the shipped ones. "random" flips a third of the remote flags, chosen by the seed,
# but for the two that the bot cannot win with: "inverted" holds those, and its last level may end either way.
flag_sets=(shipped plain survival endless harder lavish exit random inverted)
flag_set_json() {
  local set=$1 seed=$2
  local records
  case $set in
    shipped) echo '{}' && return ;;
    plain) records='{"SAGA_MAP": false, "BOOSTER_UI": false, "DAILY_REWARD": false, "CAMERA_UNZOOMED": false}' ;;
    survival) records='{"SURVIVAL_MODE": true, "NO_GRAVITY_SURVIVAL": true}' ;;
    endless) records='{"ENDLESS_MODE": true, "TRANSITIONS_INFINITE": true}' ;;
    harder) records='{"HARDER_LEVEL_SMT": true, "ADAPTIVE_DIFFICULTY": true, "EASIER": false}' ;;
    inverted) records='{"INVERSION": true, "DIE_NUMBER_OF_MOVE": true}' ;;
    lavish) records='{"NO_ADS": true, "MERGE_COLOR": true, "GRADIENT_COLORS": true, "COLLECTIBLE": true,
                      "END_PACHINKO": true, "BACKGROUNDS": true, "VELOCITY_SWIPE": true, "FREEZE_RV": true}' ;;
    exit)
      echo '{"regional": {"supportsExit": true, "ads": "playAgain", "interstitials": ["level_win", "level_fail", "game_fail", "restart_game"]}}'
      return
      ;;
    random)
      records=$(grep -oP '^\s*ROW\(\K\w+(?=,)' "$root/src/framework/flags/flag_table.h" | grep -vxE 'INVERSION|DIE_NUMBER_OF_MOVE' |
        awk -v seed="$seed" 'BEGIN { srand(seed); printf "{" } rand() < 1/3 { printf "%s\"%s\": %s", sep, $1, (rand() < 0.5 ? "true" : "false"); sep = ", " } END { printf "}" }')
      ;;
  esac
  jq -cn --argjson records "$records" '{publisher: {records: {ABTestList: $records}}}'
}

usage() {
  sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
}

while (($#)); do
  case $1 in
    --playtest) playtest=$2 ;;
    --runs) runs=$2 ;;
    --seconds) seconds=$2 ;;
    --first) first=$2 ;;
    --jobs) jobs=$2 ;;
    --logs) logs=$2 ;;
    --one) one=$2 ;;
    *) usage ;;
  esac
  shift 2 || usage
done
command -v jq >/dev/null || { echo "tools/soak.sh needs jq; tools/install_packages.sh installs it." >&2; exit 2; }
[[ -x $playtest ]] || { echo "There is no driver at $playtest; build it first." >&2; exit 2; }

# One run, in the background of the caller: prints "PASS …" or "FAIL …" and leaves the log in $logs/run-N.log.
run_one() {
  local number=$1
  local level=${levels[number % ${#levels[@]}]}
  local set=${flag_sets[(number / ${#levels[@]} + number) % ${#flag_sets[@]}]}
  local arguments=(--seed "$number")
  ((number % 5 == 4)) && arguments+=(--offline)
  local log=$logs/run-$number.log
  local to from answer
  coproc GAME { exec "$playtest" "${arguments[@]}" 2>>"$log"; }
  to=${GAME[1]} from=${GAME[0]}
  local game=$GAME_PID
  local what="run $number (level $level, flags $set${arguments[2]:+, offline})"

  fail() {
    echo "FAIL $what: $1"
    echo "== $what failed: $1" >>"$log"
    # What was up, in words and in a picture beside the log, when the game still answers.
    if echo "state" >&"$to" 2>/dev/null && IFS= read -r -t 10 answer <&"$from"; then
      jq -c '{scene, phase, level, texts, buttons: [.buttons[] | .name]}' <<<"$answer" >>"$log" 2>&1 || true
      echo "shot $logs/run-$number.png" >&"$to" && IFS= read -r -t 10 answer <&"$from" || true
    fi
    exec {to}>&- {from}<&-
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    exit 0
  }
  # Sends a command and sets $answer.
  try() {
    echo "$1" >&"$to" || fail "the game ended before \"$1\""
    IFS= read -r answer <&"$from" || fail "the game ended during \"$1\""
  }
  # The same, and a refused command fails the run.
  ask() {
    try "$1"
    [[ $(jq -r .ok <<<"$answer") == true ]] || fail "\"$1\" answered $(jq -r .error <<<"$answer")"
  }
  check_wallet() {
    ask state
    local coins faults
    coins=$(jq -r '.coins // 0' <<<"$answer")
    faults=$(jq -r .faults <<<"$answer")
    ((coins >= 0)) || fail "the wallet reads $coins $1"
    ((faults == 0)) || fail "$faults faults were logged $1"
    [[ $(jq -r .quit <<<"$answer") == false ]] || fail "the game quit $1"
  }

  ask "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL $level"
  ask "sdk '$(flag_set_json "$set" "$number")'"
  ask "monkey $seconds"
  local actions=$(jq -r .actions <<<"$answer")
  check_wallet "after the monkey"
  # Every third run then leaves the settings open over a level in play, as a player called away mid-level might.
  local left=
  if ((number % 3 == 0)); then
    ask advance
    ask state
    if [[ $(jq -r .phase <<<"$answer") == waiting ]]; then
      ask "tap 0.5 0.75"
      ask "wait 0.5"
    fi
    try "click Settings"
    [[ $(jq -r .ok <<<"$answer") == true ]] && left="; the settings were left open over the level in play"
  fi
  # The monkey may stop with a panel open, over a level in play too: "advance" closes it and takes that level as it is,
  # and a player might lose a level whose moves the monkey spent. A player may lose a hard level and try again; the bot
  # is a weaker player than the one the levels were made for.
  local attempt
  for attempt in 1 2 3 4 5 6; do
    ((attempt < 6)) || fail "the level was lost five times over"
    ask advance
    try win
    [[ $(jq -r .ok <<<"$answer") == true ]] && break
    [[ $set == inverted && $(jq -r .error <<<"$answer") == *lost* ]] && break
    # A press of the monkey's on the home screen may still take the game there after the level has opened.
    [[ $(jq -r .error <<<"$answer") == *'phase "home"'* ]] && continue
    [[ $(jq -r .error <<<"$answer") == *lost* ]] || fail "\"win\" answered $(jq -r .error <<<"$answer")"
  done
  [[ $set == inverted || $(jq -r .phase <<<"$answer") == won ]] || fail "the last level ended $(jq -r .phase <<<"$answer")"
  check_wallet "after the last win"
  exec {to}>&-
  local status=0
  wait "$game" || status=$?
  exec {from}<&-
  ((status == 0)) || fail "the driver ended with status $status"
  ! grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer|FAULT' "$log" || fail "the log holds a fault or a sanitizer report"
  echo "PASS $what: $actions actions, $(jq -r .coins <<<"$answer") coins at the end$left"
  rm -f "$log"
}

if [[ -v one ]]; then
  run_one "$one"
  exit 0
fi

[[ -n $logs ]] || logs=$(mktemp -d /tmp/zeppit-soak-XXXXXX)
mkdir -p "$logs"
started=$(date +%s)
results=$(seq "$first" $((first + runs - 1)) |
  xargs -P "$jobs" -I{} "$0" --playtest "$playtest" --seconds "$seconds" --logs "$logs" --one {} | tee /dev/stderr)
failed=$(grep -c '^FAIL' <<<"$results" || true)
grep '^FAIL' <<<"$results" || true
hours=$(awk -v r="$runs" -v s="$seconds" 'BEGIN { printf "%.2f", r * s / 3600 }')
echo "$runs runs of $seconds virtual seconds ($hours virtual hours) in $(($(date +%s) - started)) s of real time; $failed failed."
((failed == 0)) || { echo "The logs of the failed runs are in $logs." && exit 1; }
rmdir "$logs" 2>/dev/null || true
