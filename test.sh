#!/bin/bash
# Installs what is missing, checks the formatting, builds with warnings as errors and runs every test. Then it runs the
# platform's tests and a slice of the playtests again under the address and undefined-behaviour sanitizers, and fuzzes
# the curve and mesh builders under them for a minute.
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

echo "== Fuzzing the curve and mesh builders"
# Only the layers below the game are built for it, and it starts from a fixed seed so that a run can be repeated. A
# finding leaves its input in build/fuzz/ and fails the run; fuzz/lsan.supp names the leaks that are not ours.
tools/build.sh fuzz zeppit-fuzz-geometry
mkdir -p build/fuzz/corpus-geometry
(cd build/fuzz && LSAN_OPTIONS=suppressions=../../fuzz/lsan.supp ./zeppit-fuzz-geometry -seed=1 -max_total_time=60 \
  -timeout=20 -rss_limit_mb=4096 -max_len=4096 -dict=../../fuzz/geometry.dict -fork="$(nproc)" -print_final_stats=0 \
  corpus-geometry ../../fuzz/corpus/geometry)

echo "All passed."
