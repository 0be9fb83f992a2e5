// SPDX-License-Identifier: MIT
// lunari: the Moon's phases, its state at an instant and the eclipses, from
// liblunari compiled to WebAssembly (lunari_wasm.js: in the package the
// WASM is inside it, beside the page it fetches lunari_wasm.wasm). The instance is made once, at import: the exports are
// synchronous.
//
// Instants are Date objects, read and written as the milliseconds of UTC
// they hold; jdTT, jdUT and jdUTC are the library's Julian days in TT, UT1
// and UTC (UT before 1972), the numbers the command prints. The fields are
// those of the command's JSON and of the Python module, in camelCase.
// Bad input throws a TypeError (a value of the wrong type) or a RangeError
// (an Invalid Date, a reversed window, an instant outside the years
// served) whose message names the argument.
import createLunari from './lunari_wasm.js';
import { zoneReader } from './zone.js';

// The page's factory fetches lunari_wasm.wasm: from beside this module,
// wherever the page itself is (the package's factory carries its WASM and
// asks for no file).
const wasm = await createLunari({ locateFile: (file) => new URL(file, import.meta.url).href });

// The rows' layouts, as the binding describes them (js/binding/layout.hpp):
// for each record, the offset of each field by name and its width ($size).
// The C string at `at` in the WebAssembly memory.
function cString(at) {
  let end = at;
  while (wasm.HEAPU8[end] !== 0) ++end;
  return new TextDecoder().decode(wasm.HEAPU8.subarray(at, end));
}

const LAYOUT = (() => {
  const text = cString(wasm._lunari_js_layout());
  const layout = {};
  for (const part of text.split(';')) {
    const [record, list] = part.split(':');
    const names = list.split(',').filter(Boolean);
    layout[record] = Object.fromEntries(names.map((name, n) => [name, n]));
    layout[record].$size = names.length;
    layout[record].$names = names;
  }
  return layout;
})();
const P = LAYOUT.phase;
const E = LAYOUT.eclipse;
const V = LAYOUT.event;
const M = LAYOUT.moon;
const MK = LAYOUT.marked;
const S = LAYOUT.sky;
const L = LAYOUT.local;
const I = LAYOUT.instant;
const C = LAYOUT.contact;
const VM = LAYOUT.visible;
const ECLIPSE_FIELDS = E.$size;
const PHASE_CORE_FIELDS = P.$size;
const PHASE_FIELDS = PHASE_CORE_FIELDS + 1 + ECLIPSE_FIELDS;
const EVENT_FIELDS = V.$size;
const SKY_FIELDS = S.$size;
const CONTACTS = LAYOUT.contacts.$names;
const RISINGS = LAYOUT.risings.$names;
const LOCAL_FIELDS = L.$size + CONTACTS.length * C.$size + RISINGS.length * I.$size + VM.$size;

const PHASE_KINDS = ['new moon', 'first quarter', 'full moon', 'third quarter'];
const MOON_NAMES = ['new moon', 'waxing crescent', 'first quarter', 'waxing gibbous',
  'full moon', 'waning gibbous', 'third quarter', 'waning crescent'];
const ECLIPSE_BODIES = ['solar', 'lunar'];
const ECLIPSE_TYPES = ['partial', 'annular', 'total', 'hybrid', 'penumbral'];
const SHADOW_RULES = ['danjon', 'chauvenet'];

const EVENT_KINDS = ['rise', 'transit', 'set'];
const ALWAYS = [undefined, 'up', 'down'];

// A place {latitude, longitude, height}: degrees north and east, metres
// (height 0 when left out).
function placeOf(place, name) {
  if (place === null || typeof place !== 'object') {
    throw new TypeError(`${name} must be an object {latitude, longitude, height}`);
  }
  const { latitude, longitude, height = 0 } = place;
  for (const [key, value] of [['latitude', latitude], ['longitude', longitude],
    ['height', height]]) {
    if (typeof value !== 'number') throw new TypeError(`${name}.${key} must be a number`);
    if (!Number.isFinite(value)) throw new RangeError(`${name}.${key} is not finite`);
  }
  if (!(latitude > -90 && latitude < 90)) {
    throw new RangeError(`${name}.latitude must lie strictly between -90 and 90`);
  }
  if (!(longitude >= -180 && longitude <= 180)) {
    throw new RangeError(`${name}.longitude must lie within -180 to 180`);
  }
  if (!(height >= -500 && height <= 9000)) {
    throw new RangeError(`${name}.height must lie within -500 to 9000 m`);
  }
  return [latitude, longitude, height];
}

function eventAt(r, i) {
  const e = { kind: EVENT_KINDS[r[i + V.kind]], time: new Date(r[i + V.time]), jdTT: r[i + V.jdTT],
    jdUT: r[i + V.jdUT], jdUTC: r[i + V.jdUTC] };
  if (e.kind === 'transit') e.altitudeDeg = r[i + V.altitudeDeg];
  else e.azimuthDeg = r[i + V.azimuthDeg];
  e.illuminatedFraction = r[i + V.illuminatedFraction];
  return e;
}

function instantAt(r, i) {
  return { time: new Date(r[i + I.time]), jdTT: r[i + I.jdTT], jdUT: r[i + I.jdUT],
    jdUTC: r[i + I.jdUTC] };
}

