// The page in headless Chromium: equations typed and clicked in as a user
// would, the panel compared byte for byte with what the native jelk-cli
// prints, the "Feilmelding" box for a refused equation, the window's insert
// buttons, options and About window, and a solve with the network gone.
//
// The environment names the built page (JELK_SITE), Debian's chromium
// (JELK_CHROMIUM), python3 that serves the page (JELK_PYTHON), the native
// jelk-cli (JELK_CLI) and where the screenshot goes (JELK_SCREENSHOT).
'use strict';

const assert = require('node:assert');
const { execFileSync, spawn } = require('node:child_process');
const test = require('node:test');
const puppeteer = require('puppeteer-core');

const env = (name) => {
  assert.ok(process.env[name], `${name} is not set`);
  return process.env[name];
};

// What jelk-cli prints for an equation: its exit code, standard output and
// standard error.
function RunCli(equation, options = {}) {
  const args = Object.entries(options).map(([name, value]) => `--${name}=${value}`);
  try {
    const out = execFileSync(env('JELK_CLI'), [...args, '--', equation], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'pipe'],
      maxBuffer: 1 << 30,
    });
    return { code: 0, out, err: '' };
  } catch (failure) {
    return { code: failure.status, out: failure.stdout, err: failure.stderr };
  }
}

