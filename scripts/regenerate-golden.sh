#!/usr/bin/env bash
# Rewrites the expected files of end-to-end cases from what jelk-cli prints
# now: NAME.out, NAME.err and NAME.code beside each NAME.args (the arguments,
# one a line). With names, only those cases; without, every case.
# After a deliberate change, review every changed file with `git diff
# tests/golden` before committing: an expected file must be right, not merely
# what the code prints.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

jelk_build >&2
cli="$JELK_BUILD_DIR/cli/jelk-cli"
golden=tests/golden

if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for args in "$golden"/*.args; do
    names+=("$(basename "$args" .args)")
  done
fi

for name in "${names[@]}"; do
  base="$golden/$name"
  [ -f "$base.args" ] || { echo "no case $base.args" >&2; exit 1; }
  mapfile -t arguments < "$base.args"
  code=0
  "$cli" "${arguments[@]}" > "$base.out" 2> "$base.err" < /dev/null || code=$?
  echo "$code" > "$base.code"
  echo "$name: exit $code"
done
