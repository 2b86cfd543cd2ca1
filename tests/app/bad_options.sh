#!/usr/bin/env bash
# Unknown or malformed options print the usage and exit with status 2.
set -u
binary=$1
for args in "--bogus" "--seed" "--seed -3" "--dt zero" "--headless" "--screenshot a.png"; do
  output=$("$binary" $args 2>&1)
  status=$?
  [ $status -eq 2 ] || { echo "'$args' exited $status, expected 2"; exit 1; }
  case "$output" in *usage:*) ;; *) echo "'$args' printed no usage"; exit 1;; esac
done
echo "ok"
