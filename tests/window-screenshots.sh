#!/usr/bin/env bash
# Opens the window under Xvfb and saves PNG screenshots into
# $JELK_BUILD_DIR/screenshots (build/screenshots): options hidden, options
# shown, after a solve of x+3=5, and the About window.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}" xvfb xauth fonts-dejavu-core
jelk_build default >&2
out="$JELK_BUILD_DIR/screenshots"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$JELK_BUILD_DIR/tests/window_screenshots" "$out"
ls "$out"/*.png
