// The page's module under Node: what solve gives for each kind of outcome, the
// offers beside it, how it reads the options, and how it reads a typed text.
// JELK_MODULE names the built jelk_module.js.
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const modulePath = process.env.JELK_MODULE;
// Node's fetch cannot read a file path, so the module is given its bytes.
const NewModule = () =>
  require(modulePath)({
    wasmBinary: fs.readFileSync(path.join(path.dirname(modulePath), 'jelk_module.wasm')),
  });
const jelk = NewModule();

test('lines: the panel text of the window, lines joined by line breaks', async () => {
  const { solve } = await jelk;
  const outcome = solve('x+3=5', {
    'show-place-calculation': '0',
    'show-tally-calculation': '0',
  });
  assert.deepStrictEqual(outcome, {
    kind: 'lines',
    text: [
      'Jelk:', 'x+3=5', 'Utfall:', 'x=2.000', '', 'Skaping:', 'x+3=5', 'x=5-3', '',
      'Regning:', 'x=', '5-3=', '2.000', '', 'Utfall:', 'x=2.000',
    ].join('\n'),
    exactness: { line: '', digitsMissing: false },
  });
});

test('options by jelk-cli name; those left out keep their defaults', async () => {
  const { solve } = await jelk;
  const quiet = { 'show-place-calculation': '0', 'show-tally-calculation': '0' };
  assert.match(solve('x+3=5', quiet).text, /\nx=2\.000$/);
  assert.match(solve('x+3=5', { ...quiet, 'final-places': '5' }).text, /\nx=2\.00000$/);
  assert.match(solve('x=2·3', { ...quiet, 'keep-optional-signs': '1' }).text, /\n\+\(x\)=\+\(6\.000\)$/);
  assert.match(solve('x = 1 + 1', {}).text, /^Jelk:\nx=1\+1\n/);
});

test('a message or a stop gives the text for the box and no lines', async () => {
  const { solve } = await jelk;
  const cases = [
    ['x=y', 'message', 'Jelket skal minst ha ett innfallig kest.'],
    ['x=2😀', 'message', 'Bruk kun tegnene; x0123456789.+-·:/\\=().'],
    ['x=-8\\3', 'message', 'I denne utgaven av jelkforskriften er det ikke mulig å nedhøye mottall.'],
    ['x=0.001:1', 'stop', 'Minstearten valgt for tilnærmingen er for stor.'],
  ];
  for (const [equation, kind, message] of cases) {
    const { fix, ...outcome } = solve(equation, {});
    assert.deepStrictEqual(outcome, { kind, message }, equation);
  }
});

test('the box offers the form of a school reading, or the options that solve a stop', async () => {
  const { solve } = await jelk;
  const offers = (equation) => {
    const { kind, message, ...offered } = solve(equation, {});
    return offered;
  };
  const cases = [
    ['2x+3=11', { rewrite: '(2·x)+3=11', question: 'Mente du (2·x)+3=11?', head: '' }],
    ['3(x-1)=12', { rewrite: '3·(x-1)=12', question: 'Mente du 3·(x-1)=12?', head: '' }],
    // x collected: the panel shows how in front of the solve.
    ['2x+3=x+5', { rewrite: '(2-1)·x=5-3', question: 'Mente du (2-1)·x=5-3?', head: [
      'Samling:', '2x + 3 = x + 5', '2x − x = 5 − 3', '(2 − 1)x = 5 − 3', '(2-1)·x=5-3',
      '', '',
    ].join('\n') }],
    ['x=y', {}],
    ['x·x=4', {}],
    ['12·x=1', { fix: {
      changes: [{ flag: 'intermediate-places', text: '4' }],
      sentence: '«Mengde tidelinger» under «Utfallsart ved mellomregning:» settes til 4.',
    } }],
    ['x=0.001:1', { fix: {
      changes: [{ flag: 'intermediate-places', text: '5' }, { flag: 'smallest-place', text: '-3' }],
      sentence: '«Mengde tidelinger» under «Utfallsart ved mellomregning:» settes til 5 og ' +
        '«Minsteart» under «Tilnærming ved deling:» settes til -3.',
    } }],
  ];
  for (const [equation, offered] of cases) {
    assert.deepStrictEqual(offers(equation), offered, equation);
  }
  // Solved with the options offered, the equation gives lines.
  assert.match(solve('12·x=1', { 'intermediate-places': '4' }).text, /\nx=0\.083$/);
});

