// Solves off the page's thread. The module loads once and sends the options
// table; each message {equation, options} is answered with the outcome of
// solve (binding.cpp).
'use strict';

importScripts('jelk_module.js');
const module = createJelk();
// The options table first, for the page's options area.
module.then((jelk) => postMessage({ table: jelk.optionTable() }));

onmessage = async (event) => {
  const { equation, options } = event.data;
  try {
    const jelk = await module;
    postMessage(jelk.solve(equation, options));
  } catch (error) {
    // A module that trapped is not used again: the page starts a new worker.
    postMessage({ kind: 'message', message: `Jelk kunne ikke regne: ${error}`, broken: true });
    close();
  }
};
