#!/usr/bin/env bash
# Builds the fuzz target of fuzz/ with clang's libFuzzer and the address and
# undefined behaviour sanitizers into build-fuzz, and fuzzes SolveEquation
# for SECONDS (default 600) from the seeds in fuzz/seeds, one worker per core.
# The corpus grows in build-fuzz/corpus; crashes, timeouts and memory blow-ups
# are written to build-fuzz/findings/ and the run goes on past them.
#   scripts/fuzz.sh [--ubsan] [--ci] [SECONDS]
#   --ubsan  without the address sanitizer (the fuzz-ubsan preset, in
#            build-fuzz-ubsan): about twice the inputs a second, for long runs
#   --ci     stops at the first finding with a non-zero exit status
# To rerun one finding: build-fuzz/fuzz/solve_fuzz build-fuzz/findings/FILE
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

preset=fuzz
keepGoing=(-fork="$(nproc)" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
while [ $# -gt 0 ]; do
  case "$1" in
    --ubsan) preset=fuzz-ubsan ;;
    --ci) keepGoing=() ;;
    *) break ;;
  esac
  shift
done
seconds="${1:-600}"

jelk_install_packages cmake ninja-build clang libclang-rt-14-dev
jelk_build "$preset"
dir=build-$preset
mkdir -p "$dir/corpus" "$dir/findings"
"$dir/fuzz/solve_fuzz" "$dir/corpus" fuzz/seeds -dict=fuzz/solve.dict -max_len=200 \
  -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" -artifact_prefix="$dir/findings/" \
  "${keepGoing[@]}" -print_final_stats=1
