// The memory of the page's worker in headless Chromium for one solve: the
// renderer process's resident memory before the page starts its worker, with
// the worker idle (its module instantiated), and its peak while the worker
// solves the equation and sends the outcome, the page not yet reading it.
// The worker's own memory is the growth over the page without it: its
// engine, the module's memory, the text copied out of it. Each round in a
// fresh browser context; prints the medians in MB, tab separated: the idle
// worker and its peak.
//
// Usage: node bench/page_memory.js EQUATION [ROUNDS], with the environment of
// bench/page_load.js; Linux only (it reads /proc and resets the peak there).
'use strict';

const { WithChromium } = require('../web/tests/chromium.js');
const bench = require('./chromium_bench.js');

const { Memory, Renderers, StartPeak, WorkerThreads } = bench;

const settle = () => new Promise((resolve) => setTimeout(resolve, 500));

// In the page: the page's worker script, its module instantiated (an empty
// equation, refused at once, waits for it), and window.solveUnread(equation),
// which waits for the outcome without reading it.
async function StartWorker() {
  const worker = new Worker('solve_worker.js');
  const answered = (message) =>
    new Promise((resolve) => {
      worker.onmessage = () => resolve();
      worker.postMessage(message);
    });
  await answered({ equation: '', options: {} });
  window.solveUnread = (equation) => answered({ equation, options: {} });
}

// One round: gives the worker's memory idle and at its peak, in MB.
function MeasureOnce(browser, address, equation) {
  return bench.InFreshContext(browser, address, async (page) => {
    await settle();
    const before = Object.fromEntries(Renderers().map((pid) => [pid, Memory(pid).now]));
    // The worker started now: the renderer of an earlier round, closed with
    // its context, may still be ending with its worker.
    const earlier = new Set(WorkerThreads());
    await page.evaluate(StartWorker);
    await settle();
    const pid = WorkerThreads()
      .find((thread) => !earlier.has(thread))
      .split('/')[0];
    const idle = Memory(pid).now;
    StartPeak(pid);
    await page.evaluate((given) => window.solveUnread(given), equation);
    return [idle - before[pid], Memory(pid).peak - before[pid]];
  });
}

bench.Run(async () => {
  const [equation, roundsText] = process.argv.slice(2);
  const rounds = Number(roundsText || 3);
  await WithChromium(async ({ browser, address }) => {
    const rows = [];
    for (let k = 0; k < rounds; k++) rows.push(await MeasureOnce(browser, address, equation));
    console.log(bench.ColumnMedians(rows).map((megabytes) => megabytes.toFixed(1)).join('\t'));
  });
});