// The place's view of an eclipse, named as the JSON's local object.
function localAt(r, i, solar) {
  const body = solar ? 'sun' : 'moon';
  const local = { type: r[i + L.eclipsed] === 1 ? ECLIPSE_TYPES[r[i + L.type]] : 'none' };
  if (solar) {
    local.magnitude = r[i + L.magnitude];
    local.obscuration = r[i + L.obscuration];
    local.diameterRatio = r[i + L.diameterRatio];
  }
  CONTACTS.forEach((name, n) => {
    const at = i + L.$size + C.$size * n;
    if (r[at + C.present] !== 1) return;
    local[name] = instantAt(r, at);
    local[name][`${body}AltitudeDeg`] = r[at + C.altitudeDeg];
    local[name][`${body}AzimuthDeg`] = r[at + C.azimuthDeg];
  });
  local.visible = r[i + L.visible] === 1;
  RISINGS.forEach((name, n) => {
    const at = i + L.$size + C.$size * CONTACTS.length + I.$size * n;
    if (r[at + I.present] === 1) local[name] = instantAt(r, at);
  });
  if (r[i + L.hasDeltaTUncertainty] === 1) local.deltaTUncertaintyS = r[i + L.deltaTUncertaintyS];
  const seen = i + L.$size + C.$size * CONTACTS.length + I.$size * RISINGS.length;
  if (r[seen + VM.present] === 1) {
    local.visibleMaximum = instantAt(r, seen);
    local.visibleMaximum.magnitude = r[seen + VM.magnitude];
    local.visibleMaximum.obscuration = r[seen + VM.obscuration];
  }
  return local;
}

// The statuses of lunari.h.
const STATUS_RANGE = 1;

const decoder = new TextDecoder();

// The text of the last call (an SVG document), decoded from UTF-8.
function text() {
  const at = wasm._lunari_js_text();
  return decoder.decode(wasm.HEAPU8.subarray(at, at + wasm._lunari_js_text_size()));
}

// The zone as the library's callback (lunariZone): the offset in seconds
// at a POSIX second, its abbreviation written at pointer.
function zoneOf(timeZone, name) {
  const zone = zoneReader(timeZone, name);
  return (seconds, pointer, size) => {
    const at = seconds * 1000;
    const bytes = new TextEncoder().encode(zone.abbreviationAt(at)).subarray(0, size - 1);
    wasm.HEAPU8.set(bytes, pointer);
    wasm.HEAPU8[pointer + bytes.length] = 0;
    return Math.round(zone.offsetAt(at) / 1000);
  };
}

function millisecondsOf(value, name) {
  if (!(value instanceof Date)) throw new TypeError(`${name} must be a Date`);
  const ms = value.getTime();
  if (Number.isNaN(ms)) throw new RangeError(`${name} is an Invalid Date`);
  return ms;
}

function windowOf(start, end) {
  const from = millisecondsOf(start, 'start');
  const to = millisecondsOf(end, 'end');
  if (to < from) {
    throw new RangeError(`end (${end.toISOString()}) is before start (${start.toISOString()})`);
  }
  return [from, to];
}

// An options object, refusing any name outside `known`, so that a
// misspelt option is not silently ignored.
function optionsOf(options, name, known) {
  if (options === undefined) return {};
  if (options === null || typeof options !== 'object') {
    throw new TypeError(`${name} must be an object`);
  }
  const unknown = Object.keys(options).filter((key) => !known.includes(key));
  if (unknown.length > 0) {
    throw new TypeError(`${name}: unknown option${unknown.length > 1 ? 's' : ''} ` +
      `${unknown.map((key) => JSON.stringify(key)).join(', ')} (known: ${known.join(', ')})`);
  }
  return options;
}

function flagOf(options, key, fallback, name) {
  const value = options[key];
  if (value === undefined) return fallback;
  if (typeof value !== 'boolean') throw new TypeError(`${name}.${key} must be a boolean`);
  return value;
}

function shadowRuleOf(options, name) {
  const value = options.shadowRule;
  if (value === undefined) return 0;
  const rule = SHADOW_RULES.indexOf(value);
  if (rule < 0) throw new RangeError(`${name}.shadowRule must be 'danjon' or 'chauvenet'`);
  return rule;
}

// The library's status as an exception naming the arguments.
function check(status, names, years) {
  if (status === 0) return;
  if (status === STATUS_RANGE) throw new RangeError(`${names}: outside the years ${years}`);
  throw new RangeError(`${names}: rejected by the library (status ${status})`);
}

// The rows of the last call (their memory may move at the next one).
function rows() {
  const at = wasm._lunari_js_result() / 8;
  return wasm.HEAPF64.subarray(at, at + wasm._lunari_js_result_size());
}

function phaseAt(r, i) {
  return {
    kind: PHASE_KINDS[r[i + P.kind]],
    time: new Date(r[i + P.time]),
    jdTT: r[i + P.jdTT],
    jdUT: r[i + P.jdUT],
    jdUTC: r[i + P.jdUTC],
    lunation: r[i + P.lunation],
    k: r[i + P.k],
  };
}

function eclipseAt(r, i) {
  const e = {
    kind: ECLIPSE_BODIES[r[i + E.kind]],
    type: ECLIPSE_TYPES[r[i + E.type]],
    magnitude: r[i + E.magnitude],
    gamma: r[i + E.gamma],
    greatest: new Date(r[i + E.greatest]),
    jdTT: r[i + E.jdTT],
    jdUT: r[i + E.jdUT],
    jdUTC: r[i + E.jdUTC],
    saros: r[i + E.saros],
  };
  if (r[i + E.kind] === 0) {
    e.central = r[i + E.central] === 1;
    e.latitude = r[i + E.latitude];
    e.longitude = r[i + E.longitude];
    if (e.central) e.centralDurationS = r[i + E.centralDurationS];
  } else {
    e.penumbralMagnitude = r[i + E.penumbralMagnitude];
    e.penumbralDurationS = r[i + E.penumbralDurationS];
    e.partialDurationS = r[i + E.partialDurationS];
    e.totalDurationS = r[i + E.totalDurationS];
    e.shadowRule = SHADOW_RULES[r[i + E.shadowRule]];
  }
  return e;
}

