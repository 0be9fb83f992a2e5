// SPDX-License-Identifier: MIT
// lunari: the Moon's phases, its state at an instant and the eclipses, from
// liblunari in WebAssembly. Instants are Dates (UTC milliseconds); jdTT,
// jdUT and jdUTC are the library's Julian days in TT, UT1 and UTC (UT
// before 1972). Bad input throws a TypeError or RangeError naming the
// argument; an options object with a name it does not know throws a
// TypeError naming it. An ES module only: from CommonJS,
// `const lunari = await import('lunari')`.

export type PhaseKind = 'new moon' | 'first quarter' | 'full moon' | 'third quarter';

export type MoonPhaseName =
  | 'new moon'
  | 'waxing crescent'
  | 'first quarter'
  | 'waxing gibbous'
  | 'full moon'
  | 'waning gibbous'
  | 'third quarter'
  | 'waning crescent';

export type ShadowRule = 'danjon' | 'chauvenet';

/** An instant of an eclipse seen from a place. */
export interface EclipseInstant {
  time: Date;
  jdTT: number;
  jdUT: number;
  jdUTC: number;
}

/** A contact, with the Sun's (solar) or the Moon's (lunar) place in that sky. */
export interface EclipseContact extends EclipseInstant {
  sunAltitudeDeg?: number;
  sunAzimuthDeg?: number;
  moonAltitudeDeg?: number;
  moonAzimuthDeg?: number;
}

/** An eclipse as a place sees it, named as the JSON's local object. */
export interface LocalEclipse {
  /** Solar: 'none' where the discs do not meet there. */
  type: 'none' | 'partial' | 'annular' | 'total' | 'penumbral';
  magnitude?: number;
  obscuration?: number;
  diameterRatio?: number;
  c1?: EclipseContact;
  c2?: EclipseContact;
  c3?: EclipseContact;
  c4?: EclipseContact;
  p1?: EclipseContact;
  u1?: EclipseContact;
  u2?: EclipseContact;
  u3?: EclipseContact;
  u4?: EclipseContact;
  p4?: EclipseContact;
  maximum?: EclipseContact;
  visible: boolean;
  sunrise?: EclipseInstant;
  sunset?: EclipseInstant;
  moonrise?: EclipseInstant;
  moonset?: EclipseInstant;
  deltaTUncertaintyS?: number;
  /**
   * Solar, when the eclipse is seen but its maximum comes with the Sun
   * down: the greatest phase seen, at sunrise or sunset.
   */
  visibleMaximum?: EclipseInstant & { magnitude: number; obscuration: number };
}

/** An eclipse at its greatest, with the figures of the eclipse canons. */
export interface Eclipse {
  kind: 'solar' | 'lunar';
  type: 'partial' | 'annular' | 'total' | 'hybrid' | 'penumbral';
  /**
   * Solar: the fraction of the Sun's diameter covered; lunar: the umbral
   * magnitude, negative for a penumbral eclipse (the Moon outside the
   * umbra): show penumbralMagnitude for those.
   */
  magnitude: number;
  /** Least distance of the shadow axis from Earth's centre (solar) or of the Moon's centre from the axis (lunar), in Earth radii. */
  gamma: number;
  /** The instant of greatest eclipse. */
  greatest: Date;
  jdTT: number;
  jdUT: number;
  jdUTC: number;
  saros: number;
  /** Solar: the shadow axis meets the Earth. */
  central?: boolean;
  /** Solar: where greatest eclipse is seen, degrees north. */
  latitude?: number;
  /** Solar: degrees east. */
  longitude?: number;
  /** Solar, central: the central phase there, seconds. */
  centralDurationS?: number;
  /** Lunar. */
  penumbralMagnitude?: number;
  penumbralDurationS?: number;
  partialDurationS?: number;
  totalDurationS?: number;
  shadowRule?: ShadowRule;
  /** With options.place: the eclipse as the place sees it. */
  local?: LocalEclipse;
}

/** A principal phase. */
export interface Phase {
  kind: PhaseKind;
  time: Date;
  jdTT: number;
  jdUT: number;
  jdUTC: number;
  /** Brown's lunation number. */
  lunation: number;
  /** Lunations since the new moon of January 1900, a multiple of 0.25. */
  k: number;
  /** With options.eclipses, the eclipse of this new or full moon. */
  eclipse?: Eclipse;
}

export interface PhaseOptions {
  /** The true phases from ELP/MPP02 and VSOP87 (default), else the classical series. */
  precise?: boolean;
  /** Attach each new and full moon's eclipse. */
  eclipses?: boolean;
  shadowRule?: ShadowRule;
}

