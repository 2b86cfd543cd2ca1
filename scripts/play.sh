#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPETGAME_BENCH=OFF > /dev/null
cmake --build build/release --target petgame
exec ./build/release/app/petgame "$@"
