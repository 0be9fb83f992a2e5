#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Moon at an instant (--now, --at) read by real parsers: Python's json
and jq for the JSON object, a regular expression for the classic block,
and the picture counted cell by cell.

For each command line: the object has exactly the documented keys with
values of the documented types and ranges; its times agree with its Julian
days; the instant lies between the previous and the next principal phase,
which follow each other; the fraction agrees with the phase angle and
"waxing" with the longitude difference; the classic block shows the same
instants, name and figures; the picture's lit share is the illuminated
fraction within 0.03 and its lit cells lie towards the bright limb. --now
reads the system clock.

Usage: moon_test.py PATH-TO-LUNARI  (exit 77 when jq is missing)
"""

import json
import datetime
import math
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lunari_support as s  # noqa: E402

lunari = s.lunari_path()
jq = shutil.which("jq")

EIGHT_NAMES = ["new moon", "waxing crescent", "first quarter", "waxing gibbous",
               "full moon", "waning gibbous", "third quarter", "waning crescent"]
KEYS = {"time", "jd", "scale", "phase", "illuminated_fraction", "phase_angle_deg",
        "elongation_deg", "longitude_difference_deg", "age_days", "distance_km",
        "diameter_arcmin", "bright_limb_deg", "waxing", "libration_longitude_deg",
        "libration_latitude_deg", "axis_position_angle_deg", "previous", "next"}
ZONE_KEYS = {"zone", "utc_offset"}
ECLIPSE_KEYS = {"kind", "type", "now", "umbral_magnitude", "penumbral_magnitude",
                "axis_position_angle_deg", "axis_distance_moon_radii",
                "umbra_radius_moon_radii", "saros"}

# Instants (with the options that go with them), with what they exercise.
COMMAND_LINES = [
    (["--at=2025-03-14T06:58:00Z"], "minutes after a full moon"),
    (["--at=2025-03-14T18:53:39Z"], "11 h 59 min after it"),
    (["--at=2024-04-08T18:20Z"], "at a new moon"),
    (["--at=2025-09-07T17:00Z"], "in the umbra's partial phase"),
    (["--at=2025-09-07T16:00Z"], "in the penumbra only"),
    (["--at=2025-01-03T18:00Z"], "a waxing crescent"),
    (["--at=2025-01-07T12:00Z"], "a waxing gibbous Moon"),
    (["--at=2025-03-18T06:00Z"], "a waning gibbous Moon"),
    (["--at=2025-03-25T06:00Z"], "a waning crescent"),
    (["--at=@0"], "the Unix epoch"),
    (["--at=1969-07-20T20:17Z"], "a landing"),
    (["--at=1600-01-01T00:00Z"], "after the calendar reform"),
    (["--at=2999-06-15T12:00Z"], "late in the range"),
    (["--tt", "--at=2025-03-14T06:58"], "a clock reading in TT"),
    (["--tt", "--at=1900-01-01T00:00Z"], "UTC shown in TT"),
    (["-z", "Asia/Kathmandu", "--at=2025-06-01T00:00"], "a 45-minute zone"),
    (["-z", "America/St_Johns", "--at=2025-11-02T01:30"], "a repeated clock reading"),
    (["-z", "Europe/Berlin", "--at=2025-03-30T02:30"], "a skipped clock reading"),
    (["-z", "Europe/Berlin", "--at=1800-05-01T00:00"], "local mean time"),
]


UTC_FIRST_JD = 2441317.5  # 1972-01-01T00:00:00Z


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool) and math.isfinite(v)


def utc_or_ut(r):
    """The scale an instant read as UTC is named in: UTC from 1972-01-01,
    UT before (the jd is then UTC or UT)."""
    return "UTC" if is_number(r.get("jd")) and r["jd"] >= UTC_FIRST_JD else "UT"


def check_object(label, r, zoned, scale):
    expected = KEYS | (ZONE_KEYS if zoned else set()) | ({"eclipse"} if "eclipse" in r else set())
    if not s.check(isinstance(r, dict) and set(r) == expected,
                   f"{label}: keys {sorted(r) if isinstance(r, dict) else r}"):
        return False
    if "eclipse" in r:
        e = r["eclipse"]
        if not s.check(set(e) == ECLIPSE_KEYS, f"{label}: eclipse keys {sorted(e)}"):
            return False
        u = e["umbral_magnitude"]
        now = "total" if u >= 1 else "partial" if u > 0 else "penumbral"
        s.check(e["kind"] == "lunar" and e["now"] == now and e["penumbral_magnitude"] > u
                and e["type"] in ("penumbral", "partial", "total") and r["phase_angle_deg"] < 3,
                f"{label}: eclipse {e}")
    s.check(r["scale"] == scale, f"{label}: scale {r['scale']!r}")
    s.check(r["phase"] in EIGHT_NAMES, f"{label}: phase {r['phase']!r}")
    ranges = {"illuminated_fraction": (0, 1), "phase_angle_deg": (0, 180),
              "elongation_deg": (0, 180), "longitude_difference_deg": (0, 360),
              "age_days": (0, 29.95), "distance_km": (355000, 407500),
              "diameter_arcmin": (29.3, 33.7), "bright_limb_deg": (0, 360),
              "libration_longitude_deg": (-9, 9), "libration_latitude_deg": (-7.5, 7.5),
              "axis_position_angle_deg": (-26, 26)}
    for key, (low, high) in ranges.items():
        v = r[key]
        s.check(is_number(v) and low <= v <= high and (high != 360 or v < 360),
                f"{label}: {key} {v!r} not in {low}..{high}")
    s.check(isinstance(r["waxing"], bool), f"{label}: waxing {r['waxing']!r}")
    if not all(is_number(r[k]) for k in ranges):
        return False
    s.check(r["waxing"] == (r["longitude_difference_deg"] < 180), f"{label}: waxing")
    fraction = (1 + math.cos(math.radians(r["phase_angle_deg"]))) / 2
    s.check(abs(fraction - r["illuminated_fraction"]) < 1e-12, f"{label}: fraction")
    s.check(s.agrees_with_jd(r["time"], r["jd"]), f"{label}: time {r['time']} jd {r['jd']}")
    if zoned:
        offset = s.parse_iso(r["time"])[-1]
        s.check(offset == s.written_offset(r["utc_offset"]),
                f"{label}: offset {offset} utc_offset {r['utc_offset']}")
    elif scale == "TT":
        s.check(s.parse_iso(r["time"])[-1] is None, f"{label}: TT with a designator")
    phases = []
    for key in ("previous", "next"):
        p = r[key]
        if not s.check(isinstance(p, dict) and set(p) == {"phase", "time", "jd"},
                       f"{label}: {key} {p!r}"):
            return False
        s.check(p["phase"] in s.JSON_PHASE_NAMES, f"{label}: {key} phase {p['phase']!r}")
        s.check(is_number(p["jd"]) and s.agrees_with_jd(p["time"], p["jd"]),
                f"{label}: {key} time {p['time']} jd {p['jd']}")
        phases.append(p)
    previous, following = phases
    s.check(previous["jd"] <= r["jd"] < following["jd"], f"{label}: not between its phases")
    s.check(5.5 < following["jd"] - previous["jd"] < 9,
            f"{label}: phases {following['jd'] - previous['jd']} days apart")
    kind = s.JSON_PHASE_NAMES.index(previous["phase"])
    s.check(s.JSON_PHASE_NAMES.index(following["phase"]) == (kind + 1) % 4,
            f"{label}: {previous['phase']} then {following['phase']}")
    # The name: the principal one within 12 hours, else the span's.
    if r["jd"] - previous["jd"] <= 0.5:
        expected = previous["phase"]
    elif following["jd"] - r["jd"] <= 0.5:
        expected = following["phase"]
    else:
        expected = EIGHT_NAMES[2 * kind + 1]
    # The Julian days are rounded to the printed digits: allow a millisecond.
    near_edge = min(abs(abs(r["jd"] - p["jd"]) - 0.5) for p in phases) < 1e-8
    s.check(r["phase"] == expected or near_edge, f"{label}: named {r['phase']}, not {expected}")
    return True


BLOCK = re.compile(
    r" Selenar\n"
    r" (?P<instant>[ \d]\d/\d\d/-?\d+ [ \d]\d:\d\d:\d\d) (?P<label>\S+)  (?P<name>[A-Z][a-z ]+)\n"
    r"   Illuminated:  (?P<fraction>\d+\.\d) %\n"
    r"   Age:          (?P<days>\d+) days? (?P<hours>\d+) hours?\n"
    r"   Distance:     (?P<km>\d+) km, diameter (?P<diameter>\d+\.\d)'\n"
    r"   Libration:    (?P<lib_l>[-+]\d+\.\d\d) in longitude, (?P<lib_b>[-+]\d+\.\d\d) in latitude; "
    r"axis (?P<axis>[-+]\d+\.\d\d) degrees\n"
    r"(?:   Eclipse:      (?P<etype>[a-z]+) lunar eclipse, now (?P<enow>[a-z]+): "
    r"(?P<which>umbral|penumbral) magnitude (?P<emag>-?\d+\.\d{4})\n)?"
    r"   Previous:     (?P<previous>[ \d]\d/\d\d/-?\d+ [ \d]\d:\d\d:\d\d) \S+  (?P<pname>[A-Z][a-z ]+)\n"
    r"   Next:         (?P<next>[ \d]\d/\d\d/-?\d+ [ \d]\d:\d\d:\d\d) \S+  (?P<nname>[A-Z][a-z ]+)\n")


def classic_clock(iso, utc_offset=None):
    """The block's 'M/DD/YYYY HH:MM:SS' of an ISO time of the years 1600 on,
    in the zone's clock when the ISO text is in UTC for want of an RFC 3339
    offset (an offset with seconds)."""
    year, month, day, hour, minute, second, offset = s.parse_iso(iso)
    if utc_offset is not None and offset == 0 and utc_offset != 0:
        t = (datetime.datetime(year, month, day, hour, minute, second)
             + datetime.timedelta(seconds=utc_offset))
        year, month, day, hour, minute, second = (t.year, t.month, t.day, t.hour, t.minute,
                                                  t.second)
    return f"{month:2d}/{day:02d}/{year} {hour:2d}:{minute:02d}:{second:02d}"


def check_block(label, args, r):
    text = s.run_ok(lunari, args)
    m = BLOCK.fullmatch(text)
    if not s.check(m is not None, f"{label}: the block does not read:\n{text}"):
        return
    s.check(m["name"].lower() == r["phase"], f"{label}: block {m['name']!r}, json {r['phase']!r}")
    s.check(abs(float(m["fraction"]) - 100 * r["illuminated_fraction"]) <= 0.05 + 1e-9,
            f"{label}: fraction {m['fraction']}")
    s.check(int(m["days"]) == math.floor(r["age_days"])
            and int(m["hours"]) == math.floor((r["age_days"] % 1) * 24),
            f"{label}: age {m['days']} d {m['hours']} h of {r['age_days']}")
    s.check(abs(int(m["km"]) - r["distance_km"]) <= 0.5, f"{label}: distance {m['km']}")
    for group, key in (("lib_l", "libration_longitude_deg"), ("lib_b", "libration_latitude_deg"),
                       ("axis", "axis_position_angle_deg")):
        s.check(abs(float(m[group]) - r[key]) <= 0.005 + 1e-9, f"{label}: {key} {m[group]}")
    s.check(abs(float(m["diameter"]) - r["diameter_arcmin"]) <= 0.05 + 1e-9,
            f"{label}: diameter {m['diameter']}")
    if s.parse_iso(r["time"])[0] >= 1600:
        zone_offset = r.get("utc_offset")
        s.check(m["instant"].strip() == classic_clock(r["time"], zone_offset).strip(),
                f"{label}: instant {m['instant']!r} of {r['time']}")
        s.check(m["previous"].strip() == classic_clock(r["previous"]["time"], zone_offset).strip(),
                f"{label}: previous {m['previous']!r} of {r['previous']['time']}")
        s.check(m["next"].strip() == classic_clock(r["next"]["time"], zone_offset).strip(),
                f"{label}: next {m['next']!r} of {r['next']['time']}")
    e = r.get("eclipse")
    s.check((m["etype"] is None) == (e is None), f"{label}: the block's eclipse line")
    if e is not None and m["etype"] is not None:
        magnitude = e["umbral_magnitude" if m["which"] == "umbral" else "penumbral_magnitude"]
        s.check(m["etype"] == e["type"] and m["enow"] == e["now"]
                and (m["which"] == "umbral") == (e["now"] != "penumbral")
                and abs(float(m["emag"]) - magnitude) <= 0.00005 + 1e-12,
                f"{label}: eclipse line {m.group(0)!r} of {e}")
    s.check(m["pname"].lower() == r["previous"]["phase"], f"{label}: previous {m['pname']}")
    s.check(m["nname"].lower() == r["next"]["phase"], f"{label}: next {m['nname']}")


def check_picture(label, args, r):
    """Counts the ASCII picture: '.' and ':' dark, '*' and '#' lit."""
    text = s.run_ok(lunari, args + ["--picture=ascii"])
    rows = text.split("\n\n", 1)[1].splitlines() if "\n\n" in text else []
    if not s.check(len(rows) == 20 and all(len(row) <= 40 for row in rows),
                   f"{label}: the picture is not 20 rows of at most 40 columns:\n{text}"):
        return
    disc = lit = 0
    east = north = 0.0
    for row, line in enumerate(rows):
        for column, c in enumerate(line):
            s.check(c in " .:*#", f"{label}: {c!r} in the picture")
            if c == " ":
                continue
            disc += 1
            if c in "*#":
                lit += 1
                east += 1 - (column + 0.5) / 20
                north += 1 - (row + 0.5) / 10
    s.check(abs(disc - math.pi * 200) < 12, f"{label}: {disc} disc cells")
    share = lit / disc
    # In the Earth's shadow, less what the umbra covers.
    seen = r["illuminated_fraction"]
    if "eclipse" in r:
        e = r["eclipse"]
        seen *= 1 - s.lens_area(1.0, e["umbra_radius_moon_radii"],
                                e["axis_distance_moon_radii"]) / math.pi
    s.check(abs(share - seen) <= 0.03,
            f"{label}: lit share {share:.3f}, fraction {r['illuminated_fraction']:.3f}, "
            f"seen {seen:.3f}")
    if 0.05 < r["illuminated_fraction"] < 0.95:
        angle = math.degrees(math.atan2(east, north)) % 360
        off = abs((angle - r["bright_limb_deg"] + 180) % 360 - 180)
        s.check(off < 10, f"{label}: lit cells towards {angle:.1f}, bright limb "
                          f"{r['bright_limb_deg']:.1f}")


def main():
    objects = []
    for args, why in COMMAND_LINES:
        label = f"{' '.join(args)} ({why})"
        out = s.run_ok(lunari, ["--format=json"] + args)
        lines = out.splitlines()
        if not s.check(len(lines) == 1, f"{label}: {len(lines)} lines"):
            continue
        try:
            r = json.loads(lines[0])
        except ValueError as e:
            s.check(False, f"{label}: not JSON ({e}): {lines[0]!r}")
            continue
        zoned = "-z" in args
        if not check_object(label, r, zoned, "TT" if "--tt" in args else utc_or_ut(r)):
            continue
        objects.append((args, lines[0], r))
        check_block(label, args, r)
        check_picture(label, args, r)
        if jq is not None:
            done = subprocess.run([jq, "-c", "[.jd, .illuminated_fraction, .age_days, "
                                   ".previous.jd, .next.jd, .waxing, .phase]"],
                                  input=lines[0], capture_output=True, text=True)
            if s.check(done.returncode == 0, f"{label}: jq: {done.stderr[:200]!r}"):
                mine = [r["jd"], r["illuminated_fraction"], r["age_days"], r["previous"]["jd"],
                        r["next"]["jd"], r["waxing"], r["phase"]]
                s.check(json.loads(done.stdout) == mine, f"{label}: jq reads other values")

    # The same instant written three ways is the same state.
    same = [json.loads(s.run_ok(lunari, ["--format=json", a]))
            for a in ("--at=2025-03-14T06:58:00Z", "--at=2025-03-14T07:58+01:00",
                      "--at=@1741935480")]
    s.check(same[0] == same[1] == same[2], "one instant written three ways differs")

    # --now: the system clock, to the second.
    before = time.time()
    now = json.loads(s.run_ok(lunari, ["--now", "--format=json"]))
    after = time.time()
    if check_object("--now", now, False, utc_or_ut(now)):
        seconds = (now["jd"] - 2440587.5) * 86400
        s.check(math.floor(before) - 1 <= seconds <= after + 1,
                f"--now: {now['time']} is not the clock's {before:.0f}")

    if jq is None and not s.failures:
        s.skip("jq is not installed: every check but jq's reading passed")
    s.finish("moon_test")


main()