// Every principal phase with start <= time < end, in time order.
// options.precise (default true): the true phases from ELP/MPP02 and
// VSOP87 (years -1000 to 3000), else the classical series.
// options.eclipses: each new and full moon that is an eclipse carries it.
export function phases(start, end, options) {
  const [from, to] = windowOf(start, end);
  const o = optionsOf(options, 'options', ['precise', 'eclipses', 'shadowRule']);
  const precise = flagOf(o, 'precise', true, 'options');
  const eclipses = flagOf(o, 'eclipses', false, 'options');
  const status = wasm._lunari_js_phases(from, to, precise ? 1 : 0, eclipses ? 1 : 0,
    shadowRuleOf(o, 'options'));
  check(status, 'start or end', precise || eclipses ? '-1000 to 3000' : '-1999 to 3100');
  const r = rows();
  const out = new Array(r.length / PHASE_FIELDS);
  for (let n = 0, i = 0; i < r.length; ++n, i += PHASE_FIELDS) {
    const p = phaseAt(r, i);
    if (r[i + PHASE_CORE_FIELDS] === 1) p.eclipse = eclipseAt(r, i + PHASE_CORE_FIELDS + 1);
    out[n] = p;
  }
  return out;
}

// The local civil day [from, to) that holds the milliseconds `ms`: in
// options.timeZone (an IANA name, through Intl) when given, else in the
// runtime's zone (process.env.TZ in Node, the browser's zone).
function dayOf(ms, o) {
  if (o.timeZone === undefined) {
    const from = new Date(ms);
    from.setHours(0, 0, 0, 0);
    const to = new Date(from.getTime());
    to.setDate(to.getDate() + 1);
    return [from.getTime(), to.getTime()];
  }
  const zone = zoneReader(o.timeZone, 'options');
  const [year, month, day] = zone.wallDateAt(ms);
  // The first instant whose wall clock reads that date: a midnight the
  // zone skips starts the day at the change.
  const startOf = (y, m, d) => {
    const midnight = zone.utcOf(y, m, d);
    const t = zone.instantOfWall(midnight);
    return zone.wallAt(t) < midnight ? t + midnight - zone.wallAt(t) : t;
  };
  return [startOf(year, month, day), startOf(year, month, day + 1)];
}

// The Moon at an instant, seen from the Earth's centre; with a place
// {latitude, longitude, height} also in that place's sky, with the rises,
// transits and sets of the local day that holds it (options.timeZone, an
// IANA name, else the runtime's zone). The place may be undefined.
export function moon(at, place, options) {
  const ms = millisecondsOf(at, 'at');
  const where = place === undefined ? null : placeOf(place, 'place');
  const o = optionsOf(options, 'options', ['timeZone']);
  if (o.timeZone !== undefined) zoneReader(o.timeZone, 'options');
  const day = where === null ? null : dayOf(ms, o);
  check(wasm._lunari_js_moon(ms), 'at', '-1000 to 3000');
  const r = rows();
  const m = {
    time: new Date(ms),
    jdTT: r[M.jdTT],
    jdUT: r[M.jdUT],
    jdUTC: r[M.jdUTC],
    phase: MOON_NAMES[r[M.phase]],
    illuminatedFraction: r[M.illuminatedFraction],
    phaseAngleDeg: r[M.phaseAngleDeg],
    elongationDeg: r[M.elongationDeg],
    longitudeDifferenceDeg: r[M.longitudeDifferenceDeg],
    ageDays: r[M.ageDays],
    distanceKm: r[M.distanceKm],
    diameterArcmin: r[M.diameterArcmin],
    brightLimbDeg: r[M.brightLimbDeg],
    waxing: r[M.waxing] === 1,
    librationLongitudeDeg: r[M.librationLongitudeDeg],
    librationLatitudeDeg: r[M.librationLatitudeDeg],
    axisPositionAngleDeg: r[M.axisPositionAngleDeg],
    previous: phaseAt(r, M.$size),
    next: phaseAt(r, M.$size + PHASE_CORE_FIELDS),
  };
  if (where === null) return m;
  check(wasm._lunari_js_moon_sky(ms, ...where, ...day), 'at',
    '-997 to 2997 with a place (three days inside the theories\' years)');
  const s = rows();
  Object.assign(m, {
    place: { latitude: where[0], longitude: where[1], height: where[2] },
    altitudeDeg: s[S.altitudeDeg],
    apparentAltitudeDeg: s[S.apparentAltitudeDeg],
    azimuthDeg: s[S.azimuthDeg],
    topocentricDistanceKm: s[S.topocentricDistanceKm],
    rightAscensionDeg: s[S.rightAscensionDeg],
    declinationDeg: s[S.declinationDeg],
    hourAngleDeg: s[S.hourAngleDeg],
    parallacticAngleDeg: s[S.parallacticAngleDeg],
    topocentricBrightLimbDeg: s[S.topocentricBrightLimbDeg],
    brightLimbZenithDeg: s[S.brightLimbZenithDeg],
    semidiameterDeg: s[S.semidiameterDeg],
    aboveHorizon: s[S.aboveHorizon] === 1,
    always: ALWAYS[s[S.always]] ?? null,
    topocentricLibrationLongitudeDeg: s[S.topocentricLibrationLongitudeDeg],
    topocentricLibrationLatitudeDeg: s[S.topocentricLibrationLatitudeDeg],
    topocentricAxisPositionAngleDeg: s[S.topocentricAxisPositionAngleDeg],
    rise: [],
    transit: [],
    set: [],
  });
  for (let i = SKY_FIELDS; i < s.length; i += EVENT_FIELDS) {
    const e = eventAt(s, i);
    m[e.kind].push(e);
  }
  return m;
}