export interface EclipseOptions {
  shadowRule?: ShadowRule;
  /** Each eclipse also as this place sees it, in `local`. */
  place?: Place;
}

/** The Moon from the Earth's centre at an instant. */
export interface Moon {
  time: Date;
  jdTT: number;
  jdUT: number;
  jdUTC: number;
  phase: MoonPhaseName;
  illuminatedFraction: number;
  phaseAngleDeg: number;
  elongationDeg: number;
  longitudeDifferenceDeg: number;
  ageDays: number;
  distanceKm: number;
  diameterArcmin: number;
  brightLimbDeg: number;
  waxing: boolean;
  /** Total libration (Meeus' chapter 53), geocentric, east positive. */
  librationLongitudeDeg: number;
  librationLatitudeDeg: number;
  /** Position angle of the Moon's north pole, from north through east. */
  axisPositionAngleDeg: number;
  previous: Phase;
  next: Phase;
}

/** A place on WGS 84: degrees north and east, metres (0 when left out). */
export interface Place {
  latitude: number;
  longitude: number;
  height?: number;
}

/** What every event of the Moon in a place's sky carries. */
interface MoonEventBase {
  time: Date;
  jdTT: number;
  jdUT: number;
  jdUTC: number;
  illuminatedFraction: number;
}

/** A moonrise or a moonset, with its azimuth from north through east. */
export interface MoonRiseSet extends MoonEventBase {
  kind: 'rise' | 'set';
  azimuthDeg: number;
}

/** An upper transit, with the altitude of the centre (geometric, topocentric). */
export interface MoonTransit extends MoonEventBase {
  kind: 'transit';
  altitudeDeg: number;
}

/** A moonrise, an upper transit or a moonset: narrowed by `kind`. */
export type MoonEvent = MoonRiseSet | MoonTransit;

/**
 * Options of moon() and of moonEvents() for a day. timeZone: an IANA zone
 * name, resolved with Intl, whose local day holds the instant; left out,
 * the runtime's own zone (process.env.TZ in Node, the browser's zone).
 * Unknown names throw a TypeError.
 */
export interface DayOptions {
  timeZone?: string;
}

/** The Moon in a place's sky, with the events of the local day that holds the instant. */
export interface MoonSky extends Moon {
  place: Required<Place>;
  altitudeDeg: number;
  apparentAltitudeDeg: number;
  azimuthDeg: number;
  topocentricDistanceKm: number;
  rightAscensionDeg: number;
  declinationDeg: number;
  hourAngleDeg: number;
  /** The turn from north up to zenith up. */
  parallacticAngleDeg: number;
  topocentricBrightLimbDeg: number;
  brightLimbZenithDeg: number;
  semidiameterDeg: number;
  aboveHorizon: boolean;
  always: 'up' | 'down' | null;
  topocentricLibrationLongitudeDeg: number;
  topocentricLibrationLatitudeDeg: number;
  topocentricAxisPositionAngleDeg: number;
  rise: MoonRiseSet[];
  transit: MoonTransit[];
  set: MoonRiseSet[];
}

/** Every principal phase with start <= time < end, in time order. */
export declare function phases(start: Date, end: Date, options?: PhaseOptions): Phase[];

/**
 * The Moon at an instant; with a place, also in its sky, with the rises,
 * transits and sets of the local day that holds the instant: the day of
 * options.timeZone, else of the runtime's zone.
 */
export declare function moon(at: Date, place?: undefined, options?: DayOptions): Moon;
export declare function moon(at: Date, place: Place, options?: DayOptions): MoonSky;
export declare function moon(at: Date, place?: Place, options?: DayOptions): Moon | MoonSky;

/** Every moonrise, transit and moonset at the place in [start, end), in time order. */
export declare function moonEvents(start: Date, end: Date, place: Place): MoonEvent[];
/**
 * Every moonrise, transit and moonset of the local day that holds `day`:
 * the day of options.timeZone, else of the runtime's zone.
 */
export declare function moonEvents(day: Date, place: Place, options?: DayOptions): MoonEvent[];

/** Every eclipse whose greatest falls in [start, end), in time order. */
export declare function eclipses(start: Date, end: Date, options?: EclipseOptions): Eclipse[];

export interface CalendarSvgOptions {
  /** Ring the new moons that eclipse the Sun and the full moons that are eclipsed. */
  eclipses?: boolean;
  shadowRule?: ShadowRule;
  /** An IANA zone name, resolved with Intl: the days and times in that zone (else UTC). */
  timeZone?: string;
  /** The discs as the place sees them, zenith up (else from the Earth's centre, north up). */
  place?: Place;
}

