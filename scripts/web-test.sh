#!/usr/bin/env bash
# Builds the page and plays it in headless Chromium as a phone (scripts/web-test.js): adoption
# by touch, reload, a second tab, a hidden page shown 8 hours later, offline, match-three by
# touch, and every scenario script of tests/scenes/scripts giving the same output in the page
# as natively. Screenshots go to build/web-test/screenshots/ (with --screenshots, to
# docs/screenshots/web/: the scenes move, so they differ a little every run), the measured
# figures to build/web-test/figures.json (with the page's size). Installs what it needs with
# apt and npm.
#
#   bash scripts/web-test.sh --first-frame N   only builds the page and loads it N times warm
#                                              and N times cold, printing the median of each
#                                              step to the first frame (into first-frame.json)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
work=build/web-test
port=${PETGAME_WEB_TEST_PORT:-0}
shots=$work/screenshots
figures=$work/figures.json
first_frames=0
usage() {
  echo "usage: bash scripts/web-test.sh [--screenshots | --first-frame LOADS]" >&2
  exit 2
}
case "${1:-}" in
  "") ;;
  --screenshots) shots=docs/screenshots/web ;;
  --first-frame)
    first_frames=${2:-}
    [[ "$first_frames" =~ ^[1-9][0-9]*$ ]] || usage
    figures=$work/first-frame.json
    ;;
  *) usage ;;
esac
mkdir -p "$work/native"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Only what is missing: a machine whose Node.js comes from elsewhere (with its own npm) cannot
# take Debian's npm beside it.
missing=()
for p in chromium nodejs npm; do
  command -v "$p" > /dev/null || dpkg-query -W -f='${Status}' "$p" 2> /dev/null |
    grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -d "$work/tools/node_modules/puppeteer-core" ]; then
  mkdir -p "$work/tools"
  (cd "$work/tools" && echo '{"private": true}' > package.json &&
    npm install --silent --no-audit --no-fund puppeteer-core@24 > /dev/null)
fi

bash scripts/web.sh

serve() {
  # On a free port unless one is asked for: other tests on this machine may hold the usual ones.
  /usr/bin/python3 scripts/web-serve.py build/web --port "$port" --extra scripts=tests/scenes/scripts \
    > "$work/serve.log" &
  server=$!
  trap 'kill $server 2> /dev/null || true' EXIT
  for _ in $(seq 100); do
    url=$(grep -o 'http://[^ ]*/' "$work/serve.log" || true)
    [ -n "$url" ] && return
    kill -0 $server 2> /dev/null || break
    sleep 0.1
  done
  echo "web-test: the page's server did not start" >&2
  exit 1
}

if [ "$first_frames" -gt 0 ]; then
  serve
  NODE_PATH="$root/$work/tools/node_modules" PETGAME_FIRST_FRAMES=$first_frames \
    node scripts/web-test.js "$url" "$work/native" "$shots" "$figures"
  exit
fi

# The scripts' native output, from the desktop program.
bash scripts/deps.sh
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug > /dev/null
cmake --build build/debug -j "$(nproc)" --target petgame
for script in tests/scenes/scripts/*.txt; do
  name=$(basename "$script" .txt)
  rm -rf "$work/data"
  set +e
  build/debug/app/petgame --headless --script "$script" --data "$work/data" --seed 7 \
    > "$work/native/$name.out" 2> /dev/null
  echo $? > "$work/native/$name.status"
  set -e
done

serve

/usr/bin/python3 scripts/emoji-subset.py --font /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf \
  --check build/web-cmake/NotoColorEmoji.ttf

status=0
NODE_PATH="$root/$work/tools/node_modules" node scripts/web-test.js "$url" \
  "$work/native" "$shots" "$figures" || status=$?

# The page's size as a phone downloads it (gzip).
bytes=0
for f in build/web/*; do bytes=$((bytes + $(gzip -9 -c "$f" | wc -c))); done
/usr/bin/python3 - "$figures" "$bytes" << 'PY'
import json, sys
path, size = sys.argv[1], int(sys.argv[2])
figures = json.load(open(path))
figures["pageGzipMB"] = round(size / 1024 / 1024, 2)
json.dump(figures, open(path, "w"), indent=2)
for key, value in figures.items():
    print(f"figure: {key} = {round(value, 2) if isinstance(value, float) else value}")
PY
exit $status
