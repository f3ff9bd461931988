#!/usr/bin/env bash
# A fresh Debian 12 installs the package and solves with it: a minimal
# bookworm made by debootstrap in a scratch chroot, the package installed
# there with `apt-get install ./jelk_*.deb` (apt brings its dependencies from
# the Debian mirror), then jelk-cli 'x+3=5' run inside, every program's
# libraries found, the window started on Qt's offscreen platform, and no
# development package pulled in.
#
# As root, with the Debian mirror reachable; heavy (a few hundred megabytes),
# so run it at low priority:
#   nice -n 19 tests/fresh-debian-install.sh [PATH/jelk_VERSION_ARCH.deb]
# Without a path it takes the package that the package test built
# (build/packaging/package-test/release). The chroot is removed at the end;
# JELK_KEEP_CHROOT=1 keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

mirror=${JELK_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${JELK_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}
root=${JELK_FRESH_ROOT:-/var/tmp/jelk-fresh-bookworm}
deb=${1:-$(ls "$JELK_BUILD_DIR"/packaging/package-test/release/jelk_*.deb 2>/dev/null || true)}
[ -f "$deb" ] || {
  echo "No package: give its path, or build it with ./test.sh (the debian_package test)" >&2
  exit 64
}
[ "$(id -u)" -eq 0 ] || {
  echo "debootstrap and chroot need root" >&2
  exit 64
}

jelk_install_packages debootstrap

unmount() {
  for mount in dev/pts dev proc; do
    mountpoint -q "$root/$mount" && umount "$root/$mount"
  done
  return 0
}
cleanup() {
  unmount
  [ "${JELK_KEEP_CHROOT:-0}" = 1 ] || rm -rf "$root"
}
trap cleanup EXIT

in_chroot() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

rm -rf "$root"
echo "== debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -20 "$root.debootstrap.log" >&2
  exit 1
}
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"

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

echo "== jelk-cli 'x+3=5'"
output=$(in_chroot jelk-cli 'x+3=5')
echo "$output"
grep -qx 'x=2.000' <<<"$output" || {
  echo "FAIL: jelk-cli did not solve x+3=5" >&2
  exit 1
}

echo "== every library found"
if in_chroot ldd /usr/bin/Jelk /usr/bin/jelk-cli /usr/bin/Zodezidivo | grep 'not found'; then
  echo "FAIL: a program's library is missing" >&2
  exit 1
fi

echo "== the window starts (offscreen, stopped after 5 s)"
status=0
in_chroot env QT_QPA_PLATFORM=offscreen timeout 5 Jelk || status=$?
[ "$status" -eq 124 ] || {
  echo "FAIL: Jelk ended by itself with status $status" >&2
  exit 1
}

echo "== nothing of the build installed"
if in_chroot dpkg-query -W -f '${Package}\n' | grep -E -- '-dev$|^cmake$|^g\+\+|^gcc(-[0-9]+)?$'; then
  echo "FAIL: a build package came with it" >&2
  exit 1
fi
echo "== $(in_chroot dpkg-query -W -f '${Package} ${Version}' jelk) installs and solves on a fresh Debian 12"