export interface MoonSvgOptions {
  /** An IANA zone name, resolved with Intl, for the instant shown (else UTC). */
  timeZone?: string;
  /** The disc as the place sees it, zenith up. */
  place?: Place;
}

/** The months month/year.. (count of them, 1 by default) as the command's SVG calendar. */
export declare function calendarSvg(
  month: number,
  year: number,
  count?: number,
  options?: CalendarSvgOptions,
): string;

/** The Moon at an instant as the command's SVG picture (its circle.disc, north up). */
export declare function moonSvg(at: Date, options?: MoonSvgOptions): string;

export type CrescentCriterion = 'odeh' | 'yallop';

export interface CrescentOptions {
  /** Which criterion decides visibleNakedEye: Odeh's zone A (the default), or Yallop's A or B. */
  criterion?: CrescentCriterion;
  /** An IANA zone name, resolved with Intl, that dates the evenings (else UTC). */
  timeZone?: string;
}

interface CrescentEveningCommon {
  /** The sunset's civil date (without a sunset, the day searched), YYYY-MM-DD. */
  date: string;
  /** The new moon the evening follows. */
  conjunction: EclipseInstant;
  criterion: CrescentCriterion;
  visibleNakedEye: boolean;
}

/** An evening judged: at the best time, the figures both criteria take, and their zones. */
export interface JudgedCrescentEvening extends CrescentEveningCommon {
  state: 'judged';
  sunset: EclipseInstant;
  /** The moonset nearest the sunset. */
  moonset: EclipseInstant;
  /** sunset + 4/9 of the lag (Yallop). */
  bestTime: EclipseInstant;
  lagMin: number;
  ageH: number;
  /** Topocentric, airless, of the centres. */
  moonAltitudeDeg: number;
  sunAltitudeDeg: number;
  moonAzimuthDeg: number;
  sunAzimuthDeg: number;
  arclGeocentricDeg: number;
  arclTopocentricDeg: number;
  dazGeocentricDeg: number;
  dazTopocentricDeg: number;
  /** Yallop's ARCV. */
  arcvGeocentricDeg: number;
  /** Odeh's ARCV. */
  arcvTopocentricDeg: number;
  /** The crescent's topocentric width W. */
  widthArcmin: number;
  yallopQ: number;
  yallopZone: 'A' | 'B' | 'C' | 'D' | 'E' | 'F';
  odehV: number;
  odehZone: 'A' | 'B' | 'C' | 'D';
}

/** An evening on which no criterion applies, and why: its figures null. */
export interface UnjudgedCrescentEvening extends CrescentEveningCommon {
  state: 'conjunction after sunset' | 'moon sets first' | 'no sunset' | 'no moonset';
  /** null where the Sun does not set. */
  sunset: EclipseInstant | null;
  /** Only when the Moon sets first. */
  moonset: EclipseInstant | null;
  bestTime: null;
  lagMin: number | null;
  ageH: null;
  moonAltitudeDeg: null;
  sunAltitudeDeg: null;
  moonAzimuthDeg: null;
  sunAzimuthDeg: null;
  arclGeocentricDeg: null;
  arclTopocentricDeg: null;
  dazGeocentricDeg: null;
  dazTopocentricDeg: null;
  arcvGeocentricDeg: null;
  arcvTopocentricDeg: null;
  widthArcmin: null;
  yallopQ: null;
  yallopZone: null;
  odehV: null;
  odehZone: null;
}

/** An evening after a new moon at a place: narrowed by `state`. */
export type CrescentEvening = JudgedCrescentEvening | UnjudgedCrescentEvening;

/**
 * The evenings after every new moon with start <= time < end at the place,
 * from the day of the conjunction until the first on which the criterion
 * says the crescent is seen by the naked eye, three at most.
 */
export declare function crescentEvenings(
  start: Date,
  end: Date,
  place: Place,
  options?: CrescentOptions,
): CrescentEvening[];

/** A perigee or apogee, a crossing of the ecliptic, or a greatest declination. */
export interface OrbitEvent {
  kind:
    | 'perigee'
    | 'apogee'
    | 'ascending_node'
    | 'descending_node'
    | 'northern_extreme'
    | 'southern_extreme';
  time: Date;
  jdTT: number;
  /** Apsides: the geometric distance of the centres, km. */
  distanceKm?: number;
  /** Extremes: the apparent declination, degrees. */
  declinationDeg?: number;
}

