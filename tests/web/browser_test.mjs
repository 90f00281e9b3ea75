// Browser test of the web build (made by scripts/build-web): serves build/web/site on
// 127.0.0.1, opens it in headless Chromium (Debian's, driven by playwright-core; no browser
// is ever downloaded) and checks that
//   - the game draws, takes clicks and taps, and logs no console error, on a desktop-sized
//     page, on a wide desktop page (1280 x 800: the portrait layout between bands, where the
//     menu starts a match and opens and closes the lucky wheel) and on an emulated phone
//     (touch, device pixel ratio 3, rotation);
//   - the page opens on the web start screen, silent until its play button is pressed, which
//     opens the main menu with sound; the menu's start button leads to the match;
//   - the page says so when the browser has no WebGL;
//   - the platform probe (probe_checks.mjs) sees input, files, audio, HTTP and links work.
// Screenshots for people to look at go to build/web/screenshots. It also measures and
// prints the download size, the time from navigation to the first frame and the frame
// time; those are reported, not asserted.
//
//   node tests/web/browser_test.mjs [SITE_FOLDER]    (the probe is read from ../probe-site)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import {
  analyseScreenshot, CheckList, colourCount, expect, findChromium, median, noErrors, openSession, percentile,
  pixelsAt, sameColour, settleFrames, waitFor, waitForFrames,
} from './browser_session.mjs';
import { AUDIO_TAP, audioLevel, audioTap } from './audio_tap.mjs';
import { runProbeChecks, storedText } from './probe_checks.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const { serveFolder } = require(path.join(repository, 'scripts', 'serve-web'));

const site = path.resolve(process.argv[2] || path.join(repository, 'build', 'web', 'site'));
const probeSite = path.join(path.dirname(site), 'probe-site');
const shots = path.join(repository, 'build', 'web', 'screenshots');
const GAME_FILES = ['index.html', 'zorvan-futbol.js', 'zorvan-futbol.wasm', 'zorvan-futbol.data'];
// Software WebGL everywhere, so that numbers from different machines compare.
const BROWSER_ARGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
const DESKTOP = { viewport: { width: 450, height: 900 }, deviceScaleFactor: 1 };
const DESKTOP_WIDE = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

function kilobytes(bytes) {
  return `${(bytes / 1024).toFixed(1)} KiB`;
}

function reportSizes() {
  let raw = 0;
  let gzipped = 0;
  console.log('[web-test] download size:');
  for (const file of GAME_FILES) {
    const bytes = fs.readFileSync(path.join(site, file));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`[web-test]   ${file.padEnd(20)} ${kilobytes(bytes.length).padStart(12)} raw ${kilobytes(packed).padStart(12)} gzip`);
  }
  const target = 2 * 1024 * 1024;
  console.log(`[web-test]   ${'all'.padEnd(20)} ${kilobytes(raw).padStart(12)} raw ${kilobytes(gzipped).padStart(12)} gzip` +
    ` (target under 2 MiB gzip: ${gzipped < target ? 'met' : 'NOT met'})`);
}

async function openGame(browser, baseUrl, options) {
  const session = await openSession(browser, options);
  await session.page.goto(baseUrl);
  await waitForFrames(session.page, 3);
  return session;
}

function canvasBuffer(page) {
  return page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
}

async function checkDesktopGame(browser, baseUrl) {
  const session = await openGame(browser, baseUrl, DESKTOP);
  const { page } = session;
  expect(await page.locator('#loading').isHidden(), 'the loading screen still covers the game');
  const colours = await colourCount(page, path.join(shots, 'game-desktop.png'));
  expect(colours > 10, `the canvas shows ${colours} colour(s): nothing was drawn`);
  for (const [x, y] of [[225, 450], [225, 820], [60, 60]]) await page.mouse.click(x, y);
  const before = await page.evaluate(() => window.zfFrames);
  await settleFrames(page, 10);
  expect((await page.evaluate(() => window.zfFrames)) > before, 'the frames stopped after the clicks');
  noErrors(session);
  await session.context.close();
}

