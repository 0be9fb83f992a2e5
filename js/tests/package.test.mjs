// SPDX-License-Identifier: MIT
// The packed npm package lunari, imported as a user imports it (from
// node_modules, beside this file), against the native command's own output
// (LUNARI_COMMAND): the command's JSON prints each Julian day as the
// shortest text that reads back as the same double, so equal numbers are
// equal bits.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import * as lunari from 'lunari';

const command = process.env.LUNARI_COMMAND;

function run(...args) {
  return execFileSync(command, args, { encoding: 'utf8', maxBuffer: 1 << 26 });
}

function jsonLines(...args) {
  return run(...args).trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// The Moon's figures pass through the C library's cos, acos and atan2,
// which differ between glibc and the WebAssembly build's libc in the last
// bit or two: they agree to 1e-10 relative. The phase instants, roots of
// the elongation, keep every bit.

// The first instant of a year, any year a Date holds (Date.UTC reads the
// years 0-99 as 1900-1999).
function yearStart(year) {
  const d = new Date(0);
  d.setUTCFullYear(year, 0, 1);
  return d;
}

const DAY_TOLERANCE = 1e-9;

test('package.json: lunari, the command\'s version, MIT, an ES module with declarations', () => {
  const require = createRequire(import.meta.url);
  const pkg = require('lunari/package.json');
  const version = run('--version').split('\n')[0].replace(/^lunari /, '');
  assert.equal(pkg.name, 'lunari');
  assert.equal(pkg.version, version);
  assert.equal(pkg.license, 'MIT');
  assert.equal(pkg.type, 'module');
  const types = new URL(`./node_modules/lunari/${pkg.types}`, import.meta.url);
  assert.match(readFileSync(types, 'utf8'), /export declare function phases/);
  assert.deepEqual(Object.keys(lunari).sort(),
    ['apsides', 'calendarSvg', 'crescentEvenings', 'declinationExtremes', 'eclipses',
      'markedPhases', 'moon', 'moonEvents', 'moonSvg', 'nodes', 'phases', 'supermoons',
      // The Sun's.
      'darkHours', 'seasons', 'solarTerms', 'sun', 'sunEvents',
      // The calendars'.
      'calendarDate', 'calendarMonths', 'feasts'].sort());
});

// Four centuries from the first accepted year of the precise theory to its
// last, as CI compares the two compilers: every instant the command's, bit
// for bit, in TT and in UTC.
for (const year of [-1000, 0, 1900, 2900]) {
  test(`precise phases of the century from ${year}: the command's bits`, () => {
    const utc = jsonLines('--format=json', '1', String(year), '1200');
    const tt = jsonLines('--tt', '--format=json', '1', String(year), '1200');
    const found = lunari.phases(yearStart(year), yearStart(year + 100));
    assert.equal(found.length, utc.length);
    found.forEach((p, i) => {
      assert.equal(p.kind, utc[i].phase);
      assert.equal(p.jdUTC, utc[i].jd, `${utc[i].time}: jdUTC`);
      assert.equal(p.jdTT, tt[i].jd, `${utc[i].time}: jdTT`);
      assert.equal(p.lunation, utc[i].lunation);
      assert.equal(p.k, utc[i].k);
      assert.ok(p.time instanceof Date);
      // The command truncates to the second; the Date is the nearest
      // millisecond of the same Julian day.
      const ms = (utc[i].jd - 2440587.5) * 86400000;
      assert.ok(Math.abs(p.time.getTime() - ms) <= 1, `${utc[i].time}: time`);
    });
  });
}

test('classic phases: the command\'s --classic instants in UTC', () => {
  const utc = jsonLines('--classic', '--format=json', '1', '1850', '240');
  const found = lunari.phases(yearStart(1850), yearStart(1870), { precise: false });
  assert.equal(found.length, utc.length);
  found.forEach((p, i) => {
    assert.equal(p.kind, utc[i].phase);
    assert.ok(Math.abs(p.jdUTC - utc[i].jd) <= DAY_TOLERANCE, utc[i].time);
  });
});

// Eclipse figures as the command's JSON rounds them: gamma and magnitudes
// to 4 decimals, the place to 2, durations to the second.
function assertEclipse(e, c, where) {
  assert.equal(e.kind, c.kind, where);
  assert.equal(e.type, c.type, where);
  assert.equal(e.saros, c.saros, where);
  assert.ok(Math.abs(e.jdUTC - c.greatest_jd) <= DAY_TOLERANCE, `${where}: greatest`);
  assert.ok(e.greatest instanceof Date);
  assert.ok(Math.abs(e.gamma - c.gamma) <= 0.00005, `${where}: gamma`);
  assert.ok(Math.abs(e.magnitude - c.magnitude) <= 0.00005, `${where}: magnitude`);
  if (c.kind === 'solar') {
    assert.equal(e.central, c.central, where);
    assert.ok(Math.abs(e.latitude - c.latitude) <= 0.005, `${where}: latitude`);
    assert.ok(Math.abs(e.longitude - c.longitude) <= 0.005, `${where}: longitude`);
    assert.equal('centralDurationS' in e, 'central_duration_s' in c, where);
    if (e.central) assert.ok(Math.abs(e.centralDurationS - c.central_duration_s) <= 0.5, where);
    assert.equal(e.penumbralMagnitude, undefined);
  } else {
    assert.ok(Math.abs(e.penumbralMagnitude - c.penumbral_magnitude) <= 0.00005, where);
    for (const [js, json] of [['penumbralDurationS', 'penumbral_duration_s'],
      ['partialDurationS', 'partial_duration_s'], ['totalDurationS', 'total_duration_s']]) {
      assert.ok(Math.abs(e[js] - (c[json] ?? 0)) <= 0.5, `${where}: ${js}`);
    }
    assert.equal(e.shadowRule, c.shadow_rule, where);
    assert.equal(e.latitude, undefined);
  }
}

test('phases with eclipses: the new and full moons the command marks, with its figures', () => {
  const marked = jsonLines('--eclipses', '--format=json', '1', '2001', '120');
  const found = lunari.phases(yearStart(2001), yearStart(2011), { eclipses: true });
  assert.equal(found.length, marked.length);
  found.forEach((p, i) => {
    assert.equal(p.jdUTC, marked[i].jd);
    assert.equal('eclipse' in p, 'eclipse' in marked[i], marked[i].time);
    if (p.eclipse) assertEclipse(p.eclipse, marked[i].eclipse, marked[i].time);
  });
  assert.ok(found.filter((p) => p.eclipse).length > 40);
});

test('eclipses of a century: the command\'s --eclipses-only, by greatest eclipse', () => {
  for (const rule of ['danjon', 'chauvenet']) {
    const listed = jsonLines('--eclipses-only', `--shadow-rule=${rule}`, '--format=json',
      '1', '2001', '1200').map((line) => line.eclipse);
    const from = yearStart(2001);
    const to = yearStart(2101);
    // The listing dates each eclipse by its phase; keep those whose greatest
    // falls in the same century.
    const inside = listed.filter((c) => {
      const ms = (c.greatest_jd - 2440587.5) * 86400000;
      return ms >= from.getTime() && ms < to.getTime();
    });
    const found = lunari.eclipses(from, to, rule === 'danjon' ? undefined : { shadowRule: rule });
    assert.equal(found.length, inside.length, rule);
    found.forEach((e, i) => assertEclipse(e, inside[i], `${rule} ${inside[i].greatest}`));
  }
});

test('moon: every field of the command\'s --at, to the last bits of its C library', () => {
  const instants = ['2025-01-03T18:00:00Z', '1969-07-20T20:17:40Z', '-0500-03-01T00:00:00Z',
    '2999-12-31T23:59:59Z', '2024-04-08T18:17:00Z'];
  for (const at of instants) {
    const [c] = jsonLines(`--at=${at}`, '--format=json');
    const m = lunari.moon(new Date(c.time));
    assert.equal(m.jdUTC, c.jd, at);
    assert.equal(m.phase, c.phase, at);
    for (const [js, json] of [['illuminatedFraction', 'illuminated_fraction'],
      ['phaseAngleDeg', 'phase_angle_deg'], ['elongationDeg', 'elongation_deg'],
      ['longitudeDifferenceDeg', 'longitude_difference_deg'], ['ageDays', 'age_days'],
      ['distanceKm', 'distance_km'], ['diameterArcmin', 'diameter_arcmin'],
      ['brightLimbDeg', 'bright_limb_deg'], ['librationLongitudeDeg', 'libration_longitude_deg'],
      ['librationLatitudeDeg', 'libration_latitude_deg'],
      ['axisPositionAngleDeg', 'axis_position_angle_deg']]) {
      assert.ok(Math.abs(m[js] - c[json]) <= 1e-10 * Math.max(1, Math.abs(c[json])),
        `${at}: ${js} ${m[js]} against ${c[json]}`);
    }
    assert.equal(m.waxing, c.waxing, at);
    for (const side of ['previous', 'next']) {
      assert.equal(m[side].kind, c[side].phase, at);
      assert.equal(m[side].jdUTC, c[side].jd, `${at}: ${side}`);
    }
  }
});

// The pictures: byte for byte the command's documents, in UTC and in the
// zones Intl knows by the tz database's names (their offsets, local mean
// time of 1890 included, are the command's).
test('calendarSvg: the command\'s --format=svg, byte for byte', () => {
  const cases = [
    [[1, 2025, 1], {}, ['1', '2025']],
    [[3, 2025, 12], { eclipses: true }, ['-e', '3', '2025', '12']],
    [[9, 2025, 2], { eclipses: true, shadowRule: 'chauvenet' },
      ['-e', '--shadow-rule=chauvenet', '9', '2025', '2']],
    [[3, 2025, 12], { eclipses: true, timeZone: 'Europe/Berlin' },
      ['-e', '--zone=Europe/Berlin', '3', '2025', '12']],
    [[1, 1890, 1], { timeZone: 'Europe/Berlin' }, ['--zone=Europe/Berlin', '1', '1890']],
    [[10, 2024, 3], { timeZone: 'America/St_Johns' }, ['--zone=America/St_Johns', '10', '2024',
      '3']],
    [[12, -1000, 1], {}, ['12', '-1000']],
    [[1, 2025, 0], {}, ['1', '2025', '0']],
  ];
  for (const [args, options, command] of cases) {
    const expected = run('--format=svg', ...command);
    assert.equal(lunari.calendarSvg(...args, options), expected, command.join(' '));
  }
  assert.equal(lunari.calendarSvg(1, 2025), run('--format=svg', '1', '2025'));
});

test('moonSvg: the command\'s --picture=svg, byte for byte', () => {
  for (const [at, options, zone] of [['2025-01-03T18:00:00Z', {}, []],
    ['2025-03-14T06:58:00Z', { timeZone: 'America/St_Johns' }, ['--zone=America/St_Johns']],
    ['1600-02-29T12:00:00Z', {}, []]]) {
    assert.equal(lunari.moonSvg(new Date(at), options),
      run(`--at=${at}`, ...zone, '--picture=svg'), at);
  }
  // From a place, zenith up: the command's --at with --place where its
  // picture is drawn from the place.
  for (const place of [PLACES[0], PLACES[1]]) {
    const at = '2025-01-03T18:00:00Z';
    const placeOption = `--place=${place.latitude},${place.longitude},${place.height ?? 0}`;
    const drawn = lunari.moonSvg(new Date(at), { place });
    assert.match(drawn, /the zenith up/);
    assert.notEqual(drawn, lunari.moonSvg(new Date(at)));
    assert.equal(drawn, run(`--at=${at}`, placeOption, '--picture=svg'), placeOption);
  }
});

test('calendarSvg from a place: the command\'s --format=svg --place, the days and phases kept', () => {
  const plain = lunari.calendarSvg(1, 2025, 1);
  for (const place of [PLACES[0], PLACES[1]]) {
    const placed = lunari.calendarSvg(1, 2025, 1, { place });
    assert.notEqual(placed, plain);
    const days = (svg) => [...svg.matchAll(/<g class="day" data-date="([^"]+)"[^>]*?(?: data-phase="([^"]+)")?/g)]
      .map((m) => `${m[1]} ${m[2] ?? ''}`);
    assert.deepEqual(days(placed), days(plain));
    assert.equal(placed.match(/<circle class="disc"/g).length, 31);
    const placeOption = `--place=${place.latitude},${place.longitude},${place.height ?? 0}`;
    assert.equal(placed, run('--format=svg', placeOption, '1', '2025'), placeOption);
  }
});

