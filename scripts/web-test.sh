#!/usr/bin/env bash
# The page's tests. Builds the page, jelk-cli and the unit tests with
# emscripten in build-web/ and runs with CTest: the unit tests, the module's
# tests and the golden cases under Node, and the page in headless Chromium,
# its panel compared byte for byte with the native jelk-cli's output. The
# page's screenshot is kept as build-web/web-page.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}" "${JELK_WEB_PACKAGES[@]}" \
  "${JELK_WEB_TEST_PACKAGES[@]}"
jelk_install_npm
# Of the native build the comparisons need only jelk-cli and the golden runner.
jelk_build default jelk-cli jelk_end_to_end_tests
CTEST_PARALLEL_LEVEL="$(nproc)" cmake --workflow --preset web
