#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Python side by side: lunari.phases for 2000-2100 against PyEphem
(python3-ephem) looping next_*_moon over the same century, and a year of
moonrises, transits and moonsets at one place, lunari.moon_events against
PyEphem's next_rising, next_transit and next_setting, and a year of the
Sun's events at that place (sunrise, noon, sunset, the twilights),
lunari.sun_events against the same PyEphem loops, in one run.

    python_bench.py [BUILT_PYTHON_PACKAGE_DIR]

Prints the best of several runs of each, their ratio, and how far PyEphem's
instants lie from lunari's (both in UT; PyEphem's own Delta T differs).
The goals: lunari.phases at most 20 ms, at least 40 times PyEphem's speed;
lunari.moon_events and lunari.sun_events for a year at least 40 times
PyEphem's speed. PyEphem is
set to the same convention (no refraction: pressure 0, horizon -34', upper
limb), so its events differ from lunari's by its own theories.
"""

import datetime
import sys
import time

if len(sys.argv) > 1:
    sys.path.insert(0, sys.argv[1])

import lunari  # noqa: E402

try:
    import ephem
except ImportError:
    print("python3-ephem is not installed: only lunari is timed")
    ephem = None

UTC = datetime.timezone.utc
START = datetime.datetime(2000, 1, 1, tzinfo=UTC)
END = datetime.datetime(2100, 1, 1, tzinfo=UTC)


def best_of(runs, work):
    best = None
    for _ in range(runs):
        began = time.perf_counter()
        result = work()
        spent = time.perf_counter() - began
        best = spent if best is None else min(best, spent)
    return best, result


def lunari_century():
    return lunari.phases(START, END)


def ephem_century():
    # Each next_*_moon call from the last phase found, as a program would
    # walk the century with PyEphem.
    steps = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
             ephem.next_last_quarter_moon]
    end = ephem.Date(END.replace(tzinfo=None))
    found = []
    at = ephem.Date(START.replace(tzinfo=None))
    # The century opens between a third quarter and a new moon.
    kind = 0
    while True:
        at = steps[kind](at)
        if at >= end:
            return found
        found.append(at)
        kind = (kind + 1) % 4


lunari_seconds, phases = best_of(20, lunari_century)
print(f"lunari.phases 2000-2100: {len(phases)} phases in {lunari_seconds * 1e3:.2f} ms "
      f"({lunari_seconds / len(phases) * 1e6:.2f} us a phase)")
if ephem is not None:
    ephem_seconds, instants = best_of(3, ephem_century)
    print(f"PyEphem next_*_moon 2000-2100: {len(instants)} phases in {ephem_seconds * 1e3:.1f} ms "
          f"({ephem_seconds / len(instants) * 1e6:.1f} us a phase)")
    print(f"lunari is {ephem_seconds / lunari_seconds:.0f} times as fast")
    if len(instants) == len(phases):
        # PyEphem's dates are Dublin Julian days of UT: JD - 2415020.
        gaps = sorted(abs((float(e) + 2415020.0) - p.jd_ut) * 86400.0 for e, p in zip(instants, phases))
        print(f"PyEphem's instants from lunari's: median {gaps[len(gaps) // 2]:.2f} s, "
              f"largest {gaps[-1]:.2f} s")
    else:
        print("PyEphem and lunari count the phases differently")
# A year of moonrises, transits and moonsets in Berlin.
YEAR_START = datetime.datetime(2024, 1, 1, tzinfo=UTC)
YEAR_END = datetime.datetime(2025, 1, 1, tzinfo=UTC)
BERLIN = (52.52, 13.40, 34.0)


def lunari_year():
    return lunari.moon_events(YEAR_START, YEAR_END, lunari.Place(*BERLIN))


def ephem_year():
    observer = ephem.Observer()
    observer.lat, observer.lon, observer.elevation = str(BERLIN[0]), str(BERLIN[1]), BERLIN[2]
    observer.pressure = 0
    observer.horizon = "-0:34"
    moon = ephem.Moon()
    end = ephem.Date(YEAR_END.replace(tzinfo=None))
    found = []
    for step, kind in ((observer.next_rising, "rise"), (observer.next_transit, "transit"),
                       (observer.next_setting, "set")):
        observer.date = ephem.Date(YEAR_START.replace(tzinfo=None))
        while True:
            try:
                at = step(moon)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                observer.date = ephem.Date(observer.date + 1)
                continue
            if at >= end:
                break
            found.append((float(at), kind))
            observer.date = ephem.Date(at + ephem.minute)
    return sorted(found)


year_seconds, events = best_of(20, lunari_year)
print(f"lunari.moon_events 2024 in Berlin: {len(events)} events in {year_seconds * 1e3:.2f} ms")
year_goal = True
if ephem is not None:
    ephem_year_seconds, ephem_events = best_of(3, ephem_year)
    print(f"PyEphem next_rising/next_transit/next_setting 2024: {len(ephem_events)} events in "
          f"{ephem_year_seconds * 1e3:.1f} ms")
    print(f"lunari is {ephem_year_seconds / year_seconds:.0f} times as fast")
    year_goal = ephem_year_seconds / year_seconds >= 40
    if len(ephem_events) == len(events):
        gaps = sorted(abs((e[0] + 2415020.0) - p.jd_ut) * 86400.0
                      for e, p in zip(ephem_events, events))
        print(f"PyEphem's events from lunari's: median {gaps[len(gaps) // 2]:.2f} s, "
              f"largest {gaps[-1]:.2f} s")
    else:
        print("PyEphem and lunari count the events differently")
# A year of the Sun's nine daily events in Berlin: sunrise and sunset (the
# upper limb at -34'), the three twilights' dawns and dusks (the centre at
# -6, -12, -18 degrees) and noon.
SUN_LIMITS = (("-0:34", False), ("-6", True), ("-12", True), ("-18", True))


def lunari_sun_year():
    return lunari.sun_events(YEAR_START, YEAR_END, lunari.Place(*BERLIN))


def ephem_sun_year():
    observer = ephem.Observer()
    observer.lat, observer.lon, observer.elevation = str(BERLIN[0]), str(BERLIN[1]), BERLIN[2]
    observer.pressure = 0
    sun = ephem.Sun()
    end = ephem.Date(YEAR_END.replace(tzinfo=None))
    found = []

    def loop(step, **kwargs):
        observer.date = ephem.Date(YEAR_START.replace(tzinfo=None))
        while True:
            try:
                at = step(sun, **kwargs)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                observer.date = ephem.Date(observer.date + 1)
                continue
            if at >= end:
                break
            found.append(float(at))
            observer.date = ephem.Date(at + ephem.minute)

    for horizon, center in SUN_LIMITS:
        observer.horizon = horizon
        loop(observer.next_rising, use_center=center)
        loop(observer.next_setting, use_center=center)
    observer.horizon = "0"
    loop(observer.next_transit)
    return sorted(found)


sun_seconds, sun_events = best_of(20, lunari_sun_year)
print(f"lunari.sun_events 2024 in Berlin: {len(sun_events)} events in {sun_seconds * 1e3:.2f} ms")
sun_goal = True
if ephem is not None:
    ephem_sun_seconds, ephem_sun_events = best_of(3, ephem_sun_year)
    print(f"PyEphem next_rising/next_setting/next_transit, the same events 2024: "
          f"{len(ephem_sun_events)} events in {ephem_sun_seconds * 1e3:.1f} ms")
    print(f"lunari is {ephem_sun_seconds / sun_seconds:.0f} times as fast")
    sun_goal = ephem_sun_seconds / sun_seconds >= 40
    if len(ephem_sun_events) == len(sun_events):
        gaps = sorted(abs((e + 2415020.0) - p.time.timestamp() / 86400.0 - 2440587.5) * 86400.0
                      for e, p in zip(ephem_sun_events, sun_events))
        print(f"PyEphem's Sun events from lunari's (UTC): median {gaps[len(gaps) // 2]:.2f} s, "
              f"largest {gaps[-1]:.2f} s")
    else:
        print("PyEphem and lunari count the Sun's events differently")
goal = (lunari_seconds <= 0.020 and year_goal and sun_goal and
        (ephem is None or ephem_seconds / lunari_seconds >= 40))
print("goals met" if goal else "goals NOT met")
