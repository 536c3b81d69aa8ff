#!/bin/bash
# Installs a built tree into a fresh folder and starts the game from elsewhere: it must find its content, show its first
# picture and carry its desktop entry, icon and the licences of its fonts and flags. Usage: tools/check_install.sh build/release
set -euo pipefail
build=$(readlink -f "${1:-build/release}")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/zeppit share/zeppit/content share/applications/zeppit.desktop share/icons/hicolor/scalable/apps/zeppit.svg \
  share/doc/zeppit/licences/fonts-dosis.txt share/doc/zeppit/licences/fonts-wqy-microhei.txt \
  share/doc/zeppit/licences/iso-flags-png-320x240.txt; do
  [[ -e $prefix/$file ]] || { echo "The install lacks $file" >&2; exit 1; }
done
cd /
"$prefix/bin/zeppit" --data-dir "$prefix/saves" --offline >"$prefix/log" 2>&1 &
game=$!
for _ in $(seq 200); do
  grep -q "The first picture is up" "$prefix/log" && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill "$game" 2>/dev/null || true
wait "$game" || true
if ! grep -q "The first picture is up" "$prefix/log" || grep -q "FAULT" "$prefix/log"; then
  echo "The installed game did not start:" >&2
  cat "$prefix/log" >&2
  exit 1
fi
echo "The installed game starts from anywhere."