async function checkPhoneGame(browser, baseUrl) {
  const session = await openGame(browser, baseUrl, PHONE);
  const { page } = session;
  const portrait = await canvasBuffer(page);
  expect(portrait[0] === 390 * 3 && portrait[1] === 844 * 3, `portrait drawing buffer ${portrait}, not 1170,2532`);
  await page.touchscreen.tap(195, 422);
  await page.touchscreen.tap(195, 780);
  await settleFrames(page, 10);
  const colours = await colourCount(page, path.join(shots, 'game-phone.png'));
  expect(colours > 10, `the canvas shows ${colours} colour(s) on the phone`);
  await page.setViewportSize({ width: 844, height: 390 });
  await waitFor(async () => (await canvasBuffer(page))[0] === 844 * 3, 3000, 'the canvas did not follow the rotation');
  await settleFrames(page, 3);
  expect((await canvasBuffer(page))[1] === 390 * 3, 'the rotated drawing buffer has the wrong height');
  await colourCount(page, path.join(shots, 'game-phone-landscape.png'));
  noErrors(session);
  await session.context.close();
}

// Near-white pixels in a part of the page (typed text is white, a field's hint grey).
function whitePixels(page, clip) {
  return analyseScreenshot(page, { clip }, ({ pixels }) => {
    let count = 0;
    for (let i = 0; i < pixels.length; i += 4) if (pixels[i] > 225 && pixels[i + 1] > 225 && pixels[i + 2] > 225) count++;
    return count;
  });
}

// A tap on a text field opens the phone's keyboard (the page's hidden input takes the focus),
// what the keyboard types shows in the field, and a tap elsewhere closes it again.
async function checkTextFieldKeyboard(browser, baseUrl) {
  const session = await openGame(browser, `${baseUrl}?start=ui-gallery`, PHONE);
  const { page } = session;
  const focusedId = () => page.evaluate(() => document.activeElement && document.activeElement.id);
  // The gallery's empty search field starts at layout x 122, y 406; a CSS pixel is 720/390 of them.
  const css = (layout) => (layout * 390) / 720;
  const field = { x: css(205), y: css(406) };
  const textArea = { x: css(126), y: css(390), width: css(50), height: css(32) };
  await page.touchscreen.tap(css(360), css(1400));  // closes the gallery's open drop-down list
  await settleFrames(page, 3);
  const before = await whitePixels(page, textArea);
  await page.touchscreen.tap(field.x, field.y);
  await waitFor(async () => (await focusedId()) === 'zf-keyboard', 3000, 'the tap on the text field opened no keyboard');
  await page.keyboard.insertText('ALİ');
  await settleFrames(page, 5);
  const after = await whitePixels(page, textArea);
  await page.screenshot({ path: path.join(shots, 'game-phone-keyboard.png') });
  expect(after > before + 50, `the typed text does not show in the field (${before} -> ${after} white pixels)`);
  await page.touchscreen.tap(css(360), css(1400));
  await waitFor(async () => (await focusedId()) !== 'zf-keyboard', 3000, 'a tap elsewhere left the keyboard open');
  noErrors(session);
  await session.context.close();
}

// Waits until the menu's start button face (the default theme's top colour) shows at the point.
async function waitForStartButton(page, point, failure) {
  await waitFor(async () => sameColour((await pixelsAt(page, [point]))[0], [150, 170, 200], 6), 5000, failure);
}

// The game opens on the main menu, and its start button leads to the match. On the phone
// page the layout is 720 x 1558: the start button's face (the default theme's top colour,
// 150, 170, 200) lies across layout y 1358.
async function checkMenu(browser, baseUrl) {
  const session = await openGame(browser, `${baseUrl}?start=main_menu`, PHONE);
  const { page } = session;
  const css = (layout) => (layout * 390) / 720;
  const startFace = [css(60), css(1358)];
  await waitForStartButton(page, startFace, 'the menu never showed its start button');
  await settleFrames(page, 10);
  const [before] = await pixelsAt(page, [startFace], path.join(shots, 'menu-phone.png'));
  expect(sameColour(before, [150, 170, 200], 6), `no start button on the menu (${before})`);
  await page.touchscreen.tap(css(360), css(1358));
  await waitFor(async () => {
    const [now] = await pixelsAt(page, [startFace]);
    return !sameColour(now, [150, 170, 200], 30);
  }, 5000, 'the start button did not lead away from the menu');
  await page.waitForTimeout(1500);  // the loading card fades out over the match
  const [after] = await pixelsAt(page, [startFace], path.join(shots, 'menu-phone-started-match.png'));
  expect(!sameColour(after, [150, 170, 200], 30), `the menu is still shown after the start (${after})`);
  noErrors(session);
  await session.context.close();
}

