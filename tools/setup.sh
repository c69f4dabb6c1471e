#!/usr/bin/env bash
# Installs the missing Debian packages of the named lists of tools/packages/:
#   tools/setup.sh play [test] [package] [web]
# play: building and playing; test: what the tests add; package: making and
# checking the Debian package; web: the browser build.
# One line on the terminal; apt's own output goes to a log named when it fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
(( $# )) || set -- play
missing=()
for list in "$@"; do
  file="$here/packages/$list.txt"
  [[ -f "$file" ]] || { echo "setup: no package list '$list' (tools/packages/)" >&2; exit 2; }
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      [[ " ${missing[*]} " == *" $pkg "* ]] || missing+=("$pkg")
    fi
  done < "$file"
done
(( ${#missing[@]} )) || exit 0
log="${TMPDIR:-/tmp}/trinketta-setup.log"
echo "setup: installing ${#missing[@]} Debian packages ($*; details in $log)"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
if ! { $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"; } > "$log" 2>&1; then
  echo "setup: apt-get failed; the last lines of $log:" >&2
  tail -n 15 "$log" >&2
  exit 1
fi
