#!/usr/bin/env bash
# The windowed game without any display says so in one line and exits with status 2, instead
# of running on unseen in a driver that draws nowhere.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$binary" --data "$data" 2>&1)
status=$?
[ $status -eq 2 ] || { echo "exited $status, expected 2; printed: $output"; exit 1; }
[ "$output" = "no display: set DISPLAY or use --headless" ] || { echo "printed: $output"; exit 1; }
echo "ok"