// A low, wide desktop page keeps the portrait layout (720 x 1280 layout pixels) scaled to its
// height, 0.625 CSS pixels a layout pixel, centred between dark bands; clicks reach it there.
// From the menu the burger menu opens the lucky wheel, whose close button closes it (the
// wheel's dimmer darkens the start button meanwhile), and the start button starts the match.
// Layout positions: burger button 659, 174; its lucky wheel entry 545, 438; the wheel's
// close button 358, 975; the start button's face from 60, 1098.
async function checkLandscapeDesktop(browser, baseUrl) {
  const session = await openGame(browser, `${baseUrl}?start=main_menu`, DESKTOP_WIDE);
  const { page } = session;
  const css = ([x, y]) => [415 + x * 0.625, y * 0.625];
  const click = (layout) => page.mouse.click(...css(layout));
  const startFace = css([60, 1098]);
  const bands = [[20, 400], [1260, 400]];
  const showsStart = async () => sameColour((await pixelsAt(page, [startFace]))[0], [150, 170, 200], 6);
  await waitForStartButton(page, startFace, 'the wide page never showed the menu\'s start button');
  await settleFrames(page, 10);
  const beside = await pixelsAt(page, bands, path.join(shots, 'menu-desktop-wide.png'));
  expect(beside.every((pixel) => sameColour(pixel, [11, 19, 32], 3)), `no dark bands beside the menu (${beside})`);

  await click([659, 174]);
  await settleFrames(page, 20);
  await page.screenshot({ path: path.join(shots, 'menu-desktop-wide-burger.png') });
  await click([545, 438]);
  await waitFor(async () => !(await showsStart()), 5000, 'the burger menu\'s entry did not open the lucky wheel');
  await settleFrames(page, 40);
  await page.screenshot({ path: path.join(shots, 'wheel-desktop-wide.png') });
  await click([358, 975]);
  await waitFor(showsStart, 5000, 'the lucky wheel\'s close button did not close it');
  await settleFrames(page, 10);

  await click([360, 1098]);
  await waitFor(async () => !(await showsStart()), 5000, 'the start button did not lead away from the menu');
  await page.waitForTimeout(1500);  // the loading card fades out over the match
  const inMatch = await pixelsAt(page, [startFace, ...bands], path.join(shots, 'match-desktop-wide.png'));
  expect(!sameColour(inMatch[0], [150, 170, 200], 30), `the menu is still shown after the start (${inMatch[0]})`);
  expect(inMatch.slice(1).every((pixel) => sameColour(pixel, [11, 19, 32], 3)), `no dark bands beside the match (${inMatch})`);
  noErrors(session);
  await session.context.close();
}

// The match runs on a phone, its sound starts with the first tap, and its save reaches the
// browser's store and is read back after a reload.
async function checkMatch(browser, baseUrl) {
  const session = await openSession(browser, PHONE, AUDIO_TAP);
  const { page } = session;
  await page.goto(baseUrl + '?start=match');
  await waitForFrames(page, 3);
  expect((await audioTap(page)).contexts === 0, 'audio started before the first tap');
  await page.touchscreen.tap(195, 600);
  await waitFor(async () => (await audioTap(page)).state === 'running', 3000, 'no running audio after the tap');
  await waitFor(async () => (await audioLevel(page)) > 0.001, 3000, 'the match is silent after the tap');
  const first = await page.screenshot({ path: path.join(shots, 'match-phone.png') });
  await page.waitForTimeout(1000);
  const later = await page.screenshot({ path: path.join(shots, 'match-phone-later.png') });
  expect(!first.equals(later), 'nothing moved in a second of the match');
  await waitFor(async () => (await storedText(page, '/userdata/progression.json')) !== null, 5000,
    'the game\'s save never reached the browser store');
  const saved = await storedText(page, '/userdata/progression.json');
  await page.reload();
  await waitForFrames(page, 10);
  expect((await storedText(page, '/userdata/progression.json')) === saved, 'the save changed across a reload');
  noErrors(session);
  expect(!session.lines.some((line) => /Corrupted|tampering/.test(line)), 'the save was not read back whole');
  await session.context.close();
}

