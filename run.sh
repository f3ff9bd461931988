#!/usr/bin/env bash
# Installs what is missing and builds everything.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/common.sh

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}"
jelk_build
echo "Built in $JELK_BUILD_DIR."
