#!/bin/bash
# Installs what is missing, builds the game and starts it. Options go to the game: see ./play.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install_packages.sh" >&2
"$root/tools/build.sh" release zeppit >&2
exec "$root/build/release/zeppit" "$@"
