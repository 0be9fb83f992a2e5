# SPDX-License-Identifier: MIT
"""Shared by the format tests: running lunari, reading its output, and the
calendar arithmetic the checks need, written here independently of lunari.

Julian days: JD 1721425.5 is 0001-01-01T00:00 of the proleptic Gregorian
calendar (Python's date ordinal 1; JD 2451544.5 is 2000-01-01T00:00). Years outside 1..9999 are brought into
range by whole 400-year Gregorian cycles of 146097 days.
"""

import datetime
import math
import os
import subprocess
import sys

SKIP = 77
PHASE_NAMES = ["New moon", "First quarter", "Full moon", "Third quarter"]
JSON_PHASE_NAMES = ["new moon", "first quarter", "full moon", "third quarter"]
UTC = datetime.timezone.utc
# Julian day of 0001-01-01T00:00 (proleptic Gregorian), less one day for
# Python's ordinals, which count that day as 1.
ORDINAL_EPOCH_JD = 1721424.5
# The printed second is the instant truncated; allow for the rounding of a
# double Julian day: a few units in the last place (40 microseconds near
# JD 2.4e6, 5 milliseconds near year -999999), and never less than 2 ms.
def jd_slack_seconds(jd):
    return max(0.002, abs(jd) * 2.0 ** -52 * 86400.0 * 4)

failures = []


def check(condition, message):
    """Records a failure without stopping, so one run reports them all."""
    if not condition:
        failures.append(message)
    return condition


def run_checks(name, checks):
    """Runs each (label, function) of checks; a function returns None when
    it ran, or the reason it could not run (a missing tool). Names every
    skipped check, fails on the failures of those that ran, and exits 77
    (skipped) only when none of them could run."""
    skipped = []
    for label, function in checks:
        reason = function()
        if reason is not None:
            skipped.append(f"{label} ({reason})")
    if skipped:
        print(f"{name}: not run: " + "; ".join(skipped))
    if len(skipped) == len(checks):
        skip(f"{name}: every check needs what is missing")
    finish(name)


def finish(name):
    """Prints the outcome and exits with the test's status."""
    for message in failures[:40]:
        print("FAIL:", message)
    if len(failures) > 40:
        print(f"... and {len(failures) - 40} more failures")
    if failures:
        print(f"{name}: {len(failures)} failures")
        sys.exit(1)
    print(f"{name}: ok")
    sys.exit(0)


def skip(reason):
    print("skipped:", reason)
    sys.exit(SKIP)


def lunari_path():
    if len(sys.argv) < 2:
        print("usage: test.py PATH-TO-LUNARI", file=sys.stderr)
        sys.exit(2)
    return sys.argv[1]


def run(lunari, args, env=None, unset=()):
    """Runs lunari; returns (status, stdout bytes, stderr text). TZ and
    SOURCE_DATE_EPOCH are unset unless `env` gives them."""
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("TZ", "SOURCE_DATE_EPOCH") and k not in unset}
    environment.update(env or {})
    done = subprocess.run([lunari] + list(args), capture_output=True, env=environment,
                          timeout=120)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def run_ok(lunari, args, env=None):
    """Runs lunari and requires status 0 and a silent stderr; returns stdout text."""
    status, out, err = run(lunari, args, env)
    check(status == 0 and err == "", f"lunari {' '.join(args)}: status {status}, stderr {err!r}")
    return out.decode("utf-8")


def json_lines(lunari, args, env=None):
    import json
    return [json.loads(line) for line in run_ok(lunari, args, env).splitlines()]


def days_from_civil(year, month, day):
    """Day ordinal (Python's: 0001-01-01 is 1) of a proleptic Gregorian date
    of any year."""
    cycles = 0
    if year < 1 or year > 9999:
        cycles = (year - 2000) // 400
    shifted = year - 400 * cycles
    return datetime.date(shifted, month, day).toordinal() + 146097 * cycles


def julian_day(year, month, day, hour, minute, second):
    return (ORDINAL_EPOCH_JD + days_from_civil(year, month, day)
            + (hour * 3600 + minute * 60 + second) / 86400.0)


def julian_calendar_date(ordinal):
    """The Julian calendar date of a day ordinal (after E. G. Richards'
    conversion from the Julian day number, Explanatory Supplement 1992)."""
    jdn = ordinal + 1721425  # Julian day number of the day's noon
    f = jdn + 1401
    e = 4 * f + 3
    g = (e % 1461) // 4
    h = 5 * g + 2
    day = (h % 153) // 5 + 1
    month = (h // 153 + 2) % 12 + 1
    year = e // 1461 - 4716 + (14 - month) // 12
    return year, month, day


def parse_iso(text):
    """(year, month, day, hour, minute, second, offset seconds or None) of
    lunari's ISO 8601 text, any year; None if it is not of that form."""
    import re
    m = re.fullmatch(r"(\d{4}|[+-]\d{6})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)"
                     r"(Z|[+-]\d\d:\d\d)?", text)
    if m is None:
        return None
    year = int(m.group(1))
    if len(m.group(1)) == 7 and 0 <= year <= 9999:
        return None  # expanded form only outside 0000-9999
    fields = [int(m.group(i)) for i in range(2, 7)]
    designator = m.group(7)
    offset = None
    if designator == "Z":
        offset = 0
    elif designator is not None:
        sign = -1 if designator[0] == "-" else 1
        parts = [int(p) for p in designator[1:].split(":")] + [0]
        offset = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2])
    return (year, *fields, offset)


