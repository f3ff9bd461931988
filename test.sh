#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/common.sh

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}" "${JELK_TEST_PACKAGES[@]}"
# Warnings are errors in our own builds, never in a packager's.
jelk_build -DJELK_WARNINGS_AS_ERRORS=ON
ctest --test-dir "$JELK_BUILD_DIR" --output-on-failure -j "$(nproc)"
