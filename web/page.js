// The window TForm1 in the page: the controls have the window's names, the
// handlers are named by what they do, and the solve runs in a Web Worker
// (solve_worker.js), so the page never freezes. The worker also reads the
// field's text as the user types, for the line under it.
// The address carries the equation and options of what the panel shows
// (link.js); the panel has a context menu (panel_menu.js). The options area
// is filled from the options table that the build wrote (option_table.js),
// so nothing the page shows waits for the module.
import { FormLink, ReadLink } from './link.js';
import { optionTable } from './option_table.js';
import { SetUpPanelMenu } from './panel_menu.js';

const control = (name) => document.getElementById(name);

// The worker that holds the module, which it fetches and compiles itself, so
// that the page's thread does no work for it: the one index.html started as
// a page opened by a link began to load, or one started once the page has
// painted (or by a solve asked for before that). A worker whose module failed
// is replaced.
let solver = null;
// The equation and options of the solve under way (with the head that the
// panel shows in front of its lines), and of the panel's lines.
let request = null;
let shown = null;
// Jelk's form of a school reading that the box offered carries the block of
// how x was collected ({jelkForm, head}), which the panel shows in front of
// the solve, for as long as the field holds that form.
let carried = null;

// The options table's rows that jelk-cli names.
let optionRows = null;

function Solver() {
  if (!solver) StartSolver(globalThis.startedSolver);
  return solver;
}

function StartSolver(worker = new Worker('solve_worker.js')) {
  solver = worker;
  solver.onmessage = (event) => TakeAnswer(event.data);
  solver.onerror = (event) => {
    event.preventDefault();
    const message = `Jelk kunne ikke regne: ${event.message}`;
    TakeAnswer({ kind: 'message', message, broken: true });
  };
}

// The options area's headings, labels and defaults from the options table.
function FillOptionsArea(table) {
  const row = (flag) => table.find((option) => option.flag === flag);
  const baseRow = (flag) =>
    table.find((option) => option.kind === 'base' && option.block === row(flag).block);
  const each = (attribute, fill) => {
    for (const element of document.querySelectorAll(`[${attribute}]`)) {
      fill(element, element.getAttribute(attribute));
    }
  };
  each('data-heading-of', (element, flag) => (element.textContent = row(flag).block));
  each('data-label-of', (element, flag) => (element.textContent = row(flag).label));
  each('data-base-label-of', (element, flag) => (element.textContent = baseRow(flag).label));
  each('data-base-of', (element, flag) => (element.value = baseRow(flag).default));
  optionRows = table.filter((option) => option.flag !== '');
  SetOptions({});
}

function Defaults() {
  return Object.fromEntries(optionRows.map((option) => [option.flag, option.default]));
}

// Sets every option of the options area: those given by jelk-cli's names,
// the rest to their defaults.
function SetOptions(given) {
  const options = { ...Defaults(), ...given };
  for (const element of document.querySelectorAll('[data-option]')) {
    const value = options[element.dataset.option];
    if (element.type === 'checkbox') {
      element.checked = value === '1';
    } else {
      element.value = value;
    }
  }
}

// Every option of the options area as jelk-cli names it: a check box is "1" or
// "0", a field its text as typed.
function ReadOptions() {
  const options = {};
  for (const element of document.querySelectorAll('[data-option]')) {
    options[element.dataset.option] =
      element.type === 'checkbox' ? (element.checked ? '1' : '0') : element.value;
  }
  return options;
}

// The field shows the system's notation: "*" is typed for "·", and a
// Norwegian keyboard writes a decimal comma for the point.
function Notation(text) {
  return text.replaceAll('*', '·').replaceAll(',', '.');
}

// Typed or pasted: each replacement is one character for one, so the caret
// stays where it was.
function TakeTypedText() {
  const field = control('Edit1');
  const notation = Notation(field.value);
  if (notation !== field.value) {
    const { selectionStart, selectionEnd } = field;
    field.value = notation;
    field.setSelectionRange(selectionStart, selectionEnd);
  }
  ReadField();
}

function SetField(text) {
  control('Edit1').value = text;
  ReadField();
}

