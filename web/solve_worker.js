// Solves off the page's thread. The build puts the module's JavaScript
// (jelk_module.js, which defines createJelk) ahead of this in the worker's
// script. The page sends the module's code compiled ({code}, or {failure}
// with why it has none); the message {table} is answered with the options
// table for the page's options area, and each message {equation, options}
// with the outcome of solve (binding.cpp).

// The module instantiated from its compiled code.
function Instantiate(code) {
  return new Promise((resolve, reject) => {
    createJelk({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(code, imports).then((instance) => receive(instance), reject);
        return {};
      },
    }).then(resolve, reject);
  });
}

let codeSent = null;
const jelkModule = new Promise((resolve, reject) => (codeSent = { resolve, reject })).then(
  Instantiate,
);

onmessage = async (event) => {
  const { code, failure, table, equation, options } = event.data;
  if (code) return codeSent.resolve(code);
  if (failure) return codeSent.reject(failure);
  try {
    const jelk = await jelkModule;
    postMessage(table ? { table: jelk.optionTable() } : jelk.solve(equation, options));
  } catch (error) {
    // Only a solve tells of a failure, so that a new worker's asking for the
    // table cannot fail into another new worker, and so on.
    if (table) return;
    // A module that trapped is not used again: the page starts a new worker.
    postMessage({ kind: 'message', message: `Jelk kunne ikke regne: ${error}`, broken: true });
    close();
  }
};
