// What bench/page_module.js and bench/page_memory.js share: a round in a
// fresh browser context, medians, and Chromium's renderer processes on Linux
// read from /proc (the threads that run a dedicated worker, their CPU time, a
// process's resident memory with its peak).
'use strict';

const fs = require('node:fs');

// The ids of Chromium's renderer processes.
function Renderers() {
  return fs.readdirSync('/proc').filter((name) => {
    try {
      return /^\d+$/.test(name) && fs.readFileSync(`/proc/${name}/cmdline`, 'utf8').includes('--type=renderer');
    } catch {
      return false; // a process that ended while being read
    }
  });
}

// The threads of Chromium's renderer processes that run a dedicated worker,
// as "pid/tid".
function WorkerThreads() {
  const threads = [];
  for (const pid of Renderers()) {
    try {
      for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
        const name = fs.readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8');
        if (name.startsWith('DedicatedWorker')) threads.push(`${pid}/${tid}`);
      }
    } catch {
      // A process that ended while being read.
    }
  }
  return threads;
}

// Milliseconds the thread has run.
function CpuTime(thread) {
  const [pid, tid] = thread.split('/');
  return Number(fs.readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]) / 1e6;
}

// A process's resident memory now and at its peak since StartPeak, in MB.
function Memory(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const field = (name) => Number(new RegExp(`${name}:\\s+(\\d+)`).exec(status)[1]) / 1024;
  return { now: field('VmRSS'), peak: field('VmHWM') };
}

// Lets the peak start again from the memory the process holds now.
function StartPeak(pid) {
  fs.writeFileSync(`/proc/${pid}/clear_refs`, '5');
}

// Runs body(page) on the page's guide in a fresh browser context (an empty
// cache, no worker yet), and closes the context whatever happens.
async function InFreshContext(browser, address, body) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(`${address}veiledning.html`);
    return await body(page);
  } finally {
    await context.close();
  }
}

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The median of each column of the rows.
function ColumnMedians(rows) {
  return rows[0].map((_, column) => Median(rows.map((row) => row[column])));
}

// Runs Main() and reports its failure by the exit status.
function Run(Main) {
  Main().catch((error) => {
    console.error(error);
    process.exitCode = 1;
  });
}

module.exports = {
  ColumnMedians,
  CpuTime,
  InFreshContext,
  Median,
  Memory,
  Renderers,
  Run,
  StartPeak,
  WorkerThreads,
};