// The observer. Places of several latitude bands; the definitions held at
// each event: the centre at -34' less the semidiameter at rise and set,
// hour angle 0 at transit.
const PLACES = [
  { latitude: 52.52, longitude: 13.405, height: 34 },
  { latitude: -33.87, longitude: 151.21, height: 0 },
  { latitude: 0.5, longitude: -78.5, height: 2800 },
  { latitude: 69.65, longitude: 18.96 },
  { latitude: -77.85, longitude: 166.67, height: 10 },
];

test('moonEvents: every rise, transit and set in order, each as defined', () => {
  const from = new Date('2025-01-01T00:00:00Z');
  const to = new Date('2025-03-01T00:00:00Z');
  for (const place of PLACES) {
    const events = lunari.moonEvents(from, to, place);
    const where = JSON.stringify(place);
    assert.ok(events.length > 40, `${where}: ${events.length} events`);
    events.forEach((e, i) => {
      assert.ok(e.time >= from && e.time < to, where);
      if (i > 0) assert.ok(e.jdTT > events[i - 1].jdTT, `${where}: in time order`);
      const sky = lunari.moon(e.time, place);
      assert.ok(Math.abs(e.jdUTC - sky.jdUTC) < 1e-8, where);
      if (e.kind === 'transit') {
        assert.equal(e.azimuthDeg, undefined);
        assert.ok(Math.abs(sky.hourAngleDeg) < 1e-3, `${where} ${e.time.toISOString()}: hour ` +
          `angle ${sky.hourAngleDeg}`);
        assert.ok(Math.abs(e.altitudeDeg - sky.altitudeDeg) < 1e-5, where);
      } else {
        assert.ok(['rise', 'set'].includes(e.kind), e.kind);
        assert.equal(e.altitudeDeg, undefined);
        assert.ok(e.azimuthDeg >= 0 && e.azimuthDeg < 360, where);
        assert.ok(Math.abs(e.azimuthDeg - sky.azimuthDeg) < 1e-4, where);
        const limb = sky.altitudeDeg + sky.semidiameterDeg;
        assert.ok(Math.abs(limb + 34 / 60) < 1e-4, `${where} ${e.kind} ${e.time.toISOString()}: ` +
          `the upper limb at ${limb}`);
        // Rising: up after, not before; setting the other way.
        const later = lunari.moon(new Date(e.time.getTime() + 60000), place);
        assert.equal(later.aboveHorizon, e.kind === 'rise', `${where}: ${e.kind}`);
      }
    });
  }
});

