// The page's time from navigation start to the first solve's panel: the page
// opened on the link #x+3=5 (which solves at once) in headless Chromium,
// served on 127.0.0.1, each load in a browser context of its own, a fresh
// profile with an empty cache and no service worker, after one load not
// counted. Prints each load's time and the median.
//
// Usage: node bench/page_load.js [LOADS], with the environment of the page's
// tests (web/tests/chromium.js): JELK_SITE, JELK_CHROMIUM, JELK_PYTHON and
// NODE_PATH for puppeteer-core.
'use strict';

const assert = require('node:assert');
const { LaunchChromium, Serve } = require('../web/tests/chromium.js');

const kLink = '#x+3=5';
const kResult = 'Utfall:\nx=2.000';

// Set before the page's own scripts run: the time, from navigation start, of
// the first frame after the panel has been given text.
function RecordFirstSolve() {
  new MutationObserver((changes, observer) => {
    const panel = document.getElementById('RichEdit1');
    if (!panel || panel.textContent === '') return;
    observer.disconnect();
    requestAnimationFrame(() => (window.jelkFirstSolve = performance.now()));
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

// One load in a fresh context of the browser; gives milliseconds from
// navigation start.
async function TimeOneLoad(browser, address) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 851, height: 706 });
    await page.evaluateOnNewDocument(RecordFirstSolve);
    await page.goto(address + kLink);
    await page.waitForFunction(() => window.jelkFirstSolve !== undefined, { timeout: 60000 });
    const panel = await page.$eval('#RichEdit1', (element) => element.textContent);
    assert.ok(panel.includes(kResult), `the panel does not show x+3=5's result:\n${panel}`);
    return await page.evaluate(() => window.jelkFirstSolve);
  } finally {
    await context.close();
  }
}

async function Main() {
  const loads = Number(process.argv[2] || 7);
  const { server, address } = await Serve();
  const browser = await LaunchChromium();
  try {
    // One load first, not counted: a browser's first page also waits for
    // the browser's own start (its network service, its GPU process).
    await TimeOneLoad(browser, address);
    const times = [];
    for (let k = 0; k < loads; k++) times.push(await TimeOneLoad(browser, address));
    const sorted = [...times].sort((a, b) => a - b);
    const median = sorted[Math.floor(loads / 2)];
    console.log(`loads (ms): ${times.map((time) => time.toFixed(0)).join(' ')}`);
    console.log(`median ${median.toFixed(0)}`);
  } finally {
    await browser.close();
    server.kill();
  }
}

Main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
