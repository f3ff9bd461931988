#!/usr/bin/env bash
# Measures whole jelk-cli runs side by side with the tools a user would pick
# instead, in one run, and prints each ratio of medians with its target:
# bc for the bare numbers (lines hidden), cat of the same bytes for worked
# solutions, and the same solve without the overview; and the page's module
# against the native jelk-cli on a worked product. Beside the ratio of wall
# times it prints the ratio of CPU times (user and system), which a busy
# machine disturbs less. Then the peak memory of a long worked product,
# natively and under Node, the page's time from load to its first solve in
# headless Chromium, the solves per second of a classroom set of typical
# equations, and the machine with its load. Usage: bench/compare.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

runs="${1:-5}"
{
  jelk_install_packages "${JELK_BUILD_PACKAGES[@]}" "${JELK_WEB_PACKAGES[@]}" \
    "${JELK_WEB_TEST_PACKAGES[@]}" bc hyperfine python3 time
  jelk_install_npm
  jelk_build default
  jelk_build web jelk_site jelk-cli browser_test_modules
} >&2
cli="$PWD/$JELK_BUILD_DIR/cli/jelk-cli"
web="$PWD/$JELK_WEB_BUILD_DIR"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A number of n digits, the same on every run for the same seed.
digits() { awk -v n="$1" -v seed="$2" 'BEGIN { srand(seed); printf "%d", 1 + int(rand() * 9);
  for (i = 1; i < n; i++) printf "%d", int(rand() * 10); print "" }'; }

hidden=(--show-place-calculation 0 --show-tally-calculation 0)
results="$work/results.tsv"
: > "$results"

# median NAME COMMAND...: the median wall time of the command and its mean
# CPU time (user and system), in seconds, separated by a tab.
median() {
  local name="$1"
  shift
  hyperfine -N -i --style none --warmup 1 --runs "$runs" --export-json "$work/$name.json" \
    -- "$(printf '%q ' "$@")" > /dev/null 2>&1
  python3 -c 'import json,sys; r = json.load(open(sys.argv[1]))["results"][0]
print("%s\t%s" % (r["median"], r["user"] + r["system"]))' "$work/$name.json"
}

# compare CASE TARGET PEER-KIND -- JELK-ARGS... : jelk-cli against the peer
# command in "$work/peer" (a bc file, or the bytes for cat).
compare() {
  local case="$1" target="$2" peer="$3"
  shift 4
  local jelk peerTime
  jelk="$(median jelk "$cli" "$@")"
  case "$peer" in
    bc) peerTime="$(median peer bc -q "$work/peer.bc")" ;;
    cat) "$cli" "$@" > "$work/peer.out" 2> /dev/null || true
         peerTime="$(median peer cat "$work/peer.out")" ;;
    *) peerTime="$(median peer "$cli" $peer)" ;;
  esac
  printf '%s\t%s\t%s\t%s\n' "$case" "$jelk" "$peerTime" "$target" >> "$results"
}

bc_file() { printf '%s\nquit\n' "$1" > "$work/peer.bc"; }

a1000="$(digits 1000 1)"; b1000="$(digits 1000 2)"
a200="$(digits 200 3)"; b200="$(digits 200 4)"
seven=(--place-count 200 --intermediate-places 200 --final-places 200)
seven2000=(--place-count 2000 --intermediate-places 2000 --final-places 2000)

bc_file "$a1000+$b1000"
compare "x=A+B, 1000 digits, lines hidden (vs bc)" "<= 1" bc -- "${hidden[@]}" "x=$a1000+$b1000"
bc_file "$a1000-$b1000"
compare "x=A-B, 1000 digits, lines hidden (vs bc)" "<= 1" bc -- "${hidden[@]}" "x=$a1000-$b1000"
bc_file "$a200*$b200"
compare "x=A·B, 200 x 200 digits, lines hidden (vs bc)" "<= 1" bc -- "${hidden[@]}" "x=$a200·$b200"
bc_file "$a1000*$b1000"
compare "x=A·B, 1000 x 1000 digits, lines hidden (vs bc)" "<= 1" bc -- "${hidden[@]}" \
  "x=$a1000·$b1000"