test('moonEvents: the command\'s --rise-set --format=json', () => {
  for (const place of PLACES.slice(0, 3)) {
    const placeOption = `--place=${place.latitude},${place.longitude},${place.height ?? 0}`;
    const listed = jsonLines('--rise-set', placeOption, '--format=json', '1', '2025', '2')
      .filter((line) => line.jd !== undefined);
    const found = lunari.moonEvents(new Date('2025-01-01T00:00:00Z'),
      new Date('2025-03-01T00:00:00Z'), place);
    assert.equal(found.length, listed.length, placeOption);
    found.forEach((e, i) => {
      assert.equal(e.kind, listed[i].event, `${placeOption} ${listed[i].time}`);
      assert.ok(Math.abs(e.jdUTC - listed[i].jd) <= DAY_TOLERANCE, `${placeOption} ${listed[i].time}`);
      const angle = e.kind === 'transit' ? ['altitudeDeg', 'altitude_deg']
        : ['azimuthDeg', 'azimuth_deg'];
      assert.ok(Math.abs(e[angle[0]] - listed[i][angle[1]]) <= 1e-4, `${placeOption} ${listed[i].time}`);
    });
  }
});

test('moon with a place: the command\'s --at with --place', () => {
  for (const at of ['2025-01-03T18:00:00Z', '2024-06-21T03:00:00Z', '1987-11-02T23:59:59Z']) {
    for (const place of PLACES) {
      const placeOption = `--place=${place.latitude},${place.longitude},${place.height ?? 0}`;
      const [c] = jsonLines(`--at=${at}`, placeOption, '--format=json');
      const m = lunari.moon(new Date(at), place);
      const where = `${at} ${placeOption}`;
      for (const [js, json] of [['altitudeDeg', 'altitude_deg'],
        ['apparentAltitudeDeg', 'apparent_altitude_deg'], ['azimuthDeg', 'azimuth_deg'],
        ['topocentricDistanceKm', 'topocentric_distance_km'],
        ['rightAscensionDeg', 'right_ascension_deg'], ['declinationDeg', 'declination_deg'],
        ['hourAngleDeg', 'hour_angle_deg'], ['semidiameterDeg', 'semidiameter_deg'],
        ['parallacticAngleDeg', 'parallactic_angle_deg'],
        ['brightLimbZenithDeg', 'bright_limb_zenith_deg'],
        ['topocentricLibrationLongitudeDeg', 'topocentric_libration_longitude_deg'],
        ['topocentricLibrationLatitudeDeg', 'topocentric_libration_latitude_deg'],
        ['topocentricAxisPositionAngleDeg', 'topocentric_axis_position_angle_deg']]) {
        assert.ok(Math.abs(m[js] - c[json]) <= 1e-9 * Math.max(1, Math.abs(c[json])),
          `${where}: ${js} ${m[js]} against ${c[json]}`);
      }
      assert.equal(m.aboveHorizon, c.above_horizon, where);
      assert.equal(m.always, c.always, where);
      for (const kind of ['rise', 'transit', 'set']) {
        assert.equal(m[kind].length, c[kind].length, `${where}: ${kind}`);
        m[kind].forEach((e, i) => assert.ok(Math.abs(e.jdUTC - c[kind][i].jd) <= DAY_TOLERANCE,
          `${where}: ${kind}`));
      }
    }
  }
});

test('moon with a place: the sky and the local day\'s events (TZ=UTC: the UTC day)', () => {
  const at = new Date('2025-01-03T18:00:00Z');
  for (const place of PLACES) {
    const m = lunari.moon(at, place);
    const plain = lunari.moon(at);
    assert.equal(m.illuminatedFraction, plain.illuminatedFraction);
    assert.deepEqual(m.place, { height: 0, ...place });
    const day = lunari.moonEvents(new Date('2025-01-03T00:00:00Z'),
      new Date('2025-01-04T00:00:00Z'), place);
    for (const kind of ['rise', 'transit', 'set']) {
      assert.deepEqual(m[kind], day.filter((e) => e.kind === kind), `${kind} ${place.latitude}`);
    }
    assert.ok(m.altitudeDeg >= -90 && m.altitudeDeg <= 90);
    assert.ok(m.apparentAltitudeDeg >= m.altitudeDeg);
    assert.ok(m.parallacticAngleDeg > -180 && m.parallacticAngleDeg <= 180);
    const turned = (m.topocentricBrightLimbDeg - m.parallacticAngleDeg + 720) % 360;
    assert.ok(Math.abs(turned - m.brightLimbZenithDeg) < 1e-9);
    assert.ok(m.always === null || ['up', 'down'].includes(m.always));
    assert.equal(m.aboveHorizon, m.altitudeDeg + m.semidiameterDeg > -34 / 60);
  }
  // Near the pole in midsummer's dark: the Moon up or down all day.
  const polar = lunari.moon(new Date('2025-06-10T12:00:00Z'), { latitude: 77.85,
    longitude: 15 });
  assert.ok(polar.always === 'up' || polar.always === 'down' || polar.rise.length +
    polar.set.length > 0);
});

test('eclipses from a place: the command\'s local objects (-E --place)', () => {
  for (const place of PLACES.slice(0, 3)) {
    const placeOption = `--place=${place.latitude},${place.longitude},${place.height ?? 0}`;
    const listed = jsonLines('-E', placeOption, '--format=json', '1', '2024', '36')
      .map((line) => line.eclipse);
    const from = yearStart(2024);
    const to = yearStart(2027);
    const inside = listed.filter((c) => {
      const ms = (c.greatest_jd - 2440587.5) * 86400000;
      return ms >= from.getTime() && ms < to.getTime();
    });
    const found = lunari.eclipses(from, to, { place });
    assert.equal(found.length, inside.length, placeOption);
    found.forEach((e, i) => {
      const c = inside[i];
      const where = `${placeOption} ${c.greatest}`;
      assertEclipse(e, c, where);
      const l = e.local;
      assert.equal(l.type, c.local.type, where);
      assert.equal(l.visible, c.local.visible, where);
      for (const key of ['magnitude', 'obscuration']) {
        if (key in c.local) assert.ok(Math.abs(l[key] - c.local[key]) <= 0.00005, where);
      }
      if ('diameter_ratio' in c.local) {
        assert.ok(Math.abs(l.diameterRatio - c.local.diameter_ratio) <= 0.00005, where);
      }
      const body = e.kind === 'solar' ? 'sun' : 'moon';
      const named = (name) => (name === 'visible_maximum' ? 'visibleMaximum' : name);
      if ('visible_maximum' in c.local) {
        for (const key of ['magnitude', 'obscuration']) {
          assert.ok(Math.abs(l.visibleMaximum[key] - c.local.visible_maximum[key]) <= 0.00005,
            `${where}: visible maximum ${key}`);
        }
      }
      for (const name of ['c1', 'c2', 'c3', 'c4', 'p1', 'u1', 'u2', 'u3', 'u4', 'p4', 'maximum',
        'sunrise', 'sunset', 'moonrise', 'moonset', 'visible_maximum']) {
        assert.equal(named(name) in l, name in c.local, `${where}: ${name}`);
        if (!(name in c.local)) continue;
        assert.ok(Math.abs(l[named(name)].jdUTC - c.local[name].jd) <= DAY_TOLERANCE,
          `${where}: ${name}`);
        const alt = `${body}_altitude_deg`;
        if (alt in c.local[name]) {
          assert.ok(Math.abs(l[name][`${body}AltitudeDeg`] - c.local[name][alt]) <= 0.00005,
            `${where}: ${name} altitude`);
          assert.ok(Math.abs(l[name][`${body}AzimuthDeg`] -
            c.local[name][`${body}_azimuth_deg`]) <= 0.00005, `${where}: ${name} azimuth`);
        }
      }
    });
  }
});

