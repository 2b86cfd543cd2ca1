#!/usr/bin/env bash
# A script that fails to parse touches nothing in the data folder: not even its creation.
set -u
binary=$1 data=$2
rm -rf "$data"
script=$(mktemp)
printf 'pref _money int 250\nrun 1\nexpect pref _money\n' > "$script"
output=$("$binary" --headless --script "$script" --data "$data" 2>&1)
status=$?
rm -f "$script"
[ $status -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
case "$output" in *"line 3: expected"*) ;; *) echo "no line 3 message: $output"; exit 1;; esac
[ ! -e "$data" ] || { echo "the data folder was touched"; exit 1; }
echo "ok"
