#!/usr/bin/env bash
# ./test.sh on a minimal Debian 12: a bookworm made by debootstrap
# --variant=minbase from the configured mirror, this repository's HEAD cloned
# into it, and ./test.sh run there as a new user would run it, so that every
# package a script or a test needs must be installed by scripts/common.sh.
# Run it after adding a tool or a package. Slow (a fresh root, every package
# and a cold build: about half an hour on 2 cores) and heavy, so not in CI:
#   nice -n 19 scripts/fresh-root-test.sh
# As root, with the mirror reachable. The root is JELK_FRESH_ROOT
# (/var/tmp/jelk-fresh-test), removed at the end unless JELK_KEEP_ROOT=1; the
# run's whole output is kept in ROOT.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh
source ./scripts/fresh-root.sh

root=${JELK_FRESH_ROOT:-/var/tmp/jelk-fresh-test}
[ "$(id -u)" -eq 0 ] || {
  echo "debootstrap and chroot need root" >&2
  exit 64
}
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "Note: changes not yet committed are not tested; HEAD is."

cleanup() {
  jelk_leave_root "$root"
  [ "${JELK_KEEP_ROOT:-0}" = 1 ] || rm -rf "$root"
}
trap cleanup EXIT

start=$SECONDS
jelk_make_fresh_root "$root"
commit=$(git rev-parse HEAD)
echo "== git clone, HEAD $commit"
git clone -q --no-checkout "$PWD" "$root/jelk"
git -C "$root/jelk" checkout -q --detach "$commit"
echo "== ./test.sh in the fresh root (output: $root.log)"
status=0
jelk_in_root "$root" sh -c 'cd /jelk && ./test.sh' >"$root.log" 2>&1 || status=$?
tail -25 "$root.log"
echo "== ./test.sh exited $status after $(((SECONDS - start) / 60)) min in all"
exit "$status"
