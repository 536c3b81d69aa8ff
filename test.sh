#!/bin/bash
# Installs what is missing, checks the formatting, builds with warnings as errors and runs every test. Then it runs the
# platform's tests and a slice of the playtests again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

# The suites that some source files declare, as "A|B|C".
suites_in() {
  grep -rhoP '^TEST(_F|_P)?\(\K\w+' "$@" | sort -u | paste -sd'|'
}

run_tests() {
  ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

tools/install_packages.sh

echo "== Formatting"
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -P "$(nproc)" -n 50 clang-format-19 --dry-run --Werror

echo "== The optimised build"
tools/build.sh release
run_tests release
tools/check_install.sh build/release

echo "== Under the sanitizers"
tools/build.sh sanitize
# A playtest joins the slice by having "Smoke" in its name; the damaged-file playtests run here too.
run_tests sanitize --tests-regex "(^|/)($(suites_in tests/platform tests/app))\.|Smoke|(^|/)Damaged"

echo "All passed."