bc_file "scale=200; 1/7"
compare "x=1:7, 200 places, lines hidden (vs bc)" "<= 1.5" bc -- "${hidden[@]}" "${seven[@]}" x=1:7
bc_file "scale=2000; 1/7"
compare "x=1:7, 2000 places, lines hidden (vs bc)" "<= 1.5" bc -- "${hidden[@]}" "${seven2000[@]}" \
  x=1:7

overview_off() { printf '%s ' "${hidden[@]}" "$@"; }
compare "x=A+B, 1000 digits, overview (vs off)" "<= 2" "$(overview_off "x=$a1000+$b1000")" -- \
  "${hidden[@]}" --show-overview 1 "x=$a1000+$b1000"
compare "x=A-B, 1000 digits, overview (vs off)" "<= 2" "$(overview_off "x=$a1000-$b1000")" -- \
  "${hidden[@]}" --show-overview 1 "x=$a1000-$b1000"
compare "x=A·B, 200 x 200, overview (vs off)" "<= 2" "$(overview_off "x=$a200·$b200")" -- \
  "${hidden[@]}" --show-overview 1 "x=$a200·$b200"
compare "x=A·B, 1000 x 1000, overview (vs off)" "<= 2" "$(overview_off "x=$a1000·$b1000")" -- \
  "${hidden[@]}" --show-overview 1 "x=$a1000·$b1000"
compare "x=1:7, 200 places, overview (vs off)" "<= 2" "$(overview_off "${seven[@]}" x=1:7)" -- \
  "${hidden[@]}" "${seven[@]}" --show-overview 1 x=1:7
compare "x=1:7, 2000 places, overview (vs off)" "<= 2" \
  "$(overview_off "${seven2000[@]}" x=1:7)" -- "${hidden[@]}" "${seven2000[@]}" --show-overview 1 x=1:7

compare "x=12345678·87654321, both show flags (vs cat)" "<= 3" cat -- "x=12345678·87654321"
compare "x=999999999999·999999999999, both show flags (vs cat)" "<= 3" cat -- \
  "x=999999999999·999999999999"
# The trail with the steps' own lines hidden: with them shown, every trial
# would write each row of a 200-digit product, gigabytes that the work budget
# refuses.
compare "x=1:7, 200 places with the trail (vs cat)" "<= 3" cat -- "${hidden[@]}" "${seven[@]}" \
  --show-approximation 1 x=1:7

# The page's module against the native jelk-cli on the 8-digit worked product
# with the default options (about 640 KB of lines), like with like: the
# module's times leave out its start (instantiation), so the native times
# leave out the start of a process. Native first solve: a jelk-cli process
# for the product less one for x+3=5 (the same start, a solve of almost
# nothing). Native later solves: one jelk-cli process solving the product 21
# times from its standard input less one solving it once, by 20. Native
# steady solves: one solving it 60 times less one solving it 10 times, by 50
# (the 11th to the 60th). The module's code is compiled again for speed as it
# runs, and its solves settle only after about ten: each run of
# bench/module_time.js gives one first solve of a fresh module, as a page's
# first, the median of the 2nd to 6th (a page's next few solves) and the
# median of the 11th to 60th (steady).
eight='x=12345678·87654321'
repeated() { for k in $(seq "$1"); do printf '%s\n' "$eight"; done > "$work/$2.txt"; }
repeated 1 one
repeated 21 many
repeated 10 ten
repeated 60 sixty
whole="$(median whole "$cli" "$eight")"
start="$(median start "$cli" 'x+3=5')"
from_stdin() { median "$1" sh -c 'exec "$0" - < "$1"' "$cli" "$work/$1.txt"; }
one="$(from_stdin one)"
many="$(from_stdin many)"
ten="$(from_stdin ten)"
sixty="$(from_stdin sixty)"
# per_solve MORE LESS SOLVES: the wall and CPU times of the difference, by SOLVES.
per_solve() {
  paste <(echo "$1") <(echo "$2") | awk -F'\t' -v n="$3" '{ printf "%s\t%s", ($1 - $3) / n, ($2 - $4) / n }'
}
native_first="$(per_solve "$whole" "$start" 1)"
native_later="$(per_solve "$many" "$one" 20)"
native_steady="$(per_solve "$sixty" "$ten" 50)"
for k in $(seq "$runs"); do
  node bench/module_time.js "$web/web/module/jelk_module.js" "$eight"
