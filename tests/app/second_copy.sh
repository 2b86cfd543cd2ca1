#!/usr/bin/env bash
# A second copy of the game on a data folder another process holds prints one line and exits
# with status 3, headless or not, and leaves the folder's files alone.
set -u
binary=$1 data=$2
rm -rf "$data"
mkdir -p "$data"
script=$data/../second-copy.txt
printf 'pref _money int 9\nframes 1\n' > "$script"
# flock(1) holds the folder while the game runs: the game is "another copy" to itself.
output=$(flock "$data" "$binary" --headless --script "$script" --data "$data" 2>&1)
status=$?
[ $status -eq 3 ] || { echo "exited $status, expected 3: $output"; exit 1; }
[ "$output" = "petgame: another copy of the game is using $data" ] ||
  { echo "printed: $output"; exit 1; }
[ -z "$(ls -A "$data")" ] || { echo "touched the folder: $(ls -A "$data")"; exit 1; }
# The windowed game is refused the same way, before it opens a window.
output=$(flock "$data" "$binary" --data "$data" 2>&1)
status=$?
[ $status -eq 3 ] || { echo "the windowed game exited $status, expected 3: $output"; exit 1; }
# Once the holder is gone the same run plays.
"$binary" --headless --script "$script" --data "$data" || { echo "refused a free folder"; exit 1; }
echo "ok"
