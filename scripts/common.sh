# Shared by run.sh, test.sh and every other script: the packages each needs,
# the one function that installs them, and the build. A minimal Debian 12
# root (scripts/fresh-root-test.sh) has none of them: every program that a
# script or a test calls is in one of these lists.

# The build folder of the default preset (CMakePresets.json), which ./run.sh
# and ./test.sh share.
JELK_BUILD_DIR=build
JELK_BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev libqt6svg6 libxkbcommon-dev fonts-liberation librsvg2-bin
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# What the package test needs besides the build: dpkg-buildpackage with
# debhelper (and make, through build-essential), git to list the sources,
# lintian, the two validators and man.
JELK_TEST_PACKAGES=(build-essential debhelper git lintian file desktop-file-utils appstream
  man-db)

# The page (web/): emscripten builds it, with Node and terser, and python3
# serves it (./run.sh --web needs no more). Its tests also need Google Test's sources,
# Chromium and npm (which comes with a Node.js from outside Debian, and is
# Debian's npm otherwise: jelk_install_npm); pdftotext reads back what the
# page prints.
JELK_WEB_BUILD_DIR=build-web
JELK_WEB_PACKAGES=(cmake ninja-build emscripten nodejs terser python3)
JELK_WEB_TEST_PACKAGES=(googletest chromium poppler-utils)

# Installs with apt-get every package of the list that is not installed yet.
jelk_install_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # Another apt-get at work (a second build on the machine) is waited for.
  local wait=(-o DPkg::Lock::Timeout=600)
  "${sudo[@]}" apt-get "${wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y -qq "${missing[@]}"
}

# npm, unless the Node.js installed brought its own.
jelk_install_npm() {
  command -v npm >/dev/null || jelk_install_packages npm
}

# Configures the build folder of a preset of CMakePresets.json and builds it,
# or only the targets given: jelk_build PRESET [-DNAME=VALUE...] [TARGET...].
# The folder is configured by its preset each time, with the settings given
# over the preset's, so it keeps no setting that the command did not ask for.
jelk_build() {
  local preset=$1 settings=()
  shift
  while [ $# -gt 0 ] && [[ $1 == -D* ]]; do
    settings+=("$1")
    shift
  done
  cmake --preset "$preset" "${settings[@]}" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --target "$@"
  else
    cmake --build --preset "$preset"
  fi
}
