#!/usr/bin/env bash
# Runs one scenario script on a fresh data folder: run_script.sh BINARY SCRIPT DATA [ARGS...]
set -u
binary=$1 script=$2 data=$3
shift 3
rm -rf "$data"
exec "$binary" --headless --script "$script" --data "$data" "$@"
