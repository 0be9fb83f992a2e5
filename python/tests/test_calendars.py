# SPDX-License-Identifier: MIT
"""The lunar calendars in Python: the same months, dates and feasts as the
command's JSON, and the faults named."""
import datetime
import json
import os
import subprocess

import pytest

import lunari

BINARY = os.environ.get("LUNARI_BINARY")


def command_json(*words):
    out = subprocess.run([BINARY, *words], check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


@pytest.mark.parametrize("calendar,first,last,window", [
    ("chinese", datetime.date(1987, 1, 1), datetime.date(1987, 12, 31), ["1", "1987", "12"]),
    ("hebrew", datetime.date(2024, 1, 1), datetime.date(2024, 12, 31), ["1", "2024", "12"]),
    ("hijri-civil", datetime.date(2025, 1, 1), datetime.date(2025, 12, 31), ["1", "2025", "12"]),
])
def test_months_are_the_commands(calendar, first, last, window):
    months = lunari.calendar_months(calendar, first, last)
    expected = command_json(f"--calendar={calendar}", "-f", "json", *window)
    assert [(m["year"], m["month"], m["leap"], m["name"], m["first_day"].isoformat(), m["days"])
            for m in months] == [(e["year"], e["month"], e["leap"], e["name"], e["first_day"],
                                  e["days"]) for e in expected]
    for m, e in zip(months, expected):
        if e["new_moon"] is not None:
            assert m["new_moon"].strftime("%Y-%m-%dT%H:%M:%SZ") == e["new_moon"]
            assert (m["uncertain"], int(m["margin_s"])) == (e["uncertain"], e["margin_s"])


def test_a_day_in_each_calendar():
    day = datetime.date(2025, 1, 29)
    got = [lunari.calendar_date(c, day) for c in ("chinese", "hebrew", "hijri-civil")]
    assert [(d["year"], d["month"], d["day"]) for d in got] == [(2025, 1, 1), (5785, 10, 29),
                                                                (1446, 7, 29)]
    assert got[0]["cycle_year"] == 42  # Yisi, the Snake


def test_feasts_are_the_commands():
    got = lunari.feasts(datetime.date(2025, 1, 1), datetime.date(2025, 12, 31))
    expected = command_json("--feasts", "-f", "json", "1", "2025", "12")
    assert [(f["feast"], f["calendar"], f["date"].isoformat()) for f in got] == [
        (e["feast"], e["calendar"], e["date"]) for e in expected]


@pytest.mark.parametrize("call,message", [
    (lambda: lunari.calendar_months("julian", datetime.date(2025, 1, 1), datetime.date(2025, 2, 1)),
     "calendar must be"),
    (lambda: lunari.calendar_months("hijri", datetime.date(600, 1, 1), datetime.date(600, 2, 1)),
     "calendar_months"),
    (lambda: lunari.calendar_months("chinese", datetime.date(1600, 1, 1), datetime.date(1600, 2, 1)),
     "calendar_months"),
    (lambda: lunari.calendar_date("hebrew", "2025-01-01"), "datetime.date"),
])
def test_faults_are_named(call, message):
    with pytest.raises((ValueError, TypeError), match=message):
        call()
