#!/usr/bin/env bash
# Opens the window under Xvfb and saves PNG screenshots into
# $JELK_BUILD_DIR/screenshots (build/screenshots): on a 1280 x 1024 screen the
# options hidden and shown, after a solve of x+3=5, that solve zoomed to 24
# points, a message box, the About window, the reading line under the field
# for x/4=3 and 2x+3=11, the message box that offers (2·x)+3=11, the reading
# line zoomed, and for 3(x-2)=2(x+1) and 2x+3=2x+5 the reading line, the offer
# of the collected form and the panel with its "Samling:" block; the
# exactness line of 7·x=100 with "Regn ut flere sifre" (also zoomed, and after
# the button) and the message box that offers the options that solve 12·x=1;
# then the window as it opens on a 1024 x 768 screen and at the scale 1.5 on
# 1280 x 1024, the options hidden and shown. titles.txt lists the window
# titles while the message box is up.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}" xvfb xauth x11-utils fonts-dejavu-core
jelk_build default >&2
out="$JELK_BUILD_DIR/screenshots"
shoot() {
  local screen=$1
  shift
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${screen}x24" \
    "$JELK_BUILD_DIR/tests/window_screenshots" "$out" "$@"
}
shoot 1280x1024
shoot 1024x768 1024x768
QT_SCALE_FACTOR=1.5 shoot 1280x1024 scale-1.5
grep -o '"Feilmelding[^"]*"' "$out/titles.txt"
ls "$out"/*.png