test('bad input: a TypeError or RangeError that names the argument', () => {
  const a = new Date('2025-01-01T00:00:00Z');
  const b = new Date('2025-02-01T00:00:00Z');
  const cases = [
    [() => lunari.phases('2025-01-01', b), TypeError, /start/],
    [() => lunari.phases(a, 1738368000000), TypeError, /end/],
    [() => lunari.phases(new Date('not a date'), b), RangeError, /start is an Invalid Date/],
    [() => lunari.phases(a, new Date(NaN)), RangeError, /end is an Invalid Date/],
    [() => lunari.phases(b, a), RangeError, /end .* is before start/],
    [() => lunari.phases(a, b, 'precise'), TypeError, /options/],
    [() => lunari.phases(a, b, { precise: 1 }), TypeError, /options\.precise/],
    [() => lunari.phases(a, b, { eclipses: 'yes' }), TypeError, /options\.eclipses/],
    [() => lunari.phases(a, b, { shadowRule: 'umbra' }), RangeError, /options\.shadowRule/],
    [() => lunari.phases(yearStart(-2000), b), RangeError, /start or end: outside the years/],
    [() => lunari.phases(a, yearStart(3500)), RangeError, /outside the years/],
    [() => lunari.moon(), TypeError, /at must be a Date/],
    [() => lunari.moon(new Date(NaN)), RangeError, /at is an Invalid Date/],
    [() => lunari.moon(yearStart(3200)), RangeError, /at: outside the years/],
    [() => lunari.eclipses(b, a), RangeError, /end .* is before start/],
    [() => lunari.eclipses(a, b, { shadowRule: 3 }), RangeError, /options\.shadowRule/],
    [() => lunari.eclipses(yearStart(-1001), a), RangeError, /outside the years/],
    [() => lunari.calendarSvg('1', 2025, 1), TypeError, /month must be a number/],
    [() => lunari.calendarSvg(13, 2025, 1), RangeError, /month must be 1 to 12/],
    [() => lunari.calendarSvg(0, 2025, 1), RangeError, /month/],
    [() => lunari.calendarSvg(1.5, 2025, 1), RangeError, /month must be a whole number/],
    [() => lunari.calendarSvg(1, NaN, 1), RangeError, /year/],
    [() => lunari.calendarSvg(1, 2025, 1201), RangeError, /count must be 0 to 1200/],
    [() => lunari.calendarSvg(1, 3001, 1), RangeError, /outside the years/],
    [() => lunari.calendarSvg(1, 2025, 1, { timeZone: 'Mars/Olympus' }), RangeError,
      /options\.timeZone/],
    [() => lunari.calendarSvg(1, 2025, 1, { timeZone: 1 }), TypeError, /options\.timeZone/],
    [() => lunari.calendarSvg(1, 2025, 1, { eclipses: 1 }), TypeError, /options\.eclipses/],
    [() => lunari.moonSvg(new Date(NaN)), RangeError, /at is an Invalid Date/],
    [() => lunari.moonSvg(a, { place: { latitude: NaN, longitude: 0 } }), RangeError,
      /options\.place\.latitude/],
    [() => lunari.calendarSvg(1, 2025, 1, { place: 'Berlin' }), TypeError, /options\.place/],
    [() => lunari.moonEvents(a, b), TypeError, /place must be an object/],
    [() => lunari.moonEvents(a, b, { latitude: NaN, longitude: 0 }), RangeError,
      /place\.latitude is not finite/],
    [() => lunari.moonEvents(a, b, { latitude: '52', longitude: 0 }), TypeError,
      /place\.latitude must be a number/],
    [() => lunari.moonEvents(a, b, { latitude: 52 }), TypeError, /place\.longitude/],
    [() => lunari.moonEvents(a, b, { latitude: 90, longitude: 0 }), RangeError,
      /place\.latitude must lie strictly between -90 and 90/],
    [() => lunari.moonEvents(a, b, { latitude: 0, longitude: 181 }), RangeError,
      /place\.longitude/],
    [() => lunari.moonEvents(a, b, { latitude: 0, longitude: 0, height: 10000 }), RangeError,
      /place\.height/],
    [() => lunari.moonEvents(b, a, PLACES[0]), RangeError, /end .* is before start/],
    [() => lunari.moonEvents(yearStart(-1001), yearStart(-1000), PLACES[0]), RangeError,
      /outside the years/],
    [() => lunari.moon(a, null), TypeError, /place must be an object/],
    [() => lunari.eclipses(a, b, { place: { latitude: NaN, longitude: 0 } }), RangeError,
      /options\.place\.latitude/],
    [() => lunari.moon(a, { latitude: 0, longitude: Infinity }), RangeError,
      /place\.longitude is not finite/],
    // A misspelt option is refused by name, never ignored.
    [() => lunari.phases(a, b, { precsie: false }), TypeError, /unknown option "precsie"/],
    [() => lunari.eclipses(a, b, { shadowrule: 'danjon', plase: {} }), TypeError,
      /unknown options "shadowrule", "plase"/],
    [() => lunari.calendarSvg(1, 2025, 1, { timezone: 'UTC' }), TypeError, /"timezone"/],
    [() => lunari.moonSvg(a, { zone: 'UTC' }), TypeError, /unknown option "zone"/],
    [() => lunari.moon(a, PLACES[0], { tz: 'UTC' }), TypeError, /unknown option "tz"/],
    [() => lunari.moon(a, undefined, { timeZone: 'Mars/Olympus' }), RangeError,
      /options\.timeZone/],
    [() => lunari.moon(a, PLACES[0], { timeZone: 1 }), TypeError, /options\.timeZone/],
    [() => lunari.moonEvents(a, PLACES[0], { timeZone: 'Nowhere/City' }), RangeError,
      /options\.timeZone/],
    [() => lunari.moonEvents(new Date(NaN), PLACES[0]), RangeError, /day is an Invalid Date/],
    [() => lunari.moonEvents(a, b, PLACES[0], { timeZone: 'UTC' }), TypeError,
      /takes none/],
  ];
  for (const [call, type, message] of cases) assert.throws(call, (e) => e instanceof type &&
    message.test(e.message), String(call));
  assert.deepEqual(lunari.phases(a, a), []);
});

