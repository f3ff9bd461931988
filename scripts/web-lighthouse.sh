#!/usr/bin/env bash
# Lighthouse's performance, accessibility and best-practices scores of the
# page as ./run.sh --web serves it, fresh and opened by a link that solves, on
# a phone (Lighthouse's default: a mid-range phone on a slow connection,
# simulated) and on a desktop. For performance it gives the timings too:
# largest contentful paint, total blocking time, first contentful paint, time
# to interactive, speed index and layout shift; for the other two, the audits
# that fall short. A measurement for a developer, not a test: the page is
# built first as ./run.sh --web builds it. Each case runs JELK_LIGHTHOUSE_RUNS
# times (3), and the run of the median performance score is shown, since
# one run on a busy machine says little. Lighthouse comes from the page
# tests' lockfile, Chromium from Debian.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

runs=${JELK_LIGHTHOUSE_RUNS:-3}
{
  jelk_install_packages "${JELK_WEB_PACKAGES[@]}" "${JELK_WEB_TEST_PACKAGES[@]}"
  jelk_install_npm
  jelk_build web -DBUILD_TESTING=OFF jelk_site
} >&2
site="$JELK_WEB_BUILD_DIR/web/site"
tools="$JELK_WEB_BUILD_DIR/lighthouse"
mkdir -p "$tools"
cp web/tests/package.json web/tests/package-lock.json "$tools/"
(cd "$tools" && npm ci --no-audit --no-fund --loglevel=error)

python3 web/serve_site.py 0 --bind 127.0.0.1 --directory "$site" > "$tools/server.log" 2>&1 &
server=$!
trap 'kill "$server"' EXIT
until port=$(grep -o 'port [0-9]*' "$tools/server.log" | cut -d' ' -f2) && [ -n "$port" ]; do
  sleep 0.2
done

echo "The module: $(stat -c %s "$site/jelk_module.wasm") bytes of .wasm," \
  "$(stat -c %s "$site/solve_worker.js") bytes of worker script"
for link in "" "#x=22:7&show-approximation=1"; do
  for device in mobile desktop; do
    preset=()
    [ "$device" = desktop ] && preset=(--preset=desktop)
    reports=()
    for run in $(seq "$runs"); do
      report="$tools/$device${link:+-link}-$run.json"
      CHROME_PATH=$(command -v chromium) "$tools/node_modules/.bin/lighthouse" \
        "http://127.0.0.1:$port/$link" "${preset[@]}" \
        --only-categories=performance,accessibility,best-practices \
        --chrome-flags="--headless=new --no-sandbox" --output=json \
        --output-path="$report" --quiet
      reports+=("$(realpath "$report")")
    done
    node -e '
      const [name, ...files] = process.argv.slice(1);
      const reports = files.map((file) => require(file));
      const score = (report) => report.categories.performance.score;
      reports.sort((a, b) => score(a) - score(b));
      const report = reports[Math.floor(reports.length / 2)];
      const scores = reports.map((each) => Math.round(score(each) * 100)).join(", ");
      const timing = (id) => report.audits[id].displayValue.replace(/\u00a0/g, " ");
      for (const category of Object.values(report.categories)) {
        const value = Math.round(category.score * 100);
        if (category.id === "performance") {
          console.log(`${name} ${category.title}: ${value} (runs: ${scores});` +
            ` LCP ${timing("largest-contentful-paint")}, TBT ${timing("total-blocking-time")},` +
            ` FCP ${timing("first-contentful-paint")}, TTI ${timing("interactive")},` +
            ` SI ${timing("speed-index")}, CLS ${timing("cumulative-layout-shift")}`);
          continue;
        }
        console.log(`${name} ${category.title}: ${value}`);
        for (const { id } of category.auditRefs) {
          const audit = report.audits[id];
          if (audit.score !== null && audit.score < 1) console.log(`  ${id}: ${audit.title}`);
        }
      }' "$device${link:+ $link}" "${reports[@]}"
  done
done
