// The output panel's context menu, opened by a right click, a long press or
// the menu key: copy all, save as text, print and copy a link to what the
// panel shows.

const kLongPress = 600; // ms a finger rests before the menu opens
const kSlop = 10; // px a resting finger may drift

// panel: the output panel; menu: its menu element, whose buttons are
// CopyAll, SaveAsText, PrintPanel and CopyLink; linkOfShown(): the fragment
// for what the panel shows; announce(text) and showMessage(text) tell the
// user what a command did or could not do.
export function SetUpPanelMenu({ panel, menu, linkOfShown, announce, showMessage }) {
  const item = (id) => menu.querySelector(`#${id}`);
  const items = () => [...menu.querySelectorAll('button:enabled')];
  const isOpen = () => !menu.hidden;

  // Places the menu at (x, y), or as near as the viewport allows.
  const open = (x, y) => {
    for (const entry of menu.querySelectorAll('button')) entry.disabled = panel.textContent === '';
    menu.hidden = false;
    const { width, height } = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
    (items()[0] ?? menu).focus();
  };
  const close = () => {
    if (!isOpen()) return;
    const hadFocus = menu.contains(document.activeElement);
    menu.hidden = true;
    if (hadFocus) panel.focus();
  };

  panel.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (isOpen()) return;
    // From the keyboard the event has no place on the panel: the menu opens at
    // its top left corner.
    const box = panel.getBoundingClientRect();
    const inside = event.clientX > box.left && event.clientX < box.right &&
      event.clientY > box.top && event.clientY < box.bottom;
    open(inside ? event.clientX : box.left + 16, inside ? event.clientY : box.top + 16);
  });
  // The menu opens while the right button is pressed; the press would then
  // take the focus from the menu to the panel.
  panel.addEventListener('mousedown', (event) => event.button === 2 && event.preventDefault());
  FollowLongPress(panel, (x, y) => isOpen() || open(x, y));

  document.addEventListener('pointerdown', (event) => menu.contains(event.target) || close(), true);
  menu.addEventListener('focusout', (event) => menu.contains(event.relatedTarget) || close());
  addEventListener('resize', close);
  menu.addEventListener('keydown', (event) => {
    const entries = items();
    const at = entries.indexOf(document.activeElement);
    const moves = {
      ArrowDown: at + 1,
      ArrowUp: at - 1,
      Home: 0,
      End: entries.length - 1,
    };
    if (event.key in moves && entries.length > 0) {
      entries[(moves[event.key] + entries.length) % entries.length].focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      close();
    } else {
      return;
    }
    event.preventDefault();
  });

  // Each command closes the menu first, so the focus is back on the panel.
  const command = (id, run) =>
    item(id).addEventListener('click', () => {
      close();
      run();
    });
  command('CopyAll', async () => {
    if (await CopyText(panel.textContent)) {
      announce('Utregningen er kopiert.');
    } else {
      showMessage('Utregningen kunne ikke kopieres.');
    }
  });
  // The same bytes as jelk-cli prints: the lines in UTF-8, each ended by a
  // line break.
  command('SaveAsText', () =>
    Download(new Blob([`${panel.textContent}\n`], { type: 'text/plain;charset=utf-8' }), 'jelk.txt'),
  );
  command('PrintPanel', () => print());
  command('CopyLink', async () => {
    if (await CopyText(location.href.split('#')[0] + linkOfShown())) {
      announce('Lenken er kopiert.');
    } else {
      showMessage('Lenken kunne ikke kopieres.');
    }
  });
}

// Calls opened(x, y) when a finger rests on the element: not every browser
// turns a long press into a context menu event.
function FollowLongPress(element, opened) {
  let timer = null;
  let start = null;
  const cancel = () => {
    clearTimeout(timer);
    timer = null;
  };
  element.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') return;
    start = { x: event.clientX, y: event.clientY };
    timer = setTimeout(() => {
      timer = null;
      opened(start.x, start.y);
    }, kLongPress);
  });
  element.addEventListener('pointermove', (event) => {
    if (timer && Math.hypot(event.clientX - start.x, event.clientY - start.y) > kSlop) cancel();
  });
  for (const end of ['pointerup', 'pointercancel']) element.addEventListener(end, cancel);
}

// The clipboard, or where a page without a secure origin has none, the older
// copy command on a selection. Gives whether the text was copied.
async function CopyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    const holder = document.createElement('textarea');
    holder.value = text;
    holder.className = 'unseen';
    document.body.append(holder);
    holder.select();
    const copied = document.execCommand('copy');
    holder.remove();
    return copied;
  }
}

function Download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