// The page opens on the web start screen and stays silent until its play button ("OYNA", just
// below the middle of the page) is pressed: that first gesture lets the browser play sound, the
// menu music starts and the main menu opens.
async function checkWebStart(browser, baseUrl) {
  const session = await openSession(browser, PHONE, AUDIO_TAP);
  const { page } = session;
  await page.goto(baseUrl);
  await waitForFrames(page, 3);
  await settleFrames(page, 40);  // past the shared state's own start of the menu music
  expect((await audioTap(page)).contexts === 0, 'audio started before the first tap');
  const css = (layout) => (layout * 390) / 720;
  const startFace = [css(60), css(1358)];
  const [early] = await pixelsAt(page, [startFace]);
  expect(!sameColour(early, [150, 170, 200], 6), 'the menu opened before the play button');
  const colours = await colourCount(page, path.join(shots, 'web-start-phone.png'));
  expect(colours > 2, `the web start screen shows ${colours} colour(s)`);
  await page.touchscreen.tap(195, 442);
  await waitForStartButton(page, startFace, 'the play button did not lead to the menu');
  await waitFor(async () => (await audioTap(page)).state === 'running', 3000, 'no running audio after the play button');
  await waitFor(async () => (await audioLevel(page)) > 0.001, 3000, 'the menu music is silent after the play button');
  await settleFrames(page, 10);
  const [start] = await pixelsAt(page, [startFace], path.join(shots, 'web-start-then-menu.png'));
  expect(sameColour(start, [150, 170, 200], 6), `the menu's start button does not show after the play button (${start})`);
  noErrors(session);
  await session.context.close();
}

async function checkNoWebGL(baseUrl) {
  const browser = await chromium.launch({ executablePath: findChromium(), args: ['--disable-3d-apis'] });
  try {
    const session = await openSession(browser, DESKTOP);
    const requested = [];
    session.page.on('request', (request) => requested.push(request.url()));
    await session.page.goto(baseUrl);
    await session.page.locator('#problem').waitFor({ state: 'visible', timeout: 5000 });
    const text = await session.page.locator('#message').textContent();
    expect(/WebGL/.test(text), `the message says "${text}"`);
    await session.page.screenshot({ path: path.join(shots, 'game-no-webgl.png') });
    expect(!requested.some((url) => url.endsWith('.wasm') || url.endsWith('.data')), 'the game was downloaded anyway');
    noErrors(session);
  } finally {
    await browser.close();
  }
}

// On a slow line the loading screen shows the download moving, then gives way to the game.
async function checkProgressBar(browser, baseUrl) {
  const session = await openSession(browser, DESKTOP);
  const { page } = session;
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 20, downloadThroughput: 6 * 1024 * 1024, uploadThroughput: 1024 * 1024 });
  await page.goto(baseUrl, { waitUntil: 'commit' });
  const seen = new Set();
  await waitFor(async () => {
    const percent = await page.evaluate(() => document.getElementById('bar').getAttribute('aria-valuenow'));
    if (percent !== null) seen.add(Number(percent));
    return page.evaluate(() => window.zfFrames >= 1);
  }, 30000, 'the game never started on a slow line');
  const between = [...seen].filter((percent) => percent > 0 && percent < 100);
  expect(between.length >= 2, `the progress bar showed only ${[...seen].join(', ') || 'nothing'}`);
  await waitFor(() => page.locator('#loading').isHidden(), 3000, 'the loading screen stayed after the first frame');
  noErrors(session);
  await session.context.close();
}

async function measureFirstFrame(browser, baseUrl) {
  const times = [];
  for (let run = 0; run < 3; ++run) {
    const session = await openGame(browser, baseUrl, DESKTOP);
    times.push(await session.page.evaluate(() => window.zfFirstFrameAt));
    await session.context.close();
  }
  console.log(`[web-test] first frame after navigation: ${times.map((t) => t.toFixed(0)).join(', ')} ms ` +
    `(median ${median(times).toFixed(0)} ms; target under 1500 ms: ${median(times) < 1500 ? 'met' : 'NOT met'})`);
}

// Wraps the page's animation frames so that each one ends with gl.finish(): the time then
// includes the GPU's work (WebGL only queues it), which the game's own frame time leaves out.
const FINISH_EACH_FRAME = () => {
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.zfTestFinishedFrameTimes = [];
  window.zfTestFrameStarts = [];
  window.requestAnimationFrame = (callback) => requestFrame((now) => {
    const start = performance.now();
    window.zfTestFrameStarts.push(now);
    callback(now);
    const canvas = document.getElementById('canvas');
    const gl = canvas && canvas.getContext('webgl');
    if (gl) gl.finish();
    window.zfTestFinishedFrameTimes.push(performance.now() - start);
  });
};

