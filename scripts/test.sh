#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first a plain build, then
# one with AddressSanitizer and UndefinedBehaviorSanitizer. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug > /dev/null
cmake --build build/debug -j "$jobs"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPETGAME_SANITIZE=ON -DPETGAME_BENCH=OFF > /dev/null
cmake --build build/asan -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
echo "== sanitized build =="
ctest --test-dir build/asan -j "$jobs" --output-on-failure
echo "== plain build =="
ctest --test-dir build/debug -j "$jobs" --output-on-failure
