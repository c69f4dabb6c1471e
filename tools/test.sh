#!/usr/bin/env bash
# Builds Trinketta (compiler warnings are errors) and runs every test: once in a normal build, and the unit
# tests once more shuffled in one process; the Debian
# package built and tried (tools/package.sh --check); the web build when its libraries are cached; once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then a short run of every fuzz harness
# (tools/fuzz.sh, with clang).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh" play test package web
jobs="$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== normal build"
"$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DTRINKETTA_TESTS=ON -DTRINKETTA_BENCH=ON
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

# ctest gives every test a process of its own; once more all in one process, in a shuffled but fixed order,
# so a case that leans on what another left behind (a random draw, a singleton's state) fails here.
echo "== the unit tests in one process, shuffled (seed 27)"
(cd "$root/build/tests" && ./trinketta_tests --gtest_shuffle --gtest_random_seed=27 --gtest_brief=1) \
  > "$root/build/shuffled.log" 2>&1 ||
  { grep -E '^\[  FAILED  \]|Failure' "$root/build/shuffled.log" | head -40; echo "== shuffled run failed (all output in $root/build/shuffled.log)"; exit 1; }

echo "== the Debian package"
"$root/tools/package.sh" --check

echo "== the web build in headless Chromium"
"$root/tools/web.sh" check

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
"$root/tools/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTRINKETTA_SANITIZE=ON -DTRINKETTA_BENCH=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tools/lsan.supp" \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

echo "== fuzz harnesses, short run"
"$root/tools/fuzz.sh"
echo "== all tests passed"