// The local day of a zone, whatever the process's TZ (UTC here): its
// events are those of the window from its midnight to the next, and each
// falls on that date on the zone's wall clock. Lord Howe's offset moves
// by half an hour, Samoa skipped 2011-12-30, New York changed on
// 2025-03-09.
test('moon and moonEvents with timeZone: the place\'s local day in that zone', () => {
  const cases = [
    ['America/New_York', '2025-01-03T18:00:00Z', '2025-01-03T05:00:00Z', '2025-01-04T05:00:00Z'],
    ['America/New_York', '2025-03-09T15:00:00Z', '2025-03-09T05:00:00Z', '2025-03-10T04:00:00Z'],
    ['Asia/Tokyo', '2025-09-07T18:12:00Z', '2025-09-07T15:00:00Z', '2025-09-08T15:00:00Z'],
    ['Australia/Lord_Howe', '2025-04-06T12:00:00Z', '2025-04-05T13:00:00Z',
      '2025-04-06T13:30:00Z'],
    ['Pacific/Apia', '2011-12-29T12:00:00Z', '2011-12-29T10:00:00Z', '2011-12-30T10:00:00Z'],
    ['UTC', '2025-01-03T18:00:00Z', '2025-01-03T00:00:00Z', '2025-01-04T00:00:00Z'],
  ];
  for (const [timeZone, at, from, to] of cases) {
    for (const place of PLACES) {
      const where = `${timeZone} ${at} ${place.latitude}`;
      const day = lunari.moonEvents(new Date(at), place, { timeZone });
      assert.deepEqual(day, lunari.moonEvents(new Date(from), new Date(to), place), where);
      const m = lunari.moon(new Date(at), place, { timeZone });
      for (const kind of ['rise', 'transit', 'set']) {
        assert.deepEqual(m[kind], day.filter((e) => e.kind === kind), `${where}: ${kind}`);
      }
    }
  }
  // Left out: the runtime's zone, UTC in this run.
  const at = new Date('2025-01-03T18:00:00Z');
  assert.deepEqual(lunari.moonEvents(at, PLACES[0]),
    lunari.moonEvents(at, PLACES[0], { timeZone: 'UTC' }));
  assert.deepEqual(lunari.moon(at, undefined, { timeZone: 'Asia/Tokyo' }), lunari.moon(at));
});

// ES modules only: CommonJS loads the package with import(), as its README
// shows.
test('from CommonJS: await import(\'lunari\')', () => {
  const script = "(async () => { const lunari = await import('lunari');" +
    " const m = lunari.moon(new Date('2025-01-03T18:00:00Z'));" +
    " process.stdout.write(m.phase); })();";
  const out = execFileSync(process.execPath, ['--input-type=commonjs', '-e', script],
    { encoding: 'utf8', cwd: new URL('.', import.meta.url) });
  assert.equal(out, lunari.moon(new Date('2025-01-03T18:00:00Z')).phase);
});

// The crescent's evenings beside the Python module's (the same library
// natively built): its doubles cross through Python's json, which writes
// the shortest text that reads back as the same double. The figures pass
// through the C library's trigonometry, so they agree to 1e-10 relative
// (see above); instants to the microsecond Python's datetime holds.
const CRESCENT_SCRIPT = `
import datetime, json, sys, zoneinfo
import lunari
utc = datetime.timezone.utc
out = []
for case in json.loads(sys.argv[1]):
    start, end = (datetime.datetime.fromisoformat(t).replace(tzinfo=utc) for t in case['window'])
    zone = case.get('timeZone')
    place = lunari.Place(*case['place'])
    rows = []
    for e in lunari.crescent_evenings(start, end, place, case.get('criterion', 'odeh'), zone):
        row = {}
        for name in dir(e):
            if name.startswith('_'):
                continue
            value = getattr(e, name)
            if isinstance(value, datetime.datetime):
                row[name] = (value - datetime.datetime(1970, 1, 1, tzinfo=utc)) // datetime.timedelta(microseconds=1)
                if name == 'sunset':
                    local = value.astimezone(zoneinfo.ZoneInfo(zone)) if zone else value
                    row['date'] = local.date().isoformat()
            else:
                row[name] = value
        rows.append(row)
    out.append(rows)
print(json.dumps(out))
`;

const CRESCENT_CASES = [
  { name: 'Mecca, early 2025, Odeh', place: [21.4225, 39.8262, 277], window: ['2025-01-01', '2025-05-01'] },
  { name: 'Cape Town, 2025, Yallop, dated in its zone', place: [-33.9249, 18.4241, 10],
    window: ['2025-01-01', '2026-01-01'], criterion: 'yallop', timeZone: 'Africa/Johannesburg' },
  { name: 'Los Angeles, sunsets after 0h UTC, dated in its zone', place: [34.05, -118.25, 90],
    window: ['2024-06-01', '2025-01-01'], timeZone: 'America/Los_Angeles' },
  { name: 'Tromso, the summer\'s midnight sun and the winter', place: [69.65, 18.96, 0],
    window: ['2025-05-01', '2026-01-15'] },
  { name: 'Jakarta, 1600', place: [-6.2, 106.82, 8], window: ['1600-01-01', '1600-07-01'] },
];

const CRESCENT_FIGURE_NAMES = ['lag_min', 'age_h', 'moon_altitude_deg', 'sun_altitude_deg',
  'moon_azimuth_deg', 'sun_azimuth_deg', 'arcl_geocentric_deg', 'arcl_topocentric_deg',
  'daz_geocentric_deg', 'daz_topocentric_deg', 'arcv_geocentric_deg', 'arcv_topocentric_deg',
  'width_arcmin', 'yallop_q', 'odeh_v'];

const camel = (name) => name.replace(/_([a-z])/g, (_, c) => c.toUpperCase());

test('crescentEvenings: every figure, zone, state and instant the Python module\'s', () => {
  const truth = JSON.parse(execFileSync('python3', ['-c', CRESCENT_SCRIPT,
    JSON.stringify(CRESCENT_CASES)], { encoding: 'utf8', maxBuffer: 1 << 26,
    env: { ...process.env, PYTHONPATH: process.env.LUNARI_PYTHONPATH } }));
  const states = new Set();
  CRESCENT_CASES.forEach((c, n) => {
    const [latitude, longitude, height] = c.place;
    const options = {};
    if (c.criterion) options.criterion = c.criterion;
    if (c.timeZone) options.timeZone = c.timeZone;
    const got = lunari.crescentEvenings(new Date(`${c.window[0]}T00:00:00Z`),
      new Date(`${c.window[1]}T00:00:00Z`), { latitude, longitude, height }, options);
    const want = truth[n];
    assert.equal(got.length, want.length, `${c.name}: the evenings`);
    assert.ok(want.length > 0, `${c.name}: some evenings`);
    got.forEach((e, i) => {
      const w = want[i];
      const where = `${c.name}, evening ${i} (${w.date ?? 'no sunset'})`;
      states.add(e.state);
      assert.equal(e.state, w.state, where);
      assert.equal(e.criterion, c.criterion ?? 'odeh', where);
      assert.equal(e.visibleNakedEye, w.visible_naked_eye, where);
      assert.equal(e.yallopZone, w.yallop_zone, where);
      assert.equal(e.odehZone, w.odeh_zone, where);
      if (w.date !== undefined) assert.equal(e.date, w.date, where);
      for (const name of ['conjunction', 'sunset', 'moonset', 'best_time']) {
        const mine = e[camel(name)];
        if (w[name] === null) {
          assert.equal(mine, null, `${where}: ${name}`);
          continue;
        }
        assert.ok(Math.abs(mine.time.getTime() - w[name] / 1000) <= 0.5,
          `${where}: ${name} ${mine.time.toISOString()} against ${w[name]} us`);
      }
      for (const name of CRESCENT_FIGURE_NAMES) {
        const mine = e[camel(name)];
        if (w[name] === null) {
          assert.equal(mine, null, `${where}: ${name}`);
          continue;
        }
        const scale = Math.max(1, Math.abs(w[name]));
        assert.ok(Math.abs(mine - w[name]) <= 1e-10 * scale,
          `${where}: ${name} ${mine} against ${w[name]}`);
      }
    });
  });
  for (const state of ['judged', 'moon sets first', 'no sunset']) {
    assert.ok(states.has(state), `the cases hold an evening '${state}'`);
  }
});

