#!/usr/bin/env bash
# Makes the Debian package of the game in a build folder of its own, and with
# --check tries it as a player's machine would:
#   tools/package.sh [--check] [BUILD_DIR]     (default BUILD_DIR: build-package)
# --check: lintian finds no error, the AppStream metadata and the desktop entry
# validate, the package installs into a fresh dpkg root, the installed program
# prints its version and plays a whole order headless from its own resources,
# and removing the package leaves nothing but the player's data.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check=0
[[ "${1:-}" == --check ]] && { check=1; shift; }
dir="${1:-$root/build-package}"
"$root/tools/setup.sh" play package

"$root/tools/build.sh" "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DTRINKETTA_TESTS=OFF -DTRINKETTA_BENCH=OFF -DTRINKETTA_BUILD_FOLDER_FALLBACK=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
rm -f "$dir"/package/*.deb
(cd "$dir" && cpack -G DEB > "$dir/cpack.log" 2>&1) || { tail -n 20 "$dir/cpack.log" >&2; exit 1; }
deb="$(ls "$dir"/package/trinketta_*.deb)"
echo "package: $deb"
[[ $check == 1 ]] || exit 0

exec "$root/tools/package/check.sh" "$deb" "$dir"
