// The window TForm1 in the page: the handlers have the window's names, and the
// solve runs in a Web Worker (solve_worker.js), so the page never freezes.
'use strict';

const control = (name) => document.getElementById(name);

// The worker that holds the module. A worker whose module failed is replaced.
let solver = null;
let solving = false;

let optionsFilled = false;

function StartSolver() {
  solver = new Worker('solve_worker.js');
  solver.onmessage = (event) => {
    if (event.data.table) {
      FillOptionsArea(event.data.table);
    } else {
      ShowOutcome(event.data);
    }
  };
  solver.onerror = (event) => {
    event.preventDefault();
    ShowOutcome({ kind: 'message', message: `Jelk kunne ikke regne: ${event.message}`, broken: true });
  };
}

// The options area's headings, labels and defaults from the options table,
// once the worker has loaded the module. A later copy of the table (from a
// worker started anew) leaves what the user has set.
function FillOptionsArea(table) {
  if (optionsFilled) return;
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
  each('data-option', (element, flag) => {
    if (element.type === 'checkbox') {
      element.checked = row(flag).default === '1';
    } else {
      element.value = row(flag).default;
    }
  });
  optionsFilled = true;
}

// Every option of the options area as jelk-cli names it: a check box is "1" or
// "0", a field its text as typed. Before the table has filled the area, every
// option is at its default, which the module takes when none is given.
function ReadOptions() {
  const options = {};
  if (!optionsFilled) return options;
  for (const element of document.querySelectorAll('[data-option]')) {
    options[element.dataset.option] =
      element.type === 'checkbox' ? (element.checked ? '1' : '0') : element.value;
  }
  return options;
}

// Appends at the end of the field, wherever the caret stood and whatever was
// selected, and leaves the caret at the end.
function InsertCharacter(character) {
  const field = control('Edit1');
  field.value += character;
  field.focus();
  field.setSelectionRange(field.value.length, field.value.length);
}

// A second solve waits until the first has shown its outcome.
function Button1Click() {
  if (solving) return;
  solving = true;
  control('TForm1').classList.add('busy');
  solver.postMessage({ equation: control('Edit1').value, options: ReadOptions() });
}

// Lines replace the panel's text; a message or a stop shows its message and
// leaves the panel as it was.
function ShowOutcome(outcome) {
  const form = control('TForm1');
  form.classList.remove('busy');
  if (outcome.broken) {
    solver.terminate();
    StartSolver();
  }
  if (outcome.kind === 'lines') {
    control('RichEdit1').textContent = outcome.text;
  } else {
    ShowMessage(outcome.message);
  }
  solving = false;
  form.dataset.solves = String(Number(form.dataset.solves || 0) + 1);
}

function ShowMessage(message) {
  control('MessageBoxText').textContent = message;
  control('MessageBox').showModal();
}

function CheckBox13Click() {
  const shown = control('CheckBox13').checked;
  control('OptionsArea').hidden = !shown;
  control('TForm1').classList.toggle('with-options', shown);
}

// Each click shows one more About window; its "Lukk" closes that one only.
function Button20Click() {
  const about = control('TForm2').content.firstElementChild.cloneNode(true);
  about.querySelector('.about-close').addEventListener('click', () => about.remove());
  document.body.append(about);
}

// Key preview: Enter runs the solve command wherever the focus is in the
// window; inside the message box it is the box's own.
function FormKeyDown(event) {
  if (event.key !== 'Enter' || control('MessageBox').open) return;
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
  control('Button1').addEventListener('click', Button1Click);
  control('CheckBox13').addEventListener('change', CheckBox13Click);
  control('Button20').addEventListener('click', Button20Click);
  document.addEventListener('keydown', FormKeyDown);
  control('HelpLink').addEventListener('click', ShowHelp);
  document.addEventListener('keydown', HelpKeyDown);
  StartSolver();
  // Installed, the page works without a network once it has been loaded.
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js');
}

Start();
