# SPDX-License-Identifier: MIT
"""The orbit's events from Python: the same events and figures as the
command's --apsides, --nodes and --declination JSON lines."""

import datetime
import json
import os
import subprocess

import pytest

import lunari

UTC = datetime.timezone.utc
LUNARI = os.environ.get("LUNARI_BINARY")


@pytest.mark.parametrize("option,function,figure", [
    ("--apsides", lunari.apsides, "distance_km"),
    ("--nodes", lunari.nodes, None),
    ("--declination", lunari.declination_extremes, "declination_deg"),
])
def test_the_command_lists_the_same_events(option, function, figure):
    events = function(datetime.datetime(2025, 1, 1, tzinfo=UTC),
                      datetime.datetime(2025, 4, 1, tzinfo=UTC))
    assert len(events) >= 6
    assert all(a.time < b.time and a.kind != b.kind for a, b in zip(events, events[1:]))
    if LUNARI is None:
        return
    lines = subprocess.run([LUNARI, option, "-f", "json", "1", "2025", "3"], check=True,
                           capture_output=True, text=True).stdout.splitlines()
    command = [json.loads(line) for line in lines]
    assert [e["event"] for e in command] == [e.kind for e in events]
    for e, c in zip(events, command):
        assert e.time.replace(microsecond=0).isoformat().replace("+00:00", "Z") == c["time"]
        if figure:
            assert getattr(e, figure) == c[figure]
        else:
            assert e.distance_km is None and e.declination_deg is None


def test_a_naive_datetime_or_a_year_outside_is_refused():
    with pytest.raises(ValueError):
        lunari.apsides(datetime.datetime(2025, 1, 1), datetime.datetime(2025, 2, 1))
    with pytest.raises(ValueError):
        lunari.nodes(datetime.datetime(3001, 1, 2, tzinfo=UTC),
                     datetime.datetime(3001, 2, 1, tzinfo=UTC))


@pytest.mark.parametrize("options,kwargs", [
    (["--supermoons", "--moon-names"], {"supermoons": True, "moon_names": True}),
    (["--supermoons=360000"], {"supermoons": 360000}),
    (["--moon-names", "--place=33.87S,151.21E"], {"moon_names": True, "southern": True}),
])
@pytest.mark.parametrize("year", [2019, 2023, 2024])
def test_the_listing_marks_are_the_commands(options, kwargs, year):
    # In a zone the listing is in UTC, as the JSON is.
    listed = lunari.month(1, year, 12, precise=True, proleptic=True, zone="UTC", **kwargs)
    assert LUNARI is not None, "LUNARI_BINARY names the command to compare with"
    lines = subprocess.run([LUNARI, *options, "-f", "json", "1", str(year), "12"], check=True,
                           capture_output=True, text=True).stdout.splitlines()
    command = [json.loads(line) for line in lines]
    assert len(listed) == len(command)
    keys = ("distance_km", "closeness", "supermoon", "micromoon", "full_moon_name",
            "blue_moon", "black_moon")
    for p, c in zip(listed, command):
        assert p.jd == c["jd"] and p.kind == c["phase"]
        for key in keys:
            assert getattr(p, key) == c.get(key), (p.jd, key)
    if kwargs.get("moon_names"):
        assert any(p.blue_moon or p.black_moon for p in listed)
        assert sum(p.full_moon_name is not None for p in listed) >= 12


def test_the_listing_marks_are_asked_for():
    plain = lunari.month(8, 2023, 1, precise=True)
    assert all(p.distance_km is None and p.full_moon_name is None for p in plain)
    with pytest.raises(ValueError):
        lunari.month(8, 2023, 1, precise=True, supermoons=-1)
