// Checks of the browser backend and platform services through the platform probe
// (zf_web_probe.html, from tests/web/web_probe.cpp), which reports what reaches it as
// "[Probe] ..." console lines and takes commands through probe_command().
import path from 'node:path';

import {
  expect, linesLike, noErrors, openSession, pixelsAt, sameColour, settleFrames, waitFor, waitForFrames, waitForLine,
} from './browser_session.mjs';
import { startHttpFixture } from './http_fixture.mjs';
import { AUDIO_TAP, audioLevel, audioTap } from './audio_tap.mjs';

const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const DESKTOP = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1 };

async function openProbe(browser, url, options, initScript = null) {
  const session = await openSession(browser, options, initScript);
  await session.page.goto(url);
  await waitForFrames(session.page, 2);
  return session;
}

function command(session, text) {
  return session.page.evaluate((line) => Module.ccall('probe_command', null, ['string'], [line]), text);
}

// The test card (see web_probe.cpp) in layout pixels, and what must show there.
const TEST_CARD = [
  ['opaque red', 140, 140, [255, 0, 0]],
  ['half-alpha white over black', 380, 140, [128, 128, 128]],
  ['texture, top left quarter', 90, 330, [255, 0, 0]],
  ['texture, top right quarter', 190, 330, [0, 255, 0]],
  ['texture, bottom left quarter', 90, 430, [0, 0, 255]],
  ['texture, bottom right quarter', 190, 430, [255, 255, 255]],
  ['inside the clip', 330, 330, [0, 255, 0]],
  ['right of the clip', 430, 330, [0, 0, 0]],
  ['below the clip', 330, 430, [0, 0, 0]],
  ['clear colour', 600, 700, [0, 0, 0]],
];

async function checkTestCard(browser, url, viewport, shotFile) {
  const session = await openProbe(browser, url, { viewport, deviceScaleFactor: 2 });
  const cssPerLayout = viewport.width / 720;
  const layoutHeight = Math.round(viewport.height / cssPerLayout);
  const expected = [
    ...TEST_CARD,
    ['bottom bar', 360, layoutHeight - 20, [255, 255, 0]],
    ['above the bottom bar', 360, layoutHeight - 60, [0, 0, 0]],
  ];
  const points = expected.map(([, x, y]) => [x * cssPerLayout, y * cssPerLayout]);
  const pixels = await pixelsAt(session.page, points, shotFile);
  const wrong = expected.map((entry, i) => [entry, pixels[i]])
    .filter(([entry, pixel]) => !sameColour(pixel, entry[3]))
    .map(([entry, pixel]) => `${entry[0]}: ${pixel.slice(0, 3)} instead of ${entry[3]}`);
  expect(wrong.length === 0, `${viewport.width}x${viewport.height}: ${wrong.join('; ')}`);
  const buffer = await session.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  expect(buffer[0] === viewport.width * 2 && buffer[1] === viewport.height * 2,
    `drawing buffer ${buffer} is not the canvas at the device pixel ratio`);
  noErrors(session);
  await session.context.close();
}

async function checkTouch(browser, url) {
  const session = await openProbe(browser, url, PHONE);
  const { page } = session;
  await waitForLine(session, /\[Probe\] web=1 mobile=1/);
  let from = session.lines.length;
  await page.touchscreen.tap(100, 200);
  await waitForLine(session, /input PointerUp pos=200\.0,400\.0 .*touch=1 button=1/, { from });
  await waitForLine(session, /input PointerDown pos=200\.0,400\.0 .*touch=1 button=1/, { from });
  await settleFrames(page, 10);
  const pointerLines = linesLike(session, /input Pointer/, from);
  expect(pointerLines.length === 2, `a tap gave ${pointerLines.length} pointer events: ${pointerLines.join(' | ')}`);

  // A drag through the DevTools protocol, which can move a touch point.
  from = session.lines.length;
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 50, y: 50 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: 60, y: 75 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await waitForLine(session, /input PointerMove pos=120\.0,150\.0 delta=20\.0,50\.0 touch=1 button=1 buttons=2/, { from });
  await waitForLine(session, /input PointerUp pos=120\.0,150\.0 .*touch=1/, { from });
  await settleFrames(page, 5);
  expect(linesLike(session, /touch=0/, from).length === 0, 'touches also arrived as mouse events');
  noErrors(session);
  await session.context.close();
}

// Expects the lines in this order among the lines from `from` on.
function expectSequence(session, from, patterns) {
  const lines = session.lines.slice(from);
  let at = 0;
  for (const pattern of patterns) {
    const found = lines.findIndex((line, i) => i >= at && pattern.test(line));
    expect(found >= 0, `no ${pattern} after ${lines.slice(0, at).join(' | ') || 'the start'}`);
    at = found + 1;
  }
}