def iso_text(year, month, day, hour, minute, second, offset):
    """lunari's ISO 8601 form, built from the fields; offset is seconds east,
    "Z", or None for no designator. RFC 3339 offsets are whole minutes: with
    an offset that has seconds the text is the same instant in UTC, with Z."""
    if isinstance(offset, int) and offset % 60:
        utc = (datetime.datetime(year, month, day, hour, minute, second)
               - datetime.timedelta(seconds=offset))
        return iso_text(utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, "Z")
    y = f"{year:04d}" if 0 <= year <= 9999 else f"{'-' if year < 0 else '+'}{abs(year):06d}"
    text = f"{y}-{month:02d}-{day:02d}T{hour:02d}:{minute:02d}:{second:02d}"
    if offset is None:
        return text
    if offset == "Z":
        return text + "Z"
    sign = "-" if offset < 0 else "+"
    a = abs(offset)
    return text + f"{sign}{a // 3600:02d}:{a // 60 % 60:02d}"


def written_offset(utc_offset):
    """The offset an ISO instant carries for a zone's offset: itself, or 0
    (Z) when it has seconds."""
    return 0 if utc_offset % 60 else utc_offset


def jd_of_iso(text):
    """The Julian day in the text's own time scale (UT for Z and for
    offsets, which are taken off; TT text as it stands)."""
    fields = parse_iso(text)
    if fields is None:
        return None
    *clock, offset = fields
    jd = julian_day(*clock)
    return jd - (offset or 0) / 86400.0


def agrees_with_jd(time_text, jd):
    """The printed second is the instant truncated: 0 <= jd - time < 1 s."""
    printed = jd_of_iso(time_text)
    if printed is None:
        return False
    seconds = (jd - printed) * 86400.0
    slack = jd_slack_seconds(jd)
    return -slack <= seconds < 1 + slack


def khal_import_and_list(khal, data, zone, first_day, last_day, line_format):
    """Imports the iCalendar bytes `data` into a scratch calendar of khal,
    configured for `zone`, and lists [first_day, last_day) with
    `line_format`. Returns (the import's and the listing's failures, the
    number of events stored, the listed lines, khal's calendars)."""
    import subprocess
    import tempfile
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        vdir = os.path.join(scratch, "calendars", "moon")
        os.makedirs(vdir)
        config = os.path.join(scratch, "khal.conf")
        with open(config, "w") as f:
            f.write(f"""[calendars]
[[moon]]
path = {vdir}
type = calendar
[locale]
local_timezone = {zone}
default_timezone = {zone}
timeformat = %H:%M:%S
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M:%S
longdatetimeformat = %Y-%m-%d %H:%M:%S
[default]
default_calendar = moon
[sqlite]
path = {os.path.join(scratch, "khal.db")}
""")
        calendar = os.path.join(scratch, "moon.ics")
        with open(calendar, "wb") as f:
            f.write(data)
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env.update(HOME=scratch, XDG_CONFIG_HOME=scratch, XDG_DATA_HOME=scratch,
                   XDG_CACHE_HOME=scratch, TZ="UTC", LC_ALL="C.UTF-8")
        done = subprocess.run([khal, "--config", config, "import", "--batch", "-a", "moon",
                               calendar], capture_output=True, env=env, timeout=300)
        if done.returncode != 0:
            problems.append(f"khal import: {done.stderr[-400:]!r}")
        stored = len(os.listdir(vdir))
        done = subprocess.run([khal, "--config", config, "list", "--day-format", "",
                               "--format", line_format, first_day, last_day],
                              capture_output=True, env=env, timeout=300)
        if done.returncode != 0:
            problems.append(f"khal list: {done.stderr[-400:]!r}")
        listed = [line for line in done.stdout.decode().splitlines() if line.strip()]
        done = subprocess.run([khal, "--config", config, "printcalendars"], capture_output=True,
                              env=env, timeout=60)
        return problems, stored, listed, done.stdout.decode().split()


def lens_area(r, big, d):
    """The area the circle of radius big, centres d apart, covers of the
    circle of radius r."""
    if d >= r + big:
        return 0.0
    if d <= abs(big - r):
        return math.pi * min(r, big) ** 2
    a = math.acos((d * d + r * r - big * big) / (2 * d * r))
    b = math.acos((d * d + big * big - r * r) / (2 * d * big))
    return r * r * (a - math.sin(2 * a) / 2) + big * big * (b - math.sin(2 * b) / 2)
