// SPDX-License-Identifier: MIT
// What the declarations must accept and refuse, under tsc --strict: each
// line marked as an expected error must be one, every other line none.
import { moon, moonEvents, eclipses, crescentEvenings, supermoons } from 'lunari';
import type { Moon, MoonSky, MoonEvent, Place, CrescentEvening, Syzygy } from 'lunari';
import { calendarMonths, calendarDate, feasts } from 'lunari';
import type { LunarMonth, LunarDate, FeastDay } from 'lunari';
import { sunEvents, darkHours, seasons, solarTerms, sun } from 'lunari';
import type { SunEvent, DarkInterval, Season, SolarTerm, SunSky } from 'lunari';

const at = new Date('2025-01-03T18:00:00Z');
const berlin: Place = { latitude: 52.52, longitude: 13.405 };

// An optional place: a Moon, a MoonSky, or either.
const plain: Moon = moon(at);
const sky: MoonSky = moon(at, berlin, { timeZone: 'Europe/Berlin' });
const maybe: Place | undefined = Math.random() < 2 ? berlin : undefined;
const either: Moon | MoonSky = moon(at, maybe);
// @ts-expect-error: without a place, no sky
moon(at).altitudeDeg;
// @ts-expect-error: the zone is a string
moon(at, berlin, { timeZone: 1 });

// MoonEvent narrowed by kind: a rise or set has its azimuth, a transit its
// altitude, and neither the other's.
function angle(e: MoonEvent): number {
  if (e.kind === 'transit') return e.altitudeDeg;
  return e.azimuthDeg;
}
const day: MoonEvent[] = moonEvents(at, berlin, { timeZone: 'Asia/Tokyo' });
const windowed: MoonEvent[] = moonEvents(at, new Date(at.getTime() + 86400000), berlin);
const rise = sky.rise[0];
if (rise !== undefined) {
  const azimuth: number = rise.azimuthDeg;
  // @ts-expect-error: a rise has no altitude
  rise.altitudeDeg.toFixed(1);
  console.log(azimuth);
}
// @ts-expect-error: a place is required for events
moonEvents(at, new Date());

const found = eclipses(at, new Date('2026-01-01T00:00:00Z'), { place: berlin });
console.log(plain.phase, either.phase, day.map(angle), windowed.length, found.length);

// A crescent evening narrowed by state: a judged one has its figures and
// zones, another has none.
const evenings: CrescentEvening[] = crescentEvenings(at, new Date('2025-03-01T00:00:00Z'), berlin,
  { criterion: 'yallop', timeZone: 'Europe/Berlin' });
for (const e of evenings) {
  if (e.state === 'judged') {
    const q: number = e.yallopQ;
    const zone: 'A' | 'B' | 'C' | 'D' = e.odehZone;
    console.log(q, zone, e.bestTime.time);
  } else {
    // @ts-expect-error: no figures unless judged
    e.yallopQ.toFixed(3);
  }
}
// @ts-expect-error: the criteria are odeh and yallop
crescentEvenings(at, at, berlin, { criterion: 'danjon' });
// @ts-expect-error: a place is required
crescentEvenings(at, at);

// The supermoons: a closeness or null, the limit a number of km.
const syzygies: Syzygy[] = supermoons(1, 2025, 12, { distanceKm: 360000 });
const closeness: number | null = syzygies[0]?.closeness ?? null;
console.log(closeness);
// @ts-expect-error: the limit is distanceKm
supermoons(1, 2025, 1, { km: 360000 });

// The calendars: names as the command's, dates as strings, the molad apart.
const months: LunarMonth[] = calendarMonths('hebrew', '2025-01-01', '2025-12-31');
const moladWeekday: number | undefined = months[0].molad?.weekday;
const today: LunarDate = calendarDate('chinese', '2025-01-05');
const cycle: number | undefined = today.cycleYear;
const feastDays: FeastDay[] = feasts('2025-01-01', '2025-12-31');
// @ts-expect-error not a calendar
calendarDate('julian', '2025-01-05');
// @ts-expect-error a date is a string
feasts(new Date(), '2025-12-31');
void [moladWeekday, cycle, feastDays];

// The Sun: an event narrowed by its name, noon with an altitude and the
// others with an azimuth.
const sunDay: SunEvent[] = sunEvents(at, new Date('2025-01-04T18:00:00Z'), berlin);
for (const e of sunDay) {
  if (e.event === 'noon') {
    const height: number = e.altitudeDeg;
    console.log(height);
  } else {
    const bearing: number = e.azimuthDeg;
    // @ts-expect-error: only noon has an altitude
    console.log(bearing, e.altitudeDeg.toFixed(1));
  }
}
const nights: DarkInterval[] = darkHours(at, new Date('2025-01-10T00:00:00Z'), berlin);
const edge: 'sun' | 'moon' | 'window' = nights[0]?.startEdge ?? 'window';
const equinox: Season | undefined = seasons(at, new Date('2026-01-01T00:00:00Z'))[0];
const term: SolarTerm | undefined = solarTerms(at, new Date('2026-01-01T00:00:00Z'))[0];
const state: SunSky['sky'] = sun(at, berlin).sky;
console.log(edge, equinox?.longitudeDeg, term?.pinyin, state);
// @ts-expect-error: the Sun's events need a place
sunEvents(at, at);
// @ts-expect-error: the seasons take no place
seasons(at, at, berlin);
// A local day, as moonEvents.
const sunToday: SunEvent[] = sunEvents(at, berlin, { timeZone: 'Europe/Berlin' });
const darkToday: DarkInterval[] = darkHours(at, berlin);
console.log(sunToday.length, darkToday.length);
// @ts-expect-error: the zone is timeZone
sunEvents(at, berlin, { zone: 'UTC' });
