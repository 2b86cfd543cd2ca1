#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test on
# three builds: a plain GCC Debug build, a GCC one with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a Clang Release build. A GCC Release build (with the
# benchmarks) is compiled too, for its warnings, without running its tests again. Ends with
# the last CTest summary; each step prints how long it took, on the clock and in processor
# time (what a machine with fewer cores would need, divided by its cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

source scripts/lib/step.sh

configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DPETGAME_WERROR=ON "$@" > /dev/null
}

configure build/debug -DCMAKE_BUILD_TYPE=Debug -DPETGAME_BENCH=OFF
configure build/asan -DCMAKE_BUILD_TYPE=Debug -DPETGAME_SANITIZE=ON -DPETGAME_BENCH=OFF
configure build/clang -DCMAKE_BUILD_TYPE=Release -DPETGAME_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++
configure build/release -DCMAKE_BUILD_TYPE=Release

step "GCC Debug build" cmake --build build/debug -j "$jobs"
step "GCC ASan/UBSan build" cmake --build build/asan -j "$jobs"
step "Clang Release build" cmake --build build/clang -j "$jobs"
step "GCC Release build (compiled only)" cmake --build build/release -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
step "GCC ASan/UBSan tests" ctest --test-dir build/asan -j "$jobs" --output-on-failure
step "Clang Release tests" ctest --test-dir build/clang -j "$jobs" --output-on-failure
step "GCC Debug tests" ctest --test-dir build/debug -j "$jobs" --output-on-failure
