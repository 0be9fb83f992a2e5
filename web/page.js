// SPDX-License-Identifier: MIT
// The page: the Moon at an instant (now, or ?at=ISO) for a place (?place=
// LAT,LON[,H], the field, or the browser's geolocation), from the lunari
// package beside it (lunari/). Times are shown in the browser's zone. The
// page loads nothing but its own files.
import * as lunari from './lunari/index.js';

const DAY_MS = 86400000;
const $ = (id) => document.getElementById(id);

const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
const dateTime = new Intl.DateTimeFormat(undefined, {
  year: 'numeric', month: 'short', day: 'numeric', hour: '2-digit', minute: '2-digit',
  second: '2-digit', timeZoneName: 'short',
});
const clock = new Intl.DateTimeFormat(undefined, {
  hour: '2-digit', minute: '2-digit', second: '2-digit', hourCycle: 'h23', timeZoneName: 'short',
});
const monthTitle = new Intl.DateTimeFormat(undefined, { year: 'numeric', month: 'long' });

const params = new URLSearchParams(window.location.search);

// The instant: ?at= when it reads as a date, else now.
function instantOf(text) {
  if (text === null) return { at: new Date(), given: false };
  const at = new Date(text);
  if (Number.isNaN(at.getTime())) return { at: new Date(), given: false, bad: text };
  return { at, given: true };
}

