#!/usr/bin/env bash
# Builds the web build's libraries from the unpacked Debian sources in SRC into PREFIX
# with emscripten: static, threaded (-pthread: the engine decodes pictures on workers).
# tools/web/build-deps.sh SRC PREFIX "package version" lines on stdin
set -euo pipefail
src="$1"
prefix="$2"
jobs="${WEB_JOBS:-$(nproc)}"
declare -A dir
while read -r pkg version; do dir[$pkg]="$src/$pkg-$version"; done

export CFLAGS="-O2 -pthread" CXXFLAGS="-O2 -pthread" LDFLAGS="-pthread"
work="$prefix/.work"
rm -rf "$work" "$prefix/include" "$prefix/lib"
mkdir -p "$work" "$prefix/include" "$prefix/lib"

# emcmake PACKAGE [cmake options...]: configure, build and install one CMake library.
cmake_lib() {
  local pkg="$1"
  shift
  emcmake cmake -S "${dir[$pkg]}" -B "$work/$pkg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$work/$pkg.log" 2>&1
  ninja -C "$work/$pkg" -j "$jobs" install >> "$work/$pkg.log" 2>&1 || { tail -n 30 "$work/$pkg.log"; return 1; }
  echo "web deps: $pkg built" >&2
}

# autotools PACKAGE LOG-NAME CONFIGURE-ARGS... : configure in a copy, then `make install`.
autotools_lib() {
  local pkg="$1" build="$work/$1"
  shift
  rm -rf "$build" && cp -a "${dir[$pkg]}" "$build"
  (cd "$build" && emconfigure ./configure --prefix="$prefix" "$@" > "$work/$pkg.log" 2>&1 \
   && emmake make -j "$jobs" install >> "$work/$pkg.log" 2>&1) || { tail -n 30 "$work/$pkg.log"; return 1; }
  echo "web deps: $pkg built" >&2
}

fribidi() {
  local build="$work/fribidi"
  rm -rf "$build" && cp -a "${dir[fribidi]}" "$build"
  # configure cannot run wasm programs: a foreign --host makes it cross-compile.
  (cd "$build" && emconfigure ./configure --prefix="$prefix" --host=i686-pc-linux-gnu \
     --disable-shared --enable-static > "$work/fribidi.log" 2>&1 \
   && emmake make -C lib -j "$jobs" install >> "$work/fribidi.log" 2>&1 \
   && install -m 644 fribidi.pc "$prefix/lib/pkgconfig/") || { tail -n 30 "$work/fribidi.log"; return 1; }
  echo "web deps: fribidi built" >&2
}

mkdir -p "$prefix/lib/pkgconfig"
cp -a "${dir[rapidjson]}/include/rapidjson" "$prefix/include/"

# SDL2 is the long one; the small libraries build beside it.
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON -DSDL_PTHREADS=ON &
sdl=$!
autotools_lib zlib --static
cmake_lib tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF
fribidi
cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
cmake_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF
wait "$sdl"
sdl_common=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_lib libsdl2-image "${sdl_common[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
cmake_lib libsdl2-mixer "${sdl_common[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF
cmake_lib libsdl2-ttf "${sdl_common[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON
rm -rf "$work"
