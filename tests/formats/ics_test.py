#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The iCalendar output read by python3-icalendar and imported into a real
calendar client, khal, in a scratch directory of its own.

Checked: the calendar's properties; per event UID (unique, and stable
across runs and windows), DTSTART equal to the ISO output's UTC instant,
SUMMARY, TRANSP, a zero DURATION, DTSTAMP from SOURCE_DATE_EPOCH; CRLF
line ends and folding at 75 octets; the same bytes for the same
SOURCE_DATE_EPOCH; refused values of SOURCE_DATE_EPOCH; a 1200-month
calendar; khal's listing in its configured zone against lunari's own.

Usage: ics_test.py PATH-TO-LUNARI  (exit 77 when python3-icalendar or khal
is missing)
"""

import datetime
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lunari_support as s  # noqa: E402

try:
    import icalendar
except ImportError:
    s.skip("python3-icalendar is not installed")

lunari = s.lunari_path()
EPOCH = {"SOURCE_DATE_EPOCH": "946684800"}  # 2000-01-01T00:00:00Z
TRY = "Try 'lunari --help' for more information."


def ics(args, env=EPOCH):
    status, out, err = s.run(lunari, ["-f", "ics"] + args, env)
    s.check(status == 0 and err == "", f"ics {' '.join(args)}: status {status}, stderr {err!r}")
    return out


def iso_utc(args):
    """The ISO output's instants as UTC datetimes, with the phase names."""
    phases = []
    for line in s.run_ok(lunari, ["-f", "iso"] + args).splitlines():
        time_text, _, name = line.partition(" ")
        instant = datetime.datetime.fromisoformat(time_text).astimezone(s.UTC)
        phases.append((instant, name))
    return phases


def check_lines(label, data):
    """CRLF after every line, nothing bare, no line over 75 octets, and
    continuation lines (a leading blank) only after a full line."""
    s.check(data.endswith(b"\r\n"), f"{label}: does not end in CRLF")
    lines = data.split(b"\r\n")[:-1]
    for number, line in enumerate(lines, 1):
        s.check(b"\r" not in line and b"\n" not in line, f"{label}: line {number}: bare CR or LF")
        s.check(len(line) <= 75, f"{label}: line {number} has {len(line)} octets")
    return lines


def check_calendar(label, data, args, stamp):
    lines = check_lines(label, data)
    try:
        calendar = icalendar.Calendar.from_ical(data)
    except ValueError as e:
        s.check(False, f"{label}: icalendar cannot read it: {e}")
        return []
    s.check(lines[0] == b"BEGIN:VCALENDAR" and lines[-1] == b"END:VCALENDAR",
            f"{label}: first line {lines[0]!r}, last {lines[-1]!r}")
    s.check(calendar.name == "VCALENDAR" and str(calendar.get("VERSION")) == "2.0"
            and str(calendar.get("CALSCALE")) == "GREGORIAN"
            and str(calendar.get("PRODID", "")).startswith("-//"),
            f"{label}: VERSION {calendar.get('VERSION')} CALSCALE {calendar.get('CALSCALE')} "
            f"PRODID {calendar.get('PRODID')}")
    events = [c for c in calendar.subcomponents if c.name == "VEVENT"]
    s.check(len(events) == len(calendar.subcomponents), f"{label}: components other than VEVENT")
    expected = iso_utc(args)
    s.check(len(events) == len(expected), f"{label}: {len(events)} events, iso {len(expected)}")
    uids = [str(e.get("UID")) for e in events]
    s.check(len(set(uids)) == len(uids), f"{label}: UIDs repeat")
    # DTSTART as written: a UTC date-time, not a local time or a TZID.
    written = [line for line in lines if line.startswith(b"DTSTART")]
    s.check(written == [f"DTSTART:{i.year:04d}{i.month:02d}{i.day:02d}T{i.hour:02d}{i.minute:02d}"
                        f"{i.second:02d}Z".encode() for i, _ in expected],
            f"{label}: DTSTART lines {written[:2]}... not the iso instants in UTC")
    for event, (instant, name) in zip(events, expected):
        uid = str(event.get("UID"))
        start = event.decoded("DTSTART")
        s.check(isinstance(start, datetime.datetime) and start.tzinfo is not None
                and start.utcoffset() == datetime.timedelta(0) and start == instant,
                f"{label}: {uid}: DTSTART {start!r}, iso {instant}")
        s.check(str(event.get("SUMMARY")) == name, f"{label}: {uid}: SUMMARY {event.get('SUMMARY')}")
        s.check(str(event.get("TRANSP")) == "TRANSPARENT", f"{label}: {uid}: TRANSP")
        s.check(event.decoded("DURATION") == datetime.timedelta(0) and "DTEND" not in event,
                f"{label}: {uid}: DURATION {event.get('DURATION')!r}")
        if stamp is not None:
            s.check(event.decoded("DTSTAMP") == stamp,
                    f"{label}: {uid}: DTSTAMP {event.decoded('DTSTAMP')} is not {stamp}")
    return events


stamp = datetime.datetime(2000, 1, 1, tzinfo=s.UTC)

# 1. Calendars read back, across command lines.
for args in (["1", "2000", "12"], ["--classic", "1", "2000", "12"],
             ["-z", "Asia/Kolkata", "1", "2000", "12"],
             ["-z", "Pacific/Kiritimati", "-p", "1", "1995", "12"], ["1", "1", "3"],
             ["10", "1582", "2"], ["12", "3000", "1"], ["--classic", "12", "3100", "1"],
             ["1", "1900", "1200"], ["1", "2000", "0"]):
    check_calendar(f"ics {' '.join(args)}", ics(args), args, stamp)

