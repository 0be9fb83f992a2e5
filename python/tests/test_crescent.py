# SPDX-License-Identifier: MIT
"""The first crescent in Python: lunari.crescent_evenings against the built
command's JSON, figure for figure."""

import datetime
import json
import os
import subprocess
import zoneinfo

import pytest

import lunari

UTC = datetime.timezone.utc
LUNARI = os.environ.get("LUNARI_BINARY", "lunari")

FIGURES = [
    "lag_min", "age_h", "moon_altitude_deg", "sun_altitude_deg", "moon_azimuth_deg",
    "sun_azimuth_deg", "arcl_geocentric_deg", "arcl_topocentric_deg", "daz_geocentric_deg",
    "daz_topocentric_deg", "arcv_geocentric_deg", "arcv_topocentric_deg", "width_arcmin",
    "yallop_q", "yallop_zone", "odeh_v", "odeh_zone",
]


def command_json(*args):
    env = {k: v for k, v in os.environ.items() if k != "LUNARI_PLACE"}
    out = subprocess.run([LUNARI, *args], capture_output=True, check=True, env=env).stdout
    return [json.loads(line) for line in out.decode().splitlines()]


@pytest.mark.parametrize("latitude,longitude,height,criterion,zone,month", [
    (21.4225, 39.8262, 277, "odeh", None, (2025, 2)),
    (-33.92, 18.42, 10, "yallop", "Africa/Johannesburg", (2025, 10)),
    (51.48, 0.0, 45, "odeh", "Europe/London", (2026, 3)),
])
def test_evenings_are_the_commands(latitude, longitude, height, criterion, zone, month):
    year, m = month
    args = ["--crescent", f"--place={latitude},{longitude},{height}", f"--criterion={criterion}",
            "-f", "json", str(m), str(year)]
    if zone:
        args += ["--zone", zone]
    expected = command_json(*args)

    tz = zoneinfo.ZoneInfo(zone) if zone else UTC
    start = datetime.datetime(year, m, 1, tzinfo=tz)
    end = datetime.datetime(year + m // 12, m % 12 + 1, 1, tzinfo=tz)
    got = lunari.crescent_evenings(start, end, lunari.Place(latitude, longitude, height),
                                   criterion=criterion, zone=zone)
    assert len(got) == len(expected) > 0
    for e, j in zip(got, expected):
        assert e.state == j["state"].replace("_", " ")
        assert e.visible_naked_eye == j["visible_naked_eye"]
        for key in FIGURES:
            if key in j:
                assert getattr(e, key) == j[key], key
            else:
                assert getattr(e, key) is None, key


@pytest.mark.parametrize("criterion", ["", "danjon", "Odeh"])
def test_refuses_an_unknown_criterion(criterion):
    with pytest.raises(ValueError, match="criterion"):
        lunari.crescent_evenings(datetime.datetime(2025, 1, 1, tzinfo=UTC),
                                 datetime.datetime(2025, 2, 1, tzinfo=UTC),
                                 lunari.Place(0, 0), criterion=criterion)