test('how exact a result is, and the options that compute more of its digits', async () => {
  const { solve, offerMoreDigits } = await jelk;
  const notComputed =
    'Utfallet er tilnærmet: bare de 3 første sifrene er regnet ut. ' +
    'Flere sifre: øk «Mengde arter» (og «Mengde tidelinger»).';
  const powers =
    'Utfallet er tilnærmet: bare de 14 første sifrene er regnet ut. ' +
    'Opphøying og nedhøying regnes ut med 15 sifre.';
  const cases = [
    ['x+3=5', {}, { line: '', digitsMissing: false }],
    ['7·x=100', {}, { line: notComputed, digitsMissing: true }],
    ['7·x=100', { 'place-count': '5' }, { line: 'Utfallet er tilnærmet.', digitsMissing: false }],
    ['x/2=2', { 'final-places': '20' }, { line: powers, digitsMissing: false }],
  ];
  for (const [equation, options, exactness] of cases) {
    assert.deepStrictEqual(solve(equation, options).exactness, exactness, equation);
  }
  assert.deepStrictEqual(offerMoreDigits('7·x=100', {}), {
    changes: [{ flag: 'place-count', text: '5' }],
    sentence: '«Mengde arter» under «Tilnærming ved deling:» settes til 5.',
  });
  assert.match(solve('7·x=100', { 'place-count': '5' }).text, /\nx=14\.285$/);
  // Nothing to say where every digit is computed; why not, where only
  // powers limit them.
  assert.deepStrictEqual(offerMoreDigits('x+3=5', {}), {});
  assert.deepStrictEqual(offerMoreDigits('x/2=2', { 'final-places': '20' }), {
    why: 'Opphøying og nedhøying regnes ut med 15 sifre, så flere sifre kan ikke regnes ut.',
  });
});

test('reading: the line under the field as MathML and as one plain line', async () => {
  const { reading } = await jelk;
  const math = (row) =>
    `<math xmlns="http://www.w3.org/1998/Math/MathML"><mrow>${row}</mrow></math>`;
  const cases = [
    ['x/4=3', math('<msup><mi>x</mi><mn>4</mn></msup><mo>=</mo><mn>3</mn>'), 'x^4 = 3'],
    ['2x+3=11',
      `Skolenotasjon: ${math('<mrow><mrow><mn>2</mn><mo>\u2062</mo><mi>x</mi></mrow><mo>+</mo>' +
        '<mn>3</mn></mrow><mo>=</mo><mn>11</mn>')} → <code>(2·x)+3=11</code>`,
      'Skolenotasjon: 2x + 3 = 11 → (2·x)+3=11'],
    ['x·x=4', '', ''],
    ['', '', ''],
    ['x=1<2', '', ''],
  ];
  for (const [typed, mathMl, spoken] of cases) {
    assert.deepStrictEqual(reading(typed), { mathMl, spoken }, typed);
  }
});

test('the budget ends a long solve with its message, and the module solves on', async () => {
  const { solve } = await jelk;
  const number = '7'.repeat(300);
  assert.deepStrictEqual(solve(`x=${number}·${number}`, {}), {
    kind: 'message',
    message: 'I denne utgaven av jelkforskriften blir utregningen for lang.',
  });
  assert.strictEqual(solve('x+3=5', {}).kind, 'lines');
});

