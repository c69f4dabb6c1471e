#!/usr/bin/env bash
# Builds Trinketta and starts it in a window. Without a display it plays a
# whole order headless (the same script the tests play) and says where its
# screenshots went.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
# Only the game and its resources: the tests and benchmarks are the test command's business.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
ninja -C "$root/build" trinketta
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$root/build/trinketta" "$@"
fi
shots="$root/out/screenshots"
data="$root/out/demo-data"
rm -rf "$shots" "$data"
mkdir -p "$shots"
echo "play: no display found; playing a whole order headless"
(cd "$shots" && SDL_AUDIODRIVER=dummy "$root/build/trinketta" --data-dir "$data" \
  --script "$root/tests/scripts/whole_necklace_order.txt" "$@" > /dev/null)
echo "play: screenshots are in $shots"