// Every moonrise, transit and moonset at the place, in time order: rises
// and sets with the azimuth, transits with the altitude (geometric,
// topocentric, of the centre). moonEvents(start, end, place): those in
// [start, end); moonEvents(day, place, options): those of the local day
// that holds the instant `day`, in options.timeZone (an IANA name) or
// else the runtime's zone, as moon(at, place) gives them.
export function moonEvents(start, end, place, options) {
  let from, to, where;
  if (end !== null && typeof end === 'object' && !(end instanceof Date)) {
    where = placeOf(end, 'place');
    [from, to] = dayOf(millisecondsOf(start, 'day'), optionsOf(place, 'options', ['timeZone']));
  } else {
    [from, to] = windowOf(start, end);
    where = placeOf(place, 'place');
    if (options !== undefined) {
      throw new TypeError('options: moonEvents(start, end, place) takes none; ' +
        'moonEvents(day, place, {timeZone}) gives a local day');
    }
  }
  check(wasm._lunari_js_moon_events(from, to, ...where), 'start or end',
    '-997 to 2997 (three days inside the theories\' years)');
  const r = rows();
  const out = new Array(r.length / EVENT_FIELDS);
  for (let n = 0, i = 0; i < r.length; ++n, i += EVENT_FIELDS) out[n] = eventAt(r, i);
  return out;
}

// Every eclipse, solar and lunar, whose greatest falls in [start, end).
// options.shadowRule: 'danjon' (the default) or 'chauvenet', for the
// lunar ones; options.place {latitude, longitude, height}: each eclipse
// also as the place sees it, in `local` (the JSON's local object).
export function eclipses(start, end, options) {
  const [from, to] = windowOf(start, end);
  const o = optionsOf(options, 'options', ['shadowRule', 'place']);
  const rule = shadowRuleOf(o, 'options');
  if (o.place === undefined) {
    check(wasm._lunari_js_eclipses(from, to, rule), 'start or end', '-1000 to 3000');
    const r = rows();
    const out = new Array(r.length / ECLIPSE_FIELDS);
    for (let n = 0, i = 0; i < r.length; ++n, i += ECLIPSE_FIELDS) out[n] = eclipseAt(r, i);
    return out;
  }
  const where = placeOf(o.place, 'options.place');
  check(wasm._lunari_js_local_eclipses(from, to, rule, ...where), 'start or end',
    '-1000 to 3000');
  const r = rows();
  const width = ECLIPSE_FIELDS + LOCAL_FIELDS;
  const out = new Array(r.length / width);
  for (let n = 0, i = 0; i < r.length; ++n, i += width) {
    const e = eclipseAt(r, i);
    e.local = localAt(r, i + ECLIPSE_FIELDS, e.kind === 'solar');
    out[n] = e;
  }
  return out;
}

function integerOf(value, name) {
  if (typeof value !== 'number') throw new TypeError(`${name} must be a number`);
  if (!Number.isInteger(value)) throw new RangeError(`${name} must be a whole number`);
  return value;
}

// Runs make(zoned, label) with the zone of options.timeZone (through
// lunariZone) and its name in the module's memory, then reads the text.
function drawn(o, make, names, years) {
  if (o.timeZone === undefined) {
    check(make(0, 0), names, years);
    return text();
  }
  const name = new TextEncoder().encode(o.timeZone);
  zoneReader(o.timeZone, 'options');
  const label = wasm._malloc(name.length + 1);
  wasm.HEAPU8.set(name, label);
  wasm.HEAPU8[label + name.length] = 0;
  try {
    check(zoned(o.timeZone, () => make(1, label)), names, years);
    return text();
  } finally {
    wasm._free(label);
  }
}

// Runs call() with the module's zone (lunariZone) reading timeZone, an
// IANA name, or with none when it is undefined; returns what call returns.
function zoned(timeZone, call) {
  if (timeZone === undefined) return call();
  wasm.lunariZone = zoneOf(timeZone, 'options');
  try {
    return call();
  } finally {
    wasm.lunariZone = undefined;
  }
}

// options.place as the pictures' arguments: whether there is one, and it.
function picturePlace(o) {
  return o.place === undefined ? [0, 0, 0, 0] : [1, ...placeOf(o.place, 'options.place')];
}

// The months month/year.. (count of them, 1 by default, across year ends)
// as the command's SVG calendar (--format=svg): in UTC byte for byte the
// command's document; options.eclipses rings the eclipses (under
// options.shadowRule); options.timeZone, an IANA name, dates the days and
// phases in that zone through Intl (the zone's abbreviations are then
// Intl's).
export function calendarSvg(month, year, count = 1, options) {
  integerOf(month, 'month');
  integerOf(year, 'year');
  integerOf(count, 'count');
  if (month < 1 || month > 12) throw new RangeError('month must be 1 to 12');
  if (count < 0 || count > 1200) throw new RangeError('count must be 0 to 1200');
  const o = optionsOf(options, 'options', ['eclipses', 'shadowRule', 'timeZone', 'place']);
  const marks = flagOf(o, 'eclipses', false, 'options');
  const rule = shadowRuleOf(o, 'options');
  const where = picturePlace(o);
  return drawn(o, (zoned, label) => wasm._lunari_js_calendar_svg(month, year, count,
    marks ? 1 : 0, rule, zoned, label, ...where), 'year or count', '-1000 to 3000');
}

