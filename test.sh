#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/common.sh

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}"
jelk_build
ctest --test-dir "$JELK_BUILD_DIR" --output-on-failure -j "$(nproc)"
