// Helpers of the browser test: finding Debian's Chromium, pages whose console is recorded,
// waiting for console lines, reading pixels of a screenshot, and a small check list.
import fs from 'node:fs';
import path from 'node:path';

// Debian's Chromium, or the first chromium on PATH; the test never downloads a browser.
export function findChromium() {
  const candidates = ['/usr/bin/chromium'];
  for (const folder of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) candidates.push(path.join(folder || '.', name));
  }
  const found = candidates.find((file) => {
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return true;
    } catch (e) {
      return false;
    }
  });
  if (!found) throw new Error('no chromium found (Debian package "chromium"; run scripts/setup)');
  return found;
}

// A page in a context of its own, recording every console line, error and failed request.
export async function openSession(browser, contextOptions = {}, initScript = null) {
  const context = await browser.newContext(contextOptions);
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const session = { context, page, lines: [], errors: [] };
  page.on('console', (message) => {
    session.lines.push(message.text());
    if (message.type() === 'error') session.errors.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => session.errors.push(`page error: ${error.message}`));
  page.on('crash', () => session.errors.push('the page crashed'));
  return session;
}

// The first console line matching the pattern from line index `from` on, waiting for it.
export async function waitForLine(session, pattern, { from = 0, timeout = 5000 } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    for (let i = from; i < session.lines.length; ++i) {
      const match = pattern.exec(session.lines[i]);
      if (match) return match;
    }
    if (Date.now() > deadline) throw new Error(`no console line like ${pattern} within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Console lines from index `from` on that match the pattern.
export function linesLike(session, pattern, from = 0) {
  return session.lines.slice(from).filter((line) => pattern.test(line));
}

// Polls until the condition holds; fails with the message after `timeout` ms.
export async function waitFor(condition, timeout, message) {
  const deadline = Date.now() + timeout;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(message);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export async function waitForFrames(page, count, timeout = 15000) {
  await page.waitForFunction((n) => window.zfFrames >= n, count, { timeout, polling: 'raf' });
}

// Lets the page draw a few more frames (events reach the game at the next frame).
export async function settleFrames(page, frames = 3) {
  const target = (await page.evaluate(() => window.zfFrames || 0)) + frames;
  await waitForFrames(page, target, 5000);
}

// Takes a screenshot, has the browser decode it and runs `analyse` in the page on its pixels:
// analyse({ pixels, width, height, scale }, arg), scale being device pixels per CSS pixel.
// `analyse` travels as source text, so it may use only its arguments.
export async function analyseScreenshot(page, screenshotOptions, analyse, arg = null) {
  const png = await page.screenshot(screenshotOptions);
  return page.evaluate(async ({ data, source, arg }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const run = new Function(`return (${source});`)();
    return run({ pixels, width: image.width, height: image.height, scale: image.width / window.innerWidth }, arg);
  }, { data: png.toString('base64'), source: analyse.toString(), arg });
}

// RGBA of screenshot pixels at CSS positions.
export function pixelsAt(page, cssPoints, screenshotFile = null) {
  return analyseScreenshot(page, screenshotFile ? { path: screenshotFile } : {}, ({ pixels, width, scale }, points) =>
    points.map(([x, y]) => {
      const at = (Math.floor(y * scale) * width + Math.floor(x * scale)) * 4;
      return [pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]];
    }), cssPoints);
}

// How many different colours a screenshot holds (a blank canvas has one).
export function colourCount(page, screenshotFile) {
  return analyseScreenshot(page, { path: screenshotFile }, ({ pixels }) => {
    const colours = new Set();
    for (let i = 0; i < pixels.length && colours.size < 1000; i += 4 * 7) {
      colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    }
    return colours.size;
  });
}

export function sameColour(actual, expected, tolerance = 3) {
  return expected.every((value, i) => Math.abs(actual[i] - value) <= tolerance);
}

// Named checks: each runs, its failure is recorded, and the rest go on.
export class CheckList {
  constructor() {
    this.failures = [];
    this.passed = 0;
  }

  async check(name, body) {
    const started = Date.now();
    try {
      await body();
      this.passed += 1;
      console.log(`[web-test] PASS ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      this.failures.push(name);
      console.log(`[web-test] FAIL ${name}: ${error.message}`);
    }
  }
}

export function expect(condition, message) {
  if (!condition) throw new Error(message);
}

export function noErrors(session, allowed = []) {
  const unexpected = session.errors.filter((error) => !allowed.some((pattern) => pattern.test(error)));
  expect(unexpected.length === 0, unexpected.join(' | '));
}

export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

export function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))] : NaN;
}
