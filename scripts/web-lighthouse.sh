#!/usr/bin/env bash
# Lighthouse's accessibility and best-practices scores of the page, fresh and
# opened by a link that solves, on a phone and on a desktop, with the audits
# that fall short. A measurement for
# a developer, not a test: run scripts/web-test.sh first, which builds the
# page in build-web/. Lighthouse comes from the page tests' lockfile.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

site="$JELK_WEB_BUILD_DIR/web/site"
[ -f "$site/index.html" ] || { echo "No page in $site: run scripts/web-test.sh first" >&2; exit 1; }
tools="$JELK_WEB_BUILD_DIR/lighthouse"
mkdir -p "$tools"
cp web/tests/package.json web/tests/package-lock.json "$tools/"
(cd "$tools" && npm ci --no-audit --no-fund --loglevel=error)

python3 -m http.server 0 --bind 127.0.0.1 --directory "$site" > "$tools/server.log" 2>&1 &
server=$!
trap 'kill "$server"' EXIT
until port=$(grep -o 'port [0-9]*' "$tools/server.log" | cut -d' ' -f2) && [ -n "$port" ]; do
  sleep 0.2
done

for link in "" "#x=22:7&show-approximation=1"; do
for device in mobile desktop; do
  preset=()
  [ "$device" = desktop ] && preset=(--preset=desktop)
  CHROME_PATH=$(command -v chromium) "$tools/node_modules/.bin/lighthouse" \
    "http://127.0.0.1:$port/$link" "${preset[@]}" --only-categories=accessibility,best-practices \
    --chrome-flags="--headless=new --no-sandbox" --output=json \
    --output-path="$tools/$device.json" --quiet
  node -e '
    const report = require(process.argv[1]);
    for (const category of Object.values(report.categories)) {
      console.log(`${process.argv[2]} ${category.title}: ${Math.round(category.score * 100)}`);
      for (const { id } of category.auditRefs) {
        const audit = report.audits[id];
        if (audit.score !== null && audit.score < 1) console.log(`  ${id}: ${audit.title}`);
      }
    }' "$(realpath "$tools/$device.json")" "$device${link:+ $link}"
done
done
