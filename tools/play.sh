#!/usr/bin/env bash
# Builds Trinketta and starts it in a window. Without a display it plays a
# whole order headless (the same script the tests play; with --ad-demo the
# advertising demo's script) and says where its screenshots went.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh" play
# Only the game and its resources: the tests and benchmarks are the test command's business.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRINKETTA_TESTS=OFF -DTRINKETTA_BENCH=OFF > /dev/null
echo "play: building the game (details in $root/build/play-build.log)"
if ! ninja -C "$root/build" trinketta > "$root/build/play-build.log" 2>&1; then
  tail -n 30 "$root/build/play-build.log" >&2
  exit 1
fi
# The bundled promotion and policy server, unless the caller names servers of its own.
if [[ -z "${TRINKETTA_PROMOTION_SERVER:-}" || -z "${TRINKETTA_POLICY_SERVER:-}" ]]; then
  port_file="$(mktemp)"
  python3 "$root/tools/promotion-server/server.py" --port-file "$port_file" \
    --icons "$root/build/resources/promotion-server/icons" > /dev/null &
  server_pid=$!
  trap 'kill "$server_pid" 2> /dev/null; rm -f "$port_file"' EXIT
  for _ in $(seq 100); do [[ -s "$port_file" ]] && break; sleep 0.05; done
  if [[ -s "$port_file" ]]; then
    base="http://127.0.0.1:$(cat "$port_file")"
    export TRINKETTA_PROMOTION_SERVER="${TRINKETTA_PROMOTION_SERVER:-$base}"
    export TRINKETTA_POLICY_SERVER="${TRINKETTA_POLICY_SERVER:-$base}"
  else
    echo "play: the bundled promotion server did not start; the panels stay offline"
  fi
fi
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  "$root/build/trinketta" "$@"
  exit
fi
shots="$root/out/screenshots"
data="$root/out/demo-data"
rm -rf "$shots" "$data"
mkdir -p "$shots"
script="$root/tests/scripts/whole_necklace_order.txt" what="a whole order"
for arg in "$@"; do
  # The demo's advertisements cover the game and take every touch: its own script closes them.
  if [[ "$arg" == --ad-demo ]]; then script="$root/tests/scripts/ad_demo.txt" what="the advertising demo"; fi
done
echo "play: no display found; playing $what headless"
log="$root/out/play.log"
if ! (cd "$shots" && SDL_AUDIODRIVER=dummy "$root/build/trinketta" --data-dir "$data" --script "$script" "$@" > "$log" 2>&1); then
  tail -n 15 "$log" >&2
  echo "play: the headless run failed; its log is $log" >&2
  exit 1
fi
echo "play: screenshots are in $shots (the game's log: $log)"