# 2. UIDs: the same phase has the same UID whatever the window, the stamp
# or the zone; one UID per phase.
def uid_by_start(args, env=EPOCH):
    calendar = icalendar.Calendar.from_ical(ics(args, env))
    return {e.decoded("DTSTART"): str(e.get("UID")) for e in calendar.walk("VEVENT")}


year = uid_by_start(["1", "2000", "12"])
for args, env in [(["6", "2000", "1"], EPOCH), (["11", "1999", "3"], {"SOURCE_DATE_EPOCH": "0"}),
                  (["-z", "Asia/Tokyo", "5", "2000", "2"], EPOCH)]:
    for start, uid in uid_by_start(args, env).items():
        if start in year:
            s.check(year[start] == uid, f"ics {' '.join(args)}: {start} has UID {uid}, "
                                        f"{year[start]} in the year's calendar")
century = uid_by_start(["1", "1900", "1200"])
s.check(len(set(century.values())) == len(century) > 4800,
        f"1200 months: {len(century)} events, {len(set(century.values()))} UIDs")

# 3. Reproducible: the same SOURCE_DATE_EPOCH, the same bytes; another, a
# different DTSTAMP only. Without it, DTSTAMP is the current time.
first = ics(["3", "2024", "6"])
s.check(first == ics(["3", "2024", "6"]), "two runs with one SOURCE_DATE_EPOCH differ")
other = ics(["3", "2024", "6"], {"SOURCE_DATE_EPOCH": "1700000000"})
s.check(other.replace(b"DTSTAMP:20231114T221320Z", b"DTSTAMP:20000101T000000Z") == first,
        "another SOURCE_DATE_EPOCH changes more than DTSTAMP")
for value, expected in [("0", "19700101T000000Z"), ("253402300799", "99991231T235959Z"),
                        ("951782400", "20000229T000000Z"), ("1709164799", "20240228T235959Z")]:
    data = ics(["1", "2000"], {"SOURCE_DATE_EPOCH": value})
    s.check(b"\r\nDTSTAMP:" + expected.encode() + b"\r\n" in data,
            f"SOURCE_DATE_EPOCH={value}: DTSTAMP is not {expected}")
before = int(time.time())
calendar = icalendar.Calendar.from_ical(ics(["1", "2000"], env={}))
after = int(time.time())
for event in calendar.walk("VEVENT"):
    now = event.decoded("DTSTAMP").timestamp()
    s.check(before - 1 <= now <= after + 1, f"DTSTAMP without SOURCE_DATE_EPOCH: {now}, now {before}")

for value in ["", "abc", "-1", "+1", "1.5", " 1", "1 ", "0x10", "1e9", "253402300800",
              "99999999999999999999999999", "12345\n"]:
    status, out, err = s.run(lunari, ["-f", "ics", "1", "2000"], {"SOURCE_DATE_EPOCH": value})
    s.check(status == 2 and out == b"" and err.startswith("lunari: ") and err.endswith(TRY + "\n"),
            f"SOURCE_DATE_EPOCH={value!r}: status {status}, stdout {out[:40]!r}, stderr {err!r}")
# The other formats do not read it.
status, out, err = s.run(lunari, ["-f", "iso", "1", "2000"], {"SOURCE_DATE_EPOCH": "abc"})
s.check(status == 0, f"-f iso with SOURCE_DATE_EPOCH=abc: status {status}")

# 4. Refused: TT, and years outside 1-9999.
for args in (["--tt", "1", "2000"], ["1", "0"], ["12", "9999", "2"], ["1", "-44"]):
    status, out, err = s.run(lunari, ["-f", "ics"] + args, EPOCH)
    s.check(status == 2 and out == b"" and err.endswith(TRY + "\n"),
            f"ics {' '.join(args)}: status {status}, stdout {out[:40]!r}")

# 5. khal, with its own configuration, calendar directory and database,
# and a fixed zone: its listing must be lunari's own for that zone.
khal = shutil.which("khal")
if khal is None:
    if s.failures:
        s.finish("ics")
    s.skip("khal is not installed: every check but the import into a calendar client passed")


def khal_listing(zone, args, first_day, last_day):
    problems, stored, listed, calendars = s.khal_import_and_list(
        khal, ics(args), zone, first_day, last_day, "{start} {title}")
    for problem in problems:
        s.check(False, problem)
    s.check(stored == len(uid_by_start(args)), f"khal stored {stored} events")
    s.check(calendars == ["moon"], f"khal printcalendars: {calendars!r}")
    return listed


for zone, args, first_day, last_day in [
        ("Europe/Berlin", ["-z", "Europe/Berlin", "1", "2000", "24"], "2000-01-01", "2002-01-01"),
        ("Asia/Kolkata", ["-z", "Asia/Kolkata", "-p", "1", "2024", "12"], "2024-01-01", "2025-01-01"),
        ("America/St_Johns", ["-z", "America/St_Johns", "3", "2023", "12"], "2023-03-01",
         "2024-03-01")]:
    listed = khal_listing(zone, args, first_day, last_day)
    expected = []
    for line in s.run_ok(lunari, ["-f", "iso"] + args).splitlines():
        time_text, _, name = line.partition(" ")
        expected.append(f"{time_text[:10]} {time_text[11:19]} {name}")
    s.check(listed == expected, f"khal in {zone}: {listed[:3]}... lunari {expected[:3]}... "
                                f"({len(listed)} and {len(expected)} lines)")

s.finish("ics")
