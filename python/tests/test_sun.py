# SPDX-License-Identifier: MIT
"""The Sun in Python: lunari.seasons, lunari.solar_terms, lunari.sun_events and
lunari.dark_hours, against the built command's JSON (the same instants and
figures)."""

import datetime
import json
import os
import subprocess

import pytest

import lunari

UTC = datetime.timezone.utc
LUNARI = os.environ.get("LUNARI_BINARY", "lunari")


def utc(*fields):
    return datetime.datetime(*fields, tzinfo=UTC)


def command_json(*args):
    env = {k: v for k, v in os.environ.items() if k != "LUNARI_PLACE"}
    out = subprocess.run([LUNARI, *args], capture_output=True, check=True, env=env).stdout
    return [json.loads(line) for line in out.decode().splitlines()]


def printed(dt):
    """The command's ISO text of an aware UTC datetime: seconds truncated."""
    return dt.strftime("%Y-%m-%dT%H:%M:%SZ")


@pytest.mark.parametrize("function,mode", [(lunari.seasons, "--seasons"),
                                           (lunari.solar_terms, "--solar-terms")])
def test_terms_are_the_commands(function, mode):
    terms = function(utc(2025, 1, 1), utc(2026, 1, 1))
    rows = command_json(mode, "-f", "json", "1", "2025", "12")
    assert len(terms) == len(rows)
    for t, r in zip(terms, rows):
        assert t.event == r["event"]
        assert printed(t.time) == r["time"]
        assert t.longitude_deg == r["longitude_deg"]
        if mode == "--solar-terms":
            assert (t.name, t.pinyin, t.principal) == (r["name"], r["pinyin"], r["principal"])


def test_sun_events_are_the_commands():
    place = lunari.Place(69.65, 18.96, 0)
    events = lunari.sun_events(utc(2025, 3, 1), utc(2025, 4, 1), place)
    rows = [r for r in command_json("--sun", "--place=69.65,18.96", "-f", "json", "3", "2025")
            if "jd" in r]
    assert [e.event for e in events] == [r["event"] for r in rows]
    for e, r in zip(events, rows):
        assert printed(e.time) == r["time"]
        if "azimuth_deg" in r:
            assert e.azimuth_deg == pytest.approx(r["azimuth_deg"], abs=1e-9)
        if "altitude_deg" in r:
            assert e.altitude_deg == pytest.approx(r["altitude_deg"], abs=1e-9)


def test_dark_hours_are_the_commands():
    place = lunari.Place(52.52, 13.40, 34)
    dark = lunari.dark_hours(utc(2025, 1, 1, 12), utc(2025, 4, 1, 12), place)
    rows = command_json("--dark", "--place=52.52,13.40,34", "-f", "json", "1", "2025", "3")
    assert len(dark) == len(rows) > 0
    for d, r in zip(dark, rows):
        assert (printed(d.start), printed(d.end)) == (r["start"], r["end"])
        assert d.duration_s == r["duration_s"]
        assert d.start_edge in ("sun", "moon") and d.end_edge in ("sun", "moon")


def test_the_sun_at_an_instant_is_the_commands():
    place = lunari.Place(52.52, 13.40, 34)
    for at in ("2025-03-14T12:00:00Z", "2025-03-14T17:30:00Z", "2025-03-14T18:00:00Z",
               "2025-03-14T18:40:00Z", "2025-03-14T22:00:00Z"):
        row = command_json("--at=" + at, "--place=52.52,13.40,34", "-f", "json")[0]
        s = lunari.sun(datetime.datetime.fromisoformat(at.replace("Z", "+00:00")), place)
        assert s.altitude_deg == row["sun_altitude_deg"]
        assert s.apparent_altitude_deg == row["sun_apparent_altitude_deg"]
        assert s.azimuth_deg == row["sun_azimuth_deg"]
        assert s.sky == row["sky"]


def test_bad_windows_and_places():
    with pytest.raises(ValueError):
        lunari.seasons(utc(2026, 1, 1), utc(2025, 1, 1))
    with pytest.raises(ValueError):
        lunari.solar_terms(datetime.datetime(2025, 1, 1), utc(2026, 1, 1))  # naive
    with pytest.raises(TypeError):
        lunari.sun_events(utc(2025, 1, 1), utc(2025, 1, 2), (52.5, 13.4))
    with pytest.raises(ValueError):
        lunari.dark_hours(utc(2025, 1, 2), utc(2025, 1, 1), lunari.Place(52.5, 13.4, 0))
