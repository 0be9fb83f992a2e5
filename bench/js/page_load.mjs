// SPDX-License-Identifier: MIT
// The page's weight and first render: every file the page asks for,
// gzip-compressed (level 9) as a server would send it, summed; then the
// time from navigation to the page's mark 'lunari-drawn' (everything
// drawn) in Debian's headless Chromium, cold (a fresh browser context)
// and warm (the same context again: the HTTP cache and the service
// worker), the median of RUNS warm loads.
// Usage: node page_load.mjs WEB-FOLDER PLAYWRIGHT-MODULES [RUNS]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { join, extname, normalize } from 'node:path';

const [web, modules, runsText = '15'] = process.argv.slice(2);
const { chromium } = await import(join(modules, 'playwright-core', 'index.mjs'));
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };
const files = new Map();
const server = createServer(async (request, response) => {
  const path = normalize(new URL(request.url, 'http://x').pathname);
  const file = join(web, path.endsWith('/') ? `${path}index.html` : path);
  try {
    const body = await readFile(file);
    files.set(path, [body.length, gzipSync(body, { level: 9 }).length]);
    response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
      'cache-control': 'max-age=3600' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/index.html` +
  '?at=2025-09-07T18:12:00Z&place=35.6895,139.6917,40&zone=Asia/Tokyo';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'] });
const context = await browser.newContext({ viewport: { width: 1200, height: 900 } });
const page = await context.newPage();
const drawn = async () => {
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  return page.evaluate(() => performance.getEntriesByName('lunari-drawn')[0].startTime);
};
const cold = await drawn();
await page.evaluate(() => navigator.serviceWorker.ready);
const warm = [];
for (let n = 0; n < Number(runsText); ++n) warm.push(await drawn());
warm.sort((a, b) => a - b);
await browser.close();
server.close();
let raw = 0;
let packed = 0;
for (const [path, [size, gz]] of [...files].sort()) {
  console.log(`${path.padEnd(28)} ${String(size).padStart(8)} B  gzip ${String(gz).padStart(7)} B`);
  raw += size;
  packed += gz;
}
console.log(`${'all files'.padEnd(28)} ${String(raw).padStart(8)} B  gzip ${String(packed).padStart(7)} B ` +
  `(${(packed / 1024).toFixed(1)} KiB)`);
console.log(`first render: cold ${cold.toFixed(0)} ms; warm median ${warm[warm.length >> 1].toFixed(0)} ms ` +
  `(min ${warm[0].toFixed(0)}, max ${warm.at(-1).toFixed(0)}, ${warm.length} loads)`);
