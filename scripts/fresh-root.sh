# Shared by scripts/fresh-root-test.sh and tests/fresh-debian-install.sh: a
# minimal Debian 12 root (debootstrap --variant=minbase) made from the mirror
# that this machine's apt is configured with, and commands run inside it.
# Needs root. Sourced after scripts/common.sh.

# The first URI of the configured apt sources that serves the suite, in the
# deb822 form (sources.list.d/*.sources) or the one-line form.
jelk_configured_mirror() {
  local suite=$1
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } | awk -v suite="$suite" '
    /^URIs:/ { uri = $2 }
    /^Suites:/ { for (i = 2; i <= NF; ++i) if ($i == suite && !found) { print uri; found = 1 } }
    /^$/ { uri = "" }'
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2 }'
  return 0  # a missing file of either form is no failure
}

# Makes a fresh bookworm in the directory (removed first), with apt pointed at
# the configured mirrors, name resolution, and /proc, /sys and /dev mounted;
# jelk_leave_root undoes the mounts. The debootstrap log is ROOT.debootstrap.log.
jelk_make_fresh_root() {
  local root=$1 mirror security
  mirror=${JELK_DEBIAN_MIRROR:-$(jelk_configured_mirror bookworm | head -1)}
  security=${JELK_DEBIAN_SECURITY:-$(jelk_configured_mirror bookworm-security | head -1)}
  mirror=${mirror:-http://deb.debian.org/debian}
  security=${security:-http://deb.debian.org/debian-security}
  jelk_install_packages debootstrap
  jelk_leave_root "$root"
  rm -rf "$root"
  echo "== debootstrap --variant=minbase bookworm $root $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -20 "$root.debootstrap.log" >&2
    return 1
  }
  cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
SOURCES
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
}

jelk_leave_root() {
  local root=$1 mount
  for mount in dev sys proc; do
    if mountpoint -q "$root/$mount"; then umount -R "$root/$mount"; fi
  done
  return 0
}

# Runs a command inside the root with a clean environment.
jelk_in_root() {
  local root=$1
  shift
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
