// The page's module under Node: how long a solve of one equation with the
// default options takes as the page gets it: the worker's solveToBlocks (the
// panel's text copied out of the module as blocks of UTF-8 into the buffers of
// the text before, which then move to the page without a copy) and the page's
// decoding of that text. The first call is in a fresh module, whose code is
// still compiled function by function as it is first called; the engine
// compiles each function again for speed once it has run for a while, and the
// calls settle at their steady speed only after about ten solves. Prints, tab
// separated: the first call's wall and CPU seconds, the median wall and CPU
// seconds of the 2nd to 6th calls (a page's next few solves), the module's
// memory after the calls, the bytes of the panel's text with a final line
// break (as jelk-cli prints it), and the median wall and CPU seconds of the
// 11th to 60th calls (steady later solves; "-" when fewer calls were asked).
//
// Usage: node bench/module_time.js MODULE EQUATION [CALLS], where MODULE is
// the built jelk_module.js (build-web/web/module/) and CALLS (60) counts the
// first.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// Wall and CPU seconds of body().
function Timed(body) {
  const cpu = process.cpuUsage();
  const wall = process.hrtime.bigint();
  const value = body();
  const used = process.cpuUsage(cpu);
  return {
    wall: Number(process.hrtime.bigint() - wall) / 1e9,
    cpu: (used.user + used.system) / 1e6,
    value,
  };
}

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The calls counted as a page's next few solves and as steady later solves,
// counted from 0 for the first, the end left out.
const kNextCalls = { begin: 1, end: 6 };
const kSteadyCalls = { begin: 10, end: 60 };

// The median wall and CPU seconds of the calls in the range, or "-" for
// each when not all of them were made.
function Medians(times, range) {
  if (times.length < range.end) return ['-', '-'];
  const calls = times.slice(range.begin, range.end);
  return [Median(calls.map((call) => call.wall)), Median(calls.map((call) => call.cpu))];
}

async function Main() {
  const [modulePath, equation, callsText] = process.argv.slice(2);
  const calls = Number(callsText || kSteadyCalls.end);
  // Node's fetch cannot read a file path, so the module is given its bytes.
  const jelk = await require(path.resolve(modulePath))({
    wasmBinary: fs.readFileSync(path.join(path.dirname(modulePath), 'jelk_module.wasm')),
  });
  const decoder = new TextDecoder();
  // The buffers of the text before, which the page gives back once read.
  let spares = [];
  const solve = () => {
    const outcome = jelk.solveToBlocks(equation, {}, spares);
    const text = outcome.blocks?.map((block) => decoder.decode(block)).join('');
    if (outcome.blocks) spares = outcome.blocks.map((block) => block.buffer);
    return { ...outcome, text };
  };
  const times = [];
  for (let k = 0; k < Math.max(calls, 1); k++) times.push(Timed(solve));
  const first = times[0];
  if (first.value.kind !== 'lines') throw new Error(`${equation}: ${first.value.message}`);
  const bytes = Buffer.byteLength(first.value.text) + 1;
  const fields = [first.wall, first.cpu, ...Medians(times, kNextCalls), jelk.HEAP8.length, bytes,
    ...Medians(times, kSteadyCalls)];
  console.log(fields.join('\t'));
}

Main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
