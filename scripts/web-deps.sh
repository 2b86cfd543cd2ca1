#!/usr/bin/env bash
# Builds the libraries the web build links (zlib, libpng, FreeType, HarfBuzz, SDL2, SDL2_ttf,
# Box2D, {fmt}, nlohmann/json, SQLite) for WebAssembly from Debian's source packages
# into a prefix that later builds reuse: $PETGAME_WEB_DEPS (default build/web-deps). A library
# already built by the same recipe is not built again. The sources (bookworm's release) come
# through a private deb-src list and apt state kept in the same folder; the system's apt
# sources are left as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps=${PETGAME_WEB_DEPS:-$root/build/web-deps}
prefix=$deps/prefix
src=$deps/src
apt_dir=$deps/apt
jobs=$(nproc)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$src"

# The package each library comes from, in build order.
packages=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf box2d fmtlib nlohmann-json3 sqlite3)

# SDL's configure asks the compiler some 160 questions, each an emcc run: minutes in all. Their
# answers for one toolchain and one SDL source are kept in the tree, the first line naming
# both, and seed the configure when both match. Otherwise the questions are asked, and the
# answers written to $deps/sdl2-checks.cmake for the tree.
sdl_checks=$root/scripts/web-deps/libsdl2-checks.cmake
sdl_checks_key() {
  echo "# emcc $(emcc -dumpversion), $(basename "$(compgen -G "$src/libsdl2_*.orig.tar.*" | head -n 1)")"
}

# A library is built when its mark holds the recipe it was built by, with the files of its
# own in scripts/web-deps/ (so a changed recipe builds it again).
recipe() {
  { declare -f "build_$1" && cat "$root/scripts/web-deps/$1-"* 2> /dev/null || true; } |
    sha256sum | cut -c1-16
}
built() { [ "$(cat "$prefix/.built-$1" 2> /dev/null)" = "$(recipe "$1")" ]; }
mark() { recipe "$1" > "$prefix/.built-$1"; }
step() { echo "web-deps: $*"; }

