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
command -v npm > /dev/null || jelk_install_packages npm
# Of the native build the comparisons need only jelk-cli and the golden runner.
jelk_configure
cmake --build "$JELK_BUILD_DIR" --target jelk-cli jelk_end_to_end_tests
jelk_configure_web -DJELK_WARNINGS_AS_ERRORS=ON \
  -DJELK_NATIVE_BUILD_DIR="$(realpath -m "$JELK_BUILD_DIR")"
cmake --build "$JELK_WEB_BUILD_DIR"
ctest --test-dir "$JELK_WEB_BUILD_DIR" --output-on-failure -j "$(nproc)"
