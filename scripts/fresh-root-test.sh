#!/usr/bin/env bash
# The README's commands on a minimal Debian 12: a bookworm made by debootstrap
# --variant=minbase from the configured mirror, this repository's HEAD cloned
# into it, and there, as a new user would run them, ./run.sh 'x+3=5', then
# ./run.sh --web until the page and its module are served on 127.0.0.1 (each
# fetched and compared with the built file), then ./test.sh. Every package a
# command needs must be installed by the command itself (scripts/common.sh);
# each command's outcome is printed. Run it after adding a tool or a package.
# Slow (a fresh root, every package and cold builds: about an hour on 2 cores)
# and heavy, so not in CI:
#   nice -n 19 scripts/fresh-root-test.sh
# As root, with the mirror reachable. The root is JELK_FRESH_ROOT
# (/var/tmp/jelk-fresh-test), removed at the end unless JELK_KEEP_ROOT=1; each
# command's whole output is kept in ROOT.run-cli.log, ROOT.run-web.log and
# ROOT.test.log.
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

server=""
cleanup() {
  [ -z "$server" ] || kill -- "-$server" 2>/dev/null || true
  jelk_leave_root "$root"
  [ "${JELK_KEEP_ROOT:-0}" = 1 ] || rm -rf "$root"
}
trap cleanup EXIT

outcomes=()
failed=0
# outcome TEXT STATUS: notes a command's outcome, printed now and at the end.
outcome() {
  outcomes+=("$1: $([ "$2" = 0 ] && echo passed || echo "FAILED ($2)")")
  echo "== ${outcomes[-1]} after $(((SECONDS - start) / 60)) min in all"
  [ "$2" = 0 ] || failed=1
}

# run_in_root NAME COMMAND: runs a shell command in the clone, its output in
# ROOT.NAME.log, and shows the log's end.
run_in_root() {
  local log="$root.$1.log" status=0
  echo "== $2 in the fresh root (output: $log)"
  jelk_in_root "$root" sh -c "cd /jelk && $2" >"$log" 2>&1 || status=$?
  tail -15 "$log"
  return "$status"
}

# ./run.sh --web, until the page and the module are served or the command
# ends first (it stops only on a failure). The server is started as a job of
# its own, so that its process group can be stopped whole.
serve_page() {
  local log="$root.run-web.log" port address file built
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])')
  address="http://127.0.0.1:$port"
  echo "== ./run.sh --web in the fresh root, on port $port (output: $log)"
  set -m
  jelk_in_root "$root" sh -c "cd /jelk && JELK_WEB_PORT=$port exec ./run.sh --web" >"$log" 2>&1 &
  server=$!
  set +m
  until curl -sf -o /dev/null "$address/"; do
    if ! kill -0 "$server" 2>/dev/null; then
      tail -15 "$log"
      wait "$server" || return $?
      return 1
    fi
    sleep 5
  done
  tail -3 "$log"
  for file in index.html page.js solve_worker.js jelk_module.wasm; do
    curl -sf --compressed -o "$root.served" "$address/$file" || return 1
    built="$root/jelk/$JELK_WEB_BUILD_DIR/web/site/$file"
    cmp -s "$root.served" "$built" || {
      echo "$file as served differs from $built"
      return 1
    }
    echo "served: $file, $(stat -c %s "$root.served") bytes"
  done
  rm -f "$root.served"
  kill -- "-$server"
  wait "$server" 2>/dev/null || true
  server=""
}

start=$SECONDS
jelk_install_packages curl
jelk_make_fresh_root "$root"
commit=$(git rev-parse HEAD)
echo "== git clone, HEAD $commit"
git clone -q --no-checkout "$PWD" "$root/jelk"
git -C "$root/jelk" checkout -q --detach "$commit"

status=0
run_in_root run-cli "./run.sh 'x+3=5'" || status=$?
outcome "./run.sh 'x+3=5'" "$status"
status=0
serve_page || status=$?
outcome "./run.sh --web" "$status"
status=0
run_in_root test ./test.sh || status=$?
outcome "./test.sh" "$status"

echo "== In the fresh root, after $(((SECONDS - start) / 60)) min:"
printf '   %s\n' "${outcomes[@]}"
exit "$failed"
