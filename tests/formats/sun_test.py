#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""--sun, --seasons and --solar-terms read by real parsers.

Checked: the JSON Lines by Python's json (every line an object with the
keys of its event, "time" and "jd" the same instant, time order, the terms'
longitudes 15 degrees apart with "principal" on the multiples of 30, the
zone's offset); the seasons the same instants as the terms of 0, 90, 180
and 270 degrees; the ISO lines against the JSON; the iCalendar file by
python3-icalendar (one VEVENT an event, UIDs unique and stable from run to
run, DTSTART the JSON's instant). --sun: each event's keys, time order,
the nine kinds in their order within a day, "always up"/"always down" with
a date and a limit and no jd, the ISO lines and the iCalendar file (one
VEVENT a sunrise or sunset) against the JSON. --dark: each interval's keys,
its ends the very jd that --sun prints for an astronomical dusk or dawn or
--rise-set for a moonset or moonrise, time order, the ISO intervals and the
iCalendar file (DTSTART and DTEND) against the JSON.

Usage: sun_test.py PATH-TO-LUNARI  (exit 77 when python3-icalendar is
missing and nothing else could run)
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lunari_support as s  # noqa: E402

lunari = s.lunari_path()
EPOCH = {"SOURCE_DATE_EPOCH": "1766534400"}
BASE = {"event", "time", "jd", "scale", "longitude_deg"}
TERM = BASE | {"name", "pinyin", "principal"}
SEASONS = ["march_equinox", "june_solstice", "september_equinox", "december_solstice"]
WINDOWS = [["1", "2025", "12"], ["1", "1900", "24"], ["6", "-1000", "12"], ["1", "2999", "12"]]


def check_json():
    for window in WINDOWS:
        terms = s.json_lines(lunari, ["--solar-terms", "-f", "json"] + window)
        seasons = s.json_lines(lunari, ["--seasons", "-f", "json"] + window)
        s.check(len(terms) >= 23 * int(window[2]) // 12, f"{window}: {len(terms)} terms")
        previous = None
        for t in terms:
            s.check(set(t) == TERM, f"{window}: keys {sorted(t)}")
            s.check(t["event"] == "solar_term", f"{window}: event {t['event']}")
            s.check(s.agrees_with_jd(t["time"], t["jd"]), f"{window}: {t['time']} vs {t['jd']}")
            s.check(t["principal"] == (t["longitude_deg"] % 30 == 0), f"{window}: {t}")
            if previous is not None:
                s.check(t["jd"] > previous["jd"], f"{window}: order at {t['time']}")
                s.check((t["longitude_deg"] - previous["longitude_deg"]) % 360 == 15,
                        f"{window}: {previous['longitude_deg']} then {t['longitude_deg']}")
            previous = t
        quarter = [t for t in terms if t["longitude_deg"] % 90 == 0]
        s.check(len(quarter) == len(seasons), f"{window}: {len(quarter)} vs {len(seasons)}")
        for q, e in zip(quarter, seasons):
            s.check(set(e) == BASE, f"{window}: keys {sorted(e)}")
            s.check(e["event"] == SEASONS[int(q["longitude_deg"]) // 90], f"{window}: {e}")
            s.check(e["jd"] == q["jd"] and e["time"] == q["time"], f"{window}: {e} vs {q}")
    zoned = s.json_lines(lunari, ["--solar-terms", "-f", "json", "--zone=Asia/Shanghai", "2",
                                  "2025"])
    for t in zoned:
        s.check(t.get("zone") == "CST" and t.get("utc_offset") == 28800, f"zone: {t}")
        s.check(t["time"].endswith("+08:00"), f"zone: {t['time']}")
        s.check(s.agrees_with_jd(t["time"], t["jd"]), f"zone: {t['time']} vs {t['jd']}")
    return None


def check_iso():
    for mode in ("--seasons", "--solar-terms"):
        for window in WINDOWS:
            rows = s.json_lines(lunari, [mode, "-f", "json"] + window)
            lines = s.run_ok(lunari, [mode, "-f", "iso"] + window).splitlines()
            s.check(len(lines) == len(rows), f"{mode} {window}: {len(lines)} vs {len(rows)}")
            for line, row in zip(lines, rows):
                s.check(line.split(" ")[0] == row["time"], f"{mode} {window}: {line} vs {row}")
    return None


def check_icalendar():
    try:
        import icalendar
    except ImportError:
        return "python3-icalendar is not installed"
    for mode in ("--seasons", "--solar-terms"):
        args = [mode, "-f", "ics", "1", "2025", "24"]
        text = s.run_ok(lunari, args, EPOCH)
        s.check(text == s.run_ok(lunari, args, EPOCH), f"{mode}: not the same from run to run")
        rows = s.json_lines(lunari, [mode, "-f", "json", "1", "2025", "24"])
        calendar = icalendar.Calendar.from_ical(text)
        events = [c for c in calendar.walk() if c.name == "VEVENT"]
        s.check(len(events) == len(rows), f"{mode}: {len(events)} VEVENTs, {len(rows)} events")
        uids = [str(e["UID"]) for e in events]
        s.check(len(set(uids)) == len(uids), f"{mode}: UIDs repeat")
        for e, row in zip(events, rows):
            start = e.decoded("DTSTART")
            printed = datetime.datetime.fromisoformat(row["time"].replace("Z", "+00:00"))
            s.check(start == printed, f"{mode}: DTSTART {start} vs {row['time']}")
    return None


DAY_KEYS = {"event", "time", "jd", "scale"}
DAY_ORDER = ["astronomical_dawn", "nautical_dawn", "civil_dawn", "sunrise", "noon", "sunset",
             "civil_dusk", "nautical_dusk", "astronomical_dusk"]
LIMITS = {"sunrise", "civil", "nautical", "astronomical"}
PLACES = ["52.52,13.40,34", "69.65N,18.96E", "0,-78.47,2850", "78.22,15.65"]


def check_sun_days():
    for place in PLACES:
        args = ["--sun", "--place=" + place, "1", "2025", "12"]
        rows = s.json_lines(lunari, args[:1] + ["-f", "json"] + args[1:])
        events = [r for r in rows if "jd" in r]
        for r in rows:
            if "jd" not in r:
                s.check(set(r) == {"event", "date", "limit"} and r["limit"] in LIMITS and
                        r["event"] in ("always up", "always down"), f"{place}: {r}")
                continue
            keys = DAY_KEYS | ({"azimuth_deg"} if r["event"] in ("sunrise", "sunset") else
                               {"altitude_deg"} if r["event"] == "noon" else set())
            s.check(set(r) == keys, f"{place}: keys {sorted(r)}")
            s.check(s.agrees_with_jd(r["time"], r["jd"]), f"{place}: {r['time']} vs {r['jd']}")
        for a, b in zip(events, events[1:]):
            s.check(a["jd"] <= b["jd"], f"{place}: order at {b['time']}")
            # From civil dawn to civil dusk in their order (the night's
            # twilights may pass midnight).
            core = DAY_ORDER[2:7]
            if (a["time"][:10] == b["time"][:10] and place.startswith("52.52") and
                    a["event"] in core and b["event"] in core):
                s.check(DAY_ORDER.index(a["event"]) < DAY_ORDER.index(b["event"]),
                        f"{place}: {a['event']} then {b['event']}")
        lines = s.run_ok(lunari, args[:1] + ["-f", "iso"] + args[1:]).splitlines()
        s.check(len(lines) == len(events), f"{place}: {len(lines)} ISO lines, {len(events)}")
        for line, r in zip(lines, events):
            s.check(line.split(" ")[0] == r["time"], f"{place}: {line} vs {r['time']}")
    return None


def check_sun_icalendar():
    try:
        import icalendar
    except ImportError:
        return "python3-icalendar is not installed"
    for place in PLACES:
        args = ["--sun", "--place=" + place, "1", "2025", "12"]
        text = s.run_ok(lunari, args[:1] + ["-f", "ics"] + args[1:], EPOCH)
        rows = [r for r in s.json_lines(lunari, args[:1] + ["-f", "json"] + args[1:])
                if r["event"] in ("sunrise", "sunset")]
        events = [c for c in icalendar.Calendar.from_ical(text).walk() if c.name == "VEVENT"]
        s.check(len(events) == len(rows), f"{place}: {len(events)} VEVENTs, {len(rows)}")
        uids = [str(e["UID"]) for e in events]
        s.check(len(set(uids)) == len(uids), f"{place}: UIDs repeat")
        for e, r in zip(events, rows):
            printed = datetime.datetime.fromisoformat(r["time"].replace("Z", "+00:00"))
            s.check(e.decoded("DTSTART") == printed, f"{place}: {e.decoded('DTSTART')} vs {r}")
    return None


DARK_KEYS = {"event", "night", "start", "start_jd", "end", "end_jd", "scale", "duration_s"}


def dark_rows(place, fmt="json", env=None):
    args = ["--dark", "-f", fmt, "--place=" + place, "1", "2025", "12"]
    return s.json_lines(lunari, args) if fmt == "json" else s.run_ok(lunari, args, env)


def check_dark():
    for place in PLACES:
        rows = dark_rows(place)
        # The ends the command itself prints for the Sun and the Moon.
        sun = s.json_lines(lunari, ["--sun", "-f", "json", "--place=" + place, "12", "2024",
                                    "14"])
        moon = s.json_lines(lunari, ["--rise-set", "-f", "json", "--place=" + place, "12",
                                     "2024", "14"])
        opens = {r["jd"] for r in sun if r["event"] == "astronomical_dusk"}
        opens |= {r["jd"] for r in moon if r["event"] == "set"}
        closes = {r["jd"] for r in sun if r["event"] == "astronomical_dawn"}
        closes |= {r["jd"] for r in moon if r["event"] == "rise"}
        previous = None
        for r in rows:
            s.check(set(r) == DARK_KEYS and r["event"] == "dark", f"{place}: {r}")
            s.check(s.agrees_with_jd(r["start"], r["start_jd"]), f"{place}: {r}")
            s.check(s.agrees_with_jd(r["end"], r["end_jd"]), f"{place}: {r}")
            s.check(r["start_jd"] < r["end_jd"], f"{place}: {r}")
            s.check(abs(r["duration_s"] - (r["end_jd"] - r["start_jd"]) * 86400) < 0.01,
                    f"{place}: duration {r}")
            # An end is an event, or a night's noon where the night is cut.
            s.check(r["start_jd"] in opens or r["start"].endswith("T12:00:00Z"),
                    f"{place}: start {r['start']} is no dusk or moonset")
            s.check(r["end_jd"] in closes or r["end"].endswith("T12:00:00Z"),
                    f"{place}: end {r['end']} is no dawn or moonrise")
            if previous is not None:
                s.check(previous["end_jd"] <= r["start_jd"], f"{place}: order at {r['start']}")
            previous = r
        lines = dark_rows(place, "iso").splitlines()
        s.check(lines == [f"{r['start']}/{r['end']} Dark" for r in rows], f"{place}: iso")
    return None


def check_dark_icalendar():
    try:
        import icalendar
    except ImportError:
        return "python3-icalendar is not installed"
    for place in PLACES:
        text = dark_rows(place, "ics", EPOCH)
        s.check(text == dark_rows(place, "ics", EPOCH), f"{place}: not the same from run to run")
        rows = dark_rows(place)
        events = [c for c in icalendar.Calendar.from_ical(text).walk() if c.name == "VEVENT"]
        s.check(len(events) == len(rows), f"{place}: {len(events)} VEVENTs, {len(rows)}")
        uids = [str(e["UID"]) for e in events]
        s.check(len(set(uids)) == len(uids), f"{place}: UIDs repeat")
        for e, r in zip(events, rows):
            for key, field in (("DTSTART", "start"), ("DTEND", "end")):
                printed = datetime.datetime.fromisoformat(r[field].replace("Z", "+00:00"))
                s.check(e.decoded(key) == printed, f"{place}: {key} {e.decoded(key)} vs {r}")
    return None


s.run_checks("sun", [("json", check_json), ("iso", check_iso), ("icalendar", check_icalendar),
                     ("sun days", check_sun_days), ("sun icalendar", check_sun_icalendar),
                     ("dark", check_dark), ("dark icalendar", check_dark_icalendar)])