/** Every perigee and apogee in [start, end), in time order (years -1000 to 3000). */
export declare function apsides(start: Date, end: Date): OrbitEvent[];
/** Every crossing of the ecliptic in [start, end), in time order. */
export declare function nodes(start: Date, end: Date): OrbitEvent[];
/** Every greatest northern and southern declination in [start, end), in time order. */
export declare function declinationExtremes(start: Date, end: Date): OrbitEvent[];

/** A new or full moon with its distance and marks, as the command's --supermoons lists it. */
export interface Syzygy {
  kind: 'new moon' | 'full moon';
  time: Date;
  /** UTC (UT before 1972), as the listing prints it. */
  jdUTC: number;
  lunation: number;
  /** The geometric distance of the centres at the true syzygy, km. */
  distanceKm: number;
  /** (D_apogee − D) / (D_apogee − D_perigee); null under options.distanceKm. */
  closeness: number | null;
  supermoon: boolean;
  micromoon: boolean;
}

export interface SupermoonOptions {
  /** A supermoon is any new or full moon nearer than this (km); no micromoons. */
  distanceKm?: number;
}

/** The new and full moons of count months from month/year (precise, UTC). */
export declare function supermoons(
  month: number,
  year: number,
  count?: number,
  options?: SupermoonOptions,
): Syzygy[];

/** A line of the month listing with its distance and marks. */
export interface MarkedPhase {
  kind: 'new moon' | 'first quarter' | 'full moon' | 'third quarter';
  jdUTC: number;
  k: number;
  /** With supermoons, a new or full moon's geometric distance at the true syzygy, km. */
  distanceKm?: number;
  /** With supermoons: true, (D_apogee - D) / (D_apogee - D_perigee). */
  closeness?: number;
  supermoon?: boolean;
  micromoon?: boolean;
  /** With moonNames, a full moon's traditional name. */
  fullMoonName?: string;
  blueMoon?: 'monthly' | 'seasonal' | 'monthly and seasonal';
  blackMoon?: 'monthly' | 'seasonal' | 'monthly and seasonal';
}

export interface MarkOptions {
  /** true: the closeness rule (0.90 and 0.10); a number: nearer than that many km. */
  supermoons?: boolean | number;
  moonNames?: boolean;
  /** The March equinox decides the Harvest and Hunter's Moons. */
  southern?: boolean;
}

/** The month listing of `count` months from month/year, as the command's JSON with
 * --supermoons[=KM] and --moon-names gives it (years -1000 to 3000). */
export declare function markedPhases(
  month: number,
  year: number,
  count?: number,
  options?: MarkOptions,
): MarkedPhase[];

/** The lunar calendars, named as the command's --calendar names them. */
export type LunarCalendarName = 'chinese' | 'hijri' | 'hijri-civil' | 'hebrew';

/** A Hebrew month's molad, from its parts (1/1080 hour) since 18:00 Jerusalem mean time of
 * the epoch's eve. */
export interface Molad {
  parts: number;
  /** 1 (Sunday) to 7, with hours 0-23 and partsOfHour 0-1079: "2d 23h 610p". */
  weekday: number;
  hours: number;
  partsOfHour: number;
  jdUT: number;
}

/** A month of a lunar calendar, as --calendar=NAME -f json gives it. Dates are
 * 'YYYY-MM-DD' (Gregorian throughout), day numbers floor(JD + 0.5). */
export interface LunarMonth {
  calendar: LunarCalendarName;
  year: number;
  month: number;
  /** Hebrew: Adar I; Chinese: a leap month. */
  leap: boolean;
  name: string;
  firstDay: string;
  firstDayJdn: number;
  days: number;
  /** Chinese and hijri: the new moon that began it (null for the arithmetic calendars). */
  newMoon: Date | null;
  newMoonJdUTC?: number;
  /** Chinese: 1 to 60 in the sexagenary cycle. */
  cycleYear?: number;
  uncertain?: boolean;
  /** Whole seconds between the deciding instant and the midnight it must not cross. */
  marginS?: number;
  /** Hebrew: the month's molad. */
  molad?: Molad;
}

/** A day in a lunar calendar, as --on=DATE --calendar=NAME -f json gives it. */
export interface LunarDate {
  calendar: LunarCalendarName;
  year: number;
  month: number;
  leap: boolean;
  name: string;
  day: number;
  cycleYear?: number;
  date: string;
  jdn: number;
}

