#!/usr/bin/env bash
# The checks of `tools/package.sh --check` on a built package: check.sh DEB BUILD_DIR
# Installs into a fresh dpkg root of its own (no container, no change to this
# machine's packages), so it runs wherever dpkg does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
deb="$1" dir="$2"
fail() { echo "package check: $*" >&2; exit 1; }
step() { echo "package check: $*"; }
version="$(dpkg-deb -f "$deb" Version)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

step "lintian"
if ! lintian --fail-on error "$deb" > "$dir/lintian.log" 2>&1; then
  cat "$dir/lintian.log" >&2
  fail "lintian reports errors"
fi

step "AppStream metadata and desktop entry"
dpkg-deb -x "$deb" "$work/contents"
metainfo="$work/contents/usr/share/metainfo/com.trinketta.game.metainfo.xml"
appstreamcli validate --no-net "$metainfo" > "$dir/appstream.log" 2>&1 || { cat "$dir/appstream.log" >&2; fail "AppStream"; }
newest="$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)"
[[ "$newest" == "$version" ]] || fail "the metainfo's newest release is $newest, the package is $version"
desktop-file-validate "$work/contents/usr/share/applications/com.trinketta.game.desktop" || fail "desktop entry"

step "install into a fresh root"
droot="$work/root"
mkdir -p "$droot/var/lib/dpkg/info" "$droot/var/lib/dpkg/updates" "$droot/var/lib/dpkg/triggers"
touch "$droot/var/lib/dpkg/status"
as_user=()
# A developer's own account can install into a folder of its own too; dpkg wants its helpers on PATH.
[[ $(id -u) -ne 0 ]] && { as_user=(--force-not-root); export PATH="$PATH:/usr/sbin:/sbin"; }
dpkg_root() {
  dpkg --root="$droot" --log=/dev/null --force-depends "${as_user[@]}" "$@" > "$work/dpkg.log" 2>&1 \
    || { cat "$work/dpkg.log" >&2; fail "dpkg $*"; }
}
dpkg_root -i "$deb"
program="$droot/usr/games/trinketta"
[[ "$("$program" --version)" == "trinketta $version" ]] || fail "--version says $("$program" --version)"
"$program" --help | grep -qF "resources    $droot/usr/share/trinketta/resources" \
  || fail "the installed program does not find its own resources"

step "the installed program plays a whole order"
mkdir -p "$work/shots" "$work/home"
if ! (cd "$work/shots" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      "$program" --script "$root/tests/scripts/whole_necklace_order.txt" > "$work/play.log" 2>&1); then
  tail -n 20 "$work/play.log" >&2
  fail "the whole order did not play"
fi
[[ -s "$work/home/data/trinketta/settings.json" ]] || fail "the run kept no settings"
# The pictures the metainfo names, for publishing with the release.
mkdir -p "$dir/package/screenshots"
for pair in 01-hall:hall 03-cut:workshop 06-packaging:packaging 16-delivered:delivery; do
  cp "$work/shots/${pair%%:*}.png" "$dir/package/screenshots/${pair##*:}.png"
done

step "upgrade"
mkdir -p "$work/next"
dpkg-deb -R "$deb" "$work/next/tree"
sed -i "s/^Version: .*/Version: $version+1/" "$work/next/tree/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/next/tree" "$work/next/next.deb" > /dev/null
dpkg_root -i "$work/next/next.deb"
[[ "$(dpkg-query --root="$droot" -W -f='${Version}' trinketta)" == "$version+1" ]] || fail "the upgrade did not take"

step "remove"
dpkg_root --purge trinketta
left="$(find "$droot" -mindepth 1 -not -path "$droot/var" -not -path "$droot/var/lib" -not -path "$droot/var/lib/dpkg*")"
[[ -z "$left" ]] || fail "removing left behind: ${left//$droot/}"
[[ -s "$work/home/data/trinketta/settings.json" ]] || fail "removing took the player's settings"
step "passed ($(basename "$deb"), lintian: $(grep -c '^W:' "$dir/lintian.log" || true) warnings)"
