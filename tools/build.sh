#!/bin/bash
# tools/build.sh PRESET [TARGET...] builds in build/PRESET/, configuring it the first time.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:?Name a preset: release, develop or sanitize.}
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
