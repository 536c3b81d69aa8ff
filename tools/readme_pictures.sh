#!/bin/bash
# tools/readme_pictures.sh [--playtest FILE] draws the picture that opens the README from the shipped game: a level
# being played, a level won once its leaderboard has settled, and the home screen, side by side at 540×960 each and
# shown at 400×711, into docs/screenshots/play-win-home.png. Run it again whenever one of those screens changes.
#
#   --playtest FILE   the driver to run (build/develop/zeppit-playtest)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

playtest=$root/build/develop/zeppit-playtest
if (($# == 2)) && [[ $1 == --playtest ]]; then
  playtest=$2
elif (($#)); then
  sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each picture from a fresh save of its own; a command that did not do what it says spoils it.
shoot() {
  local name=$1 script=$2
  if printf '%b' "$script" | "$playtest" --size 540x960 2>"$work/$name.log" >"$work/$name.out" &&
    ! grep -q '"ok": *false' "$work/$name.out" && [[ -s $work/$name.png ]]; then
    return
  fi
  echo "Could not draw the $name picture; the driver said:" >&2
  cat "$work/$name.out" "$work/$name.log" >&2
  exit 1
}

coins='pref int Ravelo.Currency.Current 1240\n'
shoot play "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 3\n${coins}until phase waiting\nwait 1.5\ntap 0.5 0.75\nwait 2
down 0.45 0.78\nwait 1.1\nshot $work/play.png\nup\n"
shoot win "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\n${coins}until phase waiting\nwait 1.5\nwin
until button NEXT 20\nwait 6\nshot $work/win.png\n"
shoot home "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 7\npref int Ravelo.Currency.Current 1266\nuntil phase home\nwait 3
shot $work/home.png\n"

montage "$work/play.png" "$work/win.png" "$work/home.png" -tile 3x1 -geometry 400x711+0+0 \
  "$root/docs/screenshots/play-win-home.png"
echo "Wrote docs/screenshots/play-win-home.png"
