#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The orbit's events read by real parsers: Python's json and datetime and
python3-icalendar.

Over the century 2001-2100 (--apsides, --nodes, --declination):
- JSON: every line an object with exactly its mode's keys; "time" an ISO
  instant naming the same second as "jd"; the kinds alternating, 10 to 18
  days apart; the distances between 355,000 and 407,000 km, perigees
  below 371,000 km and apogees above 403,000 km; the declinations within
  the 18.6-year cycle's reach (18 to 29 degrees);
- ISO and classic: the same events, second for second, with the figure
  the JSON gives rounded as they print it;
- iCalendar: python3-icalendar reads the file; each event starts at the
  JSON's second, its SUMMARY names it, its UID is unique;
- --supermoons: distance_km, closeness, supermoon and micromoon on the new
  and full moons only, the marks as the rules give them from the figures,
  every line otherwise the one printed without it;
- --moon-names, north and south: the names by month, one Harvest Moon a
  year near the deciding equinox and the Hunter's Moon after it, the
  monthly blue and black moons where a month holds a second, every line
  otherwise the one printed without it;
- the table of the 18.6-year cycle in docs/orbit.md is the one the
  command prints today (orbit_test.py LUNARI --write-docs rewrites it).

Usage: orbit_test.py PATH-TO-LUNARI [--write-docs]
"""

import datetime
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lunari_support as s  # noqa: E402

lunari = s.lunari_path()
DOCS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "orbit.md")
CENTURY = ["1", "2001", "1200"]
MODES = {
    "--apsides": ({"perigee", "apogee"}, "distance_km"),
    "--nodes": ({"ascending_node", "descending_node"}, None),
    "--declination": ({"northern_extreme", "southern_extreme"}, "declination_deg"),
}
TITLES = {"perigee": "Perigee", "apogee": "Apogee", "ascending_node": "Ascending node",
          "descending_node": "Descending node", "northern_extreme": "Northern extreme",
          "southern_extreme": "Southern extreme"}
UNIX_EPOCH_JD = 2440587.5


def instant(text):
    return datetime.datetime.fromisoformat(text.replace("Z", "+00:00"))


def figure_text(key, value, ascii_degrees=False):
    if key == "distance_km":
        return f"{value:.1f} km"
    if key == "declination_deg":
        return f"{'-' if value < 0 else '+'}{abs(value):.3f}" + (" deg" if ascii_degrees else "°")
    return ""


def check_json(mode):
    kinds, key = MODES[mode]
    events = s.json_lines(lunari, [mode, "-f", "json"] + CENTURY)
    s.check(len(events) > 2400, f"{mode}: only {len(events)} events in a century")
    expected_keys = {"event", "time", "jd", "scale"} | ({key} if key else set())
    previous = None
    for e in events:
        if not s.check(set(e) == expected_keys, f"{mode}: keys {sorted(e)}"):
            continue
        s.check(e["event"] in kinds, f"{mode}: event {e['event']!r}")
        t = instant(e["time"])
        from_jd = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc) + \
            datetime.timedelta(days=e["jd"] - UNIX_EPOCH_JD)
        slack = s.jd_slack_seconds(e["jd"])
        s.check(-slack <= (from_jd - t).total_seconds() < 1.0 + slack,
                f"{mode}: time {e['time']} is not the second of jd {e['jd']}")
        if previous is not None:
            gap = e["jd"] - previous["jd"]
            s.check(e["event"] != previous["event"] and 10.0 <= gap <= 18.0,
                    f"{mode}: {previous['event']} {previous['time']} then {e['event']} "
                    f"{e['time']}")
        if key == "distance_km":
            d = e[key]
            s.check(355000 < d < 407000 and (d < 371000) == (e["event"] == "perigee"),
                    f"{mode}: {e['event']} at {d} km")
        if key == "declination_deg":
            d = e[key]
            s.check(18.0 < abs(d) < 29.0 and (d > 0) == (e["event"] == "northern_extreme"),
                    f"{mode}: {e['event']} at {d} degrees")
        previous = e
    return events


def check_iso_and_classic(mode, events):
    _, key = MODES[mode]
    iso = s.run_ok(lunari, [mode, "-f", "iso"] + CENTURY).splitlines()
    s.check(len(iso) == len(events), f"{mode}: {len(iso)} ISO lines, {len(events)} JSON")
    for line, e in zip(iso, events):
        want = f"{e['time']} {TITLES[e['event']]}"
        if key:
            want += "  " + figure_text(key, e[key])
        s.check(line == want, f"{mode}: ISO {line!r}, JSON says {want!r}")
    classic = s.run_ok(lunari, [mode] + CENTURY).splitlines()
    s.check(classic[0] == " Selenar" and len(classic) == len(events) + 1,
            f"{mode}: classic has {len(classic)} lines")
    for line, e in zip(classic[1:], events):
        t = instant(e["time"])
        want = (f" {t.month:2d}/{t.day:02d}/{t.year} {t.hour:2d}:{t.minute:02d}:{t.second:02d}"
                f" UT  {TITLES[e['event']]}")
        if key:
            want += "  " + figure_text(key, e[key])
        s.check(line == want, f"{mode}: classic {line!r}, JSON says {want!r}")


def check_ics(mode, events):
    try:
        import icalendar
    except ImportError:
        return "python3-icalendar missing"
    _, key = MODES[mode]
    text = s.run_ok(lunari, [mode, "-f", "ics"] + CENTURY, {"SOURCE_DATE_EPOCH": "0"})
    calendar = icalendar.Calendar.from_ical(text)
    vevents = list(calendar.walk("VEVENT"))
    s.check(len(vevents) == len(events), f"{mode}: {len(vevents)} VEVENTs")
    uids = set()
    for v, e in zip(vevents, events):
        start = v.decoded("DTSTART")
        s.check(start == instant(e["time"]), f"{mode}: DTSTART {start} for {e['time']}")
        summary = str(v["SUMMARY"])
        want = TITLES[e["event"]] + (", " + figure_text(key, e[key], True) if key else "")
        s.check(summary == want, f"{mode}: SUMMARY {summary!r}, want {want!r}")
        uids.add(str(v["UID"]))
    s.check(len(uids) == len(vevents), f"{mode}: {len(vevents) - len(uids)} UIDs repeated")
    return None


# The 18.6-year cycle: each year's greatest northern and southern
# declination, 2015-2043, as the command gives them.
CYCLE_BEGIN = "<!-- cycle table: made by tests/formats/orbit_test.py --write-docs -->"
CYCLE_END = "<!-- end of cycle table -->"


def cycle_table():
    events = s.json_lines(lunari, ["--declination", "-f", "json", "1", "2015", str(29 * 12)])
    by_year = {}
    for e in events:
        year = int(e["time"][:4])
        north, south, least = by_year.get(year, (None, None, None))
        d = e["declination_deg"]
        if e["event"] == "northern_extreme":
            if north is None or d > north["declination_deg"]:
                north = e
            if least is None or d < least["declination_deg"]:
                least = e
        elif south is None or d < south["declination_deg"]:
            south = e
        by_year[year] = (north, south, least)
    rows = ["| year | greatest north | on (UTC) | greatest south | on (UTC) "
            "| least monthly north | on (UTC) |",
            "|---|---|---|---|---|---|---|"]
    for year in sorted(by_year):
        north, south, least = by_year[year]
        rows.append(f"| {year} | {north['declination_deg']:+.3f}° | {north['time'][:16]} "
                    f"| {south['declination_deg']:+.3f}° | {south['time'][:16]} "
                    f"| {least['declination_deg']:+.3f}° | {least['time'][:16]} |")
    return "\n".join([CYCLE_BEGIN, "lunari --declination -f json 1 2015 348, by year:", ""] +
                     rows + [CYCLE_END])


def check_cycle_table():
    with open(DOCS, encoding="utf-8") as f:
        docs = f.read()
    table = cycle_table()
    found = re.search(re.escape(CYCLE_BEGIN) + ".*?" + re.escape(CYCLE_END), docs, re.S)
    s.check(found is not None and found.group(0) == table,
            "docs/orbit.md's cycle table is not what the command prints "
            "(orbit_test.py LUNARI --write-docs rewrites it)")


def write_docs():
    with open(DOCS, encoding="utf-8") as f:
        docs = f.read()
    docs = re.sub(re.escape(CYCLE_BEGIN) + ".*?" + re.escape(CYCLE_END),
                  lambda _: cycle_table(), docs, flags=re.S)
    with open(DOCS, "w", encoding="utf-8") as f:
        f.write(docs)


def check_supermoons():
    """--supermoons over the century: the keys on the new and full moons
    only, the marks as the rules give them from the figures, and every
    line otherwise the line printed without --supermoons."""
    plain = s.json_lines(lunari, ["-f", "json"] + CENTURY)
    for rule in ([], ["--supermoons=360000"]):
        args = (rule or ["--supermoons"]) + ["-f", "json"] + CENTURY
        marked = s.json_lines(lunari, args)
        s.check(len(marked) == len(plain), f"{args[0]}: {len(marked)} lines, {len(plain)} plain")
        supermoons = 0
        for p, m in zip(plain, marked):
            extra = {k: v for k, v in m.items() if k not in p}
            s.check({k: m[k] for k in p} == p, f"{args[0]}: {m} differs from {p}")
            if p["phase"] not in ("new moon", "full moon"):
                s.check(not extra, f"{args[0]}: a {p['phase']} with {extra}")
                continue
            d = extra.get("distance_km", 0)
            s.check(355000 < d < 407000, f"{args[0]}: distance {d}")
            if rule:
                s.check(set(extra) == {"distance_km", "supermoon", "micromoon"} and
                        extra["supermoon"] == (d < 360000) and extra["micromoon"] is False,
                        f"{args[0]}: {extra}")
            else:
                c = extra.get("closeness", -1)
                s.check(set(extra) == {"distance_km", "closeness", "supermoon", "micromoon"} and
                        0.0 <= c <= 1.0 and extra["supermoon"] == (c >= 0.9) and
                        extra["micromoon"] == (c <= 0.1), f"{args[0]}: {extra}")
            supermoons += extra.get("supermoon") is True
        s.check(supermoons > 100, f"{args[0]}: only {supermoons} supermoons in a century")


MONTH_NAMES = ["Wolf", "Snow", "Worm", "Pink", "Flower", "Strawberry", "Buck", "Sturgeon",
               "Corn", "Hunter's", "Beaver", "Cold"]


def check_moon_names():
    """--moon-names over the century, north and south: every full moon
    named by its month but one Harvest Moon a year within 16 days of the
    deciding equinox (the season's own instants, from --format=json of the
    listing's dates) and the Hunter's Moon the full moon after it; a
    monthly blue (black) moon exactly where a month holds a second full
    (new) moon; the lines otherwise those printed without the option."""
    plain = s.json_lines(lunari, ["-f", "json"] + CENTURY)
    for south in (False, True):
        args = ["--moon-names", "-f", "json"] + (["--place=-33.87,151.21"] if south else [])
        named = s.json_lines(lunari, args + CENTURY)
        s.check(len(named) == len(plain), f"{args}: {len(named)} lines")
        seen_month = {}
        harvests = {}
        previous_full = None
        for p, m in zip(plain, named):
            extra = {k: v for k, v in m.items() if k not in p}
            s.check({k: m[k] for k in p} == p, f"{args}: {m} differs from {p}")
            month = m["time"][:7]
            kind = m["phase"]
            if kind in ("new moon", "full moon"):
                second = seen_month.get((month, kind), 0) >= 1
                seen_month[(month, kind)] = seen_month.get((month, kind), 0) + 1
                key = "blue_moon" if kind == "full moon" else "black_moon"
                sense = extra.get(key, "")
                s.check(("monthly" in sense) == second, f"{args}: {m} second in month: {second}")
            if kind != "full moon":
                s.check("full_moon_name" not in extra, f"{args}: {m}")
                continue
            name = extra.get("full_moon_name", "")
            t = instant(m["time"])
            if name == "Harvest Moon":
                harvests[t.year] = t
                equinox_month = 3 if south else 9
                equinox = datetime.datetime(t.year, equinox_month, 21, tzinfo=t.tzinfo)
                s.check(abs((t - equinox).days) <= 16, f"{args}: Harvest Moon {m['time']}")
            elif name == "Hunter's Moon" and previous_full is not None and \
                    previous_full.get("full_moon_name") == "Harvest Moon":
                pass
            else:
                s.check(name == MONTH_NAMES[t.month - 1] + " Moon",
                        f"{args}: {m['time']} named {name!r}")
            previous_full = m
        s.check(len(harvests) == 100, f"{args}: {len(harvests)} Harvest Moons in a century")


if len(sys.argv) > 2 and sys.argv[2] == "--write-docs":
    write_docs()
    sys.exit(0)

found = {}


def mode_checks(mode):
    def json_and_text():
        found[mode] = check_json(mode)
        check_iso_and_classic(mode, found[mode])
    return [(f"{mode} JSON, ISO and classic", json_and_text),
            (f"{mode} iCalendar", lambda: check_ics(mode, found[mode]))]


s.run_checks("orbit", [c for mode in MODES for c in mode_checks(mode)] +
             [("the cycle table in docs/orbit.md", check_cycle_table),
              ("--supermoons beside the plain listing", check_supermoons),
              ("--moon-names beside the plain listing", check_moon_names)])
