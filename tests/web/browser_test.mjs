// The game's page in a real headless browser: Debian's chromium (software
// WebGL through SwiftShader) in a phone's shape with touch, driven by
// playwright-core. Usage: node browser_test.mjs WWW_DIR [SHOT_DIR]
//  1. a new game: the built-in player, started from the address, wins two
//     streets; the page is not blank meanwhile;
//  2. a reload keeps the save: the game goes on from the third street;
//  3. a finger's drag moves the crosshair;
//  4. a street played by touch saves into the browser's storage while the tab
//     is shown, and a reload goes on from that save;
//  5. the canvas follows a resize; a hidden tab pauses the game and keeps its
//     save.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from '../../scripts/web-server.mjs';

const [www, shots = ''] = process.argv.slice(2);
const chromiumPath = process.env.RAVELWICK_CHROMIUM || '/usr/bin/chromium';
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// How many different colours a PNG shows, over a sample of its pixels.
function coloursIn(png) {
  let at = 8, width = 0, height = 0, type = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at), kind = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') [width, height, type] = [body.readUInt32BE(0), body.readUInt32BE(4), body[9]];
    if (kind === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const channels = type === 6 ? 4 : 3, stride = width * channels;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[i] = (row[i] + predictor) & 255;
    }
    rows.push(row);
    previous = row;
  }
  const seen = new Set();
  for (let y = 0; y < height; y += 7)
    for (let x = 0; x < width; x += 7) seen.add(rows[y].readUIntBE(x * channels, 3));
  return seen.size;
}

// The player's money in the bytes of a save file: the record's first member,
// right after the stream header, the library record and the record's class
// (its member names and types, whose lengths this walks over).
function goldIn(bytes) {
  if (!bytes) return null;
  let at = 17;  // the stream header
  const skipString = () => {
    let length = 0, shift = 0, b;
    do { b = bytes[at++]; length |= (b & 127) << shift; shift += 7; } while (b & 128);
    at += length;
  };
  if (bytes[at] === 12) { at += 5; skipString(); }  // the library: its id and name
  if (bytes[at] !== 5) return null;                 // the class, with its members' types
  at += 5; skipString();
  const members = bytes.readInt32LE(at); at += 4;
  for (let i = 0; i < members; i++) skipString();
  const types = bytes.subarray(at, at + members); at += members;
  for (const t of types) {
    if (t === 0 || t === 7) at += 1;           // a primitive (array): its type
    else if (t === 3) skipString();            // a system class: its name
    else if (t === 4) { skipString(); at += 4; }  // a class: its name and library
  }
  return Number(bytes.readBigInt64LE(at + 4));  // after the library id
}

const kSave = '/data/coresaverRawFinal23d694295797zz.gd';

// The save as the browser's lasting storage holds it (IndexedDB, where the
// page keeps the data folder), or null.
async function storedSave(page) {
  const bytes = await page.evaluate((name) => new Promise((resolve) => {
    const open = indexedDB.open('/data');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      try {
        const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get(name);
        get.onsuccess = () => { db.close(); resolve(get.result ? Array.from(get.result.contents) : null); };
        get.onerror = () => { db.close(); resolve(null); };
      } catch (e) {
        db.close();
        resolve(null);
      }
    };
  }), kSave);
  return bytes ? Buffer.from(bytes) : null;
}

async function waitFor(page, test, seconds, what, arg = null) {
  try {
    await page.waitForFunction(test, arg, { timeout: seconds * 1000, polling: 250 });
    return true;
  } catch {
    console.log(`     (gave up waiting ${seconds} s for ${what})`);
    return false;
  }
}

// The crosshair's place on the screen, from the scene's own dump.
async function crosshair(page) {
  return page.evaluate(() => {
    const dump = JSON.parse(Module.UTF8ToString(Module._ravel_dump_scene()) || '{"objects":[]}');
    const o = dump.objects.find((x) => x.path === 'Main/HUD/TouchDragger/Crosshair');
    return o ? o.world : null;
  });
}

