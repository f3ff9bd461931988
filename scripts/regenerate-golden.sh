#!/usr/bin/env bash
# Rewrites the transcripts of end-to-end cases from what jelk-cli prints now:
# each tests/golden/NAME.transcript keeps its command line (and standard input)
# and gets jelk-cli's standard output, standard error and exit status. With
# names, only those cases; without, every case. A new case is a file holding
# only its command line, such as: $ jelk-cli --final-places 5 'x+3=5'
# After a deliberate change, review every changed file with `git diff
# tests/golden` before committing: a transcript must be right, not merely what
# the code prints.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

jelk_build default >&2
filter="Cases/Golden.*"
if [ $# -gt 0 ]; then
  filter=""
  for name in "$@"; do
    [ -f "tests/golden/$name.transcript" ] || { echo "no case tests/golden/$name.transcript" >&2; exit 1; }
    filter+="Cases/Golden.MatchesItsTranscript/${name//[^A-Za-z0-9]/_}:"
  done
fi
JELK_GOLDEN_REGENERATE=1 "$JELK_BUILD_DIR/tests/jelk_end_to_end_tests" \
  --gtest_filter="$filter" --gtest_brief=1
