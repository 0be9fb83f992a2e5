#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Umm al-Qura months of 1423-1500 AH as lunari computes the rule,
against the published table ICU carries (Debian's python3-icu, test-only).

    umm_al_qura_icu_test.py LUNARI

The table and the computed rule agree from 1423 AH except in a few months:
the months they differ in are listed, and the test fails if any other
month differs, if one differs by more than a day, or if a listed month
comes to agree (the computation changed: check it and the list).
"""
import json
import subprocess
import sys

import icu

# Where ICU's table departs from the computed rule, 1423-1450 AH: (year, month).
DIFFER_1423_1450 = [(1427, 6), (1446, 6)]
# How many months of 1451-1500 AH differ.
DIFFER_1451_1500 = 210


def computed_months(lunari):
    # 1 Muharram 1423 is 15 March 2002; 1500 AH ends in 2077.
    run = subprocess.run([lunari, "--calendar=hijri", "-f", "json", "3", "2002", "912"],
                         capture_output=True, text=True, check=True)
    months = {}
    for line in run.stdout.splitlines():
        m = json.loads(line)
        if 1423 <= m["year"] <= 1500:
            months[(m["year"], m["month"])] = m
    return months


def table_day(calendar, year, month):
    calendar.clear()
    calendar.set(year, month - 1, 1)
    return calendar.get(icu.UCalendarDateFields.JULIAN_DAY)


def main():
    months = computed_months(sys.argv[1])
    calendar = icu.Calendar.createInstance(icu.Locale("@calendar=islamic-umalqura"))
    faults = []
    if len(months) != 78 * 12:
        faults.append(f"{len(months)} months of 1423-1500 AH computed, not {78 * 12}")
    early, late = [], []
    for (year, month), m in sorted(months.items()):
        table = table_day(calendar, year, month)
        if table == m["first_day_jdn"]:
            continue
        note = (f"{year}-{month:02d} {m['name']}: computed {m['first_day']}, table "
                f"{'one day later' if table > m['first_day_jdn'] else 'one day earlier'}"
                f"{' (uncertain, margin %d s)' % m['margin_s'] if m['uncertain'] else ''}")
        if abs(table - m["first_day_jdn"]) > 1:
            faults.append(f"{year}-{month:02d}: the table's {table} is more than a day from "
                          f"the computed {m['first_day_jdn']}")
        (early if year <= 1450 else late).append(((year, month), note))
    for _, note in early:
        print("differ 1423-1450:", note)
    print(f"differ 1451-1500: {len(late)} months")
    for _, note in late:
        print("  ", note)
    if [k for k, _ in early] != DIFFER_1423_1450:
        faults.append(f"1423-1450 AH: the months that differ are {[k for k, _ in early]}, "
                      f"not {DIFFER_1423_1450}")
    if len(late) != DIFFER_1451_1500:
        faults.append(f"1451-1500 AH: {len(late)} months differ, not {DIFFER_1451_1500}")
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