// The line under the field follows the text as the worker reads it: one
// reading is asked for at a time, and once it is there the text as it is
// then, if it changed meanwhile. Before the module is there the line stays
// empty; a field emptied is read at once. The line keeps its room while the
// field holds text, so that nothing below it moves as readings come and go.
let readingAsked = null;

function ReadField() {
  const text = control('Edit1').value;
  if (carried?.jelkForm !== text) carried = null;
  control('reading').hidden = text === '';
  if (text === '') {
    ShowReading({ mathMl: '', spoken: '' });
  } else if (readingAsked === null) {
    readingAsked = text;
    Solver().postMessage({ read: text });
  }
}

function TakeReading(answer, of) {
  readingAsked = null;
  if (of === control('Edit1').value) {
    ShowReading(answer);
  } else {
    ReadField();
  }
}

// The reading as MathML (the core escapes what it writes), and for a screen
// reader in one plain line, the field's description.
function ShowReading({ mathMl, spoken }) {
  control('reading').innerHTML = mathMl;
  const empty = control('Edit1').value === '';
  control('ReadingSpoken').textContent =
    spoken || (empty ? '' : 'Jelk kan ikke lese jelket ennå.');
}

// Appends at the end of the field, wherever the caret stood and whatever was
// selected, and leaves the caret at the end.
function InsertCharacter(character) {
  const field = control('Edit1');
  SetField(field.value + character);
  field.focus();
  field.setSelectionRange(field.value.length, field.value.length);
}

// A second solve waits until the first has shown its outcome.
function Solve() {
  if (request) return;
  const equation = control('Edit1').value;
  const options = ReadOptions();
  request = { equation, options, head: carried?.jelkForm === equation ? carried.head : '' };
  control('TForm1').classList.add('busy');
  Solver().postMessage({ equation, options });
}

// The options that compute the digits of the panel's result that were not
// computed ("Regn ut flere sifre"), set in the options area, and its
// equation solved again.
let moreDigits = null;

function SolveWithMoreDigits() {
  if (!shown || !moreDigits || request) return;
  SolveWithChanges(shown, moreDigits);
}

function TakeAnswer(answer) {
  if (answer.broken) {
    solver.terminate();
    StartSolver();
    readingAsked = null;
  }
  if (answer.reading) {
    TakeReading(answer.reading, answer.of);
  } else if (answer.moreDigits) {
    OfferMoreDigits(answer.moreDigits);
  } else if (request || answer.broken) {
    ShowOutcome(answer);
  }
}

// Lines replace the panel's text, and the address becomes the link to them;
// a message or a stop shows its message and leaves the panel as it was.
function ShowOutcome(outcome) {
  const form = control('TForm1');
  form.classList.remove('busy');
  if (outcome.kind === 'lines') {
    const text = request.head + PanelText(outcome.blocks);
    // Read, the blocks' buffers go back to the worker for the next text.
    const buffers = outcome.blocks.map((block) => block.buffer);
    solver.postMessage({ spares: buffers }, buffers);
    FillPanel(control('RichEdit1'), text);
    shown = { equation: request.equation, options: request.options };
    history.replaceState(null, '', LinkOfShown());
    ShowExactness(outcome.exactness);
    Announce([ResultOf(text), outcome.exactness.line].filter(Boolean).join(' '));
  } else {
    ShowMessage(outcome.message, OfferOf(outcome, request));
  }
  request = null;
  form.dataset.solves = String(Number(form.dataset.solves || 0) + 1);
}

// The status line below the panel: how exact the result is, when it is
// approximate. Where digits were shown that were not computed, the worker
// looks for the options that compute them after the solve (OfferMoreDigits):
// "Regn ut flere sifre" stands disabled until they are found, so that the
// line does not move when it comes.
function ShowExactness({ line, digitsMissing }) {
  const button = control('MoreDigits');
  control('ExactnessLine').textContent = line;
  moreDigits = null;
  button.hidden = !digitsMissing;
  button.disabled = true;
  button.title = '';
  control('StatusLine').hidden = line === '';
  control('TForm1').classList.toggle('with-status', line !== '');
}

