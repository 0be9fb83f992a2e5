// SPDX-License-Identifier: MIT
// Time zones by IANA name, read through Intl, for the package and its
// page: the one place where a zone's wall clock and offsets are worked
// out. An unknown name throws a RangeError naming the argument.

// An IANA zone name read through Intl: wallAt(ms), the zone's wall clock
// at an instant read as UTC (ms); offsetAt(ms), that less the instant's
// whole second; partsAt(ms), the wall clock as [year, month 1-12, day,
// hour, minute, second], wallDateAt(ms) its date; instantOfWall(wall), the
// instant whose wall clock reads `wall`; abbreviationAt(ms), Intl's short
// name (en-US); utcOf(year, month, day, ...), a wall reading as ms.
export function zoneReader(timeZone, name) {
  if (typeof timeZone !== 'string') throw new TypeError(`${name}.timeZone must be a string`);
  let wall, label;
  try {
    wall = new Intl.DateTimeFormat('en-US', { timeZone, hourCycle: 'h23', era: 'short',
      year: 'numeric', month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric',
      second: 'numeric' });
    label = new Intl.DateTimeFormat('en-US', { timeZone, timeZoneName: 'short' });
  } catch (e) {
    throw new RangeError(`${name}.timeZone: ${JSON.stringify(timeZone)} is no time zone Intl knows`);
  }
  const partsAt = (ms) => {
    const parts = {};
    for (const p of wall.formatToParts(new Date(ms))) parts[p.type] = p.value;
    const year = parts.era === 'BC' || parts.era === 'B' ? 1 - Number(parts.year) : Number(parts.year);
    return [year, Number(parts.month), Number(parts.day), Number(parts.hour), Number(parts.minute),
      Number(parts.second)];
  };
  const utcOf = (year, month, day, hour = 0, minute = 0, second = 0) => {
    const local = new Date(0);
    local.setUTCFullYear(year, month - 1, day);
    local.setUTCHours(hour, minute, second, 0);
    return local.getTime();
  };
  const wallAt = (ms) => utcOf(...partsAt(ms));
  const offsetAt = (ms) => wallAt(ms) - Math.floor(ms / 1000) * 1000;
  return {
    wallAt,
    offsetAt,
    wallDateAt: (ms) => partsAt(ms).slice(0, 3),
    partsAt,
    // The wall less the offset there, read again at that guess (the
    // offset may change in between).
    instantOfWall: (wall) => wall - offsetAt(wall - offsetAt(wall)),
    abbreviationAt: (ms) => label.formatToParts(new Date(ms))
      .find((p) => p.type === 'timeZoneName')?.value ?? '',
    utcOf,
  };
}
