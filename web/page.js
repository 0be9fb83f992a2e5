// SPDX-License-Identifier: MIT
// The page: the Moon at an instant for a place, from the lunari package
// beside it (lunari/). The view is the URL's: ?at= (an ISO instant, else
// now), ?place= (LAT,LON[,H]; else the place remembered in this browser)
// and ?zone= (an IANA name; else the city's, else the browser's); every
// control rewrites it, so a view can be shared and reloads the same. The
// inputs are checked by the package itself: its TypeErrors and
// RangeErrors, which name the argument, are shown beside the field that
// caused them. Every time is on a 24-hour clock in the view's zone. The
// page loads nothing but its own files.
import * as lunari from './lunari/index.js';
import { zoneReader } from './lunari/zone.js';

const DAY_MS = 86400000;
const $ = (id) => document.getElementById(id);
const STORAGE_KEY = 'lunari.place';
const BROWSER_ZONE = Intl.DateTimeFormat().resolvedOptions().timeZone;

// A short list of cities with their zones (coordinates to 4 decimals,
// heights in metres).
const CITIES = [
  ['Berlin', 52.52, 13.405, 34, 'Europe/Berlin'],
  ['Cairo', 30.0444, 31.2357, 23, 'Africa/Cairo'],
  ['Cape Town', -33.9249, 18.4241, 10, 'Africa/Johannesburg'],
  ['Jerusalem', 31.7683, 35.2137, 754, 'Asia/Jerusalem'],
  ['London', 51.5074, -0.1278, 11, 'Europe/London'],
  ['Los Angeles', 34.0522, -118.2437, 89, 'America/Los_Angeles'],
  ['Mecca', 21.4225, 39.8262, 277, 'Asia/Riyadh'],
  ['Mumbai', 19.076, 72.8777, 14, 'Asia/Kolkata'],
  ['New York', 40.7128, -74.006, 10, 'America/New_York'],
  ['Reykjavík', 64.1466, -21.9426, 15, 'Atlantic/Reykjavik'],
  ['São Paulo', -23.5505, -46.6333, 760, 'America/Sao_Paulo'],
  ['Shanghai', 31.2304, 121.4737, 4, 'Asia/Shanghai'],
  ['Sydney', -33.8688, 151.2093, 58, 'Australia/Sydney'],
  ['Tokyo', 35.6895, 139.6917, 40, 'Asia/Tokyo'],
].map(([name, latitude, longitude, height, zone]) => ({ name, place: { latitude, longitude,
  height }, zone }));

// The view: the instant, whether it was given (else now), the place (or
// null) with its name where known, and the zone.
const view = { at: new Date(), given: false, place: null, name: '', zone: BROWSER_ZONE };

function say(id, text) {
  $(id).textContent = text;
}

// ---- Reading the inputs -------------------------------------------------

// "LAT,LON[,H]" as numbers, or a message; the ranges are the package's.
export function placeText(text) {
  const parts = text.split(',').map((part) => part.trim());
  if (parts.length < 2 || parts.length > 3 || parts.some((part) => part === '')) {
    return { error: `"${text}" is not LAT,LON[,H]: degrees north, degrees east, metres` };
  }
  const [latitude, longitude, height = 0] = parts.map(Number);
  if (![latitude, longitude, height].every(Number.isFinite)) {
    return { error: `"${text}" holds something other than numbers` };
  }
  return { place: { latitude, longitude, height } };
}

// The package's verdict on a place, or null when it takes it.
function placeError(place) {
  try {
    lunari.moonEvents(new Date(Date.UTC(2000, 0, 1)), new Date(Date.UTC(2000, 0, 1)), place);
    return null;
  } catch (e) {
    return e.message;
  }
}

// The package's verdict on an instant, or null when it serves it (with a
// place, three days inside the theories' years).
function instantError(at, place) {
  try {
    lunari.moon(at, place ?? undefined, { timeZone: view.zone });
    return null;
  } catch (e) {
    return e.message;
  }
}

function zoneError(zone) {
  try {
    zoneReader(zone, 'zone');
    return null;
  } catch (e) {
    return e.message;
  }
}

function cityOf(place) {
  return CITIES.find((c) => c.place.latitude === place.latitude &&
    c.place.longitude === place.longitude) ?? null;
}

// ---- Formatting ---------------------------------------------------------

