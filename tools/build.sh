#!/usr/bin/env bash
# Configures and builds into a build folder: tools/build.sh DIR [extra cmake options...]
# Quiet: one line, the build's own output in DIR/build.log; on failure the
# failed steps' output and the log's end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"
shift
mkdir -p "$dir"
log="$dir/build.log"
echo "build: $(basename "$dir") (details in $log)"
if ! { cmake -S "$root" -B "$dir" -G Ninja "$@" && ninja -C "$dir"; } > "$log" 2>&1; then
  "$root/tools/build-failure.sh" "$log"
  exit 1
fi
