// The page's module in headless Chromium, as the page's worker runs it: the
// page's own worker script is given the module's compiled code, and each
// solve is timed from the request to the outcome back on the page (the
// outcome's text crosses from the worker as the page receives it). Each
// round is a fresh browser context; it times the first solve of a fresh
// module, then later ones. Prints the median first and later times in
// seconds, tab separated.
//
// Usage: node bench/page_module.js EQUATION [ROUNDS], with the environment of
// bench/page_load.js.
'use strict';

const { LaunchChromium, Serve } = require('../web/tests/chromium.js');

// In the page: a worker of its own, given the module's code; gives the
// milliseconds of each solve of the equation, the first one first.
async function TimeSolves(equation) {
  const worker = new Worker('solve_worker.js');
  const ask = (message) =>
    new Promise((resolve) => {
      worker.onmessage = (event) => resolve(event.data);
      worker.postMessage(message);
    });
  worker.postMessage({ code: await WebAssembly.compileStreaming(fetch('jelk_module.wasm')) });
  await ask({ table: true });
  const times = [];
  for (let k = 0; k < 6; k++) {
    const start = performance.now();
    const outcome = await ask({ equation, options: {} });
    if (outcome.kind !== 'lines') throw new Error(`${equation}: ${outcome.message}`);
    times.push(performance.now() - start);
  }
  worker.terminate();
  return times;
}

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function Main() {
  const [equation, roundsText] = process.argv.slice(2);
  const rounds = Number(roundsText || 5);
  const { server, address } = await Serve();
  const browser = await LaunchChromium();
  try {
    const first = [];
    const later = [];
    for (let k = 0; k < rounds; k++) {
      const context = await browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.goto(`${address}veiledning.html`);
        const times = await page.evaluate(TimeSolves, equation);
        first.push(times[0]);
        later.push(Median(times.slice(1)));
      } finally {
        await context.close();
      }
    }
    console.log(`${Median(first) / 1000}\t${Median(later) / 1000}`);
  } finally {
    await browser.close();
    server.kill();
  }
}

Main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