done > "$work/module.tsv"
awk -F'\t' -v first="$native_first" -v later="$native_later" -v steady="$native_steady" \
  -v eight="$eight" '
  function median(column,   sorted, n, k, j, t) {
    n = 0
    for (k = 1; k <= NR; k++) sorted[++n] = values[k, column]
    for (k = 2; k <= n; k++) for (j = k; j > 1 && sorted[j - 1] > sorted[j]; j--) {
      t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
    }
    return sorted[int((n + 1) / 2)]
  }
  { for (k = 1; k <= NF; k++) values[NR, k] = $k }
  END {
    printf "%s, under Node: first solve (vs native first)\t%s\t%s\t%s\t<= 1.5\n", eight, median(1),
      median(2), first
    printf "%s, under Node: 2nd-6th solves (vs native later)\t%s\t%s\t%s\t<= 1.5\n", eight,
      median(3), median(4), later
    printf "%s, under Node: steady, 11th-60th (vs native steady)\t%s\t%s\t%s\t<= 1.5\n", eight,
      median(7), median(8), steady
  }' "$work/module.tsv" >> "$results"
# The same in headless Chromium, in the page's worker, from the request to
# the text decoded on the page; CPU is the worker thread's alone. The first
# solve asked at once, and asked after the page has been open 2 s (the worker
# warms its module up once idle).
page_env=(NODE_PATH="$web/web/browser_test/node_modules" JELK_SITE="$web/web/site"
  JELK_CHROMIUM="$(command -v chromium)" JELK_PYTHON="$(command -v python3)")
env "${page_env[@]}" node bench/page_module.js "$eight" "$runs" |
  awk -F'\t' -v first="$native_first" -v later="$native_later" -v steady="$native_steady" \
    -v eight="$eight" '{
    printf "%s, in Chromium: first solve (vs native first)\t%s\t%s\t%s\t<= 1.5\n", eight, $1, $2, first
    printf "%s, in Chromium: first solve after 2 s (vs native first)\t%s\t%s\t%s\t<= 1.5\n", eight, $3,
      $4, first
    printf "%s, in Chromium: 2nd-6th solves (vs native later)\t%s\t%s\t%s\t<= 1.5\n", eight, $5, $6,
      later
    printf "%s, in Chromium: steady, 11th-60th (vs native steady)\t%s\t%s\t%s\t<= 1.5\n", eight, $7,
      $8, steady
  }' >> "$results"

printf '%-56s %9s %9s %7s %9s %9s %7s  %s\n' case jelk peer ratio "jelk cpu" "peer cpu" \
  "cpu" target
# A CPU time of "-" is one not measured.
while IFS=$'\t' read -r case jelk jelkCpu peer peerCpu target; do
  awk -v c="$case" -v j="$jelk" -v jc="$jelkCpu" -v p="$peer" -v pc="$peerCpu" -v t="$target" \
    'BEGIN { printf "%-56s %8.4fs %8.4fs %6.2fx", c, j, p, j / p
             if (jc == "-") printf " %9s %9s %7s", "-", "-", "-"
             else printf " %8.4fs %8.4fs %6.2fx", jc, pc, jc / pc
             printf "  %s\n", t }'
done < "$results"

