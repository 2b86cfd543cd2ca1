#!/usr/bin/env bash
# Measures the game idle in a pet's room under Xvfb: the times from the process's start until
# the window and the room were first drawn, the share of one core over ten seconds, and the
# resident memory at the end.
#   bash scripts/measure-idle.sh [path/to/petgame]
# Needs the Xvfb package (apt install xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/app/petgame}
work=$(mktemp -d)
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# A dog already adopted, so the game opens straight in its room.
printf 'pref PetSelected int 0\npref _name text Rex\nrun 0.1\nquit\n' > "$work/adopt.txt"
"$bin" --headless --script "$work/adopt.txt" --data "$work/data" > /dev/null

Xvfb :97 -screen 0 1080x1920x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
sleep 1

DISPLAY=:97 SDL_AUDIODRIVER=dummy "$bin" --data "$work/data" > "$work/out.txt" 2>&1 &
game=$!
sleep 3
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(cpu)
sleep 10
after=$(cpu)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")
window=$(grep -o 'window drawn after [0-9.]* ms' "$work/data/log.txt" | head -1 || true)
first=$(grep -o 'first frame drawn after [0-9.]* ms' "$work/data/log.txt" | head -1 || true)

echo "idle in the room: $(awk -v a="$after" -v b="$before" -v t="$ticks" 'BEGIN {printf "%.1f", (a - b) / t / 10 * 100}')% of one core, $((rss / 1024)) MB resident"
echo "${window:-window time not logged}; the room's ${first:-first frame time not logged}"