// The Moon at an instant as the command's SVG picture (--picture=svg):
// the disc, north up (zenith up from options.place), with its
// circle.disc, the phase's name, the illuminated fraction and the instant
// (in options.timeZone, else UTC).
export function moonSvg(at, options) {
  const ms = millisecondsOf(at, 'at');
  const o = optionsOf(options, 'options', ['timeZone', 'place']);
  const where = picturePlace(o);
  return drawn(o, (zoned, label) => wasm._lunari_js_moon_svg(ms, zoned, label, ...where),
    'at', '-1000 to 3000');
}

const CR = LAYOUT.crescent;
const CRESCENT_INSTANTS = LAYOUT.crescentInstants.$names;
const CRESCENT_FIELDS = CR.$size + CRESCENT_INSTANTS.length * I.$size;
const CRESCENT_STATES = ['judged', 'conjunction after sunset', 'moon sets first', 'no sunset',
  'no moonset'];
const CRESCENT_CRITERIA = ['odeh', 'yallop'];
// An evening's figures at the best time, null unless it was judged.
const CRESCENT_FIGURES = ['ageH', 'moonAltitudeDeg', 'sunAltitudeDeg', 'moonAzimuthDeg',
  'sunAzimuthDeg', 'arclGeocentricDeg', 'arclTopocentricDeg', 'dazGeocentricDeg',
  'dazTopocentricDeg', 'arcvGeocentricDeg', 'arcvTopocentricDeg', 'widthArcmin', 'yallopQ'];
// The civil day number of 1970-01-01.
const UNIX_EPOCH_DAY = 2440588;

// A civil day number as YYYY-MM-DD (years before 0 or after 9999 signed,
// with six digits, as Date.toISOString writes them).
function civilDate(day) {
  return new Date((day - UNIX_EPOCH_DAY) * 86400000).toISOString().slice(0, -14);
}

function crescentAt(r, i, criterion) {
  const state = r[i + CR.state];
  const judged = state === 0;
  const e = { date: civilDate(r[i + CR.day]), state: CRESCENT_STATES[state] };
  CRESCENT_INSTANTS.forEach((name, n) => {
    const at = i + CR.$size + I.$size * n;
    e[name] = r[at + I.present] === 1 ? instantAt(r, at) : null;
  });
  e.lagMin = e.moonset === null ? null : r[i + CR.lagMin];
  for (const name of CRESCENT_FIGURES) e[name] = judged ? r[i + CR[name]] : null;
  e.yallopZone = judged ? String.fromCharCode(r[i + CR.yallopZone]) : null;
  e.odehV = judged ? r[i + CR.odehV] : null;
  e.odehZone = judged ? String.fromCharCode(r[i + CR.odehZone]) : null;
  e.criterion = criterion;
  e.visibleNakedEye = r[i + CR.visibleNakedEye] === 1;
  return e;
}

// The first crescent: for every new moon with start <= time < end, the
// evenings at the place from the day of the conjunction until the first
// on which options.criterion ('odeh', the default, or 'yallop') says the
// crescent is seen by the naked eye, three at most; each with its sunset,
// moonset, Yallop's best time and there the figures both criteria take,
// and both verdicts (null where the evening's state gives none). Evenings
// are dated (date, YYYY-MM-DD) by the sunset's civil date in
// options.timeZone (an IANA name), else UTC.
export function crescentEvenings(start, end, place, options) {
  const [from, to] = windowOf(start, end);
  const where = placeOf(place, 'place');
  const o = optionsOf(options, 'options', ['criterion', 'timeZone']);
  const criterion = o.criterion === undefined ? 'odeh' : o.criterion;
  const chosen = CRESCENT_CRITERIA.indexOf(criterion);
  if (chosen < 0) throw new RangeError("options.criterion must be 'odeh' or 'yallop'");
  if (o.timeZone !== undefined) zoneReader(o.timeZone, 'options');
  check(zoned(o.timeZone, () => wasm._lunari_js_crescent_evenings(from, to, ...where, chosen,
    o.timeZone === undefined ? 0 : 1)), 'start or end',
  '-1000 to 3000, five days inside their ends');
  const r = rows();
  const out = new Array(r.length / CRESCENT_FIELDS);
  for (let n = 0, i = 0; i < r.length; ++n, i += CRESCENT_FIELDS) {
    out[n] = crescentAt(r, i, criterion);
  }
  return out;
}

// The Moon's orbit: every perigee and apogee, crossing of the ecliptic, or
// greatest northern and southern declination in [start, end) (judged in
// TT), in time order, as the command's --apsides, --nodes, --declination.
const ORBIT_KINDS = ['perigee', 'apogee', 'ascending_node', 'descending_node',
  'northern_extreme', 'southern_extreme'];

function orbitEvents(which, start, end) {
  const [from, to] = windowOf(start, end);
  check(wasm._lunari_js_orbit(which, from, to), 'start or end', '-1000 to 3000');
  const r = rows();
  const out = [];
  for (let i = 0; i < r.length; i += 4) {
    const e = { kind: ORBIT_KINDS[r[i]], time: new Date(r[i + 1]), jdTT: r[i + 2] };
    if (which === 0) e.distanceKm = r[i + 3];
    if (which === 2) e.declinationDeg = r[i + 3];
    out.push(e);
  }
  return out;
}

export function apsides(start, end) {
  return orbitEvents(0, start, end);
}

export function nodes(start, end) {
  return orbitEvents(1, start, end);
}

export function declinationExtremes(start, end) {
  return orbitEvents(2, start, end);
}

const SY = LAYOUT.syzygy;

