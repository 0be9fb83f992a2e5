#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The Chinese months of 1900-2099 as the command computes them, against
# the table of Python's lunardate (Debian's python3-lunardate, test-only):
# every month's first day and every leap month must agree, except the
# months listed below, where the table and the rules part (each named in
# docs/calendars.md), and the months the command itself marks uncertain.
# A disagreement not listed fails, and so does a listed one that no longer
# disagrees (the list and the documentation must stay true).
#   chinese_lunardate_test.py LUNARI
import json
import subprocess
import sys

try:
    from lunardate import LunarDate
except ImportError as missing:
    print(f"python3-lunardate is needed: {missing}")
    sys.exit(1)

LUNARI = sys.argv[1]

# First day by the rules, and lunardate's: the new moon falls minutes from
# midnight (1906, 1933, 1978) or the table departs from the computed
# calendar of its own era (1954, 1956).
KNOWN = {
    "1906-04-23": "1906-04-24",
    "1933-07-23": "1933-07-22",
    "1954-11-25": "1954-11-26",
    "1956-12-02": "1956-12-03",
    "1978-09-03": "1978-09-02",
}

months = []
for first, count in ((1900, 1200), (2000, 1200)):
    out = subprocess.run([LUNARI, "--calendar=chinese", "-f", "json", "1", str(first), str(count)],
                         check=True, capture_output=True, text=True).stdout
    months += [json.loads(line) for line in out.splitlines()]

faults, compared, seen = [], 0, set()
for m in months:
    if not 1900 <= m["year"] <= 2099:
        continue
    try:
        table = LunarDate(m["year"], m["month"], 1, m["leap"]).toSolarDate().isoformat()
    except ValueError:
        table = None
    if m["uncertain"]:
        continue
    compared += 1
    if table == m["first_day"]:
        continue
    if KNOWN.get(m["first_day"]) == table:
        seen.add(m["first_day"])
        continue
    faults.append(f"{m['year']} month {m['month']}{'L' if m['leap'] else ''}: "
                  f"{m['first_day']} (margin {m['margin_s']} s), lunardate {table}")
for day in sorted(set(KNOWN) - seen):
    faults.append(f"{day}: listed as a disagreement, but none was found")
leap_1987 = [m for m in months if m["year"] == 1987 and m["leap"]]
if [m["month"] for m in leap_1987] != [6]:
    faults.append(f"1987's leap month: {[m['month'] for m in leap_1987]}, the rules give 6")
# A month does not depend on the window it is asked in: each year's first
# ten months alone, over 1645-3000, as the long windows give them.
def window(month, year, count):
    out = subprocess.run([LUNARI, "--calendar=chinese", "-f", "json", str(month), str(year),
                          str(count)], check=True, capture_output=True, text=True).stdout
    return out.splitlines()


for year in range(1645, 3000, 37):
    short = window(1, year, 10)
    if short != window(1, year, 24)[: len(short)]:
        faults.append(f"the months of January-October {year} depend on the window")
print(f"{compared} months compared, {len(KNOWN)} known disagreements")
for fault in faults:
    print("FAIL", fault)
print(f"{0 if faults else 1} passed, {1 if faults else 0} failed")
sys.exit(1 if faults else 0)
