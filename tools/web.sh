#!/usr/bin/env bash
# The browser build: tools/web.sh [deps|build|serve|check] (default: deps, build, serve).
#   deps  - builds the libraries from Debian's source packages with Debian's emscripten into a
#           prefix cached outside the clone ($TRINKETTA_WEB_CACHE, else ~/.cache/trinketta-web),
#           rebuilt only when a package version changes;
#   build - builds the game as WebAssembly into build-web/ with its resources packed;
#   serve - serves build-web/ on http://127.0.0.1:${TRINKETTA_WEB_PORT:-8022}/ with the
#           cross-origin isolation headers that threads in the browser need;
#   check - builds the game and plays the whole-order script in headless Chromium against the
#           desktop build in build/ (built first when it is missing; tests/web/web_order_test.py);
#           skipped with one line when the libraries are not in the cache or there is no Chromium
#           (the test command runs this).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${TRINKETTA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trinketta-web}"
step="${1:-all}"
# emscripten's tools run on node and look for their modules in Debian's node folder.
export NODE_PATH=/usr/share/nodejs

packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype harfbuzz libpng1.6 zlib fribidi tinyxml2 rapidjson)

deps() {
  "$root/tools/setup.sh" play web
  mkdir -p "$cache"
  local versions
  versions="$("$root/tools/web/fetch-sources.sh" "$cache" "${packages[@]}")"
  if [ -f "$cache/prefix/versions" ] && [ "$(cat "$cache/prefix/versions")" = "$versions" ]; then
    echo "web deps: up to date in $cache/prefix"
    return
  fi
  echo "web deps: building into $cache/prefix (several minutes)"
  rm -rf "$cache/prefix.new"
  "$root/tools/web/build-deps.sh" "$cache/src" "$cache/prefix.new" <<< "$versions"
  echo "$versions" > "$cache/prefix.new/versions"
  rm -rf "$cache/prefix" && mv "$cache/prefix.new" "$cache/prefix"
}

build() {
  [ -f "$cache/prefix/versions" ] || deps
  emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTRINKETTA_WEB_PREFIX="$cache/prefix" -DTRINKETTA_TESTS=OFF -DTRINKETTA_BENCH=OFF > /dev/null
  ninja -C "$root/build-web" ${WEB_JOBS:+-j "$WEB_JOBS"} trinketta
  echo "web build: $root/build-web/trinketta.html"
}

serve() {
  exec python3 "$root/tools/web/serve.py" "$root/build-web" "${TRINKETTA_WEB_PORT:-8022}"
}

check() {
  if [ ! -f "$cache/prefix/versions" ]; then
    echo "web test skipped: no web libraries in the cache (tools/web.sh deps builds them)"
    return
  fi
  if ! command -v chromium > /dev/null; then
    echo "web test skipped: no chromium (apt-get install chromium)"
    return
  fi
  build
  # The page is compared against the desktop game: build it the way the test command does.
  if [ ! -x "$root/build/trinketta" ]; then
    echo "web check: building the desktop game in build/ to compare against"
    "$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  python3 "$root/tests/web/web_order_test.py" --web "$root/build-web" --desktop "$root/build/trinketta"
  python3 "$root/tests/web/web_http_test.py" --web "$root/build-web" --desktop "$root/build/trinketta"
  python3 "$root/tests/web/web_phone_test.py" --web "$root/build-web" --desktop "$root/build/trinketta"
  python3 "$root/tests/web/web_input_test.py" --web "$root/build-web" --desktop "$root/build/trinketta"
}

case "$step" in
  deps) deps ;;
  build) build ;;
  serve) serve ;;
  check) check ;;
  all) deps && build && serve ;;
  *) echo "usage: tools/web.sh [deps|build|serve|check]" >&2; exit 2 ;;
esac
