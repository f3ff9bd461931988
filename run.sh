#!/usr/bin/env bash
# Installs what is missing, builds everything and opens the window. With
# arguments, solves through jelk-cli instead: ./run.sh 'x+3=5' prints the
# worked solution (the build's own output goes to standard error, so standard
# output is the solution only). ./run.sh --web builds the page and serves it,
# compressed, on 127.0.0.1 (port 8017, or JELK_WEB_PORT) until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/common.sh

if [ "${1:-}" = "--web" ]; then
  jelk_install_packages "${JELK_WEB_PACKAGES[@]}"
  # The page alone: its tests, and the tools only they use, are left out.
  jelk_build web -DBUILD_TESTING=OFF jelk_site
  port="${JELK_WEB_PORT:-8017}"
  echo "Jelk in the browser: http://127.0.0.1:$port/ (Ctrl-C stops it)"
  exec python3 web/serve_site.py "$port" --bind 127.0.0.1 --directory "$JELK_WEB_BUILD_DIR/web/site"
fi

if [ $# -gt 0 ]; then
  {
    jelk_install_packages "${JELK_BUILD_PACKAGES[@]}"
    jelk_build default
  } >&2
  exec "$JELK_BUILD_DIR/cli/jelk-cli" "$@"
fi

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}"
jelk_build default
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the window on; solve in the terminal instead: ./run.sh 'x+3=5'" >&2
  exit 1
fi
exec "$JELK_BUILD_DIR/app/Jelk"
