// SPDX-License-Identifier: MIT
// The page in Debian's Chromium, driven by playwright-core (installed at
// test time by browser_test.sh), with axe-core for accessibility. The page
// is served by a small static server of this file's own, which records
// every request; the browser's zone is UTC and its locale en-US.
//
// Environment: WEB (build/wasm/web), CHROMIUM (the browser), MODULES (the
// node_modules folder holding playwright-core and axe-core), SCREENSHOTS
// (optional: a folder where the main views are written as PNG).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, extname, normalize } from 'node:path';

const { chromium } = await import(join(process.env.MODULES, 'playwright-core', 'index.mjs'));
const AXE = join(process.env.MODULES, 'axe-core', 'axe.min.js');
const WEB = process.env.WEB;

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };
const served = [];
const server = createServer(async (request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  const file = join(WEB, path.endsWith('/') ? `${path}index.html` : path);
  try {
    const body = await readFile(file);
    served.push([request.url, 200]);
    response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    served.push([request.url, 404]);
    response.writeHead(404);
    response.end();
  }
});

let browser, origin, profile;
before(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  profile = await mkdtemp(join(tmpdir(), 'lunari-chromium-'));
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
});
after(async () => {
  await browser?.close();
  server.close();
  await rm(profile, { recursive: true, force: true });
});

const DESKTOP = { viewport: { width: 1200, height: 900 } };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
  hasTouch: true };