awk -v whole="$whole" -v start="$start" 'BEGIN { split(whole, w, "\t"); split(start, s, "\t")
  printf "native jelk-cli, %s as a whole process: %.1f ms (CPU %.1f ms), of which the start of a process about %.1f ms (CPU %.1f ms)\n",
    "'"$eight"'", w[1] * 1000, w[2] * 1000, s[1] * 1000, s[2] * 1000 }'

# Peak resident memory of the 16-digit worked product, natively and through
# the jelk-cli compiled to WebAssembly under Node, beside its output; and the
# memory of the page's module after the same solve.
sixteen='x=9999999999999999·9999999999999999'
peak_mb() {
  /usr/bin/time -f %M -o "$work/peak.txt" "$@" > "$work/peak.out" 2> /dev/null || true
  awk '{ printf "%.1f", $1 / 1024 }' "$work/peak.txt"
}
native_peak="$(peak_mb "$cli" "$sixteen")"
output_bytes="$(wc -c < "$work/peak.out")"
node_peak="$(peak_mb node --no-experimental-fetch "$web/cli/jelk-cli.js" "$sixteen")"
node_alone="$(peak_mb node -e 0)"
module_memory="$(node bench/module_time.js "$web/web/module/jelk_module.js" "$sixteen" 1 |
  cut -f5)"
worker_memory="$(env "${page_env[@]}" node bench/page_memory.js "$sixteen" "$runs")"
awk -v case="$sixteen" -v out="$output_bytes" -v native="$native_peak" -v node="$node_peak" \
  -v alone="$node_alone" -v module="$module_memory" -v worker="$worker_memory" 'BEGIN {
  mb = 1024 * 1024
  printf "peak memory, %s: output %.1f MB, target <= 2 x output + 16 MB = %.1f MB\n", case,
    out / mb, 2 * out / mb + 16
  printf "  native jelk-cli %9.1f MB\n", native
  printf "  jelk-cli under Node %5.1f MB (Node alone %.1f MB)\n", node, alone
  printf "  the page'"'"'s module: its memory after the solve %.1f MB\n", module / mb
  split(worker, w, "\t")
  printf "  the page'"'"'s worker in Chromium (its renderer over the page without it): idle %.1f MB, peak %.1f MB\n",
    w[1], w[2]
}'

# The page in headless Chromium on 127.0.0.1: from navigation start to the
# first solve's panel, each load in a fresh profile.
page_time="$(env "${page_env[@]}" node bench/page_load.js 7 | sed -n 's/^median //p')"
printf 'the page: load to the first solve of x+3=5, median of 7 loads: %s ms (target <= 400 ms)\n' \
  "$page_time"

# The classroom set, a hundred times over, through one process.
classroom=('x+3=5' '2·x=8' 'x-7=12' '(3·x)+4=19' 'x:4=2.5' '5·(x-2)=15' 'x/2=49' 'x\2=3'
  '(x+1)·(2+3)=20' 'x=12.5·4' '7-x=2' 'x+0.25=1' '2.5·x=10' 'x:3=7' '(x-4):2=6' 'x=1:3' 'x=2:7'
  '-x+8=3' '(x·4)-6=10' 'x=3/4' '10=(x+2)·2' 'x+1.5=4.75' 'x=100:8' 'x=2\81' '0.5·x=3' 'x-3.5=-1'
  'x=(2+3)·(4-1)' '4·x=1' 'x=-6:4' 'x+12=5')
for k in $(seq 100); do printf '%s\n' "${classroom[@]}"; done > "$work/classroom.txt"
solves=$((100 * ${#classroom[@]}))
set_time="$(median classroom sh -c "exec \"\$0\" - < \"\$1\"" "$cli" "$work/classroom.txt" |
  cut -f1)"
awk -v n="$solves" -v t="$set_time" -v k="${#classroom[@]}" \
  'BEGIN { printf "classroom set of %d equations, default options: %.0f solves per second\n", k, n / t }'
printf 'machine: %s, %s cores; load average %s\n' \
  "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')" "$(nproc)" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"
