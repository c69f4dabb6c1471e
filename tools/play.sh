#!/usr/bin/env bash
# Builds Trinketta and starts it in a window. Without a display it plays the
# demo script headless and says where its screenshots went.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$root/build/trinketta" "$@"
fi
shots="$root/out/screenshots"
mkdir -p "$shots"
echo "play: no display found; playing the demo headless"
(cd "$shots" && SDL_AUDIODRIVER=dummy "$root/build/trinketta" --script "$root/tools/demo.txt" "$@")
echo "play: screenshots are in $shots"