const server = await serve(www, { host: '127.0.0.1', port: 0 });
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
});
try {
  // A phone held upright: 390 x 844 points at three pixels a point, touch only.
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                             isMobile: true, hasTouch: true });
  // The phone's vibration motor, as the page's haptics reach it.
  await context.addInitScript(() => {
    window.ravelVibrations = [];
    navigator.vibrate = (ms) => { window.ravelVibrations.push(ms); return true; };
  });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('page error: ' + e.message));
  const said = (re) => lines.some((l) => re.test(l));

  // 1. A new game, played by the built-in player from the address.
  const started = Date.now();
  await page.goto(address + '?autoplay=2&seed=1');
  check(await waitFor(page, () => window.Module && Module._ravel_dump_scene && Module.calledRun, 60, 'the game to start'),
        'the page loads and the game starts');
  await page.waitForTimeout(4000);
  const shot = await page.screenshot();
  if (shots) fs.writeFileSync(path.join(shots, 'street.png'), shot);
  const colours = coloursIn(shot);
  check(colours > 200, `the page is not blank (${colours} colours in a sample)`);
  const frameTimes = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    function tick(now) {
      times.push(now - last);
      last = now;
      if (times.length < 120) requestAnimationFrame(tick); else resolve(times);
    }
    requestAnimationFrame(tick);
  }));
  frameTimes.sort((a, b) => a - b);
  console.log(`     frame time in this browser: median ${frameTimes[60].toFixed(1)} ms, 90th percentile ${frameTimes[108].toFixed(1)} ms`);
  const won = await waitFor(page, () => window.ravelExit !== undefined, 600, 'the built-in player');
  const exit = await page.evaluate(() => window.ravelExit);
  for (const l of lines.filter((l) => l.startsWith('autoplay:'))) console.log('     ' + l);
  check(won && exit === 0 && said(/^autoplay: streets 2,/), `the built-in player wins two streets (exit ${exit}, ${((Date.now() - started) / 1000).toFixed(0)} s)`);
  check(await waitFor(page, () => (window.ravelKept || 0) > 0, 10, 'the save to be kept'), 'the save is kept in IndexedDB');
  const buzzes = await page.evaluate(() => window.ravelVibrations.length);
  check(buzzes > 0, `the haptics vibrate the phone (${buzzes} times)`);

  // 2. A reload goes on where the save left off.
  lines.length = 0;
  await page.goto(address);
  check(await waitFor(page, () => window.Module && Module.calledRun, 60, 'the game to start again'), 'the page loads again');
  await page.waitForTimeout(3000);
  check(said(/LEVEL START: 0002/), 'after a reload the game goes on from the third street');

  // 3. The finger: the city screen shows over the street after a relaunch;
  //    a tap starts the street, then a drag moves the crosshair.
  const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
  const soundBefore = await sound();
  await page.touchscreen.tap(195, 700);  // low on the screen, under its buttons: the prompt to play
  await page.waitForTimeout(2500);
  const soundAfter = await sound();
  // (Headless chromium may let sound start without a touch; a phone waits for it.)
  check(soundAfter === 'running', `the sound runs after the first touch (${soundBefore} -> ${soundAfter})`);
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  const before = await crosshair(page);
  await touch('touchStart', 195, 500);
  for (let i = 1; i <= 10; i++) {
    await touch('touchMove', 195 + 6 * i, 500 - 3 * i);
    await page.waitForTimeout(30);
  }
  const during = await crosshair(page);
  await touch('touchEnd', 255, 470);
  const moved = before && during ? Math.hypot(during[0] - before[0], during[1] - before[1]) : 0;
  check(moved > 50, `a drag moves the crosshair (${before} -> ${during}, ${moved.toFixed(0)} pixels)`);
  if (shots) fs.writeFileSync(path.join(shots, 'after-drag.png'), await page.screenshot());

  // 4. The rest of that street by touch, as a player plays it: presses on the
  //    street fire where auto-aim put the crosshair, the grenade is thrown
  //    whenever its button shows (the hint points at it), and a tap on the
  //    grab meter's card while its marker is in the middle pulls the survivor
  //    aboard. The finished street saves, and the save reaches the browser's
  //    storage while the tab is shown. Then the page is reloaded with nothing
  //    more kept from the moment the reload starts (as if the browser were
  //    killed): the game goes on from that save.
  const goldBefore = goldIn(await storedSave(page));
  const objects = () => page.evaluate(() =>
    JSON.parse(Module.UTF8ToString(Module._ravel_dump_scene()) || '{"objects":[]}').objects);
  // Canvas units (1242 x 2688 from the bottom left) to the page's points; the
  // phone's screen has the canvas's shape.
  const toPage = ([x, y]) => [x / 1242 * 390, (1 - y / 2688) * 844];
  const playStarted = Date.now();
  let stored = null, goldStored = goldBefore, grabTaps = 0;
  while (Date.now() - playStarted < 300000) {
    stored = await storedSave(page);
    goldStored = goldIn(stored);
    if (goldStored > goldBefore) break;  // the street's end saved, and the save is kept
    const shown = new Map((await objects()).map((o) => [o.path, o]));
    const meter = shown.get('Main/HUD/GrabMeter'), arrows = shown.get('Main/HUD/GrabMeter/Arrows');
    const card = shown.get('Main/HUD/GrabMeter/GrabBtn'), grenade = shown.get('Main/HUD/BombButton');
    if (meter && meter.active) {
      if (card && card.active && arrows && Math.abs(arrows.local[0]) < 0.03) {
        const [x, y] = toPage(card.world);
        await touch('touchStart', x, y);
        await touch('touchEnd', x, y);
        grabTaps++;
      }
      continue;
    }
    const [x, y] = grenade && grenade.active ? toPage(grenade.world) : [195, 520];
    await touch('touchStart', x, y);
    await page.waitForTimeout(grenade && grenade.active ? 60 : 350);
    await touch('touchEnd', x, y);
    await page.waitForTimeout(120);
  }
  const completed = lines.filter((l) => /LEVEL COMPLETE: \d+/.test(l)).pop();
  const story = lines.filter((l) => /^(== LEVEL|CLEAR LEVEL|error)/.test(l)).slice(-4).join(' | ');
  check(goldStored > goldBefore,
        `a street played by touch saves into the browser's storage with the tab shown ($${goldBefore} -> ` +
        `$${goldStored}, ${((Date.now() - playStarted) / 1000).toFixed(0)} s, taps on the grab meter: ${grabTaps})` +
        (goldStored > goldBefore ? '' : `; last: ${story}`));
  // Nothing more reaches the storage from here on.
  await page.evaluate(() => {
    FS.syncfs = function () {
      const done = arguments[arguments.length - 1];
      if (typeof done === 'function') done(null);
    };
  });
  goldStored = goldIn(await storedSave(page));
  if (shots) fs.writeFileSync(path.join(shots, 'street-won-by-touch.png'), await page.screenshot());
  lines.length = 0;
  await page.reload();
  check(await waitFor(page, () => window.Module && Module.calledRun, 60, 'the game to start after the reload'), 'the page loads after a reload');
  await page.waitForTimeout(3000);
  const goldAfter = goldIn(await page.evaluate((name) => {
    try { return Array.from(FS.readFile(name)); } catch (e) { return null; }
  }, kSave).then((b) => (b ? Buffer.from(b) : null)));
  const next = completed ? String(Number(completed.match(/LEVEL COMPLETE: (\d+)/)[1]) + 1).padStart(4, '0') : 'none';
  check(said(new RegExp('LEVEL START: ' + next)) && goldAfter === goldStored,
        `after the reload the game goes on from that save (street ${next}, $${goldAfter})`);

  // 5. The phone turned or the browser's bars hiding: the canvas follows the
  //    new size at the screen's pixel density.
  await page.setViewportSize({ width: 360, height: 740 });
  await page.waitForTimeout(1000);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvas[0] === 1080 && canvas[1] === 2220, `the canvas follows a resize (${canvas.join(' x ')} pixels)`);

  // 6. The tab hidden and shown again: the game hears its pause at once (no
  //    frames run in a hidden tab) and its resume when it is back.
  const visibility = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const kept = await page.evaluate(() => window.ravelKept || 0);
  await visibility(true);
  check(said(/ravelwick: paused/), 'a hidden tab pauses the game at once');
  check(await waitFor(page, (n) => (window.ravelKept || 0) > n, 10, 'the data folder to be kept', kept),
        'a hidden tab keeps the data folder');
  await visibility(false);
  await page.waitForTimeout(500);
  check(said(/ravelwick: resumed/), 'the tab shown again resumes it');
  const errors = lines.filter((l) => /page error|Aborted|exception/i.test(l));
  check(errors.length === 0, 'no page errors' + (errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''));
  await context.close();
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `browser test: ${failures} failed` : 'browser test: all passed');
process.exit(failures ? 1 : 0);