// A fresh context and page, with every request, page error and console
// error kept; `open` loads a query and waits for the page to be drawn.
async function session(options = DESKTOP) {
  const context = await browser.newContext({ ...options, timezoneId: 'UTC', locale: 'en-US' });
  const page = await context.newPage();
  const seen = { requests: [], errors: [] };
  page.on('request', (r) => seen.requests.push(r.url()));
  page.on('pageerror', (e) => seen.errors.push(`uncaught: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') seen.errors.push(`console: ${m.text()}`); });
  const open = async (query = '') => {
    await page.goto(`${origin}/index.html${query}`);
    await page.waitForSelector('body[data-ready="true"]');
  };
  return { context, page, seen, open };
}

function query(page) {
  return new URL(page.url()).searchParams;
}

// No error, no request outside the origin.
function clean(seen, what) {
  assert.deepEqual(seen.errors, [], `${what}: errors`);
  const foreign = seen.requests.filter((u) => !u.startsWith(`${origin}/`) && !u.startsWith('data:'));
  assert.deepEqual(foreign, [], `${what}: requests leaving the origin`);
}

const BERLIN = '?at=2025-01-15T12:00:00Z&place=52.52,13.405,34&zone=Europe/Berlin';

test('the controls move the view and the URL follows; a reload shows the same', async () => {
  const { context, page, seen, open } = await session();
  await open(BERLIN);
  const steps = [
    ['Next day', '2025-01-16T12:00:00Z'],
    ['Previous day', '2025-01-15T12:00:00Z'],
    ['Next month', '2025-02-15T12:00:00Z'],
    ['Previous month', '2025-01-15T12:00:00Z'],
  ];
  for (const [name, at] of steps) {
    await page.getByRole('button', { name, exact: true }).click();
    assert.equal(query(page).get('at'), at, name);
    assert.equal(query(page).get('place'), '52.52,13.405,34', name);
    assert.equal(query(page).get('zone'), 'Europe/Berlin', name);
  }
  // The picker: a date input and the 24-hour time, a Berlin wall clock.
  const date = page.locator('input[type="date"]');
  await date.fill('2025-03-30');
  await date.dispatchEvent('change');
  assert.equal(query(page).get('at'), '2025-03-30T11:00:00Z', '13:00 CEST');
  await page.getByLabel('Time (24-hour)').fill('01:30');
  await page.getByLabel('Time (24-hour)').dispatchEvent('change');
  assert.equal(query(page).get('at'), '2025-03-30T00:30:00Z', '01:30 CET, before the change');
  // A reload of the URL is the same view.
  const shown = async () => page.evaluate(() => ['instant', 'zone-shown', 'place-shown',
    'phase-name', 'illuminated', 'day-title', 'calendar-title']
    .map((id) => document.getElementById(id).textContent));
  const before = await shown();
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(await shown(), before);
  assert.match(before[1], /Europe\/Berlin \(GMT\+1\)/);
  // Now: the instant of the click, to the minute, in the URL.
  const clicked = Date.now();
  await page.getByRole('button', { name: 'Now', exact: true }).click();
  const now = new Date(query(page).get('at')).getTime();
  assert.ok(Math.abs(now - clicked) < 120000, query(page).get('at'));
  clean(seen, 'controls');
  await context.close();
});

test('a city carries its zone, a typed place keeps the view\'s; the place is remembered', async () => {
  const { context, page, seen, open } = await session();
  await open('?at=2025-01-15T12:00:00Z');
  await page.getByLabel('City').selectOption('Tokyo');
  assert.equal(query(page).get('zone'), 'Asia/Tokyo');
  assert.equal(query(page).get('place'), '35.6895,139.6917,40');
  assert.match(await page.locator('#place-shown').textContent(), /^Tokyo:/);
  await page.getByLabel(/^Place/).fill('-33.9, 18.4');
  await page.getByRole('button', { name: 'Show' }).click();
  assert.equal(query(page).get('place'), '-33.9,18.4,0');
  assert.equal(query(page).get('zone'), 'Asia/Tokyo');
  // A new visit without ?place= finds it in localStorage.
  await open('?at=2025-01-15T12:00:00Z');
  assert.equal(query(page).get('place'), '-33.9,18.4,0');
  assert.ok((await page.locator('#day-events li[data-kind]').count()) >= 2);
  clean(seen, 'places');
  await context.close();
});

test('the month: the days, and only they, with data-date; each tall, readable, lit as the Moon is', async () => {
  const { context, page, seen, open } = await session();
  await open(BERLIN);
  const days = await page.evaluate(async () => {
    const lunari = await import('./lunari/index.js');
    return [...document.querySelectorAll('[data-date]')].map((d) => {
      const path = d.querySelector('path.lit');
      const disc = d.querySelector('circle.disc');
      const r = Number(disc.getAttribute('r'));
      // The lit share of the drawn disc, sampled on a grid.
      let inside = 0;
      let lit = 0;
      const n = 80;
      for (let i = 0; i < n; ++i) {
        for (let j = 0; j < n; ++j) {
          const x = -r + (2 * r * (i + 0.5)) / n;
          const y = -r + (2 * r * (j + 0.5)) / n;
          if (x * x + y * y > r * r) continue;
          ++inside;
          if (path !== null && path.isPointInFill(new DOMPoint(x, y))) ++lit;
        }
      }
      const style = (e) => parseFloat(getComputedStyle(e).fontSize);
      return {
        tag: d.localName,
        date: d.dataset.date,
        height: d.getBoundingClientRect().height,
        font: style(d.querySelector('.number')),
        drawn: lit / inside,
        fraction: lunari.moon(new Date(d.dataset.instant)).illuminatedFraction,
      };
    });
  });
  assert.equal(days.length, 31);
  days.forEach((d, n) => {
    assert.equal(d.tag, 'button', d.date);
    assert.equal(d.date, `2025-01-${String(n + 1).padStart(2, '0')}`);
    assert.ok(d.height >= 44, `${d.date}: ${d.height} px high`);
    assert.ok(d.font >= 11, `${d.date}: label ${d.font} px`);
    assert.ok(Math.abs(d.drawn - d.fraction) <= 0.02, `${d.date}: drawn ${d.drawn}, lit ${d.fraction}`);
  });
  const labels = await page.evaluate(() => [...document.querySelectorAll('.weekday, .mark')]
    .map((e) => parseFloat(getComputedStyle(e).fontSize)));
  assert.ok(labels.every((size) => size >= 11), `label sizes ${labels}`);
  // Full moon on the 13th, marked.
  assert.equal(await page.locator('[data-date="2025-01-13"]').getAttribute('data-phase'), 'full moon');
  // A day tapped is that day, at the same wall clock.
  await page.locator('[data-date="2025-01-20"]').click();
  assert.equal(query(page).get('at'), '2025-01-20T12:00:00Z');
  assert.match(await page.locator('#day-title').textContent(), /January 20, 2025/);
  assert.equal(await page.locator('[data-date="2025-01-20"]').getAttribute('aria-current'), 'date');
  clean(seen, 'calendar');
  await context.close();
});

test('an eclipse in progress: 2025-09-07T18:12Z from Tokyo, in totality', async () => {
  const { context, page, seen, open } = await session();
  await open('?at=2025-09-07T18:12:00Z&place=35.6895,139.6917,40&zone=Asia/Tokyo');
  const banner = page.locator('#eclipse-now');
  assert.ok(await banner.isVisible());
  assert.match(await banner.textContent(), /^Total lunar eclipse in progress: totality now; totality ends at 03:5\d/);
  assert.ok(await page.locator('#disc.eclipsed').count() === 1);
  const first = page.locator('#next-eclipses > li').first();
  assert.match(await first.getAttribute('class'), /in-progress/);
  assert.equal(await first.getAttribute('data-visible'), 'true');
  assert.match(await first.textContent(), /Total begins|Totality begins/);
  clean(seen, 'eclipse in progress');
  await context.close();
});

test('penumbral eclipses: their penumbral magnitude, never a negative one', async () => {
  const { context, page, seen, open } = await session();
  await open('?at=2027-01-01T00:00:00Z&place=52.52,13.405,34');
  const items = await page.locator('#next-eclipses > li').evaluateAll((list) => list.map((li) =>
    [li.querySelector('h3').textContent, li.querySelector('dd').textContent,
      li.querySelector('dt').textContent]));
  const penumbral = items.filter(([title]) => /^Penumbral/.test(title));
  assert.deepEqual(penumbral.map(([, value]) => value).slice(0, 2), ['0.927', '0.001'],
    JSON.stringify(items));
  for (const [title, value, term] of items) {
    assert.ok(Number(value) > 0, `${title}: ${term} ${value}`);
    if (/^Penumbral/.test(title)) assert.equal(term, 'Penumbral magnitude');
  }
  clean(seen, 'penumbral');
  await context.close();
});

// The crescent's panel, found by its heading: the evenings after the new
// moon to come (or the last, while its evenings are still ahead), one a
// line, with both criteria's zones and the verdict (the Python module's
// figures for Mecca); without a place, a hint.
test('the new crescent: the evenings after the new moon, zones and verdicts', async () => {
  const MECCA = 'place=21.4225,39.8262,277&zone=Asia/Riyadh';
  const cases = [
    ['?at=2025-03-25T12:00:00Z&' + MECCA, /new moon of .*Mar 29/, [
      ['judged', 'F', 'D', 'false', /^Mar 29.*not visible to the naked eye.*sunset 18:34.*Yallop q −0\.905: F.*Odeh V −5\.40: D/],
      ['judged', 'A', 'A', 'true', /^Mar 30.*visible to the naked eye.*sunset 18:34.*Yallop q \+0\.929: A, easily visible.*Odeh V \+12\.95: A/]]],
    // After the conjunction, its second evening still to come.
    ['?at=2025-03-30T10:00:00Z&' + MECCA, /new moon of .*Mar 29/, [
      ['judged', 'F', 'D', 'false', /^Mar 29/], ['judged', 'A', 'A', 'true', /^Mar 30/]]],
    ['?at=2025-01-27T12:00:00Z&' + MECCA, /new moon of .*Jan 29/, [
      ['moon sets first', null, null, null, /^Jan 29.*The Moon sets before the Sun.*sunset 18:08/],
      ['judged', 'A', 'A', 'true', /^Jan 30/]]],
    // Midnight sun: no evening judged, each says why.
    ['?at=2025-06-22T12:00:00Z&place=69.65,18.96,0&zone=Europe/Oslo', /new moon of .*Jun 25/,
      ['Jun 25', 'Jun 26', 'Jun 27'].map((day) => ['no sunset', null, null, null,
        new RegExp(`^${day}The Sun does not set$`)])],
    ['?at=2025-03-25T12:00:00Z', /^$/, [[null, null, null, null, /Give a place/]]],
    // Too near the theories' end for a month of evenings: the panel says
    // so, the Moon is still shown.
    ['?at=3000-12-20T12:00:00Z&' + MECCA, /^$/, [], /start or end: outside the years/],
  ];
  for (const [url, lead, rows, error] of cases) {
    const { context, page, seen, open } = await session();
    await open(url);
    const panel = page.getByRole('region', { name: 'The new crescent' });
    assert.ok(await panel.isVisible(), `${url}: the panel shown`);
    assert.match(await panel.locator('.lead').textContent(), lead, url);
    if (error) {
      assert.match(await panel.locator('.panel-error').textContent(), error, url);
      assert.match(await page.locator('#phase-name').textContent(), /\w/, `${url}: the Moon`);
    } else {
      assert.equal(await panel.locator('.panel-error').count(), 0, url);
    }
    const items = await panel.locator('li').evaluateAll((list) => list.map((li) =>
      [li.dataset.state ?? null, li.dataset.yallopZone ?? null, li.dataset.odehZone ?? null,
        li.dataset.visible ?? null, li.textContent]));
    assert.equal(items.length, rows.length, `${url}: ${JSON.stringify(items)}`);
    rows.forEach(([state, yallop, odeh, visible, text], n) => {
      assert.deepEqual(items[n].slice(0, 4), [state, yallop, odeh, visible], `${url} ${n}`);
      assert.match(items[n][4], text, `${url} ${n}`);
    });
    clean(seen, url);
    await context.close();
  }
});

// The orbit's panel, found by its heading: the next of each of the
// orbit's events, in time order, then the next supermoon, in the view's
// zone (the command's --apsides, --nodes, --declination and --supermoons
// for early 2025, an hour later on Berlin's clock).
test('the orbit: the next apsides, nodes, greatest declinations and supermoon, one a line', async () => {
  const { context, page, seen, open } = await session();
  await open(BERLIN);
  const panel = page.getByRole('region', { name: 'The orbit' });
  assert.ok(await panel.isVisible());
  const items = await panel.locator('li').evaluateAll((list) => list.map((li) =>
    [li.dataset.kind, li.textContent]));
  const want = [
    ['descending_node', /Jan 19, 2025, 02:48Descending node$/],
    ['apogee', /Jan 21, 2025, 05:54Apogee404,298 km$/],
    ['southern_extreme', /Jan 26, 2025, 14:20Farthest southdeclination −28\.5°$/],
    ['ascending_node', /Feb 1, 2025, 23:04Ascending node$/],
    ['perigee', /Feb 2, 2025, 03:46Perigee367,457 km$/],
    ['northern_extreme', /Feb 8, 2025, 11:30Farthest northdeclination \+28\.6°$/],
    // The command's first supermoon after the view: --supermoons 1 2025 12.
    ['supermoon', /Feb 28, 2025, 01:44Supermoon \(new moon\)364,692 km$/],
  ];
  assert.equal(items.length, want.length, JSON.stringify(items));
  want.forEach(([kind, text], n) => {
    assert.equal(items[n][0], kind, `line ${n}`);
    assert.match(items[n][1], text, `line ${n}`);
  });
  clean(seen, 'orbit');
  await context.close();
});

// Each bad input: its message beside its field, the rest of the page
// drawn, no uncaught error.
test('bad inputs: a message beside the field, the page working, no uncaught error', async () => {
  const TYPED = async (page, field, value, button) => {
    await page.locator(field).fill(value);
    if (button) await page.getByRole('button', { name: button, exact: true }).click();
    else await page.locator(field).dispatchEvent('change');
  };
  const cases = [
    ['?place=90,0', null, { place: /latitude must lie strictly between -90 and 90/ }],
    ['?place=52,13,10000', null, { place: /height must lie within -500 to 9000 m/ }],
    ['?place=north', null, { place: /not LAT,LON/ }],
    ['?at=5000-01-01T00:00:00Z', null, { at: /outside the years/ }],
    ['?at=yesterday', null, { at: /no date/ }],
    ['?zone=Mars/Olympus', null, { zone: /no time zone/ }],
    // Two at once: neither message hides the other.
    ['?at=soon&place=90,0', null, { at: /no date/, place: /latitude/ }],
    [BERLIN, ['#place-input', '90,0', 'Show'], { place: /latitude must lie strictly/ }],
    [BERLIN, ['#place-input', '0,0,10000', 'Show'], { place: /height/ }],
    [BERLIN, ['#time-input', '25:00'], { at: /no time/ }],
    [BERLIN, ['#at-input', '5000-01-01'], { at: /outside the years/ }],
    [BERLIN, ['#zone-input', 'Europe/Nowhere', 'Set zone'], { zone: /no time zone/ }],
  ];
  for (const [url, typed, messages] of cases) {
    const { context, page, seen, open } = await session();
    const what = `${url} ${typed ?? ''}`;
    await open(url);
    const before = await page.locator('#place-shown').textContent();
    if (typed) await TYPED(page, ...typed);
    for (const field of ['at', 'place', 'zone']) {
      const text = await page.locator(`#${field}-message`).textContent();
      if (messages[field]) {
        assert.match(text, messages[field], `${what}: ${field}`);
        assert.ok(await page.locator(`#${field}-message`).isVisible(), `${what}: shown`);
      } else {
        assert.equal(text, '', `${what}: no ${field} message`);
      }
    }
    if (typed && typed[0] === '#place-input') {
      assert.equal(await page.locator('#place-shown').textContent(), before, `${what}: place kept`);
    }
    assert.match(await page.locator('#phase-name').textContent(), /moon|quarter|crescent|gibbous/i,
      `${what}: the Moon still shown`);
    assert.equal(await page.locator('[data-date]').count() >= 28, true, `${what}: calendar`);
    clean(seen, what);
    await context.close();
  }
});