// "Regn ut flere sifre" with the options it sets as its tooltip, or, where
// there are none, the line says why.
function OfferMoreDigits({ changes, sentence, why }) {
  const button = control('MoreDigits');
  moreDigits = changes ?? null;
  button.hidden = !changes;
  button.disabled = !changes;
  button.title = sentence ?? '';
  if (why) control('ExactnessLine').textContent += ` ${why}`;
}

// What the message box offers for a refused solve, as the window does:
// Jelk's form of a school reading, solved in the field with the block of how
// x was collected carried along, or the options that solve an equation the
// approximation stopped, set in the options area and solved with, or why no
// options do.
function OfferOf(outcome, refused) {
  if (outcome.rewrite) {
    return {
      text: outcome.question,
      button: 'Løs den',
      take: () => {
        SetField(outcome.rewrite);
        carried = { jelkForm: outcome.rewrite, head: outcome.head };
        Solve();
      },
    };
  }
  const { fix } = outcome;
  if (fix?.changes) {
    return {
      text: `Jelket kan løses hvis ${fix.sentence}`,
      button: 'Løs med disse valgene',
      take: () => SolveWithChanges(refused, fix.changes),
    };
  }
  return fix?.why ? { text: fix.why } : null;
}

// Solves an equation again with the options that an offer changes over
// those it was solved with, set in the options area, which opens, so that the
// user sees what the solve uses.
function SolveWithChanges({ equation, options }, changes) {
  SetField(equation);
  const changed = { ...options };
  for (const { flag, text } of changes) changed[flag] = text;
  SetOptions(changed);
  control('CheckBox13').checked = true;
  ShowOrHideOptions();
  Solve();
}

// The panel's text in runs of lines, each a block that the browser lays out
// only while it is in view (page.css): a solution of thousands of lines costs
// no more to show than the screenful that is seen. The panel's text as a
// whole stays the text of the lines.
const kRunLines = 100;

function FillPanel(panel, text) {
  const runs = [];
  for (let start = 0; start < text.length; ) {
    let end = start - 1;
    let lines = 0;
    while (lines < kRunLines && end < text.length) {
      const lineEnd = text.indexOf('\n', end + 1);
      end = lineEnd < 0 ? text.length : lineEnd;
      ++lines;
    }
    const stop = Math.min(end + 1, text.length);
    const run = document.createElement('div');
    run.textContent = text.slice(start, stop);
    run.style.setProperty('--lines', String(lines));
    runs.push(run);
    start = stop;
  }
  panel.replaceChildren(...runs);
}

// The worker sends the lines as blocks of UTF-8, each of whole lines
// (solveToBlocks in binding.cpp).
function PanelText(blocks) {
  const decoder = new TextDecoder();
  return blocks.map((block) => decoder.decode(block)).join('');
}

function LinkOfShown() {
  return shown ? FormLink(shown.equation, shown.options, Defaults()) : '';
}

// The result as the lines give it first: "Utfall: x=2.000".
function ResultOf(text) {
  const lines = text.split('\n');
  const label = lines.indexOf('Utfall:');
  return label < 0 ? '' : `Utfall: ${lines[label + 1]}`;
}

// A screen reader reads the text once; the region is emptied first so that
// the same result after the next solve is read again.
let announcing = null;
function Announce(text) {
  const region = control('Announcement');
  region.textContent = '';
  clearTimeout(announcing);
  announcing = setTimeout(() => (region.textContent = text), 100);
}

// The box takes the focus and gives it back to where it was when closed. An
// offer ({text, button, take}) stands under the message, and its button, if
// it has one, beside OK; take() runs once the box is closed by it. OK keeps
// the focus, so Enter and Escape close the box as they do without an offer.
function ShowMessage(message, offer = null) {
  const box = control('MessageBox');
  control('MessageBoxText').textContent = message;
  if (box.open) return;
  control('MessageBoxOffer').textContent = offer ? offer.text : '';
  control('MessageBoxOffer').hidden = !offer;
  control('SolveOffer').textContent = offer?.button ?? '';
  control('SolveOffer').hidden = !offer?.button;
  box.returnValue = '';
  const focused = document.activeElement;
  box.addEventListener(
    'close',
    () => {
      focused?.focus();
      if (offer?.button && box.returnValue === 'offer') offer.take();
    },
    { once: true },
  );
  box.showModal();
}

