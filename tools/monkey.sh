#!/usr/bin/env bash
# The random player of the `monkey` driver command, long, under AddressSanitizer
# and UndefinedBehaviorSanitizer (the build-asan folder of tools/test.sh), from
# a first launch on four screen shapes, one after another:
#
#   tools/monkey.sh [EVENTS [SEED [STUCK_SECONDS]]]   defaults: 300000 events a shape, seed 1, 600 s
#
# Each shape prints the monkey's summary; a crash, a sanitizer report or a
# screen the player cannot leave stops with its last lines, which replay it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
events="${1:-300000}" seed="${2:-1}" stuck="${3:-600}"
"$root/tools/setup.sh" play test
"$root/tools/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTRINKETTA_SANITIZE=ON -DTRINKETTA_BENCH=OFF > /dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "monkey $seed $events $stuck" > "$work/script.txt"
for shape in "--size 1280x720" "--size 2400x1080 --safe-left 80" "--size 2048x1536" "--size 1024x768"; do
  rm -rf "$work/data"
  # shellcheck disable=SC2086
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS="suppressions=$root/tools/lsan.supp" \
    TRINKETTA_LOG=warning "$root/build-asan/trinketta" $shape --data-dir "$work/data" --script "$work/script.txt" \
    > "$work/out.txt" 2>&1 || { echo "== monkey $shape: FAILED"; grep -v '^monkey place' "$work/out.txt" | tail -60; exit 1; }
  echo "== monkey $shape: $(grep '^monkey seed' "$work/out.txt")"
done
