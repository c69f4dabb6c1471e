#!/usr/bin/env bash
# Builds the fuzz harnesses of tests/fuzz/ with clang's libFuzzer (in build-fuzz/)
# and runs each one over its seeds (our own files) and kept regression inputs.
#
#   tools/fuzz.sh                 short: a fixed number of inputs per harness (the test command's run)
#   tools/fuzz.sh --long SECONDS  each harness for SECONDS, one after another
#   tools/fuzz.sh --long SECONDS NAME...   only the named harnesses (scene plist particle language settings picture promotion policy)
#
# Without clang++ it says so and does nothing. Inputs it finds that crash or
# hang are written to build-fuzz/findings/NAME/; put the ones worth keeping in
# tests/fuzz/regressions/NAME/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! command -v clang++ > /dev/null; then
  echo "== fuzz: clang++ is not installed; the harnesses are skipped"
  exit 0
fi
mode=short seconds=0
if [[ "${1:-}" == "--long" ]]; then
  mode=long seconds="${2:?--long wants a number of seconds}"
  shift 2
fi
names=("$@")
(( ${#names[@]} )) || names=(scene plist particle language settings picture promotion policy)

dir="$root/build-fuzz"
mkdir -p "$dir"
# Quiet, but a failed build shows why (its failed steps and the log's end).
if ! { CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRINKETTA_FUZZ=ON \
         -DTRINKETTA_TESTS=OFF -DTRINKETTA_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON && ninja -C "$dir" fuzzers; } \
     > "$dir/build.log" 2>&1; then
  "$root/tools/build-failure.sh" "$dir/build.log"
  echo "fuzz: the harnesses did not build (details in $dir/build.log)" >&2
  exit 1
fi

seeds() {
  local t="$root/tests/data"
  case "$1" in
    scene) echo "$root/resources/scenes $t/studio $t/game/language" ;;
    plist) echo "$t/formats $t/particles $t/game/language" ;;
    particle) echo "$root/resources/particles $t/particles $t/kit/particle" ;;
    language) echo "$t/game/language $t/formats" ;;
    settings) echo "$root/tests/fuzz/seeds/settings" ;;
    picture) echo "$t/network $t/widgets" ;;
    promotion) echo "$root/tests/fuzz/seeds/promotion" ;;
    policy) echo "$root/tests/fuzz/seeds/policy" ;;
  esac
}

# The readers of server answers meet pages of megabytes; the file readers, small files.
max_len() {
  case "$1" in
    promotion | policy) echo 4194304 ;;
    *) echo 65536 ;;
  esac
}

for name in "${names[@]}"; do
  work="$dir/corpus/$name" findings="$dir/findings/$name"
  mkdir -p "$work" "$findings"
  regressions="$root/tests/fuzz/regressions/$name"
  [[ -d "$regressions" ]] || regressions=""
  # Short runs repeat exactly on a clean clone: a fixed seed and count.
  if [[ $mode == short ]]; then budget=(-runs=5000 -seed=1); else budget=(-max_total_time="$seconds"); fi
  # shellcheck disable=SC2046
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/tests/fuzz/ubsan.supp" \
    "$dir/tests/fuzz/fuzz_$name" "${budget[@]}" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$name")" \
    -artifact_prefix="$findings/" -print_final_stats=1 "$work" $(seeds "$name") $regressions \
    > "$dir/fuzz_$name.log" 2>&1 || { echo "== fuzz $name: FAILED (see $dir/fuzz_$name.log)"; tail -30 "$dir/fuzz_$name.log"; exit 1; }
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/fuzz_$name.log" | grep -o '[0-9]*$' || echo "?")
  echo "== fuzz $name: $runs inputs, no crash or hang"
done