// Fills the field and the options from a link and solves. A link that
// cannot be read, or names an option wrongly, says so and solves nothing.
function OpenLink(fragment) {
  if (fragment.replace(/^#/, '') === '') return;
  let link;
  try {
    link = ReadLink(fragment);
  } catch {
    ShowMessage('Lenken kan ikke leses: den har tegn som ikke er kodet riktig.');
    return;
  }
  SetField(Notation(link.equation));
  const { known, problem } = CheckLinkOptions(link.options);
  SetOptions(known);
  if (problem) {
    ShowMessage(problem);
  } else if (link.equation !== '') {
    Solve();
  }
}

// The options of a link that the options area can take, and what is wrong
// with the first of the others.
function CheckLinkOptions(options) {
  const known = {};
  let problem = '';
  for (const [name, value] of Object.entries(options)) {
    const row = optionRows.find((option) => option.flag === name);
    if (!row) {
      problem ||= `Lenken har et valg som Jelk ikke kjenner: «${name}».`;
    } else if (row.kind === 'flag' && value !== '0' && value !== '1') {
      problem ||= `Valget «${name}» i lenken skal være 0 eller 1, ikke «${value}».`;
    } else {
      known[name] = value;
    }
  }
  return { known, problem };
}

function ShowOrHideOptions() {
  const visible = control('CheckBox13').checked;
  control('OptionsArea').hidden = !visible;
  control('TForm1').classList.toggle('with-options', visible);
}

// Each click shows one more About window; its "Lukk" or Escape closes that
// one only, and the focus goes back to "Om".
function ShowAbout() {
  const about = control('TForm2').content.firstElementChild.cloneNode(true);
  const close = about.querySelector('.about-close');
  const closeAbout = () => {
    about.remove();
    control('Button20').focus();
  };
  close.addEventListener('click', closeAbout);
  about.addEventListener('keydown', (event) => event.key === 'Escape' && closeAbout());
  document.body.append(about);
  close.focus();
}

// Key preview: Enter runs the solve command wherever the focus is in the
// window; in the message box, an About window or the panel's menu it is
// theirs.
function SolveOnEnter(event) {
  if (event.key !== 'Enter' || event.target.closest?.('dialog, .about, [role=menu]')) return;
  event.preventDefault();
  control('Button1').click();
}

// The guide in the help view, loaded the first time it is asked for.
function ShowHelp(event) {
  event.preventDefault();
  const frame = control('HelpFrame');
  if (!frame.getAttribute('src')) frame.setAttribute('src', 'veiledning.html');
  control('HelpView').showModal();
}

function HelpKeyDown(event) {
  if (event.key === 'F1') ShowHelp(event);
}

function Start() {
  for (const button of control('InsertButtons').querySelectorAll('button')) {
    button.addEventListener('click', () => InsertCharacter(button.textContent));
  }
  control('Edit1').addEventListener('input', TakeTypedText);
  control('Button1').addEventListener('click', Solve);
  control('MoreDigits').addEventListener('click', SolveWithMoreDigits);
  control('CheckBox13').addEventListener('change', ShowOrHideOptions);
  control('Button20').addEventListener('click', ShowAbout);
  document.addEventListener('keydown', SolveOnEnter);
  control('HelpLink').addEventListener('click', ShowHelp);
  document.addEventListener('keydown', HelpKeyDown);
  SetUpPanelMenu({
    panel: control('RichEdit1'),
    menu: control('PanelMenu'),
    linkOfShown: LinkOfShown,
    announce: Announce,
    showMessage: ShowMessage,
  });
  FillOptionsArea(optionTable);
  OpenLink(location.hash);
  document.documentElement.classList.remove('opened-by-link');
  addEventListener('hashchange', () => OpenLink(location.hash));
  // The module (most of what the page loads) and the service worker,
  // which fetches every file for the cache, come once the page has painted:
  // on a slow network they would otherwise hold up its first sight.
  requestAnimationFrame(() =>
    setTimeout(() => {
      Solver();
      // Installed, the page works without a network once it has been loaded.
      navigator.serviceWorker?.register('service_worker.js');
    }),
  );
}

Start();
