# SPDX-License-Identifier: MIT
"""The observer in Python: lunari.Place, lunari.moon_events and
lunari.moon(at, place), against the built command's JSON."""

import datetime
import json
import os
import pickle
import subprocess
import zoneinfo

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


@pytest.mark.parametrize("latitude,longitude,height", [
    (90, 0, 0), (-90, 0, 0), (0, 180.5, 0), (0, -181, 0), (0, 0, 9001), (0, 0, -501),
    (float("nan"), 0, 0), (0, float("inf"), 0)])
def test_place_refuses_what_is_not_a_place(latitude, longitude, height):
    with pytest.raises(ValueError):
        lunari.Place(latitude, longitude, height)


def test_place_keeps_its_coordinates():
    p = lunari.Place(-33.87, 151.21)
    assert (p.latitude, p.longitude, p.height) == (-33.87, 151.21, 0.0)
    assert repr(p) == "Place(-33.87, 151.21, 0.0)"


@pytest.mark.parametrize("place", ["52.52,13.40,34", "69.65,18.96", "-77.85,166.67"])
def test_events_are_the_commands(place):
    lat, lon, *height = (float(x) for x in place.split(","))
    events = lunari.moon_events(utc(2025, 3, 1), utc(2025, 4, 1),
                                lunari.Place(lat, lon, *height))
    lines = [e for e in command_json("--rise-set", f"--place={place}", "-f", "json", "3", "2025")
             if "jd" in e]
    assert [e.kind for e in events] == [e["event"] for e in lines]
    for e, line in zip(events, lines):
        assert e.jd_utc == line["jd"]
        assert e.time.isoformat()[:19] == line["time"][:19]
        if e.kind == "transit":
            assert e.altitude_deg == line["altitude_deg"]
        else:
            assert e.azimuth_deg == line["azimuth_deg"]
        assert e.illuminated_fraction == line["illuminated_fraction"]


def test_moon_with_a_place_has_the_json_block():
    at = utc(2025, 1, 5, 10)
    moon = lunari.moon(at, lunari.Place(52.52, 13.40, 34))
    block = command_json(f"--at={at.isoformat()}", "--place=52.52,13.40,34", "-f", "json")[0]
    for key in ("altitude_deg", "apparent_altitude_deg", "azimuth_deg",
                "topocentric_distance_km", "parallactic_angle_deg", "bright_limb_zenith_deg",
                "right_ascension_deg", "declination_deg", "hour_angle_deg", "semidiameter_deg",
                "above_horizon", "always"):
        assert getattr(moon, key) == block[key], key
    for key in ("rise", "transit", "set"):
        assert [e.jd_utc for e in getattr(moon, key)] == [e["jd"] for e in block[key]]
    assert lunari.moon(at).altitude_deg is None


def test_the_librations_are_the_commands():
    at = utc(2025, 1, 5, 10)
    geocentric = command_json(f"--at={at.isoformat()}", "-f", "json")[0]
    place = command_json(f"--at={at.isoformat()}", "--place=52.52,13.40,34", "-f", "json")[0]
    moon = lunari.moon(at, lunari.Place(52.52, 13.40, 34))
    for key in ("libration_longitude_deg", "libration_latitude_deg", "axis_position_angle_deg"):
        assert getattr(moon, key) == geocentric[key] == place[key], key
        assert getattr(moon, "topocentric_" + key) == place["topocentric_" + key], key
        # Seen from a place the parallax moves the librations by up to a degree.
        assert 0 < abs(getattr(moon, "topocentric_" + key) - getattr(moon, key)) < 1.5, key
    assert lunari.moon(at).topocentric_libration_longitude_deg is None
    assert pickle.loads(pickle.dumps(moon)) == moon


def test_the_day_is_that_of_the_datetime_zone():
    place = lunari.Place(35.68, 139.69)
    tokyo = zoneinfo.ZoneInfo("Asia/Tokyo")
    at = datetime.datetime(2025, 2, 10, 1, 0, tzinfo=tokyo)
    moon = lunari.moon(at, place)
    start = datetime.datetime(2025, 2, 10, tzinfo=tokyo)
    day = lunari.moon_events(start, start + datetime.timedelta(days=1), place)
    assert [e.jd_tt for e in moon.rise] == [e.jd_tt for e in day if e.kind == "rise"]
    assert [e.jd_tt for e in moon.set] == [e.jd_tt for e in day if e.kind == "set"]


def test_windows_outside_the_years_are_refused():
    with pytest.raises(ValueError):
        lunari.moon_events(utc(2025, 2, 1), utc(2025, 1, 1), lunari.Place(0, 0))
    with pytest.raises(TypeError):
        lunari.moon_events(utc(2025, 1, 1), utc(2025, 2, 1), (0, 0))
