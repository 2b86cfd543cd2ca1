#!/usr/bin/env bash
# Measures what the game costs the machine under Xvfb, in a 540 x 960 window, beside a bare SDL
# window of our own (scripts/measure/BareWindow.cpp, built here) as the baseline. Every CPU
# figure is the game's own plus the X server's, as a share of one core over ten seconds:
#   - idle in the start menu, the room (a content pet that animates, and one left alone for
#     hours), the food and toy shops, the clinic, the selection, each mini-game at its end panel
#     (once its timer has run out), and the memory board left alone as it opens;
#   - playing match-three with a swipe a second, the runner with a jump a second (the bare
#     window: a click a second, each drawing one sprite);
#   - from the process's start to its first presented frame (the game: once its first scene
#     has started and been drawn), and resident memory in each scene and at its peak.
#   bash scripts/measure.sh [path/to/petgame]
# Installs what it needs (Xvfb, xdotool and SDL2's headers) when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh xvfb xdotool
bin=$(realpath "${1:-build/release/app/petgame}")
work=$(mktemp -d)
display=:${MEASURE_DISPLAY:-97}
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

g++ -O2 -o "$work/bare" scripts/measure/BareWindow.cpp $(pkg-config --cflags --libs sdl2)

Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
pids+=("$xvfb")
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# The kernel's own high-water mark (VmHWM) is kept from its per-processor counts, which may lag
# behind: it read 27.5 MB after a scene load had shown 28.1 MB. So resident memory is also
# read every 20 ms while the game runs (by the shell alone, to cost the machine little), and
# the peak is the larger of the two.
peak_mb() {
  local hwm sampled=0
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$1/status")
  [ -s "$work/rss.$1" ] && sampled=$(sort -n "$work/rss.$1" | tail -1)
  awk -v a="$hwm" -v b="$sampled" 'BEGIN {printf "%.1f", (a > b ? a : b) / 1024}'
}
sample_rss() {
  local key value _
  while [ -r "/proc/$1/status" ]; do
    while read -r key value _; do
      [ "$key" = VmRSS: ] && echo "$value" && break
    done < "/proc/$1/status" 2>/dev/null || break
    sleep 0.02
  done >> "$work/rss.$1"
}
window_of() {
  local w=""
  for _ in $(seq 50); do
    w=$(xdotool search --pid "$1" --onlyvisible 2>/dev/null | head -1 || true)
    [ -n "$w" ] && break
    sleep 0.1
  done
  echo "$w"
}
focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  xdotool windowmove "$1" 0 0
}
# Canvas pixels (1080 x 1920) to the window's 540 x 960.
click() {
  xdotool mousemove --window "$win" $(($1 / 2)) $(($2 / 2)) click 1
  sleep "${3:-1.5}"
}
swipe() {
  xdotool mousemove --window "$win" $(($1 / 2)) $(($2 / 2)) mousedown 1
  sleep 0.05
  xdotool mousemove --window "$win" $(($1 / 2 + 50)) $(($2 / 2)) sleep 0.05 mouseup 1
}
# A match-three piece at column c, row r (the board's camera: 100 canvas px a cell).
piece() { echo $((540 + ($1 * 100) - 350)) $((960 - ($2 * 100) + 350)); }
jump() {
  xdotool mousemove --window "$win" 270 480 mousedown 1
  sleep 0.15
  xdotool mouseup 1
}
act_swipe() { swipe $(piece $((i % 7)) $((i * 3 % 8))); }
act_jump() { jump; }
act_click() { xdotool mousemove --window "$win" $((100 + i * 30)) 400 click 1; }

# Ten seconds of the process `pid` plus the X server; `action` (optional) once a second.
sample() {
  local label=$1 action=${2:-}
  local a0 x0 a1 x1
  a0=$(cpu_ticks "$pid")
  x0=$(cpu_ticks "$xvfb")
  for i in $(seq 0 9); do
    [ -n "$action" ] && "$action"
    sleep 1
  done
  a1=$(cpu_ticks "$pid")
  x1=$(cpu_ticks "$xvfb")
  local share
  share=$(awk -v a=$((a1 - a0 + x1 - x0)) -v t="$ticks" 'BEGIN {printf "%.1f", a / t / 10 * 100}')
  printf '%-44s %6s %% of a core   %6s MB resident\n' "$label" "$share" "$(rss_mb "$pid")"
  echo "$label $share" >> "$work/figures"
}