fetch_sources() {
  local wanted=()
  for p in "${packages[@]}"; do
    built "$p" || compgen -G "$src/${p}_*.orig.tar.*" > /dev/null || wanted+=("$p")
  done
  [ ${#wanted[@]} -eq 0 ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
  local keys=/usr/share/keyrings/debian-archive-keyring.gpg
  cat > "$apt_dir/sources.list" << EOF
deb-src [signed-by=$keys] http://deb.debian.org/debian bookworm main
EOF
  local opts=(-o APT::Sandbox::User=root -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  step "fetching the sources of ${wanted[*]}"
  apt-get "${opts[@]}" -qq update
  (cd "$src" && apt-get "${opts[@]}" -qq source --download-only "${wanted[@]}" > /dev/null)
}

# Unpacks the upstream tarball of a package into $src/NAME and prints that folder.
unpack() {
  local p=$1 dir=$src/$1
  rm -rf "$dir" && mkdir -p "$dir"
  local tarball
  tarball=$(compgen -G "$src/${p}_*.orig.tar.*" | head -n 1)
  tar -xf "$tarball" -C "$dir" --strip-components=1
  echo "$dir"
}

cmake_build() {
  local dir=$1
  shift
  emcmake cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$dir/configure.log" 2>&1 || {
    tail -n 30 "$dir/configure.log"
    return 1
  }
  cmake --build "$dir/build" -j "$jobs" > "$dir/build.log" 2>&1 || {
    tail -n 30 "$dir/build.log"
    return 1
  }
  cmake --install "$dir/build" > /dev/null
}

zlib_and_png=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include")

build_zlib() {
  local dir
  dir=$(unpack zlib)
  # Its CMake file names a file the Debian tarball lacks; the plain configure does not.
  (cd "$dir" && emconfigure ./configure --static --prefix="$prefix" > configure.log 2>&1 &&
    emmake make -j "$jobs" libz.a > build.log 2>&1 && emmake make install > /dev/null 2>&1)
}

build_libpng1.6() {
  cmake_build "$(unpack libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF "${zlib_and_png[@]:0:2}"
}

build_freetype() {
  cmake_build "$(unpack freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON "${zlib_and_png[@]}"
}

build_harfbuzz() {
  # Joined emoji (the black cat) are one picture only once shaped. HarfBuzz's single-file
  # build, with FreeType and without threads.
  local dir
  dir=$(unpack harfbuzz)
  em++ -O2 -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE -DHB_NO_MT \
    -I"$prefix/include/freetype2" -c "$dir/src/harfbuzz.cc" -o "$dir/harfbuzz.o"
  emar rcs "$prefix/lib/libharfbuzz.a" "$dir/harfbuzz.o"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$dir"/src/hb.h "$dir"/src/hb-*.h "$prefix/include/harfbuzz/"
}

build_libsdl2() {
  local dir seed=()
  dir=$(unpack libsdl2)
  patch -s -p1 -d "$dir" < "$root/scripts/web-deps/libsdl2-render-target.patch"
  patch -s -p1 -d "$dir" < "$root/scripts/web-deps/libsdl2-lazy-shaders.patch"
  [ "$(head -n 1 "$sdl_checks" 2> /dev/null)" = "$(sdl_checks_key)" ] && seed=(-C "$sdl_checks")
  # Only what the game starts (video, audio, timers, events, the pref folder) is built.
  cmake_build "$dir" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF
  if [ ${#seed[@]} -eq 0 ]; then
    {
      sdl_checks_key
      echo "# The answers of SDL's configure checks for the toolchain and source above (scripts/web-deps.sh)."
      grep -E '^(HAVE_[A-Z0-9_]+|STDC_HEADERS|LIBC_IS_GLIBC):INTERNAL=' "$dir/build/CMakeCache.txt" |
        sed -E 's/^([A-Z0-9_]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
    } > "$deps/sdl2-checks.cmake"
    step "SDL's checks were asked anew; their answers are in $deps/sdl2-checks.cmake (for $sdl_checks)"
  fi
}

build_libsdl2-ttf() {
  local dir
  dir=$(unpack libsdl2-ttf)
  patch -s -p1 -d "$dir" < "$root/scripts/web-deps/libsdl2-ttf-bitmap-metrics.patch"
  cmake_build "$dir" -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -Dharfbuzz_LIBRARY="$prefix/lib/libharfbuzz.a" -Dharfbuzz_INCLUDE_PATH="$prefix/include/harfbuzz"
  # SDL2_ttf installs no pkg-config file; FreeType's own lists its image libraries as private.
  cat > "$prefix/lib/pkgconfig/SDL2_ttf.pc" << EOF
prefix=$prefix
Name: SDL2_ttf
Description: TrueType fonts for SDL2, built for the web
Version: 2
Requires: sdl2
Libs: -L\${prefix}/lib -lSDL2_ttf -lharfbuzz -lfreetype -lpng16 -lz
Cflags: -I\${prefix}/include/SDL2
EOF
}

build_box2d() {
  cmake_build "$(unpack box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
}

build_fmtlib() {
  cmake_build "$(unpack fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
}

build_nlohmann-json3() {
  cmake_build "$(unpack nlohmann-json3)" -DJSON_BuildTests=OFF
}

build_sqlite3() {
  local dir
  dir=$(unpack sqlite3)
  # The amalgamation is made by the source's own native build, then compiled once for the web.
  (cd "$dir" && ./configure > configure.log 2>&1 && make sqlite3.c > build.log 2>&1)
  emcc -O2 -c "$dir/sqlite3.c" -o "$dir/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  emar rcs "$prefix/lib/libsqlite3.a" "$dir/sqlite3.o"
  cp "$dir/sqlite3.h" "$prefix/include/"
  cat > "$prefix/lib/pkgconfig/sqlite3.pc" << EOF
prefix=$prefix
Name: SQLite
Description: SQLite, built for the web
Version: 3
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF
}

fetch_sources
for p in "${packages[@]}"; do
  built "$p" && continue
  step "building $p"
  start=$SECONDS
  "build_$p"
  mark "$p"
  step "built $p in $((SECONDS - start)) s"
done
rm -rf "${packages[@]/#/$src/}"
