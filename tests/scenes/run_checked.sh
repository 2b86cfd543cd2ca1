#!/usr/bin/env bash
# Runs a scenario script as run_script.sh does (BINARY SCRIPT DATA [ARGS...]) and then checks
# that what it printed holds every text named by the script's "# output: TEXT" lines, so a
# script can check a dump as well as its own expectations.
set -u
script=$2
out=$(bash "$(dirname "$0")/../app/run_script.sh" "$@")
status=$?
printf '%s\n' "$out"
[ $status -eq 0 ] || exit $status
while IFS= read -r want; do
  grep -qF -- "$want" <<<"$out" || { echo "the output lacks: $want"; exit 1; }
done < <(sed -n 's/^# output: //p' "$script")