test('solveToBlocks: the outcome of solve, the text as UTF-8 in blocks of their own', async () => {
  const module = await jelk;
  // One block of the panel's text, several (over 64 KiB), and a message.
  const cases = [
    ['x+3=5', 2],
    ['x=123456·654321', 3],
    ['x=y', 0],
  ];
  for (const [equation, leastBlocks] of cases) {
    const { text, ...rest } = module.solve(equation, {});
    const { blocks, ...same } = module.solveToBlocks(equation, {}, []);
    assert.deepStrictEqual(same, rest, equation);
    if (text === undefined) {
      assert.strictEqual(blocks, undefined, equation);
      continue;
    }
    assert.ok(blocks.length >= leastBlocks, equation);
    const buffers = new Set(blocks.map((block) => block.buffer));
    assert.strictEqual(buffers.size, blocks.length, equation);
    assert.ok(!buffers.has(module.HEAP8.buffer), equation);
    assert.ok(blocks.every((block) => block instanceof Uint8Array), equation);
    const decoder = new TextDecoder();
    assert.strictEqual(blocks.map((block) => decoder.decode(block)).join(''), text, equation);
  }
});

test('solveToBlocks writes blocks into the spare buffers that have room for them', async () => {
  const module = await jelk;
  const equation = 'x=123456·654321';
  const text = module.solve(equation, {}).text;
  const decoder = new TextDecoder();
  const room = 1 << 16;
  // Spares, and how many of them hold a block after the solve.
  const cases = [
    [[], 0],
    [[new ArrayBuffer(room)], 1],
    [[new ArrayBuffer(room), new ArrayBuffer(room + 5), new ArrayBuffer(room)], 3],
    [[new ArrayBuffer(room), new ArrayBuffer(7)], 1],
    [Array.from({ length: 20 }, () => new ArrayBuffer(room)), 'every block'],
  ];
  for (const [spares, used] of cases) {
    const given = [...spares];
    const { blocks } = module.solveToBlocks(equation, {}, spares);
    const label = `${given.length} spares`;
    assert.strictEqual(blocks.map((block) => decoder.decode(block)).join(''), text, label);
    const buffers = blocks.map((block) => block.buffer);
    assert.strictEqual(new Set(buffers).size, blocks.length, label);
    const inSpares = buffers.filter((buffer) => given.includes(buffer)).length;
    assert.strictEqual(inSpares, used === 'every block' ? blocks.length : used, label);
    // What the module took is no longer among the spares; what it left is.
    assert.ok(spares.every((buffer) => given.includes(buffer) && !buffers.includes(buffer)), label);
    assert.ok(buffers.every((buffer) => buffer.byteLength >= room), label);
  }
});

// The module's memory never shrinks: a long text held there whole would stay
// the page's memory for good. The 16-digit product's 13 MB of lines are more
// than a fresh module's first 16 MB of memory hold beside its own.
test("a long solve's text leaves the module's memory as it is written", async () => {
  const module = await NewModule();
  const before = module.HEAP8.length;
  const nines = '9'.repeat(16);
  const { blocks } = module.solveToBlocks(`x=${nines}·${nines}`, {}, null);
  const bytes = blocks.reduce((sum, block) => sum + block.length, 0);
  assert.ok(bytes > 13e6, `${bytes} bytes`);
  assert.ok(module.HEAP8.length - before < bytes / 4, `${module.HEAP8.length - before} bytes more`);
});

test('an option name that jelk-cli does not know is an error', async () => {
  const { solve } = await jelk;
  assert.throws(() => solve('x+3=5', { 'final-place': '5' }), /unknown option final-place/);
  assert.throws(() => solve('x+3=5', { help: '1' }), /unknown option help/);
});

test('the options table for the options area', async () => {
  const { optionTable } = await jelk;
  const table = optionTable();
  assert.deepStrictEqual(table.find((row) => row.flag === 'place-count'), {
    flag: 'place-count',
    label: 'Mengde arter',
    block: 'Tilnærming ved deling:',
    default: '3',
    kind: 'number',
  });
  assert.deepStrictEqual(
    table.filter((row) => row.kind === 'base').map((row) => [row.flag, row.label, row.default]),
    [['', 'Grunntall', 'A'], ['', 'Grunntall', 'A']],
  );
  assert.strictEqual(new Set(table.map((row) => row.flag)).size, table.length - 1);
});