start_game() {
  local data=$1
  "$bin" --data "$data" > "$work/out.txt" 2>&1 &
  pid=$!
  pids+=("$pid")
  sample_rss "$pid" &
  pids+=("$!")
  win=$(window_of "$pid")
  focus "$win"
  sleep 3
  local first
  first=$(grep -o 'first frame drawn after [0-9]* ms' "$data/log.txt" | tail -1 | grep -o '[0-9]*' || echo "?")
  echo "@start $first" >> "$work/figures"
  echo "game: first frame after $first ms"
}
stop_game() {
  local peak
  peak=$(peak_mb "$pid")
  echo "@peak $peak" >> "$work/figures"
  echo "game: peak resident memory $peak MB"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# --- the bare window
# Its start is timed five times, as the game's is, and the median taken: one start alone
# varies by tens of milliseconds.
for n in 1 2 3 4; do
  "$work/bare" > "$work/bare$n.txt" &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 50); do grep -q '[0-9]' "$work/bare$n.txt" && break; sleep 0.1; done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
"$work/bare" > "$work/bare.txt" &
pid=$!
pids+=("$pid")
sample_rss "$pid" &
pids+=("$!")
win=$(window_of "$pid")
focus "$win"
sleep 2
bare_start=$(for f in "$work"/bare*.txt; do grep -o '[0-9]*' "$f" | head -1; done | sort -n | sed -n 3p)
echo "bare window: first frame presented after $bare_start ms (median of 5 starts)"
sample "bare window, idle"
bare_idle=$(awk '/^bare window, idle/ {print $NF}' "$work/figures")
sample "bare window, a sprite drawn a second" act_click
bare_peak=$(peak_mb "$pid")
kill "$pid"

# --- the game
# Saves made headless: a dog adopted just now (content, it animates), and one left for hours.
# Both are dated from today: a headless clock starts on a fixed day, which left the "content"
# dog months away, ill, behind a welcome-back panel that every later click missed.
adopt() { printf '%s\npref PetSelected int 0\npref _name text Rex\nrun 0.1\nquit\n' "$2" > "$work/adopt.txt"
  "$bin" --headless --script "$work/adopt.txt" --data "$1" > /dev/null; }
adopt "$work/content" "now $(date '+%Y-%m-%d %H:%M:%S')"
adopt "$work/alone" "now $(date -d '-9 hours' '+%Y-%m-%d %H:%M:%S')"
cp -r "$work/content" "$work/runner"
cp -r "$work/content" "$work/memory"

start_game "$work/fresh"
sample "start menu, idle"
stop_game

start_game "$work/content"
sample "room, a content pet, idle"
click 150 1790
sample "food shop, idle"
click 540 1800
click 410 1790
sample "toy shop, idle"
click 540 1800
click 670 1790
sample "clinic, idle"
click 540 1755
click 930 1790
sample "selection, idle"
click 540 985 1
sample "match-three, a swipe a second" act_swipe
sleep 55
sample "match-three at its end, idle"
stop_game

start_game "$work/runner"
click 930 1790
click 540 1270 0.5
sample "runner, a jump a second" act_jump
sleep 25
sample "runner at its end, idle"
stop_game

# The memory game's timer runs a minute and a half from its board's opening, a little longer
# on the loop's clock: each second of it ends with the first pass after it.
start_game "$work/memory"
click 930 1790
click 540 1555
sample "memory, idle"
sleep 85
sample "memory at its end, idle"
stop_game

start_game "$work/alone"
sample "room, a pet left alone for hours, idle"
stop_game

echo
starts=$(awk '/^@start [0-9]/ {print $2}' "$work/figures" | sort -n)
count=$(echo "$starts" | wc -l)
median=$(echo "$starts" | sed -n "$(((count + 1) / 2))p")
awk -v bare="$bare_start" -v median="$median" -v count="$count" -v bareIdle="$bare_idle" \
    -v barePeak="$bare_peak" '
  /^@start / { next }
  /^@peak / { if ($2 + 0 > peak) peak = $2 + 0; next }
  $0 !~ /^bare|a swipe|a jump/ { if ($NF + 0 > worst) worst = $NF + 0 }
  END {
    printf "start to first frame: game %d ms (median of %d starts), bare window %d ms: +%d ms, %.2f x\n", median, count, bare, median - bare, median / bare
    printf "idle, the costliest scene: %.1f %% of a core (bare window %.1f %%)\n", worst, bareIdle
    printf "peak resident memory: game %.1f MB, bare window %.1f MB: %.2f x\n", peak, barePeak, peak / barePeak
  }' "$work/figures"
