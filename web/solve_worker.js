// Solves off the page's thread. The build puts the module's JavaScript
// (jelk_module.js, which defines createJelk) ahead of this in the worker's
// script. The worker fetches and compiles the module as it starts, off the
// page's thread. Each message {equation, options} is answered with the
// outcome of solveToBlocks (binding.cpp); where it shows digits that were not
// computed, a second answer follows, {moreDigits}, with the options that
// compute them (offerMoreDigits), so that the panel does not wait for their
// search. A message {read} is answered with {reading, of}: how Jelk reads the
// text. The page gives the blocks' buffers back once it has read them
// ({spares}), for the next text's blocks.

// The module instantiated from its compiled code.
function Instantiate(code) {
  return new Promise((resolve, reject) => {
    createJelk({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(code, imports).then(receive, reject);
        return {};
      },
    }).then(resolve, reject);
  });
}

// Compiled while it downloads, or from its bytes where that fails (a server
// that does not send it as application/wasm).
function FetchModule() {
  const bytes = () =>
    fetch('jelk_module.wasm').then((response) =>
      response.ok
        ? response.arrayBuffer()
        : Promise.reject(new Error(`jelk_module.wasm: ${response.status} ${response.statusText}`)),
    );
  return WebAssembly.compileStreaming(fetch('jelk_module.wasm'))
    .catch(bytes)
    .then((code) => (code instanceof WebAssembly.Module ? code : WebAssembly.compile(code)));
}

let jelkModule = FetchModule().then(Instantiate);
// Warmed as soon as it is there: the first solve may come at any time.
jelkModule.then(
  (jelk) => WarmWhenIdle(jelk),
  () => {},
);

// A fresh module runs on code that the engine compiled in haste, several
// times slower than the code it compiles for speed once a function has run
// for a while; and a function already running stays on the slow code until
// it is called again. So once the worker has had nothing to do for a moment,
// it solves a few short equations of the common kinds, one a task, their
// outcomes thrown away: a pupil's first own solve then runs on fast code,
// and a request waits at most for one short solve.
const kIdleBeforeWarming = 200;
const warmingEquations = [
  'x=12·34',
  'x=1234·5678',
  'x=1234·5678',
  'x=1234·5678',
  '(3·x)+4=19',
  'x+1.5=4.75',
  'x=100:8',
  'x=2:7',
];
let warming = null;

function WarmWhenIdle(jelk, delay = kIdleBeforeWarming) {
  clearTimeout(warming);
  if (warmingEquations.length === 0) return;
  warming = setTimeout(() => {
    try {
      jelk.solve(warmingEquations.shift(), {});
    } catch (error) {
      // The module trapped: the next request finds it broken.
      jelkModule = Promise.reject(error);
      jelkModule.catch(() => {});
      return;
    }
    WarmWhenIdle(jelk, 0);
  }, delay);
}

// Buffers of earlier texts' blocks, back from the page: a new buffer's
// memory costs more the first time it is written than copying a block into
// it. Up to 4 MiB are kept (the 12-digit worked product's text takes 4.4 MB);
// the rest is let go.
const kSpareBytes = 4 << 20;
const spares = [];

function KeepSpares(buffers) {
  let kept = spares.reduce((bytes, buffer) => bytes + buffer.byteLength, 0);
  for (const buffer of buffers) {
    if (kept + buffer.byteLength > kSpareBytes) return;
    spares.push(buffer);
    kept += buffer.byteLength;
  }
}

// The answers to a message, in turn.
function* Answers(jelk, { equation, options, read }) {
  if (read !== undefined) {
    yield { reading: jelk.reading(read), of: read };
    return;
  }
  // The panel's text goes as blocks of UTF-8 whose buffers move to the
  // page; the module takes the spares it uses out of the array.
  const outcome = jelk.solveToBlocks(equation, options, spares);
  yield outcome;
  if (outcome.exactness?.digitsMissing) {
    yield { moreDigits: jelk.offerMoreDigits(equation, options) };
  }
}

onmessage = async (event) => {
  const { spares: given } = event.data;
  if (given) return KeepSpares(given);
  clearTimeout(warming);
  try {
    const jelk = await jelkModule;
    for (const answer of Answers(jelk, event.data)) {
      postMessage(answer, answer.blocks ? answer.blocks.map((block) => block.buffer) : []);
    }
    WarmWhenIdle(jelk);
  } catch (error) {
    // A module that trapped is not used again: the page starts a new worker.
    postMessage({ kind: 'message', message: `Jelk kunne ikke regne: ${error}`, broken: true });
    close();
  }
};
