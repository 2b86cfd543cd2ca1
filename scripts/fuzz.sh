#!/usr/bin/env bash
# Builds the libFuzzer targets with Debian's clang and runs each one for a while from its seed
# corpus, then prints how many inputs each tried. Any crash stops the run with the fuzzer's
# report and the input that caused it (under build/fuzz/). Not run by CI.
#   bash scripts/fuzz.sh [SECONDS_EACH]     (default 180)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-180}
bash scripts/deps.sh clang libclang-rt-14-dev

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPETGAME_FUZZ=ON -DPETGAME_BENCH=OFF > /dev/null
targets=(inventory date script)
cmake --build build/fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

for t in "${targets[@]}"; do
  work=build/fuzz/run-$t
  mkdir -p "$work/corpus"
  cp -n fuzz/corpus/"$t"/* "$work/corpus/"
  echo "== $t: $seconds s =="
  (cd "$work" && ../fuzz/fuzz_"$t" -max_total_time="$seconds" -print_final_stats=1 corpus \
    > fuzz.log 2>&1) || { tail -40 "$work/fuzz.log"; echo "fuzz_$t crashed"; exit 1; }
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$work/fuzz.log"
done