/** A feast, as --feasts -f json gives it. */
export interface FeastDay {
  feast: string;
  /** 'gregorian', 'julian', 'hebrew', 'hijri', 'hijri-civil', 'chinese', 'astronomical'. */
  calendar: string;
  date: string;
  jdn: number;
  /** The astronomical Easter: whether it falls on another day than the computus's. */
  differsFromWestern?: boolean;
  differsFromOrthodox?: boolean;
}

/** The months of `calendar` met on the days start ... end ('YYYY-MM-DD', at most 120 years). */
export declare function calendarMonths(
  calendar: LunarCalendarName,
  start: string,
  end: string,
): LunarMonth[];

/** The date of `date` ('YYYY-MM-DD') in `calendar`. */
export declare function calendarDate(calendar: LunarCalendarName, date: string): LunarDate;

/** The feasts on the days start ... end ('YYYY-MM-DD', the years 326 to 9999), in date order. */
export declare function feasts(start: string, end: string): FeastDay[];

/** An instant of the Sun's: the Date and the Julian days in TT, UT1 and UTC. */
interface SunInstant {
  time: Date;
  jdTT: number;
  jdUT: number;
  jdUTC: number;
}

/** A sunrise, a sunset, or a civil, nautical or astronomical dawn or dusk, with its azimuth. */
export interface SunRiseSet extends SunInstant {
  event: 'astronomical_dawn' | 'nautical_dawn' | 'civil_dawn' | 'sunrise' | 'sunset' |
    'civil_dusk' | 'nautical_dusk' | 'astronomical_dusk';
  azimuthDeg: number;
}

/** Local apparent noon, with the altitude of the centre (geometric, topocentric). */
export interface SunNoon extends SunInstant {
  event: 'noon';
  altitudeDeg: number;
}

/** A sunrise, noon, sunset or twilight: narrowed by `event`. */
export type SunEvent = SunRiseSet | SunNoon;

/** What begins or ends a dark interval: the Sun at -18 degrees, the Moon at the horizon, or the window. */
export type DarkEdge = 'sun' | 'moon' | 'window';

/** An interval with the Sun below -18 degrees and the Moon below the horizon. */
export interface DarkInterval {
  event: 'dark';
  start: Date;
  startJdTT: number;
  startJdUT: number;
  startJdUTC: number;
  end: Date;
  endJdTT: number;
  endJdUT: number;
  endJdUTC: number;
  startEdge: DarkEdge;
  endEdge: DarkEdge;
  /** end - start, seconds of TT. */
  durationS: number;
}

/** An equinox or a solstice. */
export interface Season extends SunInstant {
  event: 'march_equinox' | 'june_solstice' | 'september_equinox' | 'december_solstice';
  longitudeDeg: 0 | 90 | 180 | 270;
}

/** One of the 24 solar terms: the Sun's apparent longitude a multiple of 15 degrees. */
export interface SolarTerm extends SunInstant {
  event: 'solar_term';
  longitudeDeg: number;
  name: string;
  pinyin: string;
  /** A multiple of 30 degrees (zhongqi); else a jieqi. */
  principal: boolean;
}

/** The Sun at an instant in a place's sky. */
export interface SunSky extends SunInstant {
  place: Required<Place>;
  /** Of the centre, geometric, topocentric. */
  altitudeDeg: number;
  /** With refraction (none below -5 degrees). */
  apparentAltitudeDeg: number;
  azimuthDeg: number;
  sky: 'day' | 'civil_twilight' | 'nautical_twilight' | 'astronomical_twilight' | 'night';
}

/** Every sunrise, noon, sunset and twilight at the place in [start, end), in time order. */
export declare function sunEvents(start: Date, end: Date, place: Place): SunEvent[];
/** Those of the local day that holds `day`: the day of options.timeZone, else of the runtime's zone. */
export declare function sunEvents(day: Date, place: Place, options?: DayOptions): SunEvent[];
/** The dark intervals of [start, end) at the place, in time order. */
export declare function darkHours(start: Date, end: Date, place: Place): DarkInterval[];
/** Those of the local day that holds `day`, as sunEvents. */
export declare function darkHours(day: Date, place: Place, options?: DayOptions): DarkInterval[];
/** The equinoxes and solstices in [start, end), in time order. */
export declare function seasons(start: Date, end: Date): Season[];
/** The solar terms in [start, end), in time order. */
export declare function solarTerms(start: Date, end: Date): SolarTerm[];
/** The Sun at an instant in the place's sky. */
export declare function sun(at: Date, place: Place): SunSky;