async function checkMouseAndKeys(browser, url) {
  const session = await openProbe(browser, url, DESKTOP);
  const { page } = session;
  await waitForLine(session, /\[Probe\] web=1 mobile=0/);
  let from = session.lines.length;
  await page.mouse.move(50, 50);
  await page.mouse.down();
  await page.mouse.move(60, 70);
  await page.mouse.up();
  await page.mouse.down({ button: 'right' });
  await page.mouse.up({ button: 'right' });
  await page.mouse.wheel(0, 100);
  await waitForLine(session, /input Wheel/, { from });
  expectSequence(session, from, [
    /input PointerDown pos=100\.0,100\.0 .*touch=0 button=1/,
    /input PointerMove pos=120\.0,140\.0 delta=20\.0,40\.0 touch=0 button=0 buttons=2/,
    /input PointerUp pos=120\.0,140\.0 .*button=1/,
    /input PointerDown .*button=3/,
    /input PointerUp .*button=3/,
    /input Wheel pos=120\.0,140\.0 delta=0\.0,-1\.0/,
  ]);

  from = session.lines.length;
  await page.keyboard.press('a');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Control+a');
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'ş', text: 'ş' });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'ş' });
  await page.keyboard.press('Escape');
  await waitForLine(session, /input Back/, { from });
  await page.evaluate(() => history.back());
  await waitFor(async () => linesLike(session, /input Back/, from).length >= 2, 3000, 'the back button gave no back request');
  await settleFrames(page, 10);
  expectSequence(session, from, [
    /input KeyDown key=A ctrl=0/, /input Text text=a$/, /input KeyUp key=A/,
    /input KeyDown key=Enter/, /input KeyUp key=Enter/,
    /input KeyDown key=A ctrl=1/, /input KeyUp key=A/,
    /input KeyDown key=Other/, /input Text text=ş$/,
    /input Back/, /input Back/,
  ]);
  expect(linesLike(session, /input Text/, from).length === 2, 'Enter or Ctrl+A typed text');
  expect(linesLike(session, /input Back/, from).length === 2, 'Escape and the back button are not one back request each');
  noErrors(session);
  await session.context.close();
}

// The local calendar follows the browser's time zone, here one far from UTC (UTC+14).
async function checkClock(browser, url) {
  const zone = 'Pacific/Kiritimati';
  const session = await openProbe(browser, url, { ...DESKTOP, timezoneId: zone });
  const [, unix, local] = await waitForLine(session, /clock unix=(\d+) local=(\S+ \S+)$/);
  const seconds = Number(unix);
  expect(Math.abs(seconds - Date.now() / 1000) < 60, `the wall clock reads ${unix}`);
  const parts = Object.fromEntries(new Intl.DateTimeFormat('en-CA', {
    timeZone: zone, year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit', hourCycle: 'h23',
  }).formatToParts(new Date(seconds * 1000)).map((part) => [part.type, part.value]));
  const expected = `${parts.year}-${parts.month}-${parts.day} ${parts.hour}:${parts.minute}`;
  expect(local === expected, `local time ${local}, not ${expected} in ${zone}`);
  noErrors(session);
  await session.context.close();
}

// What the persistent store holds for a file of the per-user folder.
export function storedText(page, file) {
  return page.evaluate((name) => new Promise((resolve) => {
    const open = indexedDB.open('/userdata');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        resolve(null);
        return;
      }
      const read = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(name);
      read.onsuccess = () => {
        db.close();
        resolve(read.result && read.result.contents ? new TextDecoder().decode(read.result.contents) : null);
      };
      read.onerror = () => resolve(null);
    };
  }), file);
}

async function checkFilesSurviveReload(browser, url) {
  const session = await openProbe(browser, url, DESKTOP);
  const { page } = session;
  const first = await waitForLine(session, /visits before this one: (\d+)/);
  const firstId = await waitForLine(session, /device id: ([0-9a-f]{32})$/);
  expect(first[1] === '0', `a new browser profile already had ${first[1]} visits`);
  await waitFor(async () => (await storedText(page, '/userdata/probe_visits.txt')) === '1', 5000,
    'the write never reached the browser store');
  const from = session.lines.length;
  await page.reload();
  await waitForFrames(page, 2);
  const second = await waitForLine(session, /visits before this one: (\d+)/, { from });
  const secondId = await waitForLine(session, /device id: ([0-9a-f]{32})$/, { from });
  expect(second[1] === '1', `after a reload the visit count read ${second[1]}, not 1`);
  expect(secondId[1] === firstId[1], 'the device id changed across a reload');
  noErrors(session);
  await session.context.close();
}