test('offline: once loaded, a reload without a network shows the page', async () => {
  const { context, page, seen, open } = await session();
  await open(BERLIN);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange',
        resolve, { once: true }));
    }
  });
  const online = await page.locator('#illuminated').textContent();
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.locator('#illuminated').textContent(), online);
  assert.equal(await page.locator('[data-date]').count(), 31);
  clean(seen, 'offline');
  await context.close();
});

test('the WebAssembly is its own file, served as application/wasm', async () => {
  served.length = 0;
  const { context, seen, open } = await session();
  await open(BERLIN);
  assert.ok(seen.requests.includes(`${origin}/lunari/lunari_wasm.wasm`), seen.requests.join(' '));
  assert.deepEqual(served.filter(([, status]) => status !== 200), []);
  clean(seen, 'wasm');
  await context.close();
});

// Phone-sized and desktop, light and dark: nothing wider than the screen,
// every control at least 44 px high, and no serious or critical axe-core
// violation.
test('phone and desktop, light and dark: sizes and accessibility', async () => {
  for (const [name, options] of [['desktop', DESKTOP], ['phone', PHONE]]) {
    for (const colorScheme of ['light', 'dark']) {
      const { context, page, seen, open } = await session({ ...options, colorScheme });
      const what = `${name} ${colorScheme}`;
      await open('?at=2025-09-07T18:12:00Z&place=35.6895,139.6917,40&zone=Asia/Tokyo');
      const sizes = await page.evaluate(() => ({
        width: document.documentElement.scrollWidth,
        screen: window.innerWidth,
        short: [...document.querySelectorAll('button, input, select')]
          .filter((e) => e.offsetParent !== null && e.getBoundingClientRect().height < 44)
          .map((e) => `${e.id || e.className || e.localName} ${e.getBoundingClientRect().height}`),
      }));
      assert.ok(sizes.width <= sizes.screen, `${what}: ${sizes.width} px wide in ${sizes.screen}`);
      assert.deepEqual(sizes.short, [], `${what}: controls under 44 px`);
      await page.addScriptTag({ path: AXE });
      const violations = await page.evaluate(async () => (await window.axe.run(document))
        .violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 5).join(', ')}`));
      assert.deepEqual(violations, [], what);
      if (process.env.SCREENSHOTS) {
        await page.screenshot({ path: join(process.env.SCREENSHOTS, `page-${name}-${colorScheme}.png`),
          fullPage: name === 'phone' ? false : true });
      }
      clean(seen, what);
      await context.close();
    }
  }
});

// The calendars' panel, found by its heading: the view's day (Berlin's
// 2025-01-15) in each calendar and the feasts from it on, as the
// command's --on=2025-01-15 --calendar=NAME and --feasts give them.
test('the calendars: the day in the Chinese, Hijri and Hebrew calendars, then the next feasts', async () => {
  const { context, page, seen, open } = await session();
  await open(BERLIN);
  const panel = page.getByRole('region', { name: 'The calendars' });
  assert.ok(await panel.isVisible());
  const dates = await panel.locator('#calendar-dates li').evaluateAll((list) => list.map((li) =>
    [li.dataset.calendar, li.textContent]));
  assert.deepEqual(dates, [['chinese', 'Chinese16 Layue 2024'], ['hijri', 'Hijri15 Rajab 1446'],
    ['hebrew', 'Hebrew15 Tevet 5785']]);
  const feasts = await panel.locator('#next-feasts li').evaluateAll((list) => list.map((li) =>
    [li.dataset.feast, li.querySelector('time').dateTime]));
  assert.deepEqual(feasts.slice(0, 4), [['chinese new year', '2025-01-29'],
    ['lantern festival', '2025-02-12'], ['ramadan', '2025-03-01'], ['eid al-fitr', '2025-03-30']]);
  clean(seen, BERLIN);
  await context.close();
});

// The Sun's panel, found by its heading: the local day's twilights,
// sunrise, noon and sunset, then its dark hours, one a line on the view's
// clock (the package's sunEvents and darkHours for Berlin's day; the
// clock drops the seconds); without a place, a hint.
test('the Sun: the day\'s twilights, sunrise, noon, sunset and dark hours, one a line', async () => {
  const cases = [
    ['?at=2025-01-29T12:00:00Z&place=52.52,13.405,34&zone=Europe/Berlin', [
      ['astronomical_dawn', /^05:53Astronomical dawnazimuth 96\.1°$/],
      ['nautical_dawn', /^06:33Nautical dawn/], ['civil_dawn', /^07:14Civil dawn/],
      ['sunrise', /^07:52Sunriseazimuth 119\.0°$/], ['noon', /^12:19Noonaltitude 19\.7°$/],
      ['sunset', /^16:47Sunset/], ['civil_dusk', /^17:24Civil dusk/],
      ['nautical_dusk', /^18:06Nautical dusk/], ['astronomical_dusk', /^18:46Astronomical dusk/],
      ['dark', /^00:00–05:53Dark5 h 53 min$/], ['dark', /^18:46–00:00Dark5 h 14 min$/]]],
    ['?at=2025-01-29T12:00:00Z', [[undefined, /Give a place/]]],
  ];
  for (const [url, rows] of cases) {
    const { context, page, seen, open } = await session();
    await open(url);
    const panel = page.getByRole('region', { name: 'The Sun' });
    assert.ok(await panel.isVisible(), `${url}: the panel shown`);
    assert.equal(await panel.locator('.panel-error').count(), 0, url);
    const items = await panel.locator('li').evaluateAll((list) => list.map((li) =>
      [li.dataset.kind, li.textContent]));
    assert.equal(items.length, rows.length, `${url}: ${JSON.stringify(items)}`);
    rows.forEach(([kind, text], n) => {
      assert.equal(items[n][0], kind, `${url} ${n}`);
      assert.match(items[n][1], text, `${url} ${n}`);
    });
    clean(seen, url);
    await context.close();
  }
});
