#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with CTest.
#   ./test.sh              in build/
#   ./test.sh --sanitize   in build-sanitize/, with the address and undefined
#                          behaviour sanitizers (the benchmarks are left out)
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/common.sh

configure=()
case "${1:-}" in
  "") ;;
  --sanitize)
    JELK_BUILD_DIR=build-sanitize
    # -O1 keeps the build and the instrumented tests quick enough for CI.
    configure=(-DJELK_SANITIZE=ON -DJELK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
      "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1")
    ;;
  *)
    echo "usage: ./test.sh [--sanitize]" >&2
    exit 64
    ;;
esac

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}" "${JELK_TEST_PACKAGES[@]}"
# Warnings are errors in our own builds, never in a packager's.
jelk_build -DJELK_WARNINGS_AS_ERRORS=ON "${configure[@]}"
ctest --test-dir "$JELK_BUILD_DIR" --output-on-failure -j "$(nproc)"