// The new and full moons of `count` months (1 by default) from
// month/year, precise and in UTC, as the command's --supermoons lists
// them: each with its distance at the true syzygy and its marks, a
// supermoon by its closeness to the bracketing perigee (0.90 or more; a
// micromoon 0.10 or less), or, with options.distanceKm, any nearer than
// that (no micromoons, closeness null).
export function supermoons(month, year, count = 1, options) {
  integerOf(month, 'month');
  integerOf(year, 'year');
  integerOf(count, 'count');
  if (month < 1 || month > 12) throw new RangeError('month must be 1 to 12');
  if (count < 0 || count > 1200) throw new RangeError('count must be 0 to 1200');
  const o = optionsOf(options, 'options', ['distanceKm']);
  let km = 0;
  if (o.distanceKm !== undefined) {
    if (typeof o.distanceKm !== 'number') throw new TypeError('options.distanceKm must be a number');
    if (!(o.distanceKm > 0 && Number.isFinite(o.distanceKm))) {
      throw new RangeError('options.distanceKm must be a positive number of km');
    }
    km = o.distanceKm;
  }
  check(wasm._lunari_js_supermoons(month, year, count, km), 'year or count', '-1000 to 3000');
  const r = rows();
  const out = new Array(r.length / SY.$size);
  for (let n = 0, i = 0; i < r.length; ++n, i += SY.$size) {
    const closeness = r[i + SY.closeness];
    out[n] = { kind: PHASE_KINDS[r[i + SY.kind]], time: new Date(r[i + SY.time]),
      jdUTC: r[i + SY.jdUTC], lunation: r[i + SY.lunation], distanceKm: r[i + SY.distanceKm],
      closeness: Number.isNaN(closeness) ? null : closeness, supermoon: r[i + SY.supermoon] === 1,
      micromoon: r[i + SY.micromoon] === 1 };
  }
  return out;
}

// The month listing of `count` months from month/year (1 by default) as
// the command's JSON gives it (the precise phases, UTC), with
// options.supermoons (true: the closeness rule; a number: nearer than that
// many km; --supermoons[=KM]) and options.moonNames (--moon-names;
// options.southern: the March equinox decides the Harvest and Hunter's
// Moons). Each line: kind, jdUTC, k; with supermoons, a new or full moon's
// distanceKm, closeness (the closeness rule), supermoon, micromoon; with
// moonNames, fullMoonName and blueMoon (full) or blackMoon (new):
// 'monthly', 'seasonal' or 'monthly and seasonal'.
export function markedPhases(month, year, count = 1, options) {
  integerOf(month, 'month');
  integerOf(year, 'year');
  integerOf(count, 'count');
  if (month < 1 || month > 12) throw new RangeError('month must be 1 to 12');
  const o = options ?? {};
  const rule = o.supermoons === true ? 1 : typeof o.supermoons === 'number' ? 2 : 0;
  if (rule === 2 && !(o.supermoons > 0 && Number.isFinite(o.supermoons))) {
    throw new RangeError('options.supermoons must be true or a positive distance in km');
  }
  check(wasm._lunari_js_marked_phases(month, year, count, rule, rule === 2 ? o.supermoons : 0,
    o.moonNames ? 1 : 0, o.southern ? 1 : 0), 'month, year and count', '-1000 to 3000');
  const r = rows();
  const out = [];
  for (let i = 0, line = 0; i < r.length; i += MK.$size, ++line) {
    const p = { kind: PHASE_KINDS[r[i + MK.kind]], jdUTC: r[i + MK.jdUTC], k: r[i + MK.k] };
    if (r[i + MK.hasDistance] === 1) {
      p.distanceKm = r[i + MK.distanceKm];
      if (rule === 1) p.closeness = r[i + MK.closeness];
      p.supermoon = r[i + MK.supermoon] === 1;
      p.micromoon = r[i + MK.micromoon] === 1;
    }
    if (o.moonNames) {
      const name = wasm._lunari_js_marked_name(line);
      if (name !== 0) p.fullMoonName = cString(name);
      const monthly = r[i + MK.monthly] === 1, seasonal = r[i + MK.seasonal] === 1;
      const sense = monthly && seasonal ? 'monthly and seasonal'
        : monthly ? 'monthly' : seasonal ? 'seasonal' : null;
      if (sense !== null && p.kind === 'full moon') p.blueMoon = sense;
      if (sense !== null && p.kind === 'new moon') p.blackMoon = sense;
    }
    out.push(p);
  }
  return out;
}

// The lunar calendars and their feasts. Dates are ISO 8601 calendar dates
// ('YYYY-MM-DD', the Gregorian calendar throughout) and, beside each, its
// day number (floor(JD + 0.5); 2440588 is 1970-01-01), as the command's
// --calendar, --on and --feasts JSON give them.
const CALENDAR_LAYOUT = (() => {
  const layout = {};
  for (const part of cString(wasm._lunari_js_calendar_layout()).split(';')) {
    const [record, list] = part.split(':');
    const names = list.split(',').filter(Boolean);
    layout[record] = Object.fromEntries(names.map((name, n) => [name, n]));
    layout[record].$size = names.length;
  }
  return layout;
})();
const LM = CALENDAR_LAYOUT.lunarMonth;
const LD = CALENDAR_LAYOUT.lunarDate;
const FD = CALENDAR_LAYOUT.feast;
const LUNAR_CALENDARS = (() => {
  const names = [];
  for (let c = 0, at; (at = wasm._lunari_js_lunar_calendar_name(c)) !== 0; ++c) names.push(cString(at));
  return names;
})();
const DAY_MS = 86400000;
const UNIX_DAY = 2440588;

function calendarText(i) {
  return cString(wasm._lunari_js_calendar_text(i));
}