function formats(zone) {
  const clock = { hour: '2-digit', minute: '2-digit', hourCycle: 'h23', timeZone: zone };
  return {
    dateTime: new Intl.DateTimeFormat(undefined, { weekday: 'short', year: 'numeric',
      month: 'short', day: 'numeric', ...clock }),
    date: new Intl.DateTimeFormat(undefined, { weekday: 'long', year: 'numeric', month: 'long',
      day: 'numeric', timeZone: zone }),
    shortDate: new Intl.DateTimeFormat(undefined, { month: 'short', day: 'numeric',
      timeZone: zone }),
    // A date already in the view's zone (YYYY-MM-DD, read at noon UTC).
    civilDate: new Intl.DateTimeFormat(undefined, { month: 'short', day: 'numeric',
      timeZone: 'UTC' }),
    time: new Intl.DateTimeFormat(undefined, clock),
    month: new Intl.DateTimeFormat(undefined, { year: 'numeric', month: 'long', timeZone: 'UTC' }),
    weekday: new Intl.DateTimeFormat(undefined, { weekday: 'short', timeZone: 'UTC' }),
    offset: new Intl.DateTimeFormat('en-US', { timeZone: zone, timeZoneName: 'shortOffset' }),
  };
}

function capitalised(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

// printf's "%.1f" of 100 times the fraction, as the command prints it:
// the nearest tenth, a tie (a value exact in binary) to the even tenth.
export function percentText(fraction) {
  const x = 100 * fraction;
  let text = x.toFixed(1);
  const tenths = x * 10;
  if (Number.isInteger(tenths * 2) && !Number.isInteger(tenths)) {
    const down = Math.floor(tenths);
    text = ((down % 2 === 0 ? down : down + 1) / 10).toFixed(1);
  }
  return `${text} %`;
}

function duration(ms) {
  const minutes = Math.round(ms / 60000);
  const h = Math.floor(minutes / 60);
  return h > 0 ? `${h} h ${minutes % 60} min` : `${minutes} min`;
}

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

const SVG_NS = 'http://www.w3.org/2000/svg';

// The drawing of a package picture (its g.moon or g.day: the circle.disc,
// the lit part, an eclipse's ring) as a small SVG of its own, without the
// picture's texts and data attributes.
function discOf(g, radius, label) {
  const svg = document.createElementNS(SVG_NS, 'svg');
  const r = radius + 3;
  svg.setAttribute('viewBox', `${-r} ${-r} ${2 * r} ${2 * r}`);
  svg.setAttribute('class', 'moon-disc');
  if (label) {
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', label);
  } else {
    svg.setAttribute('aria-hidden', 'true');
  }
  for (const child of g.children) {
    if (['circle', 'path', 'ellipse'].includes(child.localName)) {
      svg.appendChild(document.importNode(child, true));
    }
  }
  return svg;
}

function parsedSvg(text) {
  return new DOMParser().parseFromString(text, 'image/svg+xml');
}

// ---- The URL and the browser's memory -----------------------------------

function isoText(at) {
  return at.toISOString().replace(/\.000Z$/, 'Z');
}

function placeParam(place) {
  return `${place.latitude},${place.longitude},${place.height}`;
}

function writeUrl() {
  const url = new URL(window.location.href);
  const set = (key, value) => (value === null ? url.searchParams.delete(key)
    : url.searchParams.set(key, value));
  set('at', view.given ? isoText(view.at) : null);
  set('place', view.place === null ? null : placeParam(view.place));
  set('zone', view.zone === BROWSER_ZONE ? null : view.zone);
  window.history.replaceState(null, '', url);
}

function remember() {
  try {
    if (view.place === null) localStorage.removeItem(STORAGE_KEY);
    else localStorage.setItem(STORAGE_KEY, JSON.stringify({ place: view.place, zone: view.zone }));
  } catch (e) {
    // No storage (a private window): the place is not remembered.
  }
}

function remembered() {
  try {
    const stored = JSON.parse(localStorage.getItem(STORAGE_KEY) ?? 'null');
    if (stored && placeError(stored.place) === null) return stored;
  } catch (e) {
    // Nothing usable stored.
  }
  return null;
}

// ---- The panels ---------------------------------------------------------

function fact(list, term, value) {
  list.append(element('dt', '', term), element('dd', '', value));
}

function showMoon(m, f) {
  const options = { timeZone: view.zone };
  if (view.place !== null) options.place = view.place;
  const picture = parsedSvg(lunari.moonSvg(view.at, options)).querySelector('g.moon');
  const label = `The Moon's disc, ${m.phase}, ${percentText(m.illuminatedFraction)} lit` +
    (view.place === null ? ', north up' : ', zenith up as the place sees it');
  $('disc').replaceChildren(discOf(picture, 64, label));
  say('phase-name', capitalised(m.phase));
  say('illuminated', percentText(m.illuminatedFraction));
  const facts = $('moon-facts');
  facts.replaceChildren();
  const days = Math.floor(m.ageDays);
  const hours = Math.floor((m.ageDays - days) * 24);
  fact(facts, 'Age', `${days} d ${hours} h since the new moon`);
  fact(facts, 'Distance', `${Math.round(m.distanceKm).toLocaleString()} km`);
  fact(facts, 'Diameter', `${m.diameterArcmin.toFixed(1)}′`);
  if (view.place !== null) {
    fact(facts, 'Altitude', `${m.apparentAltitudeDeg.toFixed(1)}° ` +
      `(${m.aboveHorizon ? 'above' : 'below'} the horizon)`);
    fact(facts, 'Azimuth', `${m.azimuthDeg.toFixed(1)}°`);
  }
  fact(facts, 'Next', `${m.next.kind}, ${f.dateTime.format(m.next.time)}`);
}

// The day's rises, transits and sets, one a line.
function showDay(f) {
  const list = $('day-events');
  say('day-title', `The day: ${f.date.format(view.at)}`);
  if (view.place === null) {
    list.replaceChildren(element('li', 'hint', 'Give a place for the Moon\'s rise, transit and set.'));
    return;
  }
  const names = { rise: 'Moonrise', transit: 'Moon transit', set: 'Moonset' };
  const events = lunari.moonEvents(view.at, view.place, { timeZone: view.zone });
  list.replaceChildren(...events.map((e) => {
    const li = element('li', `event ${e.kind}`);
    li.dataset.kind = e.kind;
    const angle = e.kind === 'transit' ? `altitude ${e.altitudeDeg.toFixed(1)}°`
      : `azimuth ${e.azimuthDeg.toFixed(1)}°`;
    li.append(element('time', 'at', f.time.format(e.time)), element('span', 'what', names[e.kind]),
      element('span', 'detail', angle));
    li.querySelector('time').dateTime = isoText(e.time);
    return li;
  }));
  if (events.length === 0) {
    list.replaceChildren(element('li', 'hint', 'No moonrise, transit or moonset that day.'));
  }
}

// The Sun's day at the place: its twilights, sunrise, noon and sunset,
// then the dark hours (the Sun below -18 degrees, the Moon down), one a
// line, on the view's clock.
const SUN_NAMES = { astronomical_dawn: 'Astronomical dawn', nautical_dawn: 'Nautical dawn',
  civil_dawn: 'Civil dawn', sunrise: 'Sunrise', noon: 'Noon', sunset: 'Sunset',
  civil_dusk: 'Civil dusk', nautical_dusk: 'Nautical dusk',
  astronomical_dusk: 'Astronomical dusk' };

function showSun(f) {
  const list = $('sun-events');
  if (view.place === null) {
    list.replaceChildren(element('li', 'hint', 'Give a place for the Sun\'s day.'));
    return;
  }
  const day = { timeZone: view.zone };
  const items = lunari.sunEvents(view.at, view.place, day).map((e) => {
    const li = element('li', 'event');
    li.dataset.kind = e.event;
    const angle = e.event === 'noon' ? `altitude ${e.altitudeDeg.toFixed(1)}°`
      : `azimuth ${e.azimuthDeg.toFixed(1)}°`;
    li.append(element('time', 'at', f.time.format(e.time)), element('span', 'what', SUN_NAMES[e.event]),
      element('span', 'detail', angle));
    li.querySelector('time').dateTime = isoText(e.time);
    return li;
  });
  for (const d of lunari.darkHours(view.at, view.place, day)) {
    const li = element('li', 'event');
    li.dataset.kind = 'dark';
    const minutes = Math.round(d.durationS / 60);
    li.append(element('time', 'at', `${f.time.format(d.start)}–${f.time.format(d.end)}`),
      element('span', 'what', 'Dark'),
      element('span', 'detail', `${Math.floor(minutes / 60)} h ${String(minutes % 60).padStart(2, '0')} min`));
    li.querySelector('time').dateTime = isoText(d.start);
    items.push(li);
  }
  list.replaceChildren(...items);
  if (items.length === 0) list.replaceChildren(element('li', 'hint', 'No sunrise or sunset that day.'));
}

const PHASE_MARKS = { 'new moon': 'New', 'first quarter': '1st Q', 'full moon': 'Full',
  'third quarter': '3rd Q' };

// The month of the view's day in its zone: a button a day holding the
// package's calendar disc (lit as its SVG calendar lights it, at local
// noon, zenith up from a place), the phases and eclipses marked.
function showCalendar(f, zone) {
  const [year, month, day] = zone.wallDateAt(view.at.getTime());
  say('calendar-title', f.month.format(new Date(Date.UTC(2000, 0, 1)).setUTCFullYear(year,
    month - 1, 1)));
  const options = { eclipses: true, timeZone: view.zone };
  if (view.place !== null) options.place = view.place;
  const svg = parsedSvg(lunari.calendarSvg(month, year, 1, options));
  const grid = element('div', 'grid');
  grid.setAttribute('role', 'group');
  grid.setAttribute('aria-label', $('calendar-title').textContent);
  for (let d = 0; d < 7; ++d) {
    grid.append(element('span', 'weekday', f.weekday.format(Date.UTC(2024, 0, 1 + d))));
  }
  const days = [...svg.querySelectorAll('g.day')];
  days.forEach((g, n) => {
    const date = g.getAttribute('data-date');
    const fraction = Number(g.getAttribute('data-illuminated-fraction'));
    const phase = g.getAttribute('data-phase');
    const eclipsed = g.querySelector('.ring') !== null;
    const button = element('button', 'day');
    button.type = 'button';
    button.dataset.date = date;
    button.dataset.illuminatedFraction = String(fraction);
    button.dataset.instant = g.getAttribute('data-instant');
    if (phase) button.dataset.phase = phase;
    if (eclipsed) button.classList.add('eclipse');
    if (n === 0) {
      const weekday = (new Date(`${date}T12:00:00Z`).getUTCDay() + 6) % 7;
      button.style.gridColumnStart = String(weekday + 1);
    }
    if (Number(date.slice(8)) === day) {
      button.classList.add('selected');
      button.setAttribute('aria-current', 'date');
    }
    // The name read out is the text shown, then the lit share and the
    // eclipse, for screen readers only.
    const extra = [`${percentText(fraction)} lit`];
    if (phase) extra.unshift(phase);
    if (eclipsed) extra.push('eclipse');
    button.append(element('span', 'number', String(Number(date.slice(8)))), discOf(g, 14));
    if (phase) button.append(element('span', 'mark', PHASE_MARKS[phase]));
    button.append(element('span', 'unseen-text', `, ${extra.join(', ')}`));
    button.addEventListener('click', () => goToDate(date));
    grid.append(button);
  });
  $('calendar').replaceChildren(grid);
}

function showPhases(f) {
  const list = $('next-phases');
  list.replaceChildren(...lunari.phases(view.at, new Date(view.at.getTime() + 32 * DAY_MS))
    .slice(0, 4).map((p) => {
      const li = element('li', 'event');
      li.append(element('time', 'at', f.dateTime.format(p.time)),
        element('span', 'what', capitalised(p.kind)));
      return li;
    }));
}

// An eclipse's magnitude as it is quoted: the penumbral one for a
// penumbral eclipse (whose umbral magnitude is negative), else the
// canon's.
export function magnitudeOf(e) {
  return e.kind === 'lunar' && e.type === 'penumbral' ? e.penumbralMagnitude : e.magnitude;
}

// The place's contacts in time order: [name, contact].
function contactsOf(local) {
  const names = ['p1', 'u1', 'u2', 'maximum', 'u3', 'u4', 'p4', 'c1', 'c2', 'c3', 'c4'];
  return names.filter((n) => local[n] !== undefined).map((n) => [n, local[n]])
    .sort((a, b) => a[1].time - b[1].time);
}

const CONTACT_NAMES = { p1: 'penumbral begins', u1: 'partial begins', u2: 'totality begins',
  u3: 'totality ends', u4: 'partial ends', p4: 'penumbral ends', c1: 'begins', c2: 'central begins',
  c3: 'central ends', c4: 'ends', maximum: 'maximum' };

// The phase of an eclipse in progress at `t` as the place sees it.
function currentPhase(e, t) {
  const l = e.local;
  const within = (a, b) => l[a] !== undefined && l[b] !== undefined && t >= l[a].time &&
    t < l[b].time;
  if (e.kind === 'lunar') {
    if (within('u2', 'u3')) return 'totality';
    if (within('u1', 'u4')) return 'the partial phase';
    return 'the penumbral phase';
  }
  if (within('c2', 'c3')) return e.local.type === 'annular' ? 'the annular phase' : 'totality';
  return 'the partial phase';
}

function eclipseItem(e, f, now) {
  const li = element('li', `eclipse ${e.kind}`);
  const title = `${capitalised(e.type)} ${e.kind} eclipse`;
  li.append(element('h3', '', `${title}, ${f.dateTime.format(e.greatest)}`));
  const magnitude = magnitudeOf(e);
  const facts = element('dl', 'facts');
  fact(facts, e.type === 'penumbral' ? 'Penumbral magnitude' : 'Magnitude', magnitude.toFixed(3));
  if (e.local !== undefined) {
    const l = e.local;
    const body = e.kind === 'solar' ? 'sun' : 'moon';
    li.classList.add(l.visible ? 'visible' : 'unseen');
    li.dataset.visible = String(l.visible);
    fact(facts, 'From here', l.visible ? 'visible' : 'not visible');
    if (l.visible) {
      if (e.kind === 'solar') {
        fact(facts, 'Local magnitude', l.magnitude.toFixed(3));
        fact(facts, 'Obscuration', percentText(l.obscuration));
      }
      for (const [name, c] of contactsOf(l)) {
        const altitude = c[`${body}AltitudeDeg`];
        fact(facts, capitalised(CONTACT_NAMES[name]), `${f.time.format(c.time)}` +
          (altitude === undefined ? '' : `, altitude ${altitude.toFixed(1)}°`));
      }
    }
  } else {
    fact(facts, 'From here', 'give a place to know');
  }
  li.append(facts);
  if (now !== undefined) li.classList.add('in-progress');
  return li;
}

// The eclipse under way at the view's instant from the place, if any.
function inProgress(list, t) {
  return list.find((e) => {
    if (e.local === undefined || !e.local.visible) return false;
    const contacts = contactsOf(e.local);
    return contacts.length > 0 && t >= contacts[0][1].time && t <= contacts.at(-1)[1].time;
  });
}

function showEclipses(f) {
  const t = view.at;
  const options = view.place === null ? {} : { place: view.place };
  // From a day back: an eclipse that began before the instant may still
  // be under way.
  const found = lunari.eclipses(new Date(t.getTime() - DAY_MS),
    new Date(t.getTime() + 2 * 365.25 * DAY_MS), options);
  const current = inProgress(found, t);
  const next = found.filter((e) => e === current || e.greatest >= t).slice(0, 5);
  $('next-eclipses').replaceChildren(...next.map((e) => eclipseItem(e, f,
    e === current ? t : undefined)));
  const banner = $('eclipse-now');
  $('disc').classList.toggle('eclipsed', current !== undefined);
  if (current === undefined) {
    banner.hidden = true;
    banner.textContent = '';
    return;
  }
  const contacts = contactsOf(current.local);
  const end = contacts.at(-1)[1].time;
  const coming = contacts.find(([name, c]) => c.time > t && name !== 'maximum');
  const then = coming !== undefined && coming[1].time < end
    ? ` ${CONTACT_NAMES[coming[0]]} at ${f.time.format(coming[1].time)};` : '';
  banner.hidden = false;
  banner.textContent = `${capitalised(current.type)} ${current.kind} eclipse in progress: ` +
    `${currentPhase(current, t)} now;${then} the eclipse ends at ${f.time.format(end)}, in ` +
    `${duration(end - t)}.`;
}

const ORBIT_NAMES = { perigee: 'Perigee', apogee: 'Apogee', ascending_node: 'Ascending node',
  descending_node: 'Descending node', northern_extreme: 'Farthest north',
  southern_extreme: 'Farthest south' };

// The next perigee and apogee, crossings of the ecliptic and greatest
// declinations north and south, in time order, one a line.
function showOrbit(f) {
  const list = $('orbit-events');
  list.replaceChildren();
  const from = view.at;
  const to = new Date(view.at.getTime() + 31 * DAY_MS);
  const found = [...lunari.apsides(from, to), ...lunari.nodes(from, to),
    ...lunari.declinationExtremes(from, to)];
  const next = Object.keys(ORBIT_NAMES).map((kind) => found.find((e) => e.kind === kind))
    .filter((e) => e !== undefined).sort((a, b) => a.time - b.time);
  list.replaceChildren(...next.map((e) => {
    const li = element('li', 'event');
    li.dataset.kind = e.kind;
    const when = element('time', 'at', f.dateTime.format(e.time));
    when.dateTime = isoText(e.time);
    li.append(when, element('span', 'what', ORBIT_NAMES[e.kind]));
    if (e.distanceKm !== undefined) {
      li.append(element('span', 'detail', `${Math.round(e.distanceKm).toLocaleString()} km`));
    } else if (e.declinationDeg !== undefined) {
      li.append(element('span', 'detail', `declination ${signed(e.declinationDeg, 1)}°`));
    }
    return li;
  }));
  // The next supermoon, from the view's month (UTC) on: the command's
  // --supermoons rule.
  const year = view.at.getUTCFullYear();
  const month = view.at.getUTCMonth() + 1;
  const coming = lunari.supermoons(month, year, Math.min(15, (3000 - year) * 12 + 13 - month))
    .find((m) => m.supermoon && m.time >= view.at);
  const li = element('li', 'event');
  li.dataset.kind = 'supermoon';
  if (coming === undefined) {
    li.append(element('span', 'what', 'No supermoon in the coming year'));
  } else {
    const when = element('time', 'at', f.dateTime.format(coming.time));
    when.dateTime = isoText(coming.time);
    li.append(when, element('span', 'what', `Supermoon (${coming.kind})`),
      element('span', 'detail', `${Math.round(coming.distanceKm).toLocaleString()} km`));
  }
  list.append(li);
}

// The zones as the criteria's authors name them.
const YALLOP_ZONES = { A: 'easily visible', B: 'visible in perfect conditions',
  C: 'optical aid may be needed', D: 'optical aid needed', E: 'not visible with a telescope',
  F: 'not visible' };
const ODEH_ZONES = { A: 'visible by naked eye', B: 'optical aid, may be seen by naked eye',
  C: 'optical aid only', D: 'not visible even with optical aid' };
const CRESCENT_STATES = { 'conjunction after sunset': 'new moon after sunset: no crescent',
  'moon sets first': 'the Moon sets before the Sun: no crescent',
  'no sunset': 'the Sun does not set', 'no moonset': 'the Moon does not set near sunset' };

function signed(x, digits) {
  return `${x < 0 ? '−' : '+'}${Math.abs(x).toFixed(digits)}`;
}

// One evening: its sunset, the verdict, then the figures behind it.
function crescentItem(e, f) {
  const li = element('li', `event evening ${e.state === 'judged' ? 'judged' : 'unjudged'}`);
  li.dataset.state = e.state;
  const when = element('time', 'at', f.civilDate.format(new Date(`${e.date}T12:00:00Z`)));
  when.dateTime = e.date;
  li.append(when);
  if (e.state !== 'judged') {
    li.append(element('span', 'what', capitalised(CRESCENT_STATES[e.state])));
    if (e.sunset !== null) {
      const moonset = e.moonset === null ? '' : `, moonset ${f.time.format(e.moonset.time)}`;
      li.append(element('span', 'detail', `sunset ${f.time.format(e.sunset.time)}${moonset}`));
    }
    return li;
  }
  li.dataset.yallopZone = e.yallopZone;
  li.dataset.odehZone = e.odehZone;
  li.dataset.visible = String(e.visibleNakedEye);
  const verdict = element('span', 'what', e.visibleNakedEye ? 'Crescent visible to the naked eye'
    : 'Crescent not visible to the naked eye');
  const figures = element('span', 'detail');
  figures.append(
    element('span', '', `sunset ${f.time.format(e.sunset.time)}, moonset ` +
      `${f.time.format(e.moonset.time)}, lag ${Math.round(e.lagMin)} min, ` +
      `age ${e.ageH.toFixed(1)} h`),
    element('span', '', `Yallop q ${signed(e.yallopQ, 3)}: ${e.yallopZone}, ` +
      `${YALLOP_ZONES[e.yallopZone]}`),
    element('span', '', `Odeh V ${signed(e.odehV, 2)}: ${e.odehZone}, ${ODEH_ZONES[e.odehZone]}`));
  li.append(verdict, figures);
  return li;
}

// The evenings after the next new moon (or after the last, while its
// evenings are still to come), as the place will see them.
function showCrescent(f) {
  const list = $('crescent-evenings');
  say('crescent-after', '');
  list.replaceChildren();
  if (view.place === null) {
    list.replaceChildren(element('li', 'hint', 'Give a place for the new crescent\'s evenings.'));
    return;
  }
  const t = view.at.getTime();
  const evenings = lunari.crescentEvenings(new Date(t - 3 * DAY_MS), new Date(t + 31 * DAY_MS),
    view.place, { timeZone: view.zone });
  const after = (e) => (e.sunset ?? e.conjunction).time.getTime() >= t - DAY_MS / 2;
  const coming = evenings.find(after) ?? evenings.at(-1);
  if (coming === undefined) {
    list.replaceChildren(element('li', 'hint', 'No new moon in the coming month.'));
    return;
  }
  const conjunction = coming.conjunction.time.getTime();
  say('crescent-after', `After the new moon of ${f.dateTime.format(coming.conjunction.time)}:`);
  list.replaceChildren(...evenings.filter((e) => e.conjunction.time.getTime() === conjunction)
    .map((e) => crescentItem(e, f)));
}

// The view's day (its zone's date) in the Chinese, Hijri and Hebrew
// calendars, then the next feasts from that day on.
const CALENDAR_TITLES = { chinese: 'Chinese', hijri: 'Hijri', hebrew: 'Hebrew' };
const FEASTS_SHOWN = 5;

function isoDay(y, mo, d) {
  return `${String(y).padStart(4, '0')}-${String(mo).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
}

function showCalendars(zone) {
  const [y, mo, d] = zone.partsAt(view.at.getTime());
  const today = isoDay(y, mo, d);
  $('calendar-dates').replaceChildren(...Object.entries(CALENDAR_TITLES).map(([name, title]) => {
    const li = element('li', 'event');
    li.dataset.calendar = name;
    li.append(element('span', 'what', title));
    try {
      const c = lunari.calendarDate(name, today);
      li.append(element('span', 'detail', `${c.day} ${c.name} ${c.year}`));
    } catch (e) {
      li.append(element('span', 'detail', e.message));
    }
    return li;
  }));
  const list = $('next-feasts');
  list.replaceChildren();
  const coming = lunari.feasts(today, isoDay(Math.min(y + 1, 9999), mo, Math.min(d, 28)))
    .slice(0, FEASTS_SHOWN);
  list.replaceChildren(...coming.map((e) => {
    const li = element('li', 'event');
    li.dataset.feast = e.feast;
    const when = element('time', 'at', e.date);
    when.dateTime = e.date;
    li.append(when, element('span', 'what', e.feast));
    return li;
  }));
}

// ---- Rendering and the controls -----------------------------------------

function render() {
  const zone = zoneReader(view.zone, 'zone');
  const f = formats(view.zone);
  const offset = f.offset.formatToParts(view.at).find((p) => p.type === 'timeZoneName')?.value;
  say('instant', `${view.given ? '' : 'Now, '}${f.dateTime.format(view.at)}`);
  say('zone-shown', `Times in ${view.zone} (${offset}), 24-hour clock`);
  say('place-shown', view.place === null ? 'No place: the Moon from the Earth\'s centre, north up.'
    : `${view.name ? `${view.name}: ` : ''}${view.place.latitude}°, ${view.place.longitude}°, ` +
      `${view.place.height} m`);
  const [y, mo, d, h, mi] = zone.partsAt(view.at.getTime());
  const pad = (n, w = 2) => String(n).padStart(w, '0');
  $('at-input').value = y >= 1 && y <= 9999 ? `${pad(y, 4)}-${pad(mo)}-${pad(d)}` : '';
  $('time-input').value = `${pad(h)}:${pad(mi)}`;
  $('zone-input').value = view.zone;
  $('city').value = view.name && cityOf(view.place) ? view.name : '';
  const m = lunari.moon(view.at, view.place ?? undefined, { timeZone: view.zone });
  // Each panel on its own: one that fails says so and the others stay.
  for (const [id, draw] of [['moon-panel', () => showMoon(m, f)], ['day-panel', () => showDay(f)],
    ['sun-panel', () => showSun(f)],
    ['calendar-panel', () => showCalendar(f, zone)], ['phases-panel', () => showPhases(f)],
    ['eclipses-panel', () => showEclipses(f)], ['crescent-panel', () => showCrescent(f)],
    ['orbit-panel', () => showOrbit(f)], ['calendars-panel', () => showCalendars(zone)]]) {
    const panel = $(id);
    panel.querySelector('.panel-error')?.remove();
    try {
      draw();
    } catch (e) {
      panel.append(element('p', 'panel-error message', e.message));
    }
  }
  writeUrl();
}

// Moves to an instant, keeping the view as it is when the package refuses
// it (with the reason beside the date field).
function goTo(at) {
  const error = instantError(at, view.place);
  if (error !== null) {
    say('at-message', error);
    return;
  }
  say('at-message', '');
  view.at = at;
  view.given = true;
  render();
}

// The same wall clock `days` days and `months` months on, in the view's
// zone (the day of the month kept where the month has it, else its last).
function shifted(days, months) {
  const zone = zoneReader(view.zone, 'zone');
  const [y, mo, d, h, mi, s] = zone.partsAt(view.at.getTime());
  const target = new Date(0);
  target.setUTCFullYear(y, mo - 1 + months, 1);
  const last = new Date(0);
  last.setUTCFullYear(target.getUTCFullYear(), target.getUTCMonth() + 1, 0);
  const wall = zone.utcOf(target.getUTCFullYear(), target.getUTCMonth() + 1,
    Math.min(d, last.getUTCDate()) + days, h, mi, s);
  return new Date(zone.instantOfWall(wall));
}

function goToDate(date) {
  const zone = zoneReader(view.zone, 'zone');
  const [, , , h, mi] = zone.partsAt(view.at.getTime());
  const [y, mo, d] = date.split('-').map(Number);
  goTo(new Date(zone.instantOfWall(zone.utcOf(y, mo, d, h, mi, 0))));
}

function usePlace(place, name, zone) {
  // The package's verdict on the place, then on the view's instant from it
  // (with a place, three days inside the theories' years).
  const error = placeError(place) ?? instantError(view.at, place);
  if (error !== null) {
    say('place-message', error);
    return false;
  }
  say('place-message', '');
  view.place = place;
  view.name = name;
  if (zone !== undefined) view.zone = zone;
  remember();
  render();
  return true;
}

function wire() {
  $('previous-day').addEventListener('click', () => goTo(shifted(-1, 0)));
  $('next-day').addEventListener('click', () => goTo(shifted(1, 0)));
  $('previous-month').addEventListener('click', () => goTo(shifted(0, -1)));
  $('next-month').addEventListener('click', () => goTo(shifted(0, 1)));
  $('now').addEventListener('click', () => {
    const now = new Date();
    now.setUTCSeconds(0, 0);
    goTo(now);
  });
  // The date picker and the 24-hour time field read together, as a wall
  // clock of the view's zone.
  const readWhen = () => {
    const date = /^(-?\d{4,6})-(\d{2})-(\d{2})$/.exec($('at-input').value);
    const time = /^([01]?\d|2[0-3]):([0-5]\d)$/.exec($('time-input').value.trim());
    if (date === null) {
      say('at-message', 'Give a date.');
      return;
    }
    if (time === null) {
      say('at-message', `"${$('time-input').value}" is no time: HH:MM, 00:00 to 23:59`);
      return;
    }
    const zone = zoneReader(view.zone, 'zone');
    const [y, mo, d] = date.slice(1).map(Number);
    goTo(new Date(zone.instantOfWall(zone.utcOf(y, mo, d, Number(time[1]), Number(time[2]), 0))));
  };
  $('at-input').addEventListener('change', readWhen);
  $('time-input').addEventListener('change', readWhen);
  $('place-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const read = placeText($('place-input').value);
    if (read.error !== undefined) {
      say('place-message', read.error);
      return;
    }
    const city = cityOf(read.place);
    usePlace(read.place, city?.name ?? '');
  });
  const select = $('city');
  for (const city of CITIES) select.append(new Option(city.name, city.name));
  select.addEventListener('change', () => {
    const city = CITIES.find((c) => c.name === select.value);
    if (city === undefined) return;
    $('place-input').value = placeParam(city.place);
    say('zone-message', '');
    usePlace({ ...city.place }, city.name, city.zone);
  });
  const zones = $('zones');
  for (const zone of new Set([BROWSER_ZONE, 'UTC', ...CITIES.map((c) => c.zone)])) {
    zones.append(new Option(zone));
  }
  $('zone-apply').addEventListener('click', () => {
    const zone = $('zone-input').value.trim();
    const error = zoneError(zone);
    if (error !== null) {
      say('zone-message', error);
      return;
    }
    say('zone-message', '');
    view.zone = zone;
    remember();
    render();
  });
  // The browser offers geolocation only to a secure context: https://, or
  // a page from localhost; a LAN address over http:// is none.
  if (!window.isSecureContext || !('geolocation' in navigator)) {
    $('locate').disabled = true;
    say('geo-message', 'Geolocation needs a secure context: open the page over https:// or ' +
      'from localhost (a LAN address is not one), or type the place.');
  }
  $('locate').addEventListener('click', () => {
    say('geo-message', 'Asking the browser for the place…');
    navigator.geolocation.getCurrentPosition((position) => {
      say('geo-message', '');
      const c = position.coords;
      const place = { latitude: Number(c.latitude.toFixed(4)),
        longitude: Number(c.longitude.toFixed(4)), height: Math.round(c.altitude ?? 0) };
      $('place-input').value = placeParam(place);
      usePlace(place, '');
    }, (error) => say('geo-message', `The browser gave no place: ${error.message}`));
  });
}

// The view of the URL, each bad parameter said beside its field and left
// out.
function fromUrl() {
  const params = new URLSearchParams(window.location.search);
  const zone = params.get('zone');
  const stored = remembered();
  if (zone !== null) {
    const error = zoneError(zone);
    if (error === null) view.zone = zone;
    else say('zone-message', `?zone=${zone}: ${error}`);
  }
  const placeParamText = params.get('place');
  if (placeParamText !== null) {
    const read = placeText(placeParamText);
    const error = read.error ?? placeError(read.place);
    $('place-input').value = placeParamText;
    if (error !== null) {
      say('place-message', `?place=${placeParamText}: ${error}`);
    } else {
      view.place = read.place;
      const city = cityOf(read.place);
      // The URL's zone, else the browser's: a city picked wrote its zone
      // into the URL.
      view.name = city?.name ?? '';
    }
  } else if (stored !== null) {
    view.place = stored.place;
    view.name = cityOf(stored.place)?.name ?? '';
    if (zone === null && zoneError(stored.zone) === null) view.zone = stored.zone;
    $('place-input').value = placeParam(stored.place);
  }
  const atText = params.get('at');
  if (atText !== null) {
    const at = new Date(atText);
    const error = Number.isNaN(at.getTime()) ? `?at=${atText} is no date: now instead`
      : instantError(at, view.place);
    if (error !== null) {
      say('at-message', Number.isNaN(at.getTime()) ? error : `?at=${atText}: ${error}; now instead`);
    } else {
      view.at = at;
      view.given = true;
    }
  }
}

function main() {
  wire();
  fromUrl();
  render();
  document.body.dataset.ready = 'true';
  performance.mark('lunari-drawn');
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

main();
