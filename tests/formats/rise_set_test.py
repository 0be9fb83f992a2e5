#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""--rise-set read by real parsers and a real calendar client.

Checked: the JSON Lines by Python's json and by jq (every line an object,
the keys of each event kind, time order, "time" and "jd" the same instant,
the zone's offset, "always up"/"always down" with a date and no jd); the
ISO lines against the JSON; the iCalendar file by python3-icalendar (one
VEVENT per rise, transit and set and no others, UIDs unique, stable from
run to run and different for two places, GEO the place, DTSTART the JSON's
instant) and imported by khal into a scratch calendar, its listing the ISO
lines'; --at with a place: the JSON block's keys, its rise, transit and set
those of --rise-set for that day.

Usage: rise_set_test.py PATH-TO-LUNARI  (exit 77 when neither jq,
python3-icalendar nor khal can run)
"""

import datetime
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lunari_support as s  # noqa: E402

lunari = s.lunari_path()
EPOCH = {"SOURCE_DATE_EPOCH": "1766534400"}
PLACES = ["52.52,13.40,34", "69.65N,18.96E", "-77.85,166.67", "0,-78.47,2850"]
KEYS = {"rise": {"event", "time", "jd", "scale", "azimuth_deg", "illuminated_fraction"},
        "set": {"event", "time", "jd", "scale", "azimuth_deg", "illuminated_fraction"},
        "transit": {"event", "time", "jd", "scale", "altitude_deg", "illuminated_fraction"}}
UNSET = ("LUNARI_PLACE",)


def run_ok(args, env=None):
    status, out, err = s.run(lunari, args, env, unset=UNSET)
    s.check(status == 0 and err == "", f"lunari {' '.join(args)}: status {status}, {err!r}")
    return out.decode("utf-8")


def events(place, extra):
    return [json.loads(line) for line in
            run_ok(["--rise-set", f"--place={place}", "-f", "json"] + extra).splitlines()]


def check_json():
    for place in PLACES:
        for extra in (["1", "2025", "3"], ["-z", "Europe/Berlin", "3", "2025"],
                      ["--tt", "6", "2024"]):
            found = events(place, extra)
            s.check(len(found) > 20, f"{place} {extra}: {len(found)} objects")
            last = None
            for e in found:
                if e["event"] in ("always up", "always down"):
                    s.check(set(e) == {"event", "date"}, f"{place}: always object {e}")
                    datetime.date.fromisoformat(e["date"])
                    continue
                keys = set(KEYS[e["event"]])
                if "-z" in extra:
                    keys |= {"zone", "utc_offset"}
                s.check(set(e) == keys, f"{place} {extra}: keys {sorted(e)}")
                s.check(s.agrees_with_jd(e["time"], e["jd"]), f"{place}: time/jd {e}")
                s.check(e["scale"] == ("TT" if "--tt" in extra else "UTC"), f"scale {e}")
                s.check(last is None or e["jd"] >= last, f"{place}: out of order at {e}")
                last = e["jd"]
                s.check(0 <= e["illuminated_fraction"] <= 1, f"fraction {e}")
                if "azimuth_deg" in e:
                    s.check(0 <= e["azimuth_deg"] < 360, f"azimuth {e}")
    # The ISO lines are the JSON's instants and names.
    titles = {"rise": "Moonrise", "transit": "Moon transit", "set": "Moonset"}
    args = ["--rise-set", "--place=61,10", "-z", "America/St_Johns", "2", "2025"]
    iso = run_ok(args + ["-f", "iso"]).splitlines()
    js = [e for e in events("61,10", ["-z", "America/St_Johns", "2", "2025"])
          if "time" in e]
    s.check(iso == [f"{e['time']} {titles[e['event']]}" for e in js], "iso and json differ")
    return None


def check_jq():
    jq = shutil.which("jq")
    if jq is None:
        return "jq is not installed"
    out = run_ok(["--rise-set", "--place=78.22,15.65", "-f", "json", "1", "2025", "12"])
    done = subprocess.run([jq, "-c", "select(.event == \"always up\") | .date"],
                          input=out.encode(), capture_output=True, timeout=60)
    s.check(done.returncode == 0, f"jq: {done.stderr!r}")
    s.check(len(done.stdout.split()) > 50, "jq: fewer than 50 days always up at 78 N")
    done = subprocess.run([jq, "-s", "map(select(.jd)) | length"], input=out.encode(),
                          capture_output=True, timeout=60)
    s.check(done.returncode == 0 and int(done.stdout) > 500, f"jq: {done.stdout!r}")
    return None


def ics(place, extra=()):
    status, out, err = s.run(lunari, ["--rise-set", f"--place={place}", "-f", "ics"] +
                             list(extra or ["1", "2025", "2"]), EPOCH, unset=UNSET)
    s.check(status == 0 and err == "", f"ics {place}: {status} {err!r}")
    return out


def check_icalendar():
    try:
        import icalendar
    except ImportError:
        return "python3-icalendar is not installed"
    uids_by_place = {}
    for place in PLACES:
        data = ics(place)
        s.check(data == ics(place), f"{place}: two runs differ")
        cal = icalendar.Calendar.from_ical(data)
        vevents = [c for c in cal.walk() if c.name == "VEVENT"]
        js = [e for e in events(place, ["1", "2025", "2"]) if "jd" in e]
        s.check(len(vevents) == len(js), f"{place}: {len(vevents)} events, {len(js)} in JSON")
        uids = [str(v["UID"]) for v in vevents]
        s.check(len(set(uids)) == len(uids), f"{place}: UIDs repeat")
        uids_by_place[place] = set(uids)
        lat, lon = (float(x.rstrip("NSEW")) * (-1 if x[-1] in "SW" else 1)
                    for x in place.split(",")[:2])
        for v, e in zip(vevents, js):
            geo = v["GEO"]
            s.check(abs(geo.latitude - lat) < 1e-6 and abs(geo.longitude - lon) < 1e-6,
                    f"{place}: GEO {geo.latitude},{geo.longitude}")
            start = v.decoded("DTSTART")
            want = datetime.datetime.fromisoformat(e["time"].replace("Z", "+00:00"))
            s.check(start == want, f"{place}: DTSTART {start} and {want}")
    # Two places' calendars never share a UID.
    places = list(uids_by_place)
    for i, a in enumerate(places):
        for b in places[i + 1:]:
            s.check(not uids_by_place[a] & uids_by_place[b], f"UIDs shared by {a} and {b}")
    return None


def check_khal():
    khal = shutil.which("khal")
    if khal is None:
        return "khal is not installed"
    problems, stored, listed, _ = s.khal_import_and_list(
        khal, ics("69.65N,18.96E"), "UTC", "2025-01-01", "2025-03-01", "{start}")
    for problem in problems:
        s.check(False, problem)
    iso = run_ok(["--rise-set", "--place=69.65N,18.96E", "-f", "iso", "1", "2025", "2"])
    expected = [f"{t[:10]} {t[11:19]}" for t in (line.split()[0] for line in iso.splitlines())]
    s.check(stored == len(expected), f"khal stored {stored} of {len(expected)} events")
    s.check(listed == expected, f"khal: {listed[:3]}... lunari {expected[:3]}... "
                                f"({len(listed)} and {len(expected)})")
    return None


def check_moon_block():
    keys = {"place", "altitude_deg", "apparent_altitude_deg", "azimuth_deg",
            "topocentric_distance_km", "right_ascension_deg", "declination_deg",
            "hour_angle_deg", "semidiameter_deg", "parallactic_angle_deg",
            "bright_limb_zenith_deg", "topocentric_libration_longitude_deg",
            "topocentric_libration_latitude_deg", "topocentric_axis_position_angle_deg",
            "above_horizon", "rise", "transit", "set", "always"}
    for place in PLACES:
        day = [e for e in events(place, ["1", "2025"]) if e.get("time", "").startswith(
            "2025-01-05")]
        out = run_ok(["--at=2025-01-05T10:00Z", f"--place={place}", "-f", "json"])
        block = json.loads(out)
        s.check(keys <= set(block), f"{place}: missing {keys - set(block)}")
        for kind in ("rise", "transit", "set"):
            want = [{"time": e["time"], "jd": e["jd"]} for e in day if e["event"] == kind]
            s.check(block[kind] == want, f"{place}: {kind} {block[kind]} and {want}")
        s.check(block["always"] in ("up", "down", None), f"always {block['always']}")
        s.check(isinstance(block["above_horizon"], bool), "above_horizon")
    return None


s.run_checks("rise_set", [("json", check_json), ("jq", check_jq),
                          ("icalendar", check_icalendar), ("khal", check_khal),
                          ("moon block", check_moon_block)])
