#!/usr/bin/env bash
# Builds the fuzz target of fuzz/ with clang's libFuzzer and the address and
# undefined behaviour sanitizers into build-fuzz, and fuzzes SolveEquation
# for SECONDS (default 600) from the seeds in fuzz/seeds. The corpus grows in
# build-fuzz/corpus; crashes, timeouts and memory blow-ups are written to
# build-fuzz/findings/ and the run goes on past them.
#   scripts/fuzz.sh [SECONDS]
# To rerun one finding: build-fuzz/fuzz/solve_fuzz build-fuzz/findings/FILE
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

seconds="${1:-600}"
dir=build-fuzz
jelk_install_packages cmake ninja-build clang libclang-rt-14-dev libgtest-dev libgmock-dev
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DJELK_BUILD_FUZZ=ON \
    -DJELK_BUILD_BENCH=OFF
fi
cmake --build "$dir" --target solve_fuzz
mkdir -p "$dir/corpus" "$dir/findings"
"$dir/fuzz/solve_fuzz" "$dir/corpus" fuzz/seeds -dict=fuzz/solve.dict -max_len=200 \
  -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" -artifact_prefix="$dir/findings/" \
  -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -print_final_stats=1
