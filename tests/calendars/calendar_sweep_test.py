#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The arithmetic calendars over their whole ranges against independent
# implementations: every month of the Hebrew calendar (AM 1-9999) and of
# the tabular Islamic calendar (AH 1-9999), the date of day numbers in
# stretches of each, and every feast of 326-9999, held against Python's
# convertdate and dateutil.easter (Debian's python3-convertdate and
# python3-dateutil, used in the tests only). One table of checks; each
# names what it compares, and every difference fails it.
#   calendar_sweep_test.py CALENDAR_DUMP
import datetime
import subprocess
import sys

try:
    from convertdate import hebrew, islamic, julian
    from dateutil import easter
except ImportError as missing:
    print(f"python3-convertdate and python3-dateutil are needed: {missing}")
    sys.exit(1)

DUMP = sys.argv[1]
GREGORIAN_ORDINAL_TO_DAY = 1721425  # day number of 0001-01-01 is 1721426


def run(*words):
    return subprocess.run([DUMP, *words], check=True, capture_output=True, text=True).stdout.splitlines()


def day_of(jd):
    return int(jd + 0.5)


def day_of_gregorian(date):
    return date.toordinal() + GREGORIAN_ORDINAL_TO_DAY


def convertdate_hebrew_month(year, month, leap):
    """convertdate numbers Adar I 12 and Adar II 13 in a leap year."""
    if month == 12 and hebrew.leap(year) and not leap:
        return 13
    return month


def check_hebrew_months():
    faults, count = [], 0
    for line in run("months", "hebrew"):
        year, month, leap, first, days = map(int, line.split())
        m = convertdate_hebrew_month(year, month, leap == 1)
        want = (day_of(hebrew.to_jd(year, m, 1)), hebrew.month_days(year, m))
        if (first, days) != want:
            faults.append(f"AM {year} month {month}{'L' if leap else ''}: {first}, {days} days; want {want}")
        count += 1
    if count != sum(hebrew.year_months(y) for y in range(1, 10000)):
        faults.append(f"{count} months listed for AM 1-9999")
    return faults


def check_hijri_civil_months():
    faults, count = [], 0
    for line in run("months", "hijri-civil"):
        year, month, leap, first, days = map(int, line.split())
        want = (day_of(islamic.to_jd(year, month, 1)), islamic.month_length(year, month))
        if (first, days, leap) != (*want, 0):
            faults.append(f"AH {year}/{month}: {first}, {days} days; want {want}")
        count += 1
    if count != 12 * 9999:
        faults.append(f"{count} months listed for AH 1-9999")
    return faults


def check_dates(calendar, to_date, stretches):
    faults = []
    for first, last in stretches:
        for line in run("dates", calendar, str(first), str(last)):
            day, year, month, leap, dom = map(int, line.split())
            got = (year, month, leap == 1, dom)
            if got != to_date(day):
                faults.append(f"{calendar} day {day}: {got}; want {to_date(day)}")
    return faults


def hebrew_date(day):
    year, month, dom = hebrew.from_jd(day - 0.5)
    if month == 13:
        return (year, 12, False, dom)
    return (year, month, month == 12 and hebrew.leap(year), dom)


def hijri_date(day):
    year, month, dom = islamic.from_jd(day - 0.5)
    return (year, month, False, dom)


def expected_feasts():
    first = day_of(julian.to_jd(326, 1, 1))
    last = day_of_gregorian(datetime.date(9999, 12, 31))
    want = set()
    for year in range(326, 10000):
        if 1583 <= year <= 4099:
            want.add(("western easter", "gregorian", day_of_gregorian(easter.easter(year, easter.EASTER_WESTERN))))
            want.add(("orthodox easter", "julian", day_of_gregorian(easter.easter(year, easter.EASTER_ORTHODOX))))
        elif year < 1583:
            d = easter.easter(year, easter.EASTER_JULIAN)
            want.add(("orthodox easter", "julian", day_of(julian.to_jd(d.year, d.month, d.day))))
    for year in range(4086, 10000):
        for name, month, dom in (("rosh hashanah", 7, 1), ("yom kippur", 7, 10), ("passover", 1, 15)):
            want.add((name, "hebrew", day_of(hebrew.to_jd(year, month, dom))))
    for year in range(1, 9700):
        for name, month, dom in (("islamic new year", 1, 1), ("ramadan", 9, 1),
                                 ("eid al-fitr", 10, 1), ("eid al-adha", 12, 10)):
            want.add((name, "hijri-civil", day_of(islamic.to_jd(year, month, dom))))
    return {f for f in want if first <= f[2] <= last}


def check_feasts():
    faults = []
    lines = run("feasts")
    got = [tuple(line.split("|")) for line in lines]
    # The Chinese feasts are the Chinese months' (chinese_lunardate_test.py).
    got = [(name, calendar, int(day)) for name, calendar, day in got if calendar != "chinese"]
    if [g[2] for g in got] != sorted(g[2] for g in got):
        faults.append("the feasts are not in date order")
    want = expected_feasts()
    # Easter after 4099, where dateutil stops: a Sunday from 22 March to 25
    # April of its calendar, every year once.
    limit = day_of_gregorian(datetime.date(4100, 1, 1))
    late = [g for g in got if "easter" in g[0] and g[2] >= limit]
    for name, calendar, day in late:
        if (day + 1) % 7 != 0:
            faults.append(f"{name} on day {day}: not a Sunday")
        if calendar == "gregorian":
            d = datetime.date.fromordinal(day - GREGORIAN_ORDINAL_TO_DAY)
            year, month, dom = d.year, d.month, d.day
        else:
            year, month, dom = julian.from_jd(day - 0.5)
        if not (3, 22) <= (month, dom) <= (4, 25):
            faults.append(f"{name} {year}-{month}-{dom}: outside 22 March - 25 April")
    for name in ("western easter", "orthodox easter"):
        if len([g for g in late if g[0] == name]) != 9999 - 4100 + 1:
            faults.append(f"{name}: not once a year after 4099")
    rest = {g for g in got if not ("easter" in g[0] and g[2] >= limit)}
    if len(rest) != len(got) - len(late):
        faults.append("a feast listed twice")
    for f in sorted(rest - want, key=lambda f: f[2])[:10]:
        faults.append(f"listed but not expected: {f}")
    for f in sorted(want - rest, key=lambda f: f[2])[:10]:
        faults.append(f"expected but not listed: {f}")
    return faults


CHECKS = [
    ("Hebrew months AM 1-9999 against convertdate.hebrew", check_hebrew_months),
    ("tabular Islamic months AH 1-9999 against convertdate.islamic", check_hijri_civil_months),
    ("Hebrew dates of three stretches against convertdate.hebrew",
     lambda: check_dates("hebrew", hebrew_date,
                         [(347998, 367998), (2450000, 2470000), (3980000, 4000075)])),
    ("tabular Islamic dates of three stretches against convertdate.islamic",
     lambda: check_dates("hijri-civil", hijri_date,
                         [(1948440, 1968440), (2450000, 2470000), (5490000, 5491000)])),
    ("feasts 326-9999 against dateutil.easter and convertdate", check_feasts),
]

failed = 0
for title, check in CHECKS:
    faults = check()
    print(f"{'ok  ' if not faults else 'FAIL'} {title}")
    for fault in faults[:20]:
        print(f"     {fault}")
    failed += bool(faults)
print(f"{len(CHECKS) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
