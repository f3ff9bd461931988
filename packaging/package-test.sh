#!/usr/bin/env bash
# Builds the Debian package as Debian builds it, dpkg-buildpackage with
# debhelper (debian/), from a copy of the sources without the tests (they ran
# before this), then checks it: lintian --pedantic with no error and no
# warning, exactly the expected files, icons of the sizes their folders name,
# a desktop entry and metainfo that the freedesktop and AppStream validators
# accept, dependencies found by dpkg-shlibdeps, manual pages that man reads
# without a warning, and a jelk-cli that solves.
# Usage: package-test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
copy=$work/jelk
unpacked=$work/unpacked
app_id=no.jelk.Jelk
icon_sizes=(16 22 24 32 48 64 128 256)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The sources as a clone would have them with the changes not yet committed
# (git's list, so that build trees are left out), built where the results of earlier runs stay, so that a compiler cache
# finds the same paths again.
build_package() {
  rm -rf "$copy" "$work"/jelk_* "$unpacked"
  mkdir -p "$copy"
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -C "$copy" -xf -
  local log=$work/dpkg-buildpackage.log
  echo "dpkg-buildpackage (log: $log)"
  (cd "$copy" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc) >"$log" 2>&1 || {
    tail -40 "$log" >&2
    fail "dpkg-buildpackage failed"
  }
}

# debian/control and scripts/common.sh name the same build packages, so that
# neither a Debian build nor ./test.sh on a fresh machine lacks one. The
# benchmarks are left out of the package, and with them Google Benchmark.
check_build_depends() {
  local control listed
  control=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$source_dir/debian/control" |
    grep -o -E '^ [a-z0-9][a-z0-9.+-]*' | tr -d ' ' | grep -v -x debhelper-compat | sort -u)
  listed=$(
    source "$source_dir/scripts/common.sh"
    printf '%s\n' "${JELK_BUILD_PACKAGES[@]}" | grep -v -x -E 'libbenchmark-dev|g\+\+' | sort -u
  )
  diff -u <(echo "$listed") <(echo "$control") || fail "the Build-Depends of debian/control" \
    "(+) differ from JELK_BUILD_PACKAGES of scripts/common.sh (-)"
}

# Every tag is shown, down to the pedantic ones; an error or a warning fails.
check_lintian() {
  lintian --pedantic --display-info --fail-on error,warning "$changes" ||
    fail "lintian reports an error or a warning"
}

expected_files() {
  printf '%s\n' usr/bin/Jelk usr/bin/jelk-cli \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    usr/share/icons/hicolor/scalable/apps/jelk.svg \
    usr/share/man/man1/Jelk.1.gz usr/share/man/man1/jelk-cli.1.gz \
    usr/share/doc/jelk/copyright usr/share/doc/jelk/changelog.gz \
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
  for runtime in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 \
    qt6-translations-l10n; do
    grep -q "\b$runtime\b" <<<"$depends" || fail "Depends lacks $runtime"
  done
  if grep -E -q -- '-dev\b|gtest|benchmark|cmake' <<<"$depends"; then
    fail "Depends names a build package"
  fi
}

# The manual pages read without a warning, and jelk-cli's documents every
# option that jelk-cli --help lists.
check_manual() {
  local page warnings text
  for page in "$unpacked"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $(basename "$page"): $warnings"
  done
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$unpacked/usr/share/man/man1/jelk-cli.1.gz" 2>/dev/null)
  for option in $("$unpacked/usr/bin/jelk-cli" --help | grep -o -E -- '--[a-z-]+' | sort -u); do
    grep -q -E -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$text" ||
      fail "the manual page lacks $option"
  done
}

check_programs() {
  local output version
  output=$("$unpacked/usr/bin/jelk-cli" 'x+3=5')
  grep -qx 'x=2.000' <<<"$output" || fail "the packaged jelk-cli does not solve x+3=5"
  version=$(dpkg-deb -f "$deb" Version)
  [ "$("$unpacked/usr/bin/jelk-cli" --version)" = "jelk-cli (Jelk) $version" ] ||
    fail "jelk-cli --version does not give the package's version $version"
}

check_build_depends
build_package
changes=$(ls "$work"/jelk_*.changes)
deb=$(ls "$work"/jelk_*.deb)
echo "Built $(basename "$deb")"
check_lintian
dpkg-deb -x "$deb" "$unpacked"
check_files
check_metadata
check_dependencies
check_manual
check_programs
echo "The package $(basename "$deb") is complete and valid."
