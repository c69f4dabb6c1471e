#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every source of a build's
# compilation database and fails on any finding:
#
#   tools/tidy.sh [BUILD_DIR]   (default: build; configure and build it first)
#
# The fuzz harnesses are only in the fuzz build's database (tools/fuzz.sh makes
# build-fuzz/); when it is there their sources are checked too. The compiler's own
# warnings count: under clang some differ from the compiler of the normal build.
# A whole run takes several times a build's processor time (about 20-25 processor
# minutes for the tree), so the test command leaves it out: run it before landing
# changes to many files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build}"
if [[ ! -f "$dir/compile_commands.json" ]]; then
  echo "== tidy: no $dir/compile_commands.json; configure a build first (tools/build.sh $dir)" >&2
  exit 2
fi
jobs="$(nproc)"
log="$dir/tidy.log"
run-clang-tidy -p "$dir" -j "$jobs" -quiet > "$log" 2>&1 || true
if [[ -f "$root/build-fuzz/compile_commands.json" ]]; then
  run-clang-tidy -p "$root/build-fuzz" -j "$jobs" -quiet "$root/tests/fuzz/" >> "$log" 2>&1 || true
fi
# Only the findings: not the command lines and counts of suppressed warnings.
findings="$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -E '^clang-tidy(-[0-9]+)? |^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' || true)"
if [[ -n "$findings" ]]; then
  echo "$findings"
  echo "== tidy: $(grep -E '(warning|error): .*\[[a-z]' <<< "$findings" | sort -u | wc -l) findings (all output in $log)"
  exit 1
fi
echo "== tidy: clean"