function lunarCalendarOf(value, name) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string`);
  const c = LUNAR_CALENDARS.indexOf(value);
  if (c < 0) throw new RangeError(`${name}: unknown calendar '${value}' (${LUNAR_CALENDARS.join(', ')})`);
  return c;
}

function dayNumberOf(value, name) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string 'YYYY-MM-DD'`);
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(value);
  if (!m) throw new RangeError(`${name} must be a date 'YYYY-MM-DD'`);
  const [year, month, day] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const t = new Date(0);
  t.setUTCFullYear(year, month - 1, day);
  if (t.getUTCFullYear() !== year || t.getUTCMonth() !== month - 1 || t.getUTCDate() !== day) {
    throw new RangeError(`${name}: no such date '${value}'`);
  }
  return Math.round(t.getTime() / DAY_MS) + UNIX_DAY;
}

function isoDateOf(dayNumber) {
  const t = new Date((dayNumber - UNIX_DAY) * DAY_MS);
  const y = t.getUTCFullYear();
  return `${String(y).padStart(4, '0')}-${t.toISOString().slice(5, 10)}`;
}

function daysOf(start, end) {
  const first = dayNumberOf(start, 'start');
  const last = dayNumberOf(end, 'end');
  if (last < first) throw new RangeError(`end (${end}) is before start (${start})`);
  return [first, last];
}

const CALENDAR_YEARS = 'of the calendar (the window at most 120 years)';

// The months of `calendar` ('chinese', 'hijri', 'hijri-civil', 'hebrew')
// met on the days start ... end, as --calendar=NAME -f json lists them.
export function calendarMonths(calendar, start, end) {
  const c = lunarCalendarOf(calendar, 'calendar');
  const [first, last] = daysOf(start, end);
  check(wasm._lunari_js_calendar_months(c, first, last), 'start or end', CALENDAR_YEARS);
  const r = rows();
  const out = [];
  for (let n = 0, i = 0; i < r.length; ++n, i += LM.$size) {
    const m = { calendar: LUNAR_CALENDARS[r[i + LM.calendar]], year: r[i + LM.year],
      month: r[i + LM.month], leap: r[i + LM.leap] === 1, name: calendarText(n),
      firstDay: isoDateOf(r[i + LM.firstDay]), firstDayJdn: r[i + LM.firstDay], days: r[i + LM.days],
      newMoon: null };
    if (r[i + LM.hasNewMoon] === 1) {
      m.newMoon = new Date(r[i + LM.newMoon]);
      m.newMoonJdUTC = r[i + LM.newMoonJdUTC];
      if (m.calendar === 'chinese') m.cycleYear = r[i + LM.cycleYear];
      m.uncertain = r[i + LM.uncertain] === 1;
      m.marginS = r[i + LM.marginS];
    }
    if (r[i + LM.hasMolad] === 1) {
      m.molad = { parts: r[i + LM.moladParts], weekday: r[i + LM.moladWeekday],
        hours: r[i + LM.moladHours], partsOfHour: r[i + LM.moladPartsOfHour],
        jdUT: r[i + LM.moladJdUT] };
    }
    out.push(m);
  }
  return out;
}

// The date of `date` ('YYYY-MM-DD') in `calendar`, as --on=DATE
// --calendar=NAME -f json gives it.
export function calendarDate(calendar, date) {
  const c = lunarCalendarOf(calendar, 'calendar');
  const day = dayNumberOf(date, 'date');
  check(wasm._lunari_js_calendar_date(c, day), 'date', 'of the calendar');
  const r = rows();
  const d = { calendar: LUNAR_CALENDARS[r[LD.calendar]], year: r[LD.year], month: r[LD.month],
    leap: r[LD.leap] === 1, name: calendarText(0), day: r[LD.day] };
  if (d.calendar === 'chinese') d.cycleYear = r[LD.cycleYear];
  d.date = isoDateOf(day);
  d.jdn = day;
  return d;
}

// The feasts on the days start ... end, in date order, as --feasts -f
// json lists them: each feast's name, its calendar, date and day number.
export function feasts(start, end) {
  const [first, last] = daysOf(start, end);
  check(wasm._lunari_js_feasts(first, last), 'start or end', '326 to 9999');
  const r = rows();
  const out = [];
  for (let n = 0, i = 0; i < r.length; ++n, i += FD.$size) {
    const f = { feast: calendarText(2 * n), calendar: calendarText(2 * n + 1),
      date: isoDateOf(r[i + FD.day]), jdn: r[i + FD.day] };
    if (f.calendar === 'astronomical') {
      f.differsFromWestern = r[i + FD.differsFromWestern] === 1;
      f.differsFromOrthodox = r[i + FD.differsFromOrthodox] === 1;
    }
    out.push(f);
  }
  return out;
}

// The Sun. Each instant as the others: time (a Date), jdTT, jdUT, jdUTC;
// the names as the command's JSON gives them (--sun, --dark, --seasons,
// --solar-terms, and the Sun's fields of --at with --place).
const SE = LAYOUT.sunEvent;
const ST = LAYOUT.solarTerm;
const SS = LAYOUT.season;
const DK = LAYOUT.dark;
const SK = LAYOUT.sunSky;
const SUN_RANGE = '-997 to 2997 (three days inside the theories\' years)';
const SEASON_KINDS = ['march_equinox', 'june_solstice', 'september_equinox',
  'december_solstice'];
// By limit (the rise and set's, civil, nautical, astronomical), then kind
// (rise, transit, set).
const SUN_EVENT_NAMES = [['sunrise', 'noon', 'sunset'], ['civil_dawn', 'noon', 'civil_dusk'],
  ['nautical_dawn', 'noon', 'nautical_dusk'], ['astronomical_dawn', 'noon', 'astronomical_dusk']];
