#!/usr/bin/env bash
# Installs what is missing and builds everything. With arguments, solves
# through jelk-cli: ./run.sh 'x+3=5' prints the worked solution (the build's
# own output goes to standard error, so standard output is the solution only).
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/common.sh

if [ $# -gt 0 ]; then
  {
    jelk_install_packages "${JELK_BUILD_PACKAGES[@]}"
    jelk_build
  } >&2
  exec "$JELK_BUILD_DIR/cli/jelk-cli" "$@"
fi

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}"
jelk_build
echo "Built in $JELK_BUILD_DIR."
echo "To solve an equation in the terminal: ./run.sh 'x+3=5'  (options: ./run.sh --help)"
