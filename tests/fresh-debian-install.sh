#!/usr/bin/env bash
# A fresh Debian 12 installs the package and solves with it: a minimal
# bookworm made by debootstrap in a scratch chroot (scripts/fresh-root.sh),
# the package installed there with `apt-get install ./jelk_*.deb` (apt brings
# its dependencies from the configured mirror), then jelk-cli run inside as a
# user runs it (an equation, piped lines with a comment), every program's
# libraries found, the window started on Qt's offscreen platform, the manual
# pages read, nothing put on the PATH but Jelk and jelk-cli, and no
# development package pulled in.
#
# As root, with the Debian mirror reachable; heavy (a few hundred megabytes),
# so run it at low priority:
#   nice -n 19 tests/fresh-debian-install.sh [PATH/jelk_VERSION_ARCH.deb]
# Without a path it takes the package that the package test built
# (build/packaging/package-test). The chroot is removed at the end;
# JELK_KEEP_CHROOT=1 keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh
source ./scripts/fresh-root.sh

root=${JELK_FRESH_ROOT:-/var/tmp/jelk-fresh-bookworm}
deb=${1:-$(ls "$JELK_BUILD_DIR"/packaging/package-test/jelk_*.deb 2>/dev/null || true)}
[ -f "$deb" ] || {
  echo "No package: give its path, or build it with ./test.sh (the debian_package test)" >&2
  exit 64
}
[ "$(id -u)" -eq 0 ] || {
  echo "debootstrap and chroot need root" >&2
  exit 64
}

cleanup() {
  jelk_leave_root "$root"
  [ "${JELK_KEEP_CHROOT:-0}" = 1 ] || rm -rf "$root"
}
trap cleanup EXIT

in_chroot() { jelk_in_root "$root" "$@"; }
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

jelk_make_fresh_root "$root"

echo "== apt-get install ./$(basename "$deb") (log: $root.install.log)"
cp "$deb" "$root/tmp/"
before=$(in_chroot dpkg-query -W -f '${Package}\n' | wc -l)
{
  in_chroot apt-get update -qq &&
    in_chroot sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y ./$(basename "$deb")"
} >"$root.install.log" 2>&1 || {
  tail -20 "$root.install.log" >&2
  exit 1
}
echo "$(($(in_chroot dpkg-query -W -f '${Package}\n' | wc -l) - before)) packages installed," \
  "among them: $(in_chroot dpkg-query -W -f '${Package} ' 'libqt6*')"

echo "== jelk-cli 'x+3=5', as the user nobody"
output=$(in_chroot setpriv --reuid=65534 --regid=65534 --clear-groups jelk-cli 'x+3=5')
echo "$output"
grep -qx 'x=2.000' <<<"$output" || fail "jelk-cli did not solve x+3=5"

echo "== a teacher's file piped into jelk-cli"
output=$(printf '# Oppgave 1\n\nx+3=5\n# Oppgave 2\n2*x=7\n' |
  in_chroot jelk-cli --show-tally-calculation 0)
[ "$(grep -c '^Utfall:$' <<<"$output")" -eq 4 ] && grep -qx 'x=3.500' <<<"$output" ||
  fail "jelk-cli did not solve both piped equations: $output"
echo "both solved"

echo "== on the PATH: Jelk and jelk-cli, and no Zodezidivo"
in_chroot dpkg -L jelk | grep -E '^/usr/(s?bin|games)/' | sort
[ "$(in_chroot dpkg -L jelk | grep -E '^/usr/(s?bin|games)/.' | sort | tr '\n' ' ')" = \
  "/usr/bin/Jelk /usr/bin/jelk-cli " ] || fail "the package puts other programs on the PATH"
if in_chroot sh -c 'command -v Zodezidivo'; then fail "Zodezidivo is on the PATH"; fi

echo "== the manual pages (man-db installed for reading them)"
in_chroot sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq man-db" >>"$root.install.log" 2>&1
in_chroot env MANWIDTH=80 man 1 Jelk | head -3
in_chroot env MANWIDTH=80 man 1 jelk-cli | head -3

echo "== every library found"
if in_chroot ldd /usr/bin/Jelk /usr/bin/jelk-cli | grep 'not found'; then
  fail "a program's library is missing"
fi

echo "== the window starts (offscreen, stopped after 5 s)"
status=0
in_chroot env QT_QPA_PLATFORM=offscreen timeout 5 Jelk || status=$?
[ "$status" -eq 124 ] || fail "Jelk ended by itself with status $status"

echo "== nothing of the build installed"
if in_chroot dpkg-query -W -f '${Package}\n' | grep -E -- '-dev$|^cmake$|^g\+\+|^gcc(-[0-9]+)?$'; then
  fail "a build package came with it"
fi
echo "== $(in_chroot dpkg-query -W -f '${Package} ${Version}' jelk) installs and solves on a fresh Debian 12"