const DARK_EDGES = ['sun', 'moon', 'window'];
const SKY_STATES = ['day', 'civil_twilight', 'nautical_twilight', 'astronomical_twilight',
  'night'];
const SOLAR_TERM_NAMES = Array.from({ length: 24 }, (_, n) =>
  [cString(wasm._lunari_js_solar_term_name(n, 0)), cString(wasm._lunari_js_solar_term_name(n, 1))]);

function timeAt(r, i, at) {
  return { time: new Date(r[i + at.time]), jdTT: r[i + at.jdTT], jdUT: r[i + at.jdUT],
    jdUTC: r[i + at.jdUTC] };
}

function rowsOf(width, make) {
  const r = rows();
  const out = new Array(r.length / width);
  for (let n = 0, i = 0; i < r.length; ++n, i += width) out[n] = make(r, i);
  return out;
}

// Every sunrise, noon, sunset and civil, nautical and astronomical dawn
// and dusk at the place in [start, end), in time order: noon with the
// altitude of the centre, the others with the azimuth.
// sunEvents(day, place, {timeZone}) and darkHours(day, place, {timeZone}):
// those of the local day that holds the instant `day`, as moonEvents.
function sunWindow(start, end, place, options, name) {
  if (end !== null && typeof end === 'object' && !(end instanceof Date)) {
    const where = placeOf(end, 'place');
    return [...dayOf(millisecondsOf(start, 'day'), optionsOf(place, 'options', ['timeZone'])),
      where];
  }
  const [from, to] = windowOf(start, end);
  const where = placeOf(place, 'place');
  if (options !== undefined) {
    throw new TypeError(`options: ${name}(start, end, place) takes none; ` +
      `${name}(day, place, {timeZone}) gives a local day`);
  }
  return [from, to, where];
}

export function sunEvents(start, end, place, options) {
  const [from, to, where] = sunWindow(start, end, place, options, 'sunEvents');
  check(wasm._lunari_js_sun_events(from, to, ...where), 'start or end', SUN_RANGE);
  return rowsOf(SE.$size, (r, i) => {
    const event = SUN_EVENT_NAMES[r[i + SE.limit]][r[i + SE.kind]];
    const e = { event, ...timeAt(r, i, SE) };
    if (event === 'noon') e.altitudeDeg = r[i + SE.altitudeDeg];
    else e.azimuthDeg = r[i + SE.azimuthDeg];
    return e;
  });
}

// The dark intervals of [start, end) at the place: the Sun below -18
// degrees and the Moon below the horizon. Each edge says what makes it:
// 'sun' (astronomical dusk or dawn), 'moon' (moonset or moonrise) or
// 'window' (an end of [start, end)).
export function darkHours(start, end, place, options) {
  const [from, to, where] = sunWindow(start, end, place, options, 'darkHours');
  check(wasm._lunari_js_dark_hours(from, to, ...where), 'start or end', SUN_RANGE);
  return rowsOf(DK.$size, (r, i) => ({
    event: 'dark',
    start: new Date(r[i + DK.start]),
    startJdTT: r[i + DK.startJdTT],
    startJdUT: r[i + DK.startJdUT],
    startJdUTC: r[i + DK.startJdUTC],
    end: new Date(r[i + DK.end]),
    endJdTT: r[i + DK.endJdTT],
    endJdUT: r[i + DK.endJdUT],
    endJdUTC: r[i + DK.endJdUTC],
    startEdge: DARK_EDGES[r[i + DK.startEdge]],
    endEdge: DARK_EDGES[r[i + DK.endEdge]],
    durationS: r[i + DK.durationS],
  }));
}

// The equinoxes and solstices in [start, end) (judged in TT).
export function seasons(start, end) {
  const [from, to] = windowOf(start, end);
  check(wasm._lunari_js_seasons(from, to), 'start or end', '-1000 to 3000');
  return rowsOf(SS.$size, (r, i) => {
    const kind = r[i + SS.kind];
    return { event: SEASON_KINDS[kind], ...timeAt(r, i, SS), longitudeDeg: 90 * kind };
  });
}

// The 24 solar terms in [start, end) (judged in TT): the Sun's apparent
// longitude reaching each multiple of 15 degrees; principal for the
// multiples of 30 (zhongqi).
export function solarTerms(start, end) {
  const [from, to] = windowOf(start, end);
  check(wasm._lunari_js_solar_terms(from, to), 'start or end', '-1000 to 3000');
  return rowsOf(ST.$size, (r, i) => {
    const [name, pinyin] = SOLAR_TERM_NAMES[r[i + ST.index]];
    return { event: 'solar_term', ...timeAt(r, i, ST), longitudeDeg: r[i + ST.longitudeDeg],
      name, pinyin, principal: r[i + ST.principal] === 1 };
  });
}

// The Sun at an instant in the place's sky: the altitude of the centre
// (geometric and with refraction), the azimuth and the state of the sky.
export function sun(at, place) {
  const ms = millisecondsOf(at, 'at');
  const where = placeOf(place, 'place');
  check(wasm._lunari_js_sun(ms, ...where), 'at', SUN_RANGE);
  const r = rows();
  return {
    time: new Date(ms), jdTT: r[SK.jdTT], jdUT: r[SK.jdUT], jdUTC: r[SK.jdUTC],
    place: { latitude: where[0], longitude: where[1], height: where[2] },
    altitudeDeg: r[SK.altitudeDeg], apparentAltitudeDeg: r[SK.apparentAltitudeDeg],
    azimuthDeg: r[SK.azimuthDeg], sky: SKY_STATES[r[SK.sky]],
  };
}
