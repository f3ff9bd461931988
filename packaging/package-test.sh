#!/usr/bin/env bash
# Builds the Debian package from a Release tree, unpacks it into a scratch
# directory and checks it: exactly the expected files, icons of the sizes
# their folders name, a desktop entry and metainfo that the freedesktop and
# AppStream validators accept, dependencies found by dpkg-shlibdeps, a manual
# page that man reads without a warning, and a jelk-cli that solves.
# Usage: package-test.sh SOURCE_DIR WORK_DIR [CXX_COMPILER]
set -euo pipefail
source_dir=$1
work=$2
compiler=${3:-c++}
tree=$work/release
unpacked=$work/unpacked
app_id=no.jelk.Jelk
icon_sizes=(16 22 24 32 48 64 128 256)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Only what the package holds is built; cpack then installs without
# building every other target first.
build_package() {
  cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="$compiler" -DJELK_WARNINGS_AS_ERRORS=ON -DJELK_BUILD_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
  cmake --build "$tree" --target Jelk jelk-cli Zodezidivo jelk_icons jelk_cli_man
  rm -f "$tree"/jelk_*.deb
  (cd "$tree" && cpack -G DEB >/dev/null)
}

expected_files() {
  printf '%s\n' usr/bin/Jelk usr/bin/jelk-cli usr/bin/Zodezidivo \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    usr/share/icons/hicolor/scalable/apps/jelk.svg usr/share/man/man1/jelk-cli.1.gz \
    usr/share/doc/jelk/veiledning.html
  for size in "${icon_sizes[@]}"; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/jelk.png"
  done
}

# Width and height of a PNG, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" \
    $5*16777216 + $6*65536 + $7*256 + $8 }'
}

check_files() {
  local listed
  listed=$(cd "$unpacked" && find . -type f | sed 's|^\./||' | sort)
  diff -u <(expected_files | sort) <(echo "$listed") ||
    fail "the package's files differ from the expected ones (- expected, + found)"
  for size in "${icon_sizes[@]}"; do
    local found
    found=$(png_size "$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/jelk.png")
    [ "$found" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $found"
  done
}

check_metadata() {
  desktop-file-validate "$unpacked/usr/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate refuses the desktop entry"
  appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli refuses the metainfo"
  # The tree as installed: the metainfo's launchable, the entry and its icon.
  appstreamcli validate-tree --no-net "$unpacked" || fail "appstreamcli refuses the installed tree"
}

check_dependencies() {
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for runtime in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6; do
    grep -q "\b$runtime\b" <<<"$depends" || fail "Depends lacks $runtime"
  done
  if grep -E -q -- '-dev\b|gtest|benchmark|cmake' <<<"$depends"; then
    fail "Depends names a build package"
  fi
}

# The manual page reads without a warning and documents every option that
# jelk-cli --help lists.
check_manual() {
  local page=$unpacked/usr/share/man/man1/jelk-cli.1.gz warnings text
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about jelk-cli.1: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
  for option in $("$unpacked/usr/bin/jelk-cli" --help | grep -o -E -- '--[a-z-]+' | sort -u); do
    grep -q -E -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$text" ||
      fail "the manual page lacks $option"
  done
}

check_programs() {
  local output
  output=$("$unpacked/usr/bin/jelk-cli" 'x+3=5')
  grep -qx 'x=2.000' <<<"$output" || fail "the packaged jelk-cli does not solve x+3=5"
}

build_package
deb=$(ls "$tree"/jelk_*.deb)
echo "Built $(basename "$deb")"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
check_files
check_metadata
check_dependencies
check_manual
check_programs
echo "The package $(basename "$deb") is complete and valid."