test('crescentEvenings: bad arguments name themselves', () => {
  const place = { latitude: 21.4225, longitude: 39.8262 };
  const start = new Date('2025-01-01T00:00:00Z');
  const end = new Date('2025-02-01T00:00:00Z');
  const cases = [
    [[start, end], TypeError, /place must be an object/],
    [[start, end, { latitude: 95, longitude: 0 }], RangeError, /place\.latitude/],
    [[end, start, place], RangeError, /end .* is before start/],
    [[start, end, place, { criterion: 'danjon' }], RangeError, /options\.criterion must be 'odeh' or 'yallop'/],
    [[start, end, place, { critrion: 'odeh' }], TypeError, /unknown option "critrion"/],
    [[start, end, place, { timeZone: 'Mars/Olympus' }], RangeError, /options\.timeZone/],
    [[yearStart(3001), yearStart(3002), place], RangeError, /start or end: outside the years/],
  ];
  for (const [args, type, message] of cases) {
    assert.throws(() => lunari.crescentEvenings(...args), (error) => error instanceof type &&
      message.test(error.message), `${message}`);
  }
});

test('the orbit: the command\'s --apsides, --nodes and --declination, event for event', () => {
  for (const [option, found, figure] of [
    ['--apsides', lunari.apsides(yearStart(2025), yearStart(2026)), 'distanceKm'],
    ['--nodes', lunari.nodes(yearStart(2025), yearStart(2026)), null],
    ['--declination', lunari.declinationExtremes(yearStart(2025), yearStart(2026)),
      'declinationDeg'],
  ]) {
    const listed = jsonLines(option, '--format=json', '1', '2025', '12');
    assert.equal(found.length, listed.length, option);
    for (let i = 0; i < listed.length; ++i) {
      assert.equal(found[i].kind, listed[i].event, option);
      assert.equal(found[i].time.toISOString().replace('.000Z', 'Z').slice(0, 19),
        listed[i].time.slice(0, 19), option);
      if (figure === 'distanceKm') {
        assert.ok(Math.abs(found[i].distanceKm - listed[i].distance_km) < 1e-6, option);
      } else if (figure === 'declinationDeg') {
        assert.ok(Math.abs(found[i].declinationDeg - listed[i].declination_deg) < 1e-9, option);
      }
    }
  }
  assert.throws(() => lunari.apsides(yearStart(3001), yearStart(3002)), RangeError);
});

// The new and full moons with their distances, as the command's
// --supermoons lists them: the same moons, the same marks, every jd the
// command's bits; the distances through the C library's trigonometry
// (1e-10 relative, as above).
test('supermoons: the command\'s --supermoons, moon for moon', () => {
  const cases = [
    [[1, 2025, 12], ['1', '2025', '12']],
    [[1, 2025, 12, { distanceKm: 360000 }], ['--supermoons=360000', '1', '2025', '12']],
    [[6, -500, 8], ['6', '-500', '8']],
    [[7, 2999, 18], ['7', '2999', '18']],
  ];
  let marked = 0;
  for (const [args, command] of cases) {
    const option = command[0].startsWith('--') ? [] : ['--supermoons'];
    const listed = jsonLines(...option, '--format=json', ...command)
      .filter((p) => p.distance_km !== undefined);
    const found = lunari.supermoons(...args);
    const what = command.join(' ');
    assert.equal(found.length, listed.length, what);
    found.forEach((m, i) => {
      const l = listed[i];
      assert.equal(m.kind, l.phase, what);
      assert.equal(m.jdUTC, l.jd, `${what}: ${l.time}`);
      assert.equal(m.time.toISOString().slice(0, 19), l.time.slice(0, 19), what);
      assert.equal(m.lunation, l.lunation, what);
      assert.ok(Math.abs(m.distanceKm - l.distance_km) <= 1e-10 * l.distance_km, what);
      if (l.closeness === undefined) assert.equal(m.closeness, null, what);
      else assert.ok(Math.abs(m.closeness - l.closeness) <= 1e-9, `${what}: ${l.time}`);
      assert.equal(m.supermoon, l.supermoon, `${what}: ${l.time}`);
      assert.equal(m.micromoon, l.micromoon, `${what}: ${l.time}`);
      if (m.supermoon || m.micromoon) ++marked;
    });
  }
  assert.ok(marked > 0, 'some moons marked');
  for (const [args, type, message] of [
    [[13, 2025], RangeError, /month must be 1 to 12/],
    [[1, 2025, 1, { distanceKm: -1 }], RangeError, /distanceKm must be a positive number/],
    [[1, 2025, 1, { distanceKm: '360000' }], TypeError, /distanceKm must be a number/],
    [[1, 2025, 1, { km: 360000 }], TypeError, /unknown option "km"/],
    [[1, 3001], RangeError, /year or count: outside the years/],
  ]) {
    assert.throws(() => lunari.supermoons(...args), (error) => error instanceof type &&
      message.test(error.message), `${message}`);
  }
});

test('the listing\'s marks: the command\'s --supermoons and --moon-names, line for line', () => {
  for (const [options, args] of [
    [{ supermoons: true, moonNames: true }, ['--supermoons', '--moon-names']],
    [{ supermoons: 360000 }, ['--supermoons=360000']],
    [{ moonNames: true, southern: true }, ['--moon-names', '--place=33.87S,151.21E']],
  ]) {
    for (const year of [2019, 2023, 2024]) {
      const found = lunari.markedPhases(1, year, 12, options);
      const listed = jsonLines(...args, '--format=json', '1', String(year), '12');
      const where = `${args.join(' ')} ${year}`;
      assert.equal(found.length, listed.length, where);
      let marked = 0;
      for (let i = 0; i < listed.length; ++i) {
        const [m, c] = [found[i], listed[i]];
        assert.equal(m.kind, c.phase, where);
        assert.ok(Math.abs(m.jdUTC - c.jd) < 1e-9, where);
        assert.equal(m.distanceKm === undefined, c.distance_km === undefined, where);
        if (c.distance_km !== undefined) {
          assert.ok(Math.abs(m.distanceKm - c.distance_km) < 1e-6, where);
          assert.equal(m.closeness === undefined, c.closeness === undefined, where);
          if (c.closeness !== undefined) assert.ok(Math.abs(m.closeness - c.closeness) < 1e-9);
          assert.equal(m.supermoon, c.supermoon, where);
          assert.equal(m.micromoon, c.micromoon, where);
        }
        assert.equal(m.fullMoonName, c.full_moon_name, where);
        assert.equal(m.blueMoon, c.blue_moon, where);
        assert.equal(m.blackMoon, c.black_moon, where);
        marked += m.blueMoon || m.blackMoon ? 1 : 0;
      }
      if (options.moonNames) assert.ok(marked > 0, `${where}: a blue or black moon`);
    }
  }
  assert.throws(() => lunari.markedPhases(1, 3001), RangeError);
  assert.throws(() => lunari.markedPhases(13, 2025), RangeError);
  assert.throws(() => lunari.markedPhases(1, 2025, 1, { supermoons: -1 }), RangeError);
});

