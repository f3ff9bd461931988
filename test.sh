#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with CTest,
# through a workflow preset of CMakePresets.json:
#   ./test.sh              the default preset, in build/
#   ./test.sh --sanitize   the sanitize preset, in build-sanitize/, with the
#                          address and undefined behaviour sanitizers (the
#                          benchmarks are left out)
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/common.sh

case "${1:-}" in
  "") preset=default ;;
  --sanitize) preset=sanitize ;;
  *)
    echo "usage: ./test.sh [--sanitize]" >&2
    exit 64
    ;;
esac

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}" "${JELK_TEST_PACKAGES[@]}"
# Warnings are errors in the presets' builds, never in a packager's.
CTEST_PARALLEL_LEVEL="$(nproc)" cmake --workflow --preset "$preset"
