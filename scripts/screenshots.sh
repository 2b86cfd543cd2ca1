#!/usr/bin/env bash
# Renders the screenshots of docs/screenshots/ again, one per script of its scripts/ folder, each
# on a fresh data folder with seed 7, without a display:
#   bash scripts/screenshots.sh [path/to/petgame]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/petgame}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in docs/screenshots/scripts/*.txt; do
  name=$(basename "$script" .txt)
  "$bin" --screenshot "docs/screenshots/$name.png" --script "$script" --data "$work/$name" \
    --seed 7 > /dev/null
  echo "docs/screenshots/$name.png"
done
