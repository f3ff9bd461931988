// The page's module under Node: how long a solve of one equation with the
// default options takes as the page gets it: the worker's solveToBlocks (the
// panel's text copied out of the module as blocks of UTF-8 into the buffers of
// the text before, which then move to the page without a copy) and the page's
// decoding of that text. The first call is in a fresh module, whose code is
// still compiled function by function as it is first called; the later calls
// run on code compiled for speed. Prints, tab separated: the first call's wall
// and CPU seconds, the median wall and CPU seconds of the later calls, the
// module's memory after them and the bytes of the panel's text with a final
// line break (as jelk-cli prints it).
//
// Usage: node bench/module_time.js MODULE EQUATION [LATER_CALLS], where
// MODULE is the built jelk_module.js (build-web/web/module/).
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

async function Main() {
  const [modulePath, equation, laterText] = process.argv.slice(2);
  const later = Number(laterText || 5);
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
  const first = Timed(solve);
  if (first.value.kind !== 'lines') throw new Error(`${equation}: ${first.value.message}`);
  const calls = [];
  for (let k = 0; k < later; k++) calls.push(Timed(solve));
  const bytes = Buffer.byteLength(first.value.text) + 1;
  const fields = [first.wall, first.cpu, Median(calls.map((call) => call.wall)),
    Median(calls.map((call) => call.cpu)), jelk.HEAP8.length, bytes];
  console.log(fields.join('\t'));
}

Main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