function describe(times) {
  return `median ${median(times).toFixed(2)} ms, 95th percentile ${percentile(times, 0.95).toFixed(2)} ms`;
}

async function measureFrameTime(browser, baseUrl, label, options, query = '') {
  const plain = await openGame(browser, baseUrl + query, options);
  await waitForFrames(plain.page, 60);
  const first = await plain.page.evaluate(() => window.zfFrames);
  await plain.page.waitForTimeout(2000);
  const frames = await plain.page.evaluate((from) => window.zfFrameTimes.slice(-(window.zfFrames - from)), first);
  await plain.context.close();

  const finished = await openSession(browser, options, FINISH_EACH_FRAME);
  await finished.page.goto(baseUrl + query);
  await waitForFrames(finished.page, 60);
  const skip = await finished.page.evaluate(() => window.zfTestFinishedFrameTimes.length);
  await finished.page.waitForTimeout(2000);
  const withGpu = await finished.page.evaluate((from) => window.zfTestFinishedFrameTimes.slice(from), skip);
  const starts = await finished.page.evaluate((from) => window.zfTestFrameStarts.slice(from), skip);
  const intervals = starts.slice(1).map((start, i) => start - starts[i]);
  await finished.context.close();

  console.log(`[web-test] frame time, ${label}: ${describe(frames)} over ${frames.length} frames ` +
    `(target median under 8 ms: ${median(frames) < 8 ? 'met' : 'NOT met'}); ` +
    `with the GPU's work finished each frame: ${describe(withGpu)} over ${withGpu.length} frames, ` +
    `one frame every ${median(intervals).toFixed(1)} ms`);
}

async function main() {
  const needed = [...GAME_FILES.map((file) => path.join(site, file)), path.join(probeSite, 'zf_web_probe.html')];
  for (const file of needed) {
    if (!fs.existsSync(file)) {
      console.log(`[web-test] ${file} is missing: run scripts/build-web first`);
      process.exit(1);
    }
  }
  fs.mkdirSync(shots, { recursive: true });
  reportSizes();
  const { server, url } = await serveFolder(site, 0);
  const probe = await serveFolder(probeSite, 0);
  const browser = await chromium.launch({ executablePath: findChromium(), args: BROWSER_ARGS });
  console.log(`[web-test] ${url} in Chromium ${browser.version()}`);
  const checks = new CheckList();
  try {
    await checks.check('game: desktop page draws and takes clicks', () => checkDesktopGame(browser, url));
    await checks.check('game: phone page, touch and rotation', () => checkPhoneGame(browser, url));
    await checks.check('game: a wide desktop page shows the portrait layout between bands; wheel and match from the menu',
      () => checkLandscapeDesktop(browser, url));
    await checks.check('game: opens on the web start screen, whose play button reaches the menu with sound', () => checkWebStart(browser, url));
    await checks.check('game: opens on the menu, whose start button leads to the match', () => checkMenu(browser, url));
    await checks.check('game: the match plays with sound after the first tap', () => checkMatch(browser, url));
    await checks.check('game: a text field opens the phone\'s keyboard', () => checkTextFieldKeyboard(browser, url));
    await checks.check('game: a browser without WebGL gets a message', () => checkNoWebGL(url));
    await checks.check('game: progress bar while downloading', () => checkProgressBar(browser, url));
    await runProbeChecks(browser, probe.url, checks, shots);
    await measureFirstFrame(browser, url);
    await measureFrameTime(browser, url, 'match, desktop page', DESKTOP, '?start=match');
    await measureFrameTime(browser, url, 'match, phone page at 3x', PHONE, '?start=match');
    await measureFrameTime(browser, url, 'main menu, phone page at 3x', PHONE, '?start=main_menu');
    await measureFrameTime(browser, url, 'gallery, desktop page', DESKTOP, '?start=gallery');
  } finally {
    await browser.close();
    server.close();
    probe.server.close();
  }
  console.log(`[web-test] screenshots in ${shots}`);
  if (checks.failures.length) {
    console.log(`[web-test] ${checks.failures.length} check(s) failed: ${checks.failures.join('; ')}`);
  }
  // The closing summary, in the plain form CI reads.
  console.log(`web: ${checks.passed} passed, ${checks.failures.length} failed`);
  if (checks.failures.length) process.exit(1);
}

main().catch((error) => {
  console.log(`[web-test] ${error.stack || error}`);
  process.exit(1);
});
