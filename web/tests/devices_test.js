// The page on a phone (touch), a tablet upright and a desktop: no sideways
// scrolling, every control in reach and at least its target size (44 px on a
// touch screen; elsewhere 24 px, or spaced as WCAG 2.2 asks of a smaller
// one), text of 16 px on a phone, a solve, at the desktop the options area
// within the screen, axe-core without violations in every state (the line
// under the field that reads it, the box's offers and the status line of an
// approximate result among them), and screenshots of each beside the
// window-sized one (chromium.js has the environment).
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { env, WithChromium, Drive } = require('./chromium.js');

const kAxe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const kDevices = [
  { name: 'phone', width: 390, height: 844, touch: true },
  { name: 'narrow-phone', width: 320, height: 568, touch: true },
  { name: 'tablet', width: 768, height: 1024, touch: false },
  { name: 'desktop', width: 1280, height: 800, touch: false },
];

// Every control that a pointer can use, as its box on the screen: a check box
// with its label, fields (the disabled base fields too, which stand among the
// others), buttons, menu entries, links. At the window's layout the guide's
// link stands below the window.
function Targets(page) {
  return page.$$eval('button, input, [role=menuitem], a[href]', (controls) =>
    controls
      .filter((control) => !control.disabled || control.type === 'text')
      .map((control) => {
        const target = control.type === 'checkbox' ? control.closest('label') : control;
        const { left, top, right, bottom, width, height } = target.getBoundingClientRect();
        const belowWindow = control.closest('#HelpLinks') !== null;
        return { name: control.id || control.textContent, belowWindow, left, top, right, bottom,
          width, height };
      })
      .filter((box) => box.width > 0 && box.height > 0));
}

// The targets smaller than size. With spacing, as WCAG 2.2 (2.5.8) allows at
// 24 px: only those whose circle of 24 px across, centred on their box,
// intersects another target, or the circle of another target that is too
// small. Circles that only touch do not intersect.
function TooSmall(targets, size, spacing) {
  const small = (target) => target.width < size || target.height < size;
  const centre = (box) => ({ x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 });
  const radius = 12;
  // From a point to the nearest point of a box (0 inside it).
  const distanceToBox = ({ x, y }, box) =>
    Math.hypot(Math.max(box.left - x, 0, x - box.right), Math.max(box.top - y, 0, y - box.bottom));
  const crowded = (target) => {
    const middle = centre(target);
    return targets.some((other) => other !== target && (
      distanceToBox(middle, other) < radius ||
      (small(other) && Math.hypot(middle.x - centre(other).x, middle.y - centre(other).y) <
        2 * radius)));
  };
  return targets
    .filter(small)
    .filter((target) => !spacing || crowded(target))
    .map((target) => `${target.name} ${target.width}x${target.height}`);
}

async function ExpectTargetsFit(page, device, { wholeHeight }) {
  const targets = await Targets(page);
  assert.deepStrictEqual(TooSmall(targets, device.touch ? 44 : 24, !device.touch), [], device.name);
  const windowLayout = device.width >= 851 && !device.touch;
  const outside = targets
    .filter((box) => box.left < 0 || box.right > device.width ||
      (wholeHeight && !(box.belowWindow && windowLayout) &&
        (box.top < 0 || box.bottom > device.height)))
    .map((box) => box.name);
  assert.deepStrictEqual(outside, [], `${device.name}: outside the viewport`);
  const wide = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(wide <= device.width, `${device.name}: ${wide} px wide`);
}

// The texts on the page smaller than 16 px.
function SmallTexts(page) {
  return page.evaluate(() => {
    const small = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (node.textContent.trim() === '' || element.closest('.unseen, template')) continue;
      if (element.getClientRects().length === 0) continue;
      if (parseFloat(getComputedStyle(element).fontSize) < 16) small.push(node.textContent.trim());
    }
    for (const field of document.querySelectorAll('input[type=text]')) {
      if (parseFloat(getComputedStyle(field).fontSize) < 16) small.push(field.id);
    }
    return small;
  });
}