// "LAT,LON[,H]": degrees north and east, metres; null when it is not one.
export function placeOf(text) {
  if (text === null || text.trim() === '') return null;
  const parts = text.split(',').map((part) => part.trim());
  if (parts.length < 2 || parts.length > 3 || parts.some((part) => part === '')) return null;
  const [latitude, longitude, height = 0] = parts.map(Number);
  if (![latitude, longitude, height].every(Number.isFinite)) return null;
  if (Math.abs(latitude) > 90 || Math.abs(longitude) > 180) return null;
  return { latitude, longitude, height };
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

// An SVG document of the package as an element of this page, its ids
// (its title's and description's) prefixed to stay unique in the page.
function svgElement(document_text, prefix) {
  const parsed = new DOMParser().parseFromString(document_text, 'image/svg+xml');
  const svg = document.importNode(parsed.documentElement, true);
  for (const element of svg.querySelectorAll('[id]')) element.id = `${prefix}-${element.id}`;
  const labels = svg.getAttribute('aria-labelledby');
  if (labels !== null) {
    svg.setAttribute('aria-labelledby', labels.split(' ').map((id) => `${prefix}-${id}`)
      .join(' '));
  }
  return svg;
}

function item(text) {
  const li = document.createElement('li');
  li.textContent = text;
  return li;
}

function capitalised(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

// The package's picture of the Moon, north up; from a place zenith up, as
// the place sees it.
function showMoon(at, place) {
  const m = place === null ? lunari.moon(at) : lunari.moon(at, place);
  const options = place === null ? { timeZone: zone } : { timeZone: zone, place };
  $('disc').replaceChildren(svgElement(lunari.moonSvg(at, options), 'moon-svg'));
  $('altitude').textContent = place === null ? ''
    : `Altitude ${m.apparentAltitudeDeg.toFixed(1)}° (apparent), azimuth ` +
      `${m.azimuthDeg.toFixed(1)}°: ${m.aboveHorizon ? 'above' : 'below'} the horizon; ` +
      'the disc zenith up';
  $('phase-name').textContent = capitalised(m.phase);
  $('illuminated').textContent = percentText(m.illuminatedFraction);
  const days = Math.floor(m.ageDays);
  const hours = Math.floor((m.ageDays - days) * 24);
  $('age').textContent = `Age ${days} days ${hours} hours since the new moon`;
  $('distance').textContent = `Distance ${Math.round(m.distanceKm)} km, diameter ` +
    `${m.diameterArcmin.toFixed(1)}′`;
}

function showNext(at) {
  const list = $('next-phases');
  list.replaceChildren(...lunari.phases(at, new Date(at.getTime() + 32 * DAY_MS))
    .slice(0, 4).map((p) => item(`${capitalised(p.kind)}: ${dateTime.format(p.time)}`)));
  const eclipses = lunari.eclipses(at, new Date(at.getTime() + 2 * 365.25 * DAY_MS)).slice(0, 4);
  $('next-eclipses').replaceChildren(...eclipses.map((e) => item(
    `${capitalised(e.type)} ${e.kind} eclipse: ${dateTime.format(e.greatest)}, magnitude ` +
    `${e.magnitude.toFixed(3)}`)));
}

// The rises, transits and sets of the browser's civil day that holds
// `at`.
function showDay(at, place) {
  const text = $('day-events');
  if (place === null) {
    text.textContent = 'Give a place for the Moon\'s rise, transit and set.';
    return;
  }
  const start = new Date(at.getTime());
  start.setHours(0, 0, 0, 0);
  const end = new Date(start.getTime());
  end.setDate(end.getDate() + 1);
  const names = { rise: 'Moonrise', transit: 'Transit', set: 'Moonset' };
  const events = lunari.moonEvents(start, end, place);
  const seen = new Set();
  text.replaceChildren(...events.map((e) => {
    const span = document.createElement('span');
    if (!seen.has(e.kind)) span.id = `moon${e.kind}`;
    seen.add(e.kind);
    span.className = 'event';
    const angle = e.kind === 'transit' ? `altitude ${e.altitudeDeg.toFixed(1)}°`
      : `azimuth ${e.azimuthDeg.toFixed(1)}°`;
    span.textContent = `${names[e.kind]} ${clock.format(e.time)} (${angle})`;
    return span;
  }));
  if (events.length === 0) text.textContent = 'No rise, transit or set that day.';
}

// The month of `at` in the browser's zone: the package's SVG calendar, a
// disc a day at local noon (zenith up from a place), the phases and
// eclipses marked.
function showCalendar(at, place) {
  const first = new Date(at.getFullYear(), at.getMonth(), 1);
  $('calendar-title').textContent = monthTitle.format(first);
  const options = { eclipses: true, timeZone: zone };
  if (place !== null) options.place = place;
  const svg = lunari.calendarSvg(at.getMonth() + 1, at.getFullYear(), 1, options);
  $('calendar').replaceChildren(svgElement(svg, 'calendar-svg'));
}

function render(at, given, place) {
  $('instant').textContent = `${given ? 'At' : 'Now,'} ${dateTime.format(at)}`;
  $('zone').textContent = zone;
  showMoon(at, place);
  showNext(at);
  showDay(at, place);
  showCalendar(at, place);
  $('place-shown').textContent = place === null ? 'No place given.'
    : `${place.latitude}°, ${place.longitude}°, ${place.height} m`;
}

function usePlace(place, at, given) {
  const url = new URL(window.location.href);
  url.searchParams.set('place', `${place.latitude},${place.longitude},${place.height}`);
  window.history.replaceState(null, '', url);
  $('place-input').value = url.searchParams.get('place');
  render(at, given, place);
}

function main() {
  const { at, given, bad } = instantOf(params.get('at'));
  const place = placeOf(params.get('place'));
  if (bad !== undefined) $('place-message').textContent = `?at=${bad} is no date: now instead.`;
  if (params.get('place') !== null && place === null) {
    $('place-message').textContent = `?place=${params.get('place')} is not LAT,LON[,H].`;
  }
  if (place !== null) $('place-input').value = params.get('place');
  render(at, given, place);

  $('place-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const typed = placeOf($('place-input').value);
    if (typed === null) {
      $('place-message').textContent = 'A place is LAT,LON[,H]: degrees north, east, metres.';
      return;
    }
    $('place-message').textContent = '';
    usePlace(typed, at, given);
  });
  // The browser offers geolocation only to a secure context: https://, or
  // a page from localhost; a LAN address over http:// is none.
  if (!window.isSecureContext || !('geolocation' in navigator)) {
    $('locate').disabled = true;
    $('geo-message').textContent = 'Geolocation needs a secure context: open the page over ' +
      'https:// or from localhost (a LAN address is not one), or type the place.';
  }
  $('locate').addEventListener('click', () => {
    $('place-message').textContent = 'Asking the browser for the place…';
    navigator.geolocation.getCurrentPosition((position) => {
      $('place-message').textContent = '';
      const c = position.coords;
      usePlace({ latitude: c.latitude, longitude: c.longitude, height: c.altitude ?? 0 }, at,
        given);
    }, (error) => {
      $('place-message').textContent = `The browser gave no place: ${error.message}`;
    });
  });
  document.body.dataset.ready = 'true';
}

main();
