#!/usr/bin/env bash
# Fetches Debian's source packages of the web build's libraries into CACHE/src, with a
# private apt configuration (the machine's own sources may list binary packages only).
# Prints one "package version" line per library; the caller keys its cache on them.
set -euo pipefail
cache="$1"
shift
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d" "$cache/src"
cat > "$apt_dir/sources.list" <<SRC
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
SRC
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
          -o "Dir::State::lists=$apt_dir/lists" -o "Dir::Cache::archives=$apt_dir/archives"
          -o "Dir::Cache=$apt_dir" -o "APT::Sandbox::User=$(id -un)" -o Debug::NoLocking=1)
apt-get "${apt_opts[@]}" -qq update >&2
for pkg in "$@"; do
  version="$(apt-cache "${apt_opts[@]}" showsrc "$pkg" | sed -n 's/^Version: //p' | sort -V | tail -n1)"
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  if [ ! -d "$cache/src/$pkg-$version" ]; then
    work="$cache/src/.fetch-$pkg"
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get "${apt_opts[@]}" -qq source --download-only "$pkg=$version" >&2 \
       && dpkg-source --no-check -x ./*.dsc tree >&2)
    mv "$work/tree" "$cache/src/$pkg-$version"
    rm -rf "$work"
  fi
  echo "$pkg $version"
done