async function AxeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(kAxe);
  const { violations } = await page.evaluate(() =>
    axe.run(document, { rules: { 'target-size': { enabled: true } }, resultTypes: ['violations'] }));
  return violations.map(
    (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`);
}

test('the page on phones, tablets and desktops', (t) =>
  WithChromium(async ({ browser, address }) => {
    for (const device of kDevices) {
      await t.test(`${device.name}, ${device.width} x ${device.height}`, async () => {
        const page = await browser.newPage();
        await page.setViewport({
          width: device.width,
          height: device.height,
          isMobile: device.touch,
          hasTouch: device.touch,
        });
        const { errors, text, solveBy, setEquation, messageShown, expectPanelIsCli } = Drive(page);
        const press = (selector) => (device.touch ? page.tap(selector) : page.click(selector));
        const expectNoViolations = async (state) =>
          assert.deepStrictEqual(await AxeViolations(page), [], `${device.name}, ${state}`);

        await page.goto(address, { waitUntil: 'load' });
        await page.waitForFunction(() => document.getElementById('Edit2').value !== '');
        assert.strictEqual(
          await page.evaluate(() => matchMedia('(pointer: coarse)').matches), device.touch);
        assert.doesNotMatch(
          await page.$eval('meta[name=viewport]', (meta) => meta.content),
          /user-scalable|maximum-scale/);
        await ExpectTargetsFit(page, device, { wholeHeight: true });
        if (device.touch) assert.deepStrictEqual(await SmallTexts(page), [], device.name);
        await expectNoViolations('fresh');

        // A long solution: the panel fills the height left and scrolls inside
        // itself both ways, while the page does not scroll sideways.
        const equation = 'x=12345678·87654321';
        await setEquation(equation);
        await solveBy(() => press('#Button1'));
        await expectPanelIsCli(equation);
        const panel = await page.$eval('#RichEdit1', (element) => {
          // The runs of lines out of view keep their lines' height.
          const run = element.firstElementChild;
          const lineHeight =
            run.getBoundingClientRect().height / run.style.getPropertyValue('--lines');
          const lines = element.textContent.split('\n').length;
          return {
            bottom: element.getBoundingClientRect().bottom,
            across: element.scrollWidth > element.clientWidth,
            down: element.scrollHeight > element.clientHeight,
            linesHigh: Math.round(element.scrollHeight / lineHeight),
            lines,
          };
        });
        assert.ok(panel.across && panel.down, `${device.name}: the panel scrolls`);
        assert.ok(Math.abs(panel.linesHigh - panel.lines) <= 1,
          `${device.name}: ${panel.linesHigh} lines high`);
        // Below it: the window's 10 px, or 8 px and the guide's link.
        const below = device.width >= 851 && !device.touch ? 10 : 8 + 44;
        assert.ok(Math.abs(panel.bottom - (device.height - below)) < 1, `${device.name}: panel`);
        await ExpectTargetsFit(page, device, { wholeHeight: true });
        await expectNoViolations('solved');
        const screenshot = env('JELK_SCREENSHOT').replace(/\.png$/, `-${device.name}.png`);
        await page.screenshot({ path: screenshot });

        // At the desktop the panel gives up height for the options area, as
        // the window's does; in one column the page scrolls to it.
        await press('#CheckBox13');
        await ExpectTargetsFit(page, device, { wholeHeight: !device.touch && device.width >= 851 });
        if (device.touch) assert.deepStrictEqual(await SmallTexts(page), [], device.name);
        await expectNoViolations('options shown');
        await page.screenshot({ path: screenshot.replace(/\.png$/, '-options.png'), fullPage: true });
        await press('#CheckBox13');

        await setEquation('x=y');
        await solveBy(() => press('#Button1'));
        assert.ok(await messageShown());
        await ExpectTargetsFit(page, device, { wholeHeight: true });
        await expectNoViolations('message box');
        await press('#MessageBoxOk');

        // The line under the field, the box that offers Jelk's form, the box
        // that offers options, and the status line of an approximate result.
        const typeIntoField = async (typed) => {
          await page.$eval('#Edit1', (field) => {
            field.value = '';
            field.dispatchEvent(new Event('input'));
          });
          await page.focus('#Edit1');
          await page.keyboard.type(typed);
        };
        // On the small phone the panel keeps its least height below the
        // line, and the page scrolls to the guide's link.
        const expectFitAndNoViolations = async (state, shot) => {
          await ExpectTargetsFit(page, device, { wholeHeight: device.height > 600 });
          if (device.touch) {
            assert.deepStrictEqual(await SmallTexts(page), [], `${device.name}, ${state}`);
          }
          await expectNoViolations(state);
          if (shot) await page.screenshot({ path: screenshot.replace(/\.png$/, `-${shot}.png`) });
        };
        await typeIntoField('2x+3=11');
        await page.waitForFunction(() => document.querySelector('#reading code') !== null);
        await expectFitAndNoViolations('reading', 'reading');
        await solveBy(() => press('#Button1'));
        assert.strictEqual(await text('MessageBoxOffer'), 'Mente du (2·x)+3=11?');
        await expectFitAndNoViolations('offer of Jelk\'s form', 'offer');
        await solveBy(() => press('#SolveOffer'));
        await expectPanelIsCli('(2·x)+3=11');

        await typeIntoField('12·x=1');
        await solveBy(() => press('#Button1'));
        assert.strictEqual(await text('SolveOffer'), 'Løs med disse valgene');
        await expectFitAndNoViolations('offer of options', 'options-offer');
        await solveBy(() => press('#SolveOffer'));
        await expectPanelIsCli('12·x=1', { 'intermediate-places': '4' });
        await press('#CheckBox13');
        await page.$eval('#Edit6', (field) => (field.value = '3'));

        await typeIntoField('7·x=100');
        await solveBy(() => press('#Button1'));
        await expectPanelIsCli('7·x=100');
        await page.waitForFunction(() => !document.getElementById('MoreDigits').disabled);
        await expectFitAndNoViolations('approximate', 'exactness');
        await solveBy(() => press('#MoreDigits'));
        await expectPanelIsCli('7·x=100', { 'place-count': '5' });
        await press('#CheckBox13');
        await page.$eval('#Edit20', (field) => (field.value = '3'));
        await expectFitAndNoViolations('more digits');
        // An exact result and an empty field give the room back.
        await typeIntoField('x+3=5');
        await solveBy(() => press('#Button1'));
        await typeIntoField('');
        assert.ok(await page.$eval('#StatusLine', (line) => line.hidden));

        await press('#Button20');
        await ExpectTargetsFit(page, device, { wholeHeight: true });
        await expectNoViolations('About');
        await press('.about-close');

        // The panel's menu by a long press on a touch screen, by the right
        // button elsewhere.
        if (device.touch) {
          const box = await page.$eval('#RichEdit1', (element) => {
            const { left, top } = element.getBoundingClientRect();
            return { x: left + 40, y: top + 40 };
          });
          await page.touchscreen.touchStart(box.x, box.y);
          await new Promise((resolve) => setTimeout(resolve, 800));
          await page.touchscreen.touchEnd();
        } else {
          await page.click('#RichEdit1', { button: 'right' });
        }
        assert.ok(await page.$eval('#PanelMenu', (menu) => !menu.hidden), device.name);
        await ExpectTargetsFit(page, device, { wholeHeight: true });
        await expectNoViolations('menu');
        await page.keyboard.press('Escape');

        assert.ok((await text('RichEdit1')).length > 0);
        assert.deepStrictEqual(errors, []);
        await page.close();
      });
    }

    // A link fills the field, the line that reads it, the panel and the
    // status line as the page loads: nothing on the screen moves for it.
    await t.test('a link opened on a phone moves nothing as it fills', async () => {
      const page = await browser.newPage();
      await page.setViewport({ width: 412, height: 823, isMobile: true, hasTouch: true });
      await page.evaluateOnNewDocument(() => {
        window.shifts = [];
        new PerformanceObserver((list) => {
          for (const shift of list.getEntries()) {
            window.shifts.push(shift.sources.map((source) => source.node?.id ?? '?').join(' '));
          }
        }).observe({ type: 'layout-shift', buffered: true });
      });
      const { errors, firstSolve } = Drive(page);
      await page.goto(`${address}#x=22:7&show-approximation=1`, { waitUntil: 'load' });
      await firstSolve();
      await page.waitForFunction(() => document.querySelector('#reading math') !== null);
      await page.waitForFunction(() => !document.getElementById('MoreDigits').disabled);
      assert.strictEqual(await page.$eval('#StatusLine', (line) => line.hidden), false);
      assert.deepStrictEqual(await page.evaluate(() => window.shifts), []);
      assert.deepStrictEqual(errors, []);
      await page.close();
    });
  }));