// The lunar calendars: each month of a year the command's --calendar=NAME
// JSON line, field for field (the molad's Jerusalem clock reading aside:
// its parts, words and Julian day; the new moon's Date to the second the
// command prints, its Julian day to the bit), in years where each rule
// serves.
function expectedMonth(m) {
  const e = { calendar: m.calendar, year: m.year, month: m.month, leap: m.leap, name: m.name,
    firstDay: m.first_day, firstDayJdn: m.first_day_jdn, days: m.days, newMoon: null };
  if (m.new_moon !== null) {
    e.newMoon = new Date(m.new_moon);
    e.newMoonJdUTC = m.new_moon_jd;
    if (m.cycle_year !== undefined) e.cycleYear = m.cycle_year;
    e.uncertain = m.uncertain;
    e.marginS = m.margin_s;
  }
  return e;
}

function moladWords(molad) {
  return `${molad.weekday}d ${molad.hours}h ${molad.partsOfHour}p`;
}

const CALENDAR_YEARS = [
  ['chinese', [1645, 1912, 2025, 2057, 2099]],
  ['hijri', [1937, 2025, 2076]],
  ['hijri-civil', [623, 1500, 2025, 9000]],
  ['hebrew', [400, 1583, 2024, 2025, 5000]],
];

test('calendarMonths: the command\'s --calendar=NAME -f json, month for month', () => {
  for (const [calendar, years] of CALENDAR_YEARS) {
    for (const year of years) {
      const y = String(year).padStart(4, '0');
      const lines = jsonLines(`--calendar=${calendar}`, '-f', 'json', '1', String(year), '12');
      const found = lunari.calendarMonths(calendar, `${y}-01-01`, `${y}-12-31`);
      assert.equal(found.length, lines.length, `${calendar} ${year}`);
      found.forEach((m, n) => {
        const { molad, ...rest } = m;
        if (rest.newMoon !== null) rest.newMoon = new Date(Math.floor(rest.newMoon / 1000) * 1000);
        assert.deepEqual(rest, expectedMonth(lines[n]), `${calendar} ${year} month ${n}`);
        if (lines[n].molad === undefined) {
          assert.equal(molad, undefined);
        } else {
          assert.equal(moladWords(molad), lines[n].molad, `${calendar} ${year} molad ${n}`);
          assert.equal(molad.jdUT, lines[n].molad_jd);
        }
      });
    }
  }
});

test('calendarDate: the command\'s --on=DATE --calendar=NAME -f json', () => {
  const dates = ['0622-07-19', '1645-02-08', '1912-02-18', '2023-03-22', '2025-01-05',
    '2025-03-30', '2033-12-22', '2024-03-11', '2024-04-09'];
  for (const [calendar, ] of CALENDAR_YEARS) {
    for (const date of dates) {
      let line;
      try {
        [line] = jsonLines(`--on=${date}`, `--calendar=${calendar}`, '-f', 'json');
      } catch {
        assert.throws(() => lunari.calendarDate(calendar, date), RangeError, `${calendar} ${date}`);
        continue;
      }
      const e = { calendar: line.calendar, year: line.year, month: line.month, leap: line.leap,
        name: line.name, day: line.day };
      if (line.cycle_year !== undefined) e.cycleYear = line.cycle_year;
      e.date = line.date;
      e.jdn = line.jdn;
      assert.deepEqual(lunari.calendarDate(calendar, date), e, `${calendar} ${date}`);
    }
  }
});

test('feasts: the command\'s --feasts -f json, feast for feast', () => {
  for (const year of [327, 1583, 1900, 2025, 2100, 9998]) {
    const y = String(year).padStart(4, '0');
    const lines = jsonLines('--feasts', '-f', 'json', '1', String(year), '12');
    const expected = lines.map((f) => {
      const e = { feast: f.feast, calendar: f.calendar, date: f.date, jdn: f.jdn };
      if (f.differs_from_western !== undefined) {
        e.differsFromWestern = f.differs_from_western;
        e.differsFromOrthodox = f.differs_from_orthodox;
      }
      return e;
    });
    assert.deepEqual(lunari.feasts(`${y}-01-01`, `${y}-12-31`), expected, String(year));
  }
});

test('the calendars: bad arguments name themselves', () => {
  for (const [call, type, pattern] of [
    [() => lunari.calendarMonths('julian', '2025-01-01', '2025-12-31'), RangeError,
      /calendar: unknown calendar 'julian' \(chinese, hijri, hijri-civil, hebrew\)/],
    [() => lunari.calendarMonths(3, '2025-01-01', '2025-12-31'), TypeError, /^calendar/],
    [() => lunari.calendarMonths('hebrew', new Date(), '2025-12-31'), TypeError, /^start/],
    [() => lunari.calendarMonths('hebrew', '2025-01-01', '2025-13-01'), RangeError, /^end/],
    [() => lunari.calendarMonths('hebrew', '2025-02-30', '2025-12-31'), RangeError, /^start/],
    [() => lunari.calendarMonths('hebrew', '2025-12-31', '2025-01-01'), RangeError, /before start/],
    [() => lunari.calendarMonths('hebrew', '1800-01-01', '2025-01-01'), RangeError, /start or end/],
    [() => lunari.calendarDate('hebrew', '2025-1-5'), RangeError, /^date/],
    [() => lunari.calendarDate('mayan', '2025-01-05'), RangeError, /^calendar/],
    [() => lunari.feasts('2025-01-01', 20251231), TypeError, /^end/],
    [() => lunari.feasts('0100-01-01', '0100-12-31'), RangeError, /start or end/],
  ]) {
    assert.throws(call, (error) => error instanceof type && pattern.test(error.message),
      String(call));
  }
});

// The Sun's functions against the command's --sun, --dark, --seasons,
// --solar-terms and --at with --place (TZ=UTC: its days are UTC days):
// every instant the command's jd, bit for bit, the angles through the C
// library's trigonometry (as the Moon's, above).
const SUN_START = new Date('2025-01-01T00:00:00Z');
const SUN_END = new Date('2025-03-01T00:00:00Z');

