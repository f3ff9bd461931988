// Chromium's renderer processes on Linux, read from /proc: the threads that
// run a dedicated worker, their CPU time, and a process's resident memory
// with its peak, for bench/page_module.js and bench/page_memory.js.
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

module.exports = { CpuTime, Memory, Renderers, StartPeak, WorkerThreads };
