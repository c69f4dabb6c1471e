#!/usr/bin/env bash
# Configures and builds into a build folder: tools/build.sh DIR [extra cmake options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"
shift
cmake -S "$root" -B "$dir" -G Ninja "$@" > /dev/null
ninja -C "$dir"