test('sunEvents: the command\'s --sun --format=json, event for event, polar nights and days too', () => {
  for (const place of PLACES) {
    const placeOption = `--place=${place.latitude},${place.longitude},${place.height ?? 0}`;
    const listed = jsonLines('--sun', placeOption, '--format=json', '1', '2025', '2')
      .filter((line) => line.jd !== undefined);
    const found = lunari.sunEvents(SUN_START, SUN_END, place);
    assert.equal(found.length, listed.length, placeOption);
    found.forEach((e, i) => {
      const where = `${placeOption} ${listed[i].time}`;
      assert.equal(e.event, listed[i].event, where);
      assert.equal(e.jdUTC, listed[i].jd, where);
      if (e.event === 'noon') {
        assert.ok(Math.abs(e.altitudeDeg - listed[i].altitude_deg) <= 1e-9, where);
      } else {
        assert.ok(e.azimuthDeg >= 0 && e.azimuthDeg < 360, where);
      }
      if (i > 0) assert.ok(e.jdTT >= found[i - 1].jdTT, where);
    });
  }
});

test('sunEvents and darkHours of a local day: those of the day\'s window in its zone', () => {
  const noon = new Date('2025-01-29T12:00:00Z');
  for (const [timeZone, from, to] of [
    ['UTC', '2025-01-29T00:00:00Z', '2025-01-30T00:00:00Z'],
    ['Asia/Tokyo', '2025-01-28T15:00:00Z', '2025-01-29T15:00:00Z'],
  ]) {
    for (const name of ['sunEvents', 'darkHours']) {
      assert.deepEqual(lunari[name](noon, PLACES[0], { timeZone }),
        lunari[name](new Date(from), new Date(to), PLACES[0]), `${name} ${timeZone}`);
    }
  }
});

test('darkHours: the command\'s --dark --format=json, night for night', () => {
  for (const place of PLACES.slice(0, 3)) {
    const placeOption = `--place=${place.latitude},${place.longitude},${place.height ?? 0}`;
    const listed = jsonLines('--dark', placeOption, '--format=json', '1', '2025', '2')
      .filter((line) => line.event === 'dark');
    // The command's nights run from noon to noon (UTC here) and cut an
    // interval across a noon: joined again, its intervals are the
    // library's over the same window.
    const joined = [];
    for (const line of listed) {
      const last = joined[joined.length - 1];
      if (last !== undefined && last.end_jd === line.start_jd) {
        Object.assign(last, { end_jd: line.end_jd, duration_s: last.duration_s + line.duration_s });
      } else {
        joined.push({ ...line });
      }
    }
    const found = lunari.darkHours(new Date('2025-01-01T12:00:00Z'),
      new Date('2025-03-01T12:00:00Z'), place);
    assert.equal(found.length, joined.length, placeOption);
    found.forEach((d, i) => {
      const where = `${placeOption} ${joined[i].night}`;
      assert.equal(d.event, 'dark', where);
      assert.equal(d.startJdUTC, joined[i].start_jd, where);
      assert.equal(d.endJdUTC, joined[i].end_jd, where);
      assert.ok(Math.abs(d.durationS - joined[i].duration_s) <= 1e-6, where);
      if (i > 0) assert.ok(['sun', 'moon'].includes(d.startEdge), where);
      if (i < found.length - 1) assert.ok(['sun', 'moon'].includes(d.endEdge), where);
    });
  }
  // An end of the window inside the dark is an edge of its own.
  const midnight = lunari.darkHours(new Date('2025-01-29T00:00:00Z'),
    new Date('2025-01-29T01:00:00Z'), PLACES[0]);
  assert.equal(midnight.length, 1);
  assert.deepEqual([midnight[0].startEdge, midnight[0].endEdge], ['window', 'window']);
  assert.ok(Math.abs(midnight[0].durationS - 3600) < 1e-4);
});

test('seasons and solarTerms: the command\'s --seasons and --solar-terms', () => {
  for (const [option, found] of [
    ['--seasons', lunari.seasons(yearStart(2025), yearStart(2027))],
    ['--solar-terms', lunari.solarTerms(yearStart(2025), yearStart(2027))],
    ['--seasons', lunari.seasons(yearStart(-999), yearStart(-997))],
    ['--solar-terms', lunari.solarTerms(yearStart(2996), yearStart(2998))],
  ]) {
    const year = found[0].time.getUTCFullYear();
    const listed = jsonLines(option, '--format=json', '1', String(year), '24');
    assert.equal(found.length, listed.length, `${option} ${year}`);
    found.forEach((t, i) => {
      const where = `${option} ${listed[i].time}`;
      assert.equal(t.event, listed[i].event, where);
      assert.equal(t.jdUTC, listed[i].jd, where);
      assert.equal(t.longitudeDeg, listed[i].longitude_deg, where);
      for (const key of ['name', 'pinyin', 'principal']) assert.equal(t[key], listed[i][key], where);
    });
  }
});

test('sun: the Sun\'s fields of the command\'s --at with --place', () => {
  for (const place of PLACES) {
    for (const at of ['2025-01-15T06:30:00Z', '2025-06-21T12:00:00Z', '2025-09-23T18:45:30Z']) {
      const placeOption = `--place=${place.latitude},${place.longitude},${place.height ?? 0}`;
      const listed = JSON.parse(run(`--at=${at}`, placeOption, '--format=json'));
      const found = lunari.sun(new Date(at), place);
      const where = `${placeOption} ${at}`;
      assert.equal(found.jdUTC, listed.jd, where);
      assert.equal(found.sky, listed.sky, where);
      for (const [key, json] of [['altitudeDeg', 'sun_altitude_deg'],
        ['apparentAltitudeDeg', 'sun_apparent_altitude_deg'], ['azimuthDeg', 'sun_azimuth_deg']]) {
        assert.ok(Math.abs(found[key] - listed[json]) <= 1e-9, `${where} ${key}`);
      }
    }
  }
});

test('the Sun\'s functions: bad arguments name themselves', () => {
  const a = new Date('2025-01-01T00:00:00Z');
  const b = new Date('2025-02-01T00:00:00Z');
  const place = PLACES[0];
  for (const [call, type, message] of [
    [() => lunari.sunEvents('2025', b, place), TypeError, /start must be a Date/],
    [() => lunari.sunEvents(b, a, place), RangeError, /end .* is before start/],
    [() => lunari.sunEvents(a, b), TypeError, /place must be an object/],
    [() => lunari.sunEvents(a, b, { latitude: 90, longitude: 0 }), RangeError, /place\.latitude/],
    [() => lunari.sunEvents(yearStart(3001), yearStart(3002), place), RangeError,
      /start or end: outside the years/],
    [() => lunari.darkHours(a, new Date(NaN), place), RangeError, /end is an Invalid Date/],
    [() => lunari.darkHours(a, b, place, { timeZone: 'UTC' }), TypeError, /options: darkHours\(start, end, place\) takes none/],
    [() => lunari.sunEvents(a, place, { zone: 'UTC' }), TypeError, /options: unknown option "zone"/],
    [() => lunari.darkHours(a, b, { latitude: 0, longitude: '0' }), TypeError, /place\.longitude/],
    [() => lunari.seasons(a, 5), TypeError, /end must be a Date/],
    [() => lunari.seasons(yearStart(-2000), a), RangeError, /start or end: outside the years/],
    [() => lunari.solarTerms(b, a), RangeError, /end .* is before start/],
    [() => lunari.sun(undefined, place), TypeError, /at must be a Date/],
    [() => lunari.sun(a, { latitude: 0, longitude: 200 }), RangeError, /place\.longitude/],
    [() => lunari.sun(yearStart(3200), place), RangeError, /at: outside the years/],
  ]) {
    assert.throws(call, (e) => e instanceof type && message.test(e.message), String(call));
  }
});
