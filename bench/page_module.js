// The page's module in headless Chromium, as the page's worker runs it: the
// page's own worker script fetches and compiles the module, and each solve
// is timed from the request to the outcome's text decoded on the page (the text
// crosses from the worker as UTF-8 and the page decodes it and gives its
// buffers back, as page.js does). Beside each wall time, the CPU time of the
// worker's thread (Linux: its schedstat), which a busy machine disturbs less;
// the page's own share (receiving and decoding the text) is not in it. Each
// round is a fresh browser context: the first solve of a fresh module asked at
// once, then later ones; and in a second fresh context, the first solve asked
// after the page has been open for a while (the worker warms its module up once
// idle, as a pupil's typing gives it time to). The engine compiles the
// module's functions again for speed as they run, and later solves settle at
// their steady speed only after about ten. Prints the medians, in seconds,
// tab separated: first wall and CPU, first after a while wall and CPU, the
// 2nd to 6th solves' wall and CPU (a page's next few), the 11th to 60th
// solves' wall and CPU (steady later solves).
//
// Usage: node bench/page_module.js EQUATION [ROUNDS], with the environment of
// bench/page_load.js.
'use strict';

const { WithChromium } = require('../web/tests/chromium.js');
const bench = require('./chromium_bench.js');

const { CpuTime, WorkerThreads } = bench;

// How long the page is open before the first solve "after a while".
const kWhile = 2000;
// The solves of a round counted as a page's next few and as steady later
// solves, counted from 0 for the first, the end left out.
const kNextSolves = { begin: 1, end: 6 };
const kSteadySolves = { begin: 10, end: 60 };

// In the page: a worker of its own, its module instantiated (an empty
// equation, refused at once, waits for it), and window.solveOnce(equation),
// which gives the milliseconds of one solve.
async function StartWorker() {
  const worker = new Worker('solve_worker.js');
  const ask = (message) =>
    new Promise((resolve) => {
      worker.onmessage = (event) => resolve(event.data);
      worker.postMessage(message);
    });
  await ask({ equation: '', options: {} });
  window.solveOnce = async (equation) => {
    const start = performance.now();
    const outcome = await ask({ equation, options: {} });
    if (outcome.kind !== 'lines') throw new Error(`${equation}: ${outcome.message}`);
    const decoder = new TextDecoder();
    outcome.blocks.map((block) => decoder.decode(block)).join('');
    const buffers = outcome.blocks.map((block) => block.buffer);
    worker.postMessage({ spares: buffers }, buffers);
    return performance.now() - start;
  };
}

// Solves the equation so many times in a fresh context, after waiting so
// long; gives each solve's [wall, worker CPU] in milliseconds.
function TimeSolves(browser, address, equation, wait, solves) {
  return bench.InFreshContext(browser, address, async (page) => {
    const before = new Set(WorkerThreads());
    await page.evaluate(StartWorker);
    const thread = WorkerThreads().find((found) => !before.has(found));
    await new Promise((resolve) => setTimeout(resolve, wait));
    const times = [];
    for (let k = 0; k < solves; k++) {
      const cpu = CpuTime(thread);
      const wall = await page.evaluate((given) => window.solveOnce(given), equation);
      times.push([wall, CpuTime(thread) - cpu]);
    }
    return times;
  });
}

bench.Run(async () => {
  const [equation, roundsText] = process.argv.slice(2);
  const rounds = Number(roundsText || 5);
  await WithChromium(async ({ browser, address }) => {
    const first = [];
    const warmed = [];
    const next = [];
    const steady = [];
    for (let k = 0; k < rounds; k++) {
      const times = await TimeSolves(browser, address, equation, 0, kSteadySolves.end);
      first.push(times[0]);
      next.push(bench.ColumnMedians(times.slice(kNextSolves.begin, kNextSolves.end)));
      steady.push(bench.ColumnMedians(times.slice(kSteadySolves.begin, kSteadySolves.end)));
      warmed.push((await TimeSolves(browser, address, equation, kWhile, 1))[0]);
    }
    const medians = [first, warmed, next, steady].flatMap(bench.ColumnMedians);
    console.log(medians.map((milliseconds) => milliseconds / 1000).join('\t'));
  });
});
