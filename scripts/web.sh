#!/usr/bin/env bash
# The game for a phone's browser (WebAssembly):
#   bash scripts/web.sh              builds the page into build/web/
#   bash scripts/web.sh serve        builds it and serves it on http://127.0.0.1:8080/
#   bash scripts/web.sh serve --lan  serves HTTPS on this machine's network address, with a
#                                    self-signed certificate made once into build/web-cert/
# Installs what is missing with apt (sudo when not root). The libraries are built once from
# Debian's sources into build/web-deps/ (scripts/web-deps.sh) and reused.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=build/web
cmake_dir=build/web-cmake
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

install_missing() {
  # The libraries' recipes run native tools too: SQLite's own build, patch.
  local packages=(emscripten build-essential patch cmake ninja-build pkg-config tcl
    python3-fonttools python3-pil fonts-noto-color-emoji fonts-dejavu-core openssl)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  install_missing
  bash scripts/web-deps.sh
  local prefix=${PETGAME_WEB_DEPS:-$root/build/web-deps}/prefix
  # Libraries built again may link differently: what CMake found out about them is dropped.
  if [ -f "$cmake_dir/CMakeCache.txt" ] &&
    [ -n "$(find "$prefix" -maxdepth 1 -name '.built-*' -newer "$cmake_dir/CMakeCache.txt")" ]; then
    rm "$cmake_dir/CMakeCache.txt"
  fi
  mkdir -p "$cmake_dir"
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig emcmake cmake -S . -B "$cmake_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    > "$cmake_dir.log" 2>&1 || {
    tail -n 30 "$cmake_dir.log"
    exit 1
  }
  cmake --build "$cmake_dir" -j "$(nproc)" --target petgame

  rm -rf "$out"
  mkdir -p "$out"
  cp "$cmake_dir"/app/petgame.{js,wasm,data} "$out/"
  cp platform/web/page/{index.html,page.js,loader.js,warm-up.txt,manifest.webmanifest} "$out/"
  /usr/bin/python3 scripts/web-icons.py /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf "$out"
  # The service worker keeps every file; its version changes with any of them.
  local files=(./ index.html page.js loader.js warm-up.txt petgame.js petgame.wasm petgame.data manifest.webmanifest
    icon-192.png icon-512.png icon-maskable-512.png)
  local version list
  version=$(cd "$out" && cat "${files[@]:1}" | sha256sum | cut -c1-16)
  list=$(printf '"%s",' "${files[@]}")
  sed -e "s/@VERSION@/$version/" -e "s|@FILES@|[${list%,}]|" platform/web/page/sw.js > "$out/sw.js"
  echo "web: built $out/ ($(du -sh "$out" | cut -f1), version $version)"
}

# A certificate for this machine's address, made once: a phone trusts it after installing it.
lan_certificate() {
  local ip=$1 dir=build/web-cert
  if [ ! -f "$dir/cert.pem" ] || ! grep -qx "$ip" "$dir/address" 2> /dev/null; then
    mkdir -p "$dir"
    openssl req -x509 -newkey rsa:2048 -nodes -days 825 -keyout "$dir/key.pem" \
      -out "$dir/cert.pem" -subj "/CN=Pet Game on $ip" \
      -addext "subjectAltName=IP:$ip" -addext "basicConstraints=critical,CA:TRUE" \
      -addext "extendedKeyUsage=serverAuth" 2> /dev/null
    # Only this copy, without the key, is served for the phone to install.
    mkdir -p "$dir/public"
    openssl x509 -in "$dir/cert.pem" -outform der -out "$dir/public/petgame.crt"
    echo "$ip" > "$dir/address"
  fi
}

case "${1:-}" in
  "")
    build
    ;;
  serve)
    build
    if [ "${2:-}" = "--lan" ]; then
      ip=$(hostname -I | awk '{print $1}')
      [ -n "$ip" ] || { echo "web: this machine has no network address" >&2; exit 1; }
      lan_certificate "$ip"
      echo "On the phone, install https://$ip:8443/cert/petgame.crt as a CA certificate, then open https://$ip:8443/"
      exec /usr/bin/python3 scripts/web-serve.py "$out" --host "$ip" --port 8443 \
        --cert build/web-cert/cert.pem --key build/web-cert/key.pem --extra cert=build/web-cert/public
    fi
    exec /usr/bin/python3 scripts/web-serve.py "$out" --host 127.0.0.1 --port 8080
    ;;
  *)
    echo "usage: bash scripts/web.sh [serve [--lan]]" >&2
    exit 2
    ;;
esac
