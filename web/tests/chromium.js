// What the page's tests in headless Chromium share: the page served on
// 127.0.0.1, the browser, jelk-cli to compare with, and a page driven as a
// user would.
//
// The environment names the built page (JELK_SITE), Debian's chromium
// (JELK_CHROMIUM), python3 that serves the page (JELK_PYTHON), the native
// jelk-cli (JELK_CLI), pdftotext (JELK_PDFTOTEXT) and where the screenshot
// goes (JELK_SCREENSHOT; the other screenshots go beside it).
'use strict';

const assert = require('node:assert');
const { execFileSync, spawn } = require('node:child_process');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const kServeSite = path.join(__dirname, '..', 'serve_site.py');

const env = (name) => {
  assert.ok(process.env[name], `${name} is not set`);
  return process.env[name];
};

// What jelk-cli prints for an equation: its exit code, standard output and
// standard error. switches are those without a value, as "--school-notation".
function RunCli(equation, options = {}, switches = []) {
  const args = Object.entries(options).map(([name, value]) => `--${name}=${value}`);
  try {
    const out = execFileSync(env('JELK_CLI'), [...switches, ...args, '--', equation], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'pipe'],
      maxBuffer: 1 << 30,
    });
    return { code: 0, out, err: '' };
  } catch (failure) {
    return { code: failure.status, out: failure.stdout, err: failure.stderr };
  }
}

// Serves the page on 127.0.0.1 at a free port, as ./run.sh --web does
// (compressed); gives the server and its address.
function Serve() {
  const server = spawn(
    env('JELK_PYTHON'),
    [kServeSite, '0', '--bind', '127.0.0.1', '--directory', env('JELK_SITE')],
    { stdio: ['ignore', 'pipe', 'ignore'] },
  );
  return new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ server, address: `http://127.0.0.1:${port[1]}/` });
    });
    server.on('exit', (code) => reject(new Error(`the page's server ended with ${code}`)));
  });
}

// Starts headless Chromium with a profile of its own. The browser's own
// omnibox popup, a page that it would otherwise load beside the tested one
// at start, is left out.
function LaunchChromium() {
  return puppeteer.launch({
    executablePath: env('JELK_CHROMIUM'),
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup',
    ],
  });
}

// Runs body({browser, address}) with the page served and Chromium started,
// and ends both whatever happens.
async function WithChromium(body) {
  const { server, address } = await Serve();
  const browser = await LaunchChromium();
  try {
    await body({ browser, address });
  } finally {
    await browser.close();
    server.kill();
  }
}

// The helpers a test drives a page with. Errors on the page and browser
// dialogs are collected in errors.
function Drive(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('dialog', (dialog) => errors.push(`unexpected browser dialog ${dialog.message()}`));

  const text = (id) => page.$eval(`#${id}`, (element) => element.textContent);
  const value = (id) => page.$eval(`#${id}`, (element) => element.value);
  const solves = () => page.$eval('#TForm1', (form) => Number(form.dataset.solves || 0));
  // Runs a solve by the given action and waits until its outcome is shown.
  const solveBy = async (action) => {
    const before = await solves();
    await action();
    await page.waitForFunction(
      (count) => Number(document.getElementById('TForm1').dataset.solves || 0) > count,
      { timeout: 60000 },
      before,
    );
  };
  // Waits for the first solve of a page that opens a link.
  const firstSolve = () =>
    page.waitForFunction(() => document.getElementById('TForm1').dataset.solves === '1', {
      timeout: 60000,
    });
  const setEquation = (equation) =>
    page.$eval('#Edit1', (field, typed) => (field.value = typed), equation);
  const messageShown = () => page.$eval('#MessageBox', (box) => box.open);
  const expectPanelIsCli = async (equation, options = {}) => {
    const cli = RunCli(equation, options);
    assert.strictEqual(cli.code, 0, cli.err);
    if (await messageShown()) {
      const message = await text('MessageBoxText');
      await page.click('#MessageBoxOk');
      assert.fail(`the page refused ${equation}: ${message}`);
    }
    assert.strictEqual((await text('RichEdit1')) + '\n', cli.out, equation);
  };
  return { errors, text, value, solveBy, firstSolve, setEquation, messageShown, expectPanelIsCli };
}

module.exports = { env, RunCli, Serve, LaunchChromium, WithChromium, Drive };