async function checkAudio(browser, url) {
  const session = await openProbe(browser, url, DESKTOP, AUDIO_TAP);
  const { page } = session;
  let from = session.lines.length;
  await command(session, 'play crowd /probe/goal1.ogg 1 0');
  await waitForLine(session, /audio crowd playing=1 paused=0/, { from });
  expect((await audioTap(page)).contexts === 0, 'an audio context was made before the first tap');

  await page.mouse.click(20, 20);
  await waitFor(async () => (await audioTap(page)).starts.length === 1, 3000, 'the waiting sound did not start after the tap');
  expect((await audioTap(page)).state === 'running', 'the audio context is not running after the tap');
  await waitFor(async () => (await audioLevel(page)) > 0.001, 3000, 'nothing comes out of the speakers');

  from = session.lines.length;
  await page.waitForTimeout(400);
  await command(session, 'pause crowd');
  await waitForLine(session, /audio crowd playing=0 paused=1/, { from });
  await page.waitForTimeout(300);
  await command(session, 'resume crowd');
  await waitForLine(session, /audio crowd playing=1 paused=0/, { from });
  const resumed = (await audioTap(page)).starts[1];
  expect(resumed && resumed.offset > 0.3 && resumed.offset < 1.5,
    `resuming started at ${resumed && resumed.offset} s, not where the pause left it`);
  await command(session, 'stop crowd');
  await waitForLine(session, /audio crowd playing=0 paused=0/, { from });

  // Several sounds at once; a short one ends by itself; mp3 decodes.
  from = session.lines.length;
  await command(session, 'play music /probe/main_menu.mp3 1 -6');
  await command(session, 'play click /probe/click.ogg 0 0');
  await waitFor(async () => (await audioTap(page)).starts.some((start) => start.duration > 10), 5000, 'the mp3 did not decode');
  await waitFor(async () => {
    await command(session, 'state click');
    return linesLike(session, /audio click playing=0/, from).length > 0;
  }, 4000, 'the click never ended');
  await command(session, 'state music');
  await waitForLine(session, /audio music playing=1/, { from });

  // Damaged files: refused at once, or reported when the browser fails to decode them.
  from = session.lines.length;
  await command(session, 'play text /probe/not_a_sound.ogg 0 0');
  await waitForLine(session, /\[Audio\] could not load \/probe\/not_a_sound\.ogg: not a wav, ogg or mp3 file/, { from });
  await waitForLine(session, /audio text playing=0/, { from });
  await command(session, 'play cut /probe/cut_short.ogg 0 0');
  await waitForLine(session, /\[Audio\] could not load \/probe\/cut_short\.ogg: the browser cannot decode it/, { from, timeout: 4000 });
  await command(session, 'state cut');
  await waitForLine(session, /audio cut playing=0/, { from });
  noErrors(session);
  await session.context.close();
}

async function checkHttp(browser, url) {
  const fixture = await startHttpFixture();
  const session = await openProbe(browser, url, DESKTOP);
  const from = session.lines.length;
  await command(session, `http hello GET ${fixture.base}/hello 5`);
  await command(session, `http echo POST ${fixture.base}/echo 5 a b c`);
  await command(session, `http missing GET ${fixture.base}/missing 5`);
  await command(session, `http slow GET ${fixture.base}/slow 0.5`);
  await command(session, `http refused GET ${fixture.refused}/hello 5`);
  await command(session, 'http ftp GET ftp://127.0.0.1/file 5');
  await command(session, `http endless GET ${fixture.base}/endless 20`);
  await waitForLine(session, /http hello status=200 body=hello x-probe=hello$/, { from });
  await waitForLine(session, /http echo status=200 body=a b c x-probe=echo$/, { from });
  await waitForLine(session, /http missing status=404 body=nothing here x-probe=missing$/, { from });
  await waitForLine(session, /http slow status=0 body= x-probe=-$/, { from, timeout: 3000 });
  await waitForLine(session, /http refused status=0 body= x-probe=-$/, { from });
  await waitForLine(session, /http ftp refused: could not start: unsupported scheme "ftp"/, { from });
  await waitForLine(session, /\[Http\] http:\/\/127\.0\.0\.1:\d+\/hello: the browser sets Host itself/, { from });
  // An endless body is stopped in the page soon after the limit, long before its time-out.
  await waitForLine(session, /\[Http\] GET http:\/\/127\.0\.0\.1:\d+\/endless: the answer passed 262144 bytes/, { from });
  await waitForLine(session, /http endless status=0 body= x-probe=-$/, { from });
  await waitFor(() => fixture.endlessBodiesEnded() === 1, 3000, 'the endless body still streams after its request failed');
  // The browser reports failed transfers in the console itself; those are the point here.
  noErrors(session, [/Failed to load resource/, /ERR_CONNECTION_REFUSED/, /404 \(Not Found\)/]);
  await session.context.close();
  await fixture.close();
}

