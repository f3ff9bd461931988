// The page in headless Chromium at the window's size: equations typed and
// clicked in as a user would, the panel compared byte for byte with what the
// native jelk-cli prints, the "Feilmelding" box for a refused equation, the
// window's insert buttons, options and About window, the panel's menu, links,
// print, and a solve with the network gone; the line under the field that
// shows how Jelk reads it, the box's offers of Jelk's form and of options, and
// the status line of an approximate result (chromium.js has the environment).
'use strict';

const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { env, RunCli, WithChromium, Drive } = require('./chromium.js');

test('the page in Chromium', (t) =>
  WithChromium(async ({ browser, address }) => {
    const page = await browser.newPage();
    await page.setViewport({ width: 851, height: 706 });
    const { errors, text, value, solveBy, firstSolve, setEquation, messageShown, expectPanelIsCli } =
      Drive(page);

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

    await t.test('a solve while the worker warms its module up is answered alone', async () => {
      // Once idle for a moment the worker solves equations of its own, one a
      // task; their outcomes never reach the page.
      await new Promise((resolve) => setTimeout(resolve, 300));
      await setEquation('2·x=8');
      await solveBy(() => page.click('#Button1'));
      await expectPanelIsCli('2·x=8');
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.strictEqual(await page.$eval('#TForm1', (form) => form.dataset.solves), '2');
      await expectPanelIsCli('2·x=8');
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

    // As in the window, the field holds three times the longest equation, so
    // that a paste past it reaches the solve whole and is refused as too
    // long, never cut into another equation.
    await t.test('a long paste reaches the solve whole', async () => {
      await setEquation('');
      await page.focus('#Edit1');
      const long = 'x=' + '1+'.repeat(20000) + '1';
      await page.keyboard.sendCharacter(long);
      assert.strictEqual((await value('Edit1')).length, long.length);
      await solveBy(() => page.click('#Button1'));
      assert.strictEqual(await text('MessageBoxText'),
        'I denne utgaven av jelkforskriften blir utregningen for lang.');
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
      // From the keyboard: a new window takes the focus, Escape closes it,
      // and the focus goes back to "Om".
      const focused = () => page.evaluate(() => document.activeElement.textContent);
      assert.strictEqual(await focused(), 'Om');
      await page.keyboard.press('Space');
      assert.strictEqual(await focused(), 'Lukk');
      await page.keyboard.press('Escape');
      assert.strictEqual((await page.$$('.about')).length, 1);
      assert.strictEqual(await focused(), 'Om');
      await page.click('.about-close');
    });

    await t.test('"*" and "," typed or pasted become "·" and "."', async () => {
      await setEquation('');
      await page.focus('#Edit1');
      await page.keyboard.type('2*x=4,5');
      assert.strictEqual(await value('Edit1'), '2·x=4.5');
      // Pasted at the start: the caret stays after what was pasted.
      await page.keyboard.press('Home');
      await page.keyboard.sendCharacter('1,5*');
      assert.strictEqual(await value('Edit1'), '1.5·2·x=4.5');
      assert.strictEqual(await page.$eval('#Edit1', (field) => field.selectionStart), 4);
    });

    await t.test('a solve is announced with its whole set; the panel is a labelled region',
      async () => {
        const cases = [
          ['x+3=5', 'Utfall: x=2.000'],
          ['x/2=9', 'Utfall: x=-3.000 eller x=3.000'],
          ['0:((x/2)-4)=0', 'Utfall: x=Alle tall utenom -2.000 og 2.000.'],
        ];
        for (const [equation, announced] of cases) {
          await setEquation(equation);
          await solveBy(() => page.click('#Button1'));
          await expectPanelIsCli(equation);
          await page.waitForFunction(
            (said) => document.getElementById('Announcement').textContent === said, {}, announced);
        }
        const role = async (id) => {
          const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`) });
          return [node.role, node.name];
        };
        assert.deepStrictEqual(await role('RichEdit1'), ['region', 'Utregning']);
        assert.strictEqual((await role('Announcement'))[0], 'status');
      });

    await t.test('the message box takes the focus and gives it back', async () => {
      await setEquation('x=y');
      await page.focus('#Edit1');
      await solveBy(() => page.keyboard.press('Enter'));
      assert.ok(await messageShown());
      const focused = () => page.evaluate(() => document.activeElement.id);
      assert.strictEqual(await focused(), 'MessageBoxOk');
      await page.keyboard.press('Enter');
      assert.ok(!(await messageShown()));
      assert.strictEqual(await focused(), 'Edit1');
    });

    // The field emptied as a user does it, so that the page hears of it.
    const typeIntoField = async (typed, into = page) => {
      await into.focus('#Edit1');
      await into.keyboard.down('Control');
      await into.keyboard.press('KeyA');
      await into.keyboard.up('Control');
      await into.keyboard.press('Backspace');
      await into.keyboard.type(typed);
    };
    const spoken = () => page.$eval('#ReadingSpoken', (line) => line.textContent);

    await t.test('the line under the field reads the text as it is typed', async () => {
      const cases = [
        // typed, the field's description, the MathML's power (base and
        // exponent) or null, Jelk's form of a school reading or null
        ['x/4=3', 'x^4 = 3', ['x', '4'], null],
        ['2x+3=11', 'Skolenotasjon: 2x + 3 = 11 → (2·x)+3=11', null, '(2·x)+3=11'],
        ['x*x=4', 'Jelk kan ikke lese jelket ennå.', null, null],
      ];
      for (const [typed, description, power, jelkForm] of cases) {
        await typeIntoField(typed);
        await page.waitForFunction(
          (said) => document.getElementById('ReadingSpoken').textContent === said, {}, description);
        const line = await page.$eval('#reading', (reading) => ({
          text: reading.textContent,
          power: [...reading.querySelectorAll('msup > *')].map((part) => part.textContent),
          jelkForm: reading.querySelector('code')?.textContent ?? null,
          math: reading.querySelectorAll('math').length,
        }));
        assert.deepStrictEqual(line.power, power ?? [], typed);
        assert.strictEqual(line.jelkForm, jelkForm, typed);
        assert.strictEqual(line.math, description.startsWith('Jelk kan') ? 0 : 1, typed);
        if (jelkForm) assert.ok(line.text.startsWith('Skolenotasjon: '), typed);
        const field = await page.accessibility.snapshot({ root: await page.$('#Edit1') });
        assert.strictEqual(field.description, description, typed);
      }
      await typeIntoField('');
      assert.strictEqual(await page.$eval('#reading', (reading) => reading.innerHTML), '');
      assert.strictEqual(await spoken(), '');
      // The insert buttons are read as typing is.
      await page.click('#Button10');
      await page.waitForFunction(() => document.getElementById('ReadingSpoken').textContent !== '');
      assert.strictEqual(await spoken(), 'Jelk kan ikke lese jelket ennå.');
    });

    await t.test('the box offers a school reading: Enter is OK, "Løs den" solves it', async () => {
      const panel = await text('RichEdit1');
      const cli = RunCli('2x+3=11');
      assert.strictEqual(cli.code, 1);
      await typeIntoField('2x+3=11');
      await solveBy(() => page.keyboard.press('Enter'));
      assert.ok(await messageShown());
      assert.strictEqual((await text('MessageBoxText')) + '\n', cli.err);
      assert.strictEqual(await text('MessageBoxOffer'), 'Mente du (2·x)+3=11?');
      assert.strictEqual(await text('SolveOffer'), 'Løs den');
      assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'MessageBoxOk');
      await page.keyboard.press('Enter');
      assert.ok(!(await messageShown()));
      assert.strictEqual(await value('Edit1'), '2x+3=11');
      assert.strictEqual(await text('RichEdit1'), panel);

      await solveBy(() => page.click('#Button1'));
      await solveBy(() => page.click('#SolveOffer'));
      assert.strictEqual(await value('Edit1'), '(2·x)+3=11');
      await expectPanelIsCli('(2·x)+3=11');
      // x collected: the panel shows how in front of the solve, as jelk-cli
      // does with --school-notation, while the field holds Jelk's form.
      const collected = RunCli('2x+3=x+5', {}, ['--school-notation']);
      assert.strictEqual(collected.code, 0, collected.err);
      await typeIntoField('2x+3=x+5');
      await solveBy(() => page.keyboard.press('Enter'));
      assert.strictEqual(await text('MessageBoxOffer'), 'Mente du (2-1)·x=5-3?');
      await solveBy(() => page.click('#SolveOffer'));
      assert.strictEqual(await value('Edit1'), '(2-1)·x=5-3');
      assert.strictEqual((await text('RichEdit1')) + '\n', collected.out);
      await solveBy(() => page.click('#Button1'));
      assert.strictEqual((await text('RichEdit1')) + '\n', collected.out);
      await typeIntoField('(2-1)·x=5-3 ');
      await solveBy(() => page.keyboard.press('Enter'));
      await expectPanelIsCli('(2-1)·x=5-3');

      // A refusal without a school reading offers nothing.
      await typeIntoField('x*x=4');
      await solveBy(() => page.keyboard.press('Enter'));
      assert.strictEqual(await page.$eval('#SolveOffer', (button) => button.hidden), true);
      assert.strictEqual(await page.$eval('#MessageBoxOffer', (offer) => offer.hidden), true);
      await page.click('#MessageBoxOk');
    });

    // Runs check(driven) on a fresh page of its own, its options at their
    // defaults, and closes it.
    const withFreshPage = async (check) => {
      const fresh = await browser.newPage();
      try {
        await fresh.setViewport({ width: 851, height: 863 });
        const driven = Drive(fresh);
        await fresh.goto(address, { waitUntil: 'load' });
        await check({ fresh, ...driven });
        assert.deepStrictEqual(driven.errors, []);
      } finally {
        await fresh.close();
        await page.bringToFront();
      }
    };

    await t.test('7·x=100: the status line says digits were not computed; more give 14.285', () =>
      withFreshPage(async (driven) => {
        const { fresh, text: textOf, value: valueOf, solveBy: solve, expectPanelIsCli: expectCli } =
          driven;
        const status = () => fresh.$eval('#StatusLine', (line) => {
          const button = line.querySelector('#MoreDigits');
          return {
            shown: !line.hidden,
            line: line.querySelector('#ExactnessLine').textContent,
            button: button.hidden ? null : button.textContent,
          };
        });
        const notComputed = 'Utfallet er tilnærmet: bare de 3 første sifrene er regnet ut. ' +
          'Flere sifre: øk «Mengde arter» (og «Mengde tidelinger»).';
        assert.deepStrictEqual(await status(), { shown: false, line: '', button: null });
        await typeIntoField('7·x=100', fresh);
        await solve(() => fresh.keyboard.press('Enter'));
        await expectCli('7·x=100');
        // The button comes once the worker has found the options it sets.
        await fresh.waitForFunction(() => !document.getElementById('MoreDigits').disabled);
        assert.deepStrictEqual(await status(),
          { shown: true, line: notComputed, button: 'Regn ut flere sifre' });
        assert.strictEqual(await fresh.$eval('#MoreDigits', (button) => button.title),
          '«Mengde arter» under «Tilnærming ved deling:» settes til 5.');
        await fresh.waitForFunction(
          () => document.getElementById('Announcement').textContent !== '');
        assert.strictEqual(await textOf('Announcement'), `Utfall: x=14.200 ${notComputed}`);

        await solve(() => fresh.click('#MoreDigits'));
        await expectCli('7·x=100', { 'place-count': '5' });
        assert.match(await textOf('RichEdit1'), /\nx=14\.285$/);
        assert.strictEqual(await valueOf('Edit20'), '5');
        assert.strictEqual(await fresh.$eval('#OptionsArea', (area) => area.hidden), false);
        assert.deepStrictEqual(await status(),
          { shown: true, line: 'Utfallet er tilnærmet.', button: null });
        assert.strictEqual(await fresh.evaluate(() => location.hash),
          '#7%C2%B7x=100&place-count=5');

        // An exact result: no status line.
        await typeIntoField('x+3=5', fresh);
        await solve(() => fresh.keyboard.press('Enter'));
        assert.deepStrictEqual(await status(), { shown: false, line: '', button: null });
      }));

    await t.test('12·x=1: the box offers the options that solve it, which give 0.083', () =>
      withFreshPage(async (driven) => {
        const { fresh, text: textOf, value: valueOf, solveBy: solve, expectPanelIsCli: expectCli } =
          driven;
        const cli = RunCli('12·x=1');
        assert.strictEqual(cli.code, 2);
        await typeIntoField('12·x=1', fresh);
        await solve(() => fresh.keyboard.press('Enter'));
        assert.ok(await fresh.$eval('#MessageBox', (box) => box.open));
        assert.strictEqual((await textOf('MessageBoxText')) + '\n', cli.err);
        assert.strictEqual(await textOf('MessageBoxOffer'), 'Jelket kan løses hvis ' +
          '«Mengde tidelinger» under «Utfallsart ved mellomregning:» settes til 4.');
        assert.strictEqual(await textOf('SolveOffer'), 'Løs med disse valgene');
        assert.strictEqual(await fresh.evaluate(() => document.activeElement.id), 'MessageBoxOk');
        await solve(() => fresh.click('#SolveOffer'));
        await expectCli('12·x=1', { 'intermediate-places': '4' });
        assert.match(await textOf('RichEdit1'), /\nx=0\.083$/);
        assert.strictEqual(await valueOf('Edit6'), '4');
        assert.strictEqual(await fresh.$eval('#OptionsArea', (area) => area.hidden), false);
        assert.strictEqual(await fresh.evaluate(() => location.hash),
          '#12%C2%B7x=1&intermediate-places=4');
        assert.strictEqual(await textOf('ExactnessLine'), 'Utfallet er tilnærmet.');
      }));

    await t.test('the address is the link to what the panel shows', async () => {
      await setEquation('2·x = 4');
      await solveBy(() => page.click('#Button1'));
      assert.strictEqual(await page.evaluate(() => location.hash), '#2%C2%B7x%20=%204');
    });

    // Runs check(driven) on a link opened in a page of its own, as a pupil
    // opens a teacher's link, and closes it; the page behind it comes to the
    // front again, where its timers run.
    const withLink = async (link, check, { offline = false } = {}) => {
      const opened = await browser.newPage();
      try {
        await opened.setViewport({ width: 851, height: 863 });
        await opened.setOfflineMode(offline);
        const driven = Drive(opened);
        await opened.goto(address + link, { waitUntil: 'load' });
        await driven.firstSolve();
        await check({ opened, ...driven });
        assert.deepStrictEqual(driven.errors, []);
      } finally {
        await opened.close();
        await page.bringToFront();
      }
    };

    await t.test('a link opens solved, its options in the options area', async () => {
      const options = { 'show-approximation': '1', 'intermediate-places': '5', 'place-count': '5' };
      const link = '#x=22:7&show-approximation=1&intermediate-places=5&place-count=5';
      await withLink(link, async ({ opened, value: valueOf, expectPanelIsCli: expectCli }) => {
        await expectCli('x=22:7', options);
        // The line under the field reads the link's equation too.
        await opened.waitForFunction(() => document.querySelector('#reading math') !== null);
        assert.strictEqual(
          await opened.$eval('#ReadingSpoken', (line) => line.textContent), 'x = 22 : 7');
        assert.strictEqual(await opened.$eval('#CheckBox10', (box) => box.checked), true);
        assert.strictEqual(await valueOf('Edit20'), '5');
        assert.strictEqual(await valueOf('Edit2'), '3');
        assert.strictEqual(await opened.evaluate(() => location.hash), link);
      });
    });

    await t.test('links read as the field and the options area would', async () => {
      const cases = [
        // link, the field, "Mengde tidelinger" of the final result, the
        // message or null for a solve
        ['#x+3=5', 'x+3=5', '3', null],
        ['#x%3D2*3,5&final-places=2', 'x=2·3.5', '2', null],
        ['#x=12:4&final-places=1&bogus=1', 'x=12:4', '1',
          'Lenken har et valg som Jelk ikke kjenner: «bogus».'],
        ['#x=12:4&round-final=2', 'x=12:4', '3',
          'Valget «round-final» i lenken skal være 0 eller 1, ikke «2».'],
        ['#x=%E0', 'x=12:4', '3', 'Lenken kan ikke leses: den har tegn som ikke er kodet riktig.'],
      ];
      for (const [link, field, places, message] of cases) {
        if (message) {
          await page.evaluate((hash) => (location.hash = hash), link);
          await page.waitForFunction(() => document.getElementById('MessageBox').open);
          assert.strictEqual(await text('MessageBoxText'), message, link);
          await page.click('#MessageBoxOk');
        } else {
          await solveBy(() => page.evaluate((hash) => (location.hash = hash), link));
          await expectPanelIsCli(field, places === '3' ? {} : { 'final-places': places });
        }
        assert.strictEqual(await value('Edit1'), field, link);
        assert.strictEqual(await value('Edit2'), places, link);
      }
    });

    await t.test("the panel's menu: right click, keys, copy, save, print, link", async () => {
      const context = browser.defaultBrowserContext();
      await context.overridePermissions(address, ['clipboard-read', 'clipboard-sanitized-write']);
      const equation = 'x=(2·3)+(1:4)';
      const options = { 'show-approximation': '1', 'show-overview': '1' };
      await solveBy(() => page.evaluate((hash) => (location.hash = hash),
        `#${equation}&show-approximation=1&show-overview=1`));
      await expectPanelIsCli(equation, options);
      const panel = await text('RichEdit1');

      const menuShown = () => page.$eval('#PanelMenu', (menu) => !menu.hidden);
      const focused = () => page.evaluate(() => document.activeElement.id);
      const choose = async (id) => {
        await page.click('#RichEdit1', { button: 'right' });
        assert.ok(await menuShown());
        await page.click(`#${id}`);
        assert.ok(!(await menuShown()));
      };
      await page.click('#RichEdit1', { button: 'right' });
      assert.deepStrictEqual(
        await page.$$eval('#PanelMenu [role=menuitem]', (items) => items.map((item) => item.textContent)),
        ['Kopier alt', 'Lagre som tekst …', 'Skriv ut …', 'Kopier lenke'],
      );
      assert.strictEqual(await focused(), 'CopyAll');
      await page.keyboard.press('ArrowUp');
      assert.strictEqual(await focused(), 'CopyLink');
      await page.keyboard.press('Escape');
      assert.ok(!(await menuShown()));
      assert.strictEqual(await focused(), 'RichEdit1');

      const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
      await choose('CopyAll');
      assert.strictEqual(await clipboard(), panel);
      await choose('CopyLink');
      const link = `${address}#x=(2%C2%B73)+(1:4)&show-approximation=1&show-overview=1`;
      assert.strictEqual(await clipboard(), link);
      assert.strictEqual(await page.evaluate(() => location.href), link);

      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'jelk-download-'));
      const cdp = await browser.target().createCDPSession();
      await cdp.send('Browser.setDownloadBehavior',
        { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
      const saved = new Promise((resolve) =>
        cdp.on('Browser.downloadProgress', (progress) => progress.state === 'completed' && resolve()));
      await choose('SaveAsText');
      await saved;
      const bytes = fs.readFileSync(path.join(folder, 'jelk.txt'));
      assert.ok(bytes.equals(Buffer.from(RunCli(equation, options).out, 'utf8')));
      fs.rmSync(folder, { recursive: true });
      await cdp.detach();

      await page.evaluate(() => (window.print = () => (document.body.dataset.printed = 'yes')));
      await choose('PrintPanel');
      assert.strictEqual(await page.$eval('body', (body) => body.dataset.printed), 'yes');
    });

    await t.test('printed, a long solution keeps every line, wrapped, and no controls', async () => {
      const equation = 'x=12345678·87654321';
      await solveBy(() => page.evaluate((hash) => (location.hash = hash),
        `#${equation}&show-overview=1`));
      await expectPanelIsCli(equation, { 'show-overview': '1' });
      const lines = (await text('RichEdit1')).split('\n');
      assert.ok(lines.length > 1000 && Math.max(...lines.map((line) => line.length)) > 1000);
      const pdf = path.join(os.tmpdir(), `jelk-print-${process.pid}.pdf`);
      await page.pdf({ path: pdf, format: 'A4' });
      const printed = execFileSync(env('JELK_PDFTOTEXT'), ['-enc', 'UTF-8', pdf, '-'],
        { encoding: 'utf8', maxBuffer: 1 << 30 });
      fs.rmSync(pdf);
      // Wrapping breaks lines anywhere: without the white space the printed
      // text is the panel's, from its first line to its last.
      const squeeze = (lines) => lines.join('').replace(/\s+/g, '');
      assert.strictEqual(squeeze(printed.split('\n')), squeeze(lines));
      assert.ok(printed.includes(lines.at(-1)));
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

    await t.test('once loaded, the page solves without the network, links too', async () => {
      await page.setOfflineMode(true);
      await page.goto(address, { waitUntil: 'load' });
      await setEquation('x=5-7');
      await solveBy(() => page.click('#Button1'));
      await expectPanelIsCli('x=5-7');
      assert.ok(await page.evaluate(async () => (await fetch('veiledning.html')).ok),
        'the guide is kept for use without the network');
      await withLink('#x=22:7&final-places=5',
        ({ expectPanelIsCli: expectCli }) => expectCli('x=22:7', { 'final-places': '5' }),
        { offline: true });
      await page.setOfflineMode(false);
    });

    assert.deepStrictEqual(errors, []);
  }));
