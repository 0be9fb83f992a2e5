#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The eclipse marks read by real parsers: Python's json and datetime, jq and
python3-icalendar.

Checked over the century 2001-2100 (-E and -e, Chauvenet's rule as the
catalog's lunar tables take it):
- JSON: an "eclipse" object on every -E line and on no line without an
  eclipse; exactly the keys of its kind; "greatest" an ISO instant that
  names the same second as "greatest_jd", near the phase; the lunar
  eclipses those of the catalog (tests/data/eclipses), each with its type
  and saros, and the solar ones too;
- every line of -e without an eclipse byte for byte the line printed
  without -e, and every line with one that line with the eclipse added,
  in the classic, ISO and JSON formats;
- jq selects the lunar eclipses by their kind;
- iCalendar: python3-icalendar reads the calendar; each eclipse is an event
  whose SUMMARY names it, whose DESCRIPTION (unescaped) gives its
  magnitude, gamma, greatest eclipse and saros as the JSON does, with the
  UID of the same phase without -E;
- an eclipse seen from a place names the same seconds (within 1 s: the
  classic listing truncates UT1, JSON gives UTC) in the classic listing,
  with -p, with a zone (read back to UTC by Python's zoneinfo) and in
  JSON with and without that zone.

Usage: eclipses_test.py PATH-TO-LUNARI
"""

import csv
import datetime
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lunari_support as s  # noqa: E402

lunari = s.lunari_path()
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "eclipses")
PLAIN_CENTURY = ["-p", "1", "2001", "1200"]
CENTURY = ["--shadow-rule=chauvenet"] + PLAIN_CENTURY
LUNAR_KEYS = {"kind", "type", "gamma", "magnitude", "penumbral_magnitude", "greatest",
              "greatest_jd", "saros", "penumbral_duration_s", "partial_duration_s",
              "total_duration_s", "shadow_rule"}
SOLAR_KEYS = {"kind", "type", "central", "gamma", "magnitude", "greatest", "greatest_jd",
              "saros", "latitude", "longitude"}
LUNAR_TYPES = {"N": "penumbral", "P": "partial", "T": "total"}
SOLAR_TYPES = {"P": "partial", "A": "annular", "T": "total", "H": "hybrid"}


def catalog(name, types, time_column):
    """(date, type, saros) of each eclipse of the catalog's table; the date
    is that of greatest eclipse (UT for lunar, TT for solar)."""
    rows = []
    with open(os.path.join(DATA, name), newline="") as table:
        for row in csv.DictReader(table):
            date = datetime.date(int(row["year"]), int(row["month"]), int(row["day"]))
            rows.append((date, types[row["type"][0]], int(row["saros"]), row[time_column]))
    return rows


def greatest_date(eclipse):
    return datetime.datetime.fromisoformat(eclipse["greatest"].replace("Z", "+00:00")).date()


def check_json():
    lines = s.run_ok(lunari, ["-E", "-f", "json"] + CENTURY).splitlines()
    phases = [json.loads(line) for line in lines]
    lunar, solar = [], []
    for phase in phases:
        eclipse = phase.get("eclipse")
        if not s.check(eclipse is not None, f"-E line without an eclipse: {phase}"):
            continue
        kind = eclipse["kind"]
        s.check((kind, phase["phase"]) in (("lunar", "full moon"), ("solar", "new moon")),
                f"{kind} eclipse at a {phase['phase']}")
        keys = set(eclipse)
        if kind == "lunar":
            s.check(keys == LUNAR_KEYS, f"lunar keys {sorted(keys ^ LUNAR_KEYS)} at {phase['time']}")
            s.check(eclipse["shadow_rule"] == "chauvenet", "shadow rule named")
            durations = (eclipse["penumbral_duration_s"], eclipse["partial_duration_s"],
                         eclipse["total_duration_s"])
            s.check(durations[0] > durations[1] >= durations[2] >= 0, f"durations {durations}")
            s.check((durations[1] > 0) == (eclipse["type"] != "penumbral")
                    and (durations[2] > 0) == (eclipse["type"] == "total"),
                    f"durations {durations} of a {eclipse['type']} eclipse")
            lunar.append(eclipse)
        else:
            expected = SOLAR_KEYS | ({"central_duration_s"} if eclipse.get("central") else set())
            s.check(keys == expected, f"solar keys {sorted(keys ^ expected)} at {phase['time']}")
            solar.append(eclipse)
        greatest = datetime.datetime.fromisoformat(eclipse["greatest"].replace("Z", "+00:00"))
        jd = s.julian_day(greatest.year, greatest.month, greatest.day, greatest.hour,
                          greatest.minute, greatest.second)
        s.check(0 <= (eclipse["greatest_jd"] - jd) * 86400 < 1.0 + 1e-3,
                f"greatest {eclipse['greatest']} against greatest_jd {eclipse['greatest_jd']}")
        s.check(abs(eclipse["greatest_jd"] - phase["jd"]) < 0.1,
                f"greatest eclipse {eclipse['greatest']} far from the phase {phase['time']}")

    truth = catalog("lunar_2001_2100.csv", LUNAR_TYPES, "ut_greatest")
    s.check(len(lunar) == len(truth), f"{len(lunar)} lunar eclipses, the catalog {len(truth)}")
    for eclipse, (date, kind, saros, _) in zip(lunar, truth):
        s.check((greatest_date(eclipse), eclipse["type"], eclipse["saros"]) == (date, kind, saros),
                f"lunar {eclipse['greatest']} {eclipse['type']} saros {eclipse['saros']}, "
                f"the catalog {date} {kind} saros {saros}")
    if s.check(len(solar) > 0, "no solar eclipse marked in 2001-2100"):
        truth = catalog("solar_2001_2100.csv", SOLAR_TYPES, "td_greatest")
        s.check(len(solar) == len(truth), f"{len(solar)} solar eclipses, the catalog {len(truth)}")
        for eclipse, (date, kind, saros, _) in zip(solar, truth):
            s.check((eclipse["type"], eclipse["saros"]) == (kind, saros)
                    and abs((greatest_date(eclipse) - date).days) <= 1,
                    f"solar {eclipse['greatest']} {eclipse['type']} saros {eclipse['saros']}, "
                    f"the catalog {date} {kind} saros {saros}")
    return lines


def check_marks_leave_lines_alone():
    """-e adds to the eclipsed lines and changes no other."""
    for format_args, suffix in ((["-f", "json"], re.compile(r',"eclipse":\{[^{}]*\}\}$')),
                                (["-f", "iso"], re.compile(r"  [a-z]+ (solar|lunar) eclipse$")),
                                ([], re.compile(r"  [a-z]+ (solar|lunar) eclipse$"))):
        window = ["-p", "1", "2024", "9"] if not format_args else PLAIN_CENTURY
        plain = s.run_ok(lunari, format_args + window).splitlines()
        marked = s.run_ok(lunari, ["-e"] + format_args + window).splitlines()
        s.check(len(plain) == len(marked), f"{format_args}: -e changes the number of lines")
        for before, after in zip(plain, marked):
            if before == after:
                continue
            match = suffix.search(after)
            restored = after[:match.start()] + ("}" if format_args == ["-f", "json"] else "") \
                if match else None
            s.check(restored == before, f"{format_args}: {before!r} became {after!r}")


def check_jq(lines):
    jq = shutil.which("jq")
    if jq is None:
        return "jq missing"
    done = subprocess.run([jq, "-r", 'select(.eclipse.kind == "lunar") | .eclipse.saros'],
                          input="\n".join(lines) + "\n", capture_output=True, text=True)
    expected = [str(json.loads(line)["eclipse"]["saros"]) for line in lines
                if json.loads(line)["eclipse"]["kind"] == "lunar"]
    s.check(done.returncode == 0 and done.stdout.split() == expected, "jq's lunar saros numbers")


def check_ics(lines):
    try:
        import icalendar
    except ImportError:
        return "python3-icalendar missing"
    env = {"SOURCE_DATE_EPOCH": "946684800"}
    marked = icalendar.Calendar.from_ical(
        s.run_ok(lunari, ["-E", "-f", "ics"] + CENTURY, env))
    plain = icalendar.Calendar.from_ical(s.run_ok(lunari, ["-f", "ics"] + PLAIN_CENTURY, env))
    uids = {}
    for event in plain.walk("VEVENT"):
        uids[event.decoded("DTSTART")] = str(event["UID"])
    events = list(marked.walk("VEVENT"))
    s.check(len(events) == len(lines), f"{len(events)} events for {len(lines)} eclipses")
    for event, line in zip(events, lines):
        phase = json.loads(line)
        eclipse = phase["eclipse"]
        name = "Full moon" if eclipse["kind"] == "lunar" else "New moon"
        summary = str(event["SUMMARY"])
        s.check(summary == f"{name}: {eclipse['type']} {eclipse['kind']} eclipse",
                f"SUMMARY {summary!r}")
        description = str(event["DESCRIPTION"])
        s.check(f"magnitude {eclipse['magnitude']:.4f}".lower() in description.lower()
                and f"gamma {eclipse['gamma']:.4f}" in description
                and f"greatest eclipse {eclipse['greatest']}" in description
                and description.endswith(f"saros {eclipse['saros']}"),
                f"DESCRIPTION {description!r} for {eclipse}")
        s.check(uids.get(event.decoded("DTSTART")) == str(event["UID"]),
                f"UID {event['UID']} differs from the plain calendar's")


found = {}


# Eclipses seen from places: (place, zone, month, year), with contacts,
# sunrises and moonrises among them.
LOCAL_VIEWS = [
    ("40.42,-3.70", "Europe/Madrid", 8, 2026),        # partial solar, setting
    ("52.52,13.4", "Europe/Berlin", 9, 2025),         # total lunar, moonrise
    ("-33.87,151.21", "Australia/Sydney", 9, 2025),   # lunar moonset; solar at sunrise
    ("32.78,-96.80", "America/Chicago", 4, 2024),     # total solar
]
CLASSIC_LOCAL_LINE = re.compile(
    r"^ {6}(\S.*?) +(\d+)/(\d\d)/(-?\d+) +(\d+):(\d\d):(\d\d) (\S+)")


def classic_local_seconds(text, zone=None):
    """The UTC seconds of each instant of the places' lines, in order: the
    clock as printed, read in `zone` (zoneinfo) when given."""
    import zoneinfo
    seconds = []
    for line in text.splitlines():
        m = CLASSIC_LOCAL_LINE.match(line)
        if m is None:
            continue
        month, day, year, hour, minute, second = (int(m.group(i)) for i in range(2, 8))
        wall = datetime.datetime(year, month, day, hour, minute, second)
        if zone is None:
            s.check(m.group(8) == "UT", f"{line!r}: labelled {m.group(8)}")
            wall = wall.replace(tzinfo=datetime.timezone.utc)
        else:
            wall = wall.replace(tzinfo=zoneinfo.ZoneInfo(zone))
            s.check(m.group(8) == wall.tzname(), f"{line!r}: not {wall.tzname()}")
        seconds.append(wall.timestamp())
    return seconds


# JSON's keys of a place's instants, in the order the classic lines print them.
SOLAR_MOMENT_KEYS = ["c1", "c2", "maximum", "c3", "c4"]
LUNAR_MOMENT_KEYS = ["p1", "u1", "u2", "maximum", "u3", "u4", "p4"]
HORIZON_KEYS = ["sunrise", "sunset", "moonrise", "moonset", "visible_maximum"]


def json_local_seconds(text):
    """The same instants from JSON's "local" objects, in the classic order."""
    seconds = []
    for line in text.splitlines():
        eclipse = json.loads(line).get("eclipse", {})
        local = eclipse.get("local")
        if local is None:
            continue
        moments = SOLAR_MOMENT_KEYS if eclipse["kind"] == "solar" else LUNAR_MOMENT_KEYS
        seen = local.get("visible_maximum")
        if seen is not None:  # at the sunrise or sunset, with the Sun down at maximum
            s.check(local["maximum"]["sun_altitude_deg"] < 0 and local["visible"],
                    f"visible_maximum {seen} with the Sun up at maximum")
            s.check(seen["time"] in (local.get("sunrise", {}).get("time"),
                                     local.get("sunset", {}).get("time")),
                    f"visible_maximum {seen} at neither sunrise nor sunset")
            s.check(0 < seen["magnitude"] < local["magnitude"]
                    and 0 < seen["obscuration"] < local["obscuration"],
                    f"visible_maximum {seen} beside {local['magnitude']}")
        keys = [k for k in moments + HORIZON_KEYS if k in local]
        for key in keys:
            fields = s.parse_iso(local[key]["time"])
            wall = datetime.datetime(*fields[:6], tzinfo=datetime.timezone.utc)
            seconds.append(wall.timestamp() - fields[6])
    return seconds


def check_local_seconds_agree():
    for place, zone, month, year in LOCAL_VIEWS:
        common = ["-E", f"--place={place}"]
        period = [str(month), str(year), "1"]
        outputs = {
            "classic": classic_local_seconds(s.run_ok(lunari, common + period)),
            "-p": classic_local_seconds(s.run_ok(lunari, common + ["-p"] + period)),
            "--zone": classic_local_seconds(
                s.run_ok(lunari, common + [f"--zone={zone}"] + period), zone),
            "json": json_local_seconds(s.run_ok(lunari, common + ["-f", "json"] + period)),
            "json --zone": json_local_seconds(
                s.run_ok(lunari, common + ["-f", "json", f"--zone={zone}"] + period)),
        }
        truth = outputs["json"]
        seen = [line for line in s.run_ok(lunari, common + ["-f", "json"] + period).splitlines()
                if "visible_maximum" in line]
        s.check(len(seen) == (1 if place.startswith("-33.87") else 0),
                f"{place} {month}/{year}: visible_maximum on {len(seen)} lines")
        s.check(len(truth) >= 4, f"{place} {month}/{year}: {len(truth)} local instants")
        for name, got in outputs.items():
            if not s.check(len(got) == len(truth),
                         f"{place} {month}/{year} {name}: {len(got)} instants, json {len(truth)}"):
                continue
            for a, b in zip(got, truth):
                s.check(abs(a - b) <= 1.0, f"{place} {month}/{year} {name}: {a - b:+.0f} s off "
                      f"JSON at {datetime.datetime.fromtimestamp(b, datetime.timezone.utc)}")


def json_lines():
    found["lines"] = check_json()


def marks():
    check_marks_leave_lines_alone()


s.run_checks("eclipses", [
    ("JSON against the catalog", json_lines),
    ("-e beside the plain listing", marks),
    ("jq", lambda: check_jq(found["lines"])),
    ("iCalendar", lambda: check_ics(found["lines"])),
    ("a place's eclipse in every output", check_local_seconds_agree),
])