// The on-screen keyboard: a hidden input takes the focus while the game wants typing; what a
// phone's keyboard writes there (no key events, only input events) reaches the game as text
// and deletions, once each, and a real keyboard's keys still arrive only as keys.
async function checkOnScreenKeyboard(browser, url) {
  const session = await openProbe(browser, url, PHONE);
  const { page } = session;
  await waitForLine(session, /\[Probe\] web=1 mobile=1/);
  const focusedId = () => page.evaluate(() => document.activeElement && document.activeElement.id);
  let from = session.lines.length;
  await command(session, 'keyboard show');
  await waitForLine(session, /\[Probe\] keyboard show/, { from });
  expect(await focusedId() === 'zf-keyboard', `the focus is on "${await focusedId()}", not the hidden input`);
  await page.keyboard.insertText('Çağ');
  await page.evaluate(() => {
    const input = document.getElementById('zf-keyboard');
    input.value = '';
    input.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
    input.dispatchEvent(new CompositionEvent('compositionend', { data: 'rı' }));
  });
  await waitForLine(session, /input Text text=rı$/, { from });
  await page.keyboard.press('k');
  await waitForLine(session, /input Text text=k$/, { from });
  await settleFrames(page, 5);
  expectSequence(session, from, [
    /input Text text=Çağ$/, /input KeyDown key=Backspace/, /input KeyUp key=Backspace/, /input Text text=rı$/,
    /input KeyDown key=Other/, /input Text text=k$/,
  ]);
  expect(linesLike(session, /input Text/, from).length === 3, 'the keyboard\'s text arrived more than once');
  const left = await page.evaluate(() => document.getElementById('zf-keyboard').value);
  expect(left === ' ', `the hidden input kept "${left}"`);
  from = session.lines.length;
  await command(session, 'keyboard hide');
  await waitForLine(session, /\[Probe\] keyboard hide/, { from });
  expect(await focusedId() !== 'zf-keyboard', 'the hidden input kept the focus');
  noErrors(session);
  await session.context.close();
}

async function checkDevice(browser, url) {
  const session = await openProbe(browser, url, DESKTOP);
  const { context } = session;
  await context.route('https://studio.invalid/**', (route) => route.fulfill({ body: 'studio page', contentType: 'text/plain' }));
  // Browsers open tabs only soon after a tap, as the game does when a button is pressed.
  await session.page.mouse.click(20, 20);
  const from = session.lines.length;
  const popup = context.waitForEvent('page', { timeout: 5000 });
  await command(session, 'open https://studio.invalid/privacy');
  const opened = await popup;
  await waitForLine(session, /open https:\/\/studio\.invalid\/privacy -> 1/, { from });
  // A new tab may be announced before its address has loaded.
  await opened.waitForURL('https://studio.invalid/privacy', { timeout: 5000 }).catch(() => {});
  expect(opened.url() === 'https://studio.invalid/privacy', `the new tab shows ${opened.url()}`);
  await command(session, 'open javascript:alert(1)');
  await waitForLine(session, /\[Device\] refused to open "javascript:alert\(1\)"/, { from });
  await command(session, 'vibrate 30');
  await waitForLine(session, /\[Probe\] vibrated/, { from });
  noErrors(session);
  await context.close();
}

export async function runProbeChecks(browser, probeSiteUrl, checks, shotsDir) {
  const url = probeSiteUrl + 'zf_web_probe.html';
  await checks.check('probe: test card, portrait phone', () =>
    checkTestCard(browser, url, { width: 360, height: 640 }, path.join(shotsDir, 'probe-card.png')));
  await checks.check('probe: test card, other aspect', () =>
    checkTestCard(browser, url, { width: 300, height: 700 }, path.join(shotsDir, 'probe-card-tall.png')));
  await checks.check('probe: touch input, each contact once', () => checkTouch(browser, url));
  await checks.check('probe: mouse, wheel, keys, text and back', () => checkMouseAndKeys(browser, url));
  await checks.check('probe: per-user files survive a reload', () => checkFilesSurviveReload(browser, url));
  await checks.check('probe: clock in the browser\'s time zone', () => checkClock(browser, url));
  await checks.check('probe: audio after the first tap', () => checkAudio(browser, url));
  await checks.check('probe: HTTP answers, failures and time-outs', () => checkHttp(browser, url));
  await checks.check('probe: links and vibration', () => checkDevice(browser, url));
  await checks.check('probe: on-screen keyboard', () => checkOnScreenKeyboard(browser, url));
}