// Serves the page on 127.0.0.1 at a free port; gives the server and its address.
function Serve() {
  const server = spawn(
    env('JELK_PYTHON'),
    ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', env('JELK_SITE')],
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

test('the page in Chromium', async (t) => {
  const { server, address } = await Serve();
  const browser = await puppeteer.launch({
    executablePath: env('JELK_CHROMIUM'),
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 851, height: 706 });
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
    const setEquation = (equation) =>
      page.$eval('#Edit1', (field, typed) => (field.value = typed), equation);
    const expectPanelIsCli = async (equation, options = {}) => {
      const cli = RunCli(equation, options);
      assert.strictEqual(cli.code, 0, cli.err);
      if (await page.$eval('#MessageBox', (box) => box.open)) {
        const message = await text('MessageBoxText');
        await page.click('#MessageBoxOk');
        assert.fail(`the page refused ${equation}: ${message}`);
      }
      assert.strictEqual((await text('RichEdit1')) + '\n', cli.out, equation);
    };

    const started = Date.now();
    await page.goto(address, { waitUntil: 'load' });
    const loaded = Date.now();

    await t.test('x+3=5 typed and Enter: the panel is jelk-cli\'s output', async () => {
      await page.focus('#Edit1');
      await page.keyboard.type('x+3=5');
      await solveBy(() => page.keyboard.press('Enter'));
      const solved = Date.now();
      console.log(`# load ${loaded - started} ms, load to first solve ${solved - started} ms`);
      await expectPanelIsCli('x+3=5');
    });

    await t.test("the options area: the window's headings, labels and defaults", async () => {
      const area = await page.$eval('#OptionsArea', (section) => section.innerText);
      for (const heading of ['Visning:', 'Utfallsart ved mellomregning:',
        'Utfallsart til utfall ved siste regning:', 'Tilnærming ved deling:']) {
        assert.ok(area.includes(heading), heading);
      }
      const label = (id) =>
        page.$eval(`#${id}`, (control) =>
          (control.type === 'checkbox' ? control.parentElement : control.labels[0]).textContent);
      const setting = (id) =>
        page.$eval(`#${id}`, (control) =>
          control.type === 'checkbox' ? control.checked : [control.value, control.disabled]);
      const window = [
        ['CheckBox1', 'Valgfrie tegn i oversikten', false],
        ['CheckBox3', 'Vis regning om stikktall', true],
        ['CheckBox7', 'Vis regning om opphavstall', true],
        ['CheckBox10', 'Vis regning ved tilnærming', false],
        ['CheckBox5', 'Vis oppløsing av jelk', false],
        ['Edit6', 'Mengde tidelinger', ['3', false]],
        ['Edit7', 'Grunntall', ['A', true]],
        ['Edit2', 'Mengde tidelinger', ['3', false]],
        ['Edit3', 'Grunntall', ['A', true]],
        ['CheckBox12', 'Avrunding', false],
        ['Edit19', 'Størsteart', ['20', false]],
        ['Edit18', 'Minsteart', ['-2', false]],
        ['Edit20', 'Mengde arter', ['3', false]],
        ['CheckBox11', 'Avrunding', false],
      ];
      for (const [id, caption, initially] of window) {
        assert.strictEqual(await label(id), caption, id);
        assert.deepStrictEqual(await setting(id), initially, id);
      }
    });

    await t.test('insert buttons append their character and carry their tooltips', async () => {
      await setEquation('');
      await page.click('#Button10');
      await page.click('#Button4');
      await page.keyboard.type('x');
      await page.click('#Button8');
      await page.click('#Button12');
      assert.strictEqual(await value('Edit1'), '2·x=4');
      assert.strictEqual(await page.$eval('#Button2', (b) => b.title), 'Tillegging');
      assert.strictEqual(await page.$eval('#Button22', (b) => b.title), 'Høyre parentes');
      await solveBy(() => page.click('#Button1'));
      await expectPanelIsCli('2·x=4');
    });

    await t.test('a division with the options area: its fields reach the solve', async () => {
      await page.click('#CheckBox13');
      await page.setViewport({ width: 851, height: 863 });
      assert.strictEqual(await page.$eval('#OptionsArea', (area) => area.hidden), false);
      assert.strictEqual(await value('Edit20'), '3');
      assert.strictEqual(await value('Edit7'), 'A');
      const retype = async (id, typed) => {
        await page.click(`#${id}`, { count: 3 });
        await page.keyboard.type(typed);
      };
      await page.click('#CheckBox10');
      await retype('Edit6', '5');
      await retype('Edit20', '5');
      await setEquation('x=22:7');
      await solveBy(() => page.click('#Button1'));
      await expectPanelIsCli('x=22:7', {
        'show-approximation': '1',
        'intermediate-places': '5',
        'place-count': '5',
      });
      await page.screenshot({ path: env('JELK_SCREENSHOT') });
      await page.click('#CheckBox10');
      await retype('Edit6', '3');
      await retype('Edit20', '3');
    });

    await t.test('a refused equation: the box "Feilmelding", the panel as it was', async () => {
      const panel = await text('RichEdit1');
      await setEquation('x=y');
      await solveBy(() => page.click('#Button1'));
      const cli = RunCli('x=y');
      assert.strictEqual(cli.code, 1);
      assert.strictEqual(await page.$eval('#MessageBox', (box) => box.open), true);
      assert.strictEqual(await text('MessageBoxCaption'), 'Feilmelding');
      assert.strictEqual((await text('MessageBoxText')) + '\n', cli.err);
      assert.strictEqual(await text('RichEdit1'), panel);
      await page.click('#MessageBoxOk');
      assert.strictEqual(await page.$eval('#MessageBox', (box) => box.open), false);
    });

    await t.test('a large worked product', async () => {
      await setEquation('x=12345678·87654321');
      await solveBy(() => page.click('#Button1'));
      await expectPanelIsCli('x=12345678·87654321');
    });

    await t.test('a calculation too long: the page refuses what jelk-cli refuses', async () => {
      const number = '7'.repeat(300);
      const cli = RunCli(`x=${number}·${number}`);
      assert.strictEqual(cli.code, 1);
      await setEquation(`x=${number}·${number}`);
      await solveBy(() => page.click('#Button1'));
      assert.strictEqual((await text('MessageBoxText')) + '\n', cli.err);
      await page.click('#MessageBoxOk');
    });

    await t.test('each "Om" shows one more About window; "Lukk" closes that one', async () => {
      await page.click('#Button20');
      await page.click('#Button20');
      assert.strictEqual((await page.$$('.about')).length, 2);
      assert.strictEqual(await page.$eval('.about-label', (label) => label.textContent),
        'Jelk. 2. utgave.');
      await page.click('.about-close');
      assert.strictEqual((await page.$$('.about')).length, 1);
    });

    await t.test('F1 and the link open the guide in the help view', async () => {
      const open = () => page.$eval('#HelpView', (view) => view.open);
      await page.focus('#Edit1');
      await page.keyboard.press('F1');
      assert.ok(await open());
      const frame = await (await page.$('#HelpFrame')).contentFrame();
      await frame.waitForSelector('h2#meldinger');
      assert.strictEqual(await frame.$eval('h1', (title) => title.textContent),
        'Veiledning for Jelk');
      const sections = await frame.$$eval('#innhold + ul a', (links) => links.length);
      assert.ok(sections >= 7, `the guide lists ${sections} sections`);
      await page.screenshot({ path: env('JELK_SCREENSHOT').replace(/\.png$/, '-help.png') });
      await page.click('#HelpViewClose');
      assert.ok(!(await open()));
      await page.click('#HelpLink');
      assert.ok(await open());
      await page.keyboard.press('Escape');
      assert.ok(!(await open()));
    });

    await t.test('the page can be installed: its manifest and service worker', async () => {
      await page.evaluate(() => navigator.serviceWorker.ready);
      const client = await page.createCDPSession();
      const manifest = await client.send('Page.getAppManifest');
      assert.deepStrictEqual(manifest.errors, []);
      assert.strictEqual(JSON.parse(manifest.data).name, 'Jelk');
      const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
      assert.deepStrictEqual(installabilityErrors, []);
      await client.detach();
    });

    await t.test('once loaded, the page solves without the network', async () => {
      await page.setOfflineMode(true);
      await page.reload({ waitUntil: 'load' });
      await setEquation('x=5-7');
      await solveBy(() => page.click('#Button1'));
      await expectPanelIsCli('x=5-7');
      assert.ok(await page.evaluate(async () => (await fetch('veiledning.html')).ok),
        'the guide is kept for use without the network');
      await page.setOfflineMode(false);
    });

    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.kill();
  }
});
