# SPDX-License-Identifier: MIT
"""The Python module lunari, as a program uses it, against the built command."""

import ast
import datetime
import json
import os
import pathlib
import pickle
import subprocess
import zoneinfo

import pytest

import lunari

UTC = datetime.timezone.utc
LUNARI = os.environ.get("LUNARI_BINARY", "lunari")
KINDS = ["new moon", "first quarter", "full moon", "third quarter"]


def utc(*fields):
    return datetime.datetime(*fields, tzinfo=UTC)


@pytest.fixture(scope="module")
def century():
    return lunari.phases(utc(2000, 1, 1), utc(2100, 1, 1))


def command(*args):
    return subprocess.run([LUNARI, *args], check=True, capture_output=True, text=True).stdout


def test_next_full_moon_of_2025():
    full = lunari.next_phase(utc(2025, 1, 1), "full moon")
    assert full.kind == "full moon"
    assert full.time.tzinfo is UTC
    assert full.time.replace(microsecond=0) == utc(2025, 1, 13, 22, 26, 54)
    assert isinstance(full.jd_tt, float) and full.jd_tt > full.jd_ut
    assert full.lunation == 1262


def test_century_in_order(century):
    assert len(century) == 4947
    assert century[0].kind == "new moon"
    for a, b in zip(century, century[1:]):
        assert KINDS.index(b.kind) == (KINDS.index(a.kind) + 1) % 4
        assert datetime.timedelta(days=5.5) < b.time - a.time < datetime.timedelta(days=8.5)


def test_every_instant_is_the_commands(century):
    # The machine formats give UTC: the JSON's jd is the UTC Julian day.
    printed = [json.loads(line) for line in command("-p", "-f", "json", "1", "2000", "1200").splitlines()]
    assert {p["scale"] for p in printed} == {"UTC"}
    assert [p["jd"] for p in printed] == [p.jd_utc for p in century]
    assert [p["phase"] for p in printed] == [p.kind for p in century]
    assert [p["lunation"] for p in printed] == [p.lunation for p in century]
    # The ISO text printed is the datetime truncated to the second.
    assert [p["time"] for p in printed[:50]] == [
        p.time.replace(microsecond=0).isoformat().replace("+00:00", "Z") for p in century[:50]
    ]


def test_the_classic_format_with_precise_is_ut1(century):
    # lunari -p 1 2000 9 prints UT1 under the label UT.
    listed = lunari.month(1, 2000, 9, precise=True)
    assert {p.scale for p in listed} == {"UT"}
    assert [p.jd for p in listed] == [p.jd_ut for p in century[: len(listed)]]
    printed = command("-p", "1", "2000", "9").splitlines()[1:]
    assert [line.split()[1] for line in printed] == ["%d:%02d:%02d" % p.when[3:] for p in listed]


def test_time_is_utc_not_ut1(century):
    # From 1972 the datetimes count UTC: TT - UTC is 32.184 s plus the leap
    # seconds (32 s in 2000; 47 s late in 2099, ten of them foretold after
    # the table's 37 s), whatever Delta T says.
    for phase in century[:10] + century[-10:]:
        leap = 32 if phase.time.year < 2006 else 47
        tt = datetime.datetime(2000, 1, 1, 12, tzinfo=UTC) + datetime.timedelta(
            days=phase.jd_tt - 2451545.0
        )
        assert abs((tt - phase.time).total_seconds() - (32.184 + leap)) < 1e-4


@pytest.mark.parametrize("index", [0, 1, 1234, 4946])
def test_neighbours_are_strict(century, index):
    phase = century[index]
    after = lunari.next_phase(phase.time - datetime.timedelta(microseconds=100))
    assert after == phase
    assert lunari.next_phase(phase.time + datetime.timedelta(microseconds=100)).k == phase.k + 0.25
    assert lunari.previous_phase(phase.time + datetime.timedelta(microseconds=100)) == phase
    assert lunari.next_phase(phase.time, phase.kind).k == phase.k + 1


def test_any_offset_is_read_as_its_utc_instant():
    berlin = datetime.datetime(2025, 1, 1, 1, tzinfo=zoneinfo.ZoneInfo("Europe/Berlin"))
    plus5 = datetime.datetime(2025, 1, 1, 5, tzinfo=datetime.timezone(datetime.timedelta(hours=5)))
    assert lunari.next_phase(berlin) == lunari.next_phase(utc(2025, 1, 1))
    assert lunari.next_phase(plus5) == lunari.next_phase(utc(2025, 1, 1))


@pytest.mark.parametrize(
    "call",
    [
        lambda naive: lunari.phases(naive, utc(2001, 1, 1)),
        lambda naive: lunari.phases(utc(1999, 1, 1), naive),
        lambda naive: lunari.next_phase(naive),
        lambda naive: lunari.previous_phase(naive, "full moon"),
        lambda naive: lunari.delta_t(naive),
        lambda naive: lunari.moon(naive),
        lambda naive: lunari.eclipses(naive, utc(2001, 1, 1)),
    ],
)
def test_naive_datetime_is_refused(call):
    with pytest.raises(ValueError, match="naive"):
        call(datetime.datetime(2000, 1, 1))


@pytest.mark.parametrize(
    "call, error",
    [
        (lambda: lunari.phases(utc(2000, 1, 1), utc(3500, 1, 1)), ValueError),
        (lambda: lunari.phases(utc(2001, 1, 1), utc(2000, 1, 1)), ValueError),
        (lambda: lunari.next_phase(utc(2000, 1, 1), "half moon"), ValueError),
        (lambda: lunari.month(13, 2000), ValueError),
        (lambda: lunari.month(1, 2000, zone="Mars/Olympus"), zoneinfo.ZoneInfoNotFoundError),
        (lambda: lunari.month(1, 2000, tt=True, zone="UTC"), ValueError),
        (lambda: lunari.phases(utc(2000, 1, 1), utc(2001, 1, 1), eclipses=True, shadow_rule="x"), ValueError),
        (lambda: lunari.phases(utc(3000, 1, 1), utc(3050, 1, 1), precise=False, eclipses=True), ValueError),
        (lambda: lunari.moon(utc(3500, 1, 1)), ValueError),
        (lambda: lunari.eclipses(utc(2000, 1, 1), utc(3500, 1, 1)), ValueError),
        (lambda: lunari.eclipses(utc(2001, 1, 1), utc(2000, 1, 1)), ValueError),
        (lambda: lunari.eclipses(utc(2000, 1, 1), utc(2001, 1, 1), shadow_rule="danjon85"), ValueError),
    ],
)
def test_errors(call, error):
    with pytest.raises(error):
        call()


def test_delta_t():
    assert lunari.delta_t(utc(2000, 1, 1, 12)) == pytest.approx(63.83, abs=0.01)
    assert lunari.delta_t(utc(1900, 1, 1)) == pytest.approx(-2.7, abs=0.5)


def test_classic_model_is_the_listings(century):
    classic = lunari.phases(utc(2000, 1, 1), utc(2000, 2, 1), precise=False)
    assert [p.k for p in classic] == [p.k for p in century[:4]]
    # lunari 1 2000: the classic series' instants, as printed (TT under the UT label).
    listed = lunari.month(1, 2000)
    assert [p.jd for p in listed] == [p.jd_tt for p in classic]
    assert listed[0].when == (2000, 1, 6, 18, 14, 57)


@pytest.mark.parametrize(
    "zone, args",
    [
        ("Europe/Berlin", ["1", "2025", "9"]),
        ("America/St_Johns", ["10", "2024", "6"]),
        ("Pacific/Chatham", ["12", "2023", "3"]),
        ("Asia/Kathmandu", ["1", "1985", "2"]),
    ],
)
def test_month_in_a_zone_as_the_command_lists_it(zone, args):
    printed = command("-p", "--zone=" + zone, *args).splitlines()[1:]
    listed = lunari.month(*map(int, args), precise=True, zone=zoneinfo.ZoneInfo(zone))
    assert len(listed) == len(printed)
    for line, phase in zip(printed, listed):
        date, clock, abbreviation, *name = line.split()
        month, day, year = map(int, date.split("/"))
        hour, minute, second = map(int, clock.split(":"))
        assert phase.when == (year, month, day, hour, minute, second), line
        assert phase.zone == abbreviation
        assert " ".join(name).lower() == phase.kind
    # A zone given by its name is the same zone.
    assert [p.when for p in lunari.month(*map(int, args), precise=True, zone=zone)] == [
        p.when for p in listed
    ]


def test_stubs_name_what_the_module_offers():
    stubs = pathlib.Path(lunari.__file__).with_name("__init__.pyi")
    tree = ast.parse(stubs.read_text())
    stubbed = {n.name for n in tree.body if isinstance(n, (ast.FunctionDef, ast.ClassDef))}
    offered = {name for name in lunari.__all__ if not name.startswith("__")}
    assert stubbed == offered
    assert pathlib.Path(lunari.__file__).with_name("py.typed").exists()
    for name in offered:
        assert getattr(lunari, name).__doc__, name


def test_results_read_like_dataclasses():
    phase = lunari.next_phase(utc(2025, 1, 1))
    assert repr(phase).startswith("Phase(kind='first quarter', time=datetime.datetime(2025, 1, 6, 23, 56, 17")
    with pytest.raises(AttributeError):
        phase.kind = "full moon"
    assert lunari.__version__ == "2.0.0"


def moon_of_the_command(at):
    seconds = int((at - utc(1970, 1, 1)).total_seconds())
    return json.loads(command("-f", "json", "--at=@%d" % seconds))


MOON_FIELDS = [
    "illuminated_fraction",
    "phase_angle_deg",
    "elongation_deg",
    "longitude_difference_deg",
    "age_days",
    "distance_km",
    "diameter_arcmin",
    "bright_limb_deg",
    "waxing",
]


# Before 1972 UTC is UT, as the command reads --at: the same instant, so
# every number bit for bit.
@pytest.mark.parametrize(
    "at",
    [utc(1900, 1, 1), utc(1955, 6, 15, 12, 34, 56), utc(1969, 7, 20, 20, 17, 40), utc(1971, 12, 31, 12)],
)
def test_moon_is_the_commands(at):
    printed = moon_of_the_command(at)
    assert printed["scale"] == "UT"
    moon = lunari.moon(at)
    assert moon.time == at and moon.time.tzinfo is UTC
    assert moon.jd_ut == printed["jd"] == moon.jd_utc
    assert moon.phase == printed["phase"]
    for name in MOON_FIELDS:
        assert getattr(moon, name) == printed[name], name
    for side in ("previous", "next"):
        phase = getattr(moon, side)
        assert phase.kind == printed[side]["phase"]
        assert phase.jd_ut == printed[side]["jd"]
    assert moon.previous.jd_tt <= moon.jd_tt < moon.next.jd_tt


def test_moon_over_a_lunation():
    # Every six hours of a lunation: the fields in their ranges, the names
    # in their order, the principal ones within 12 hours of their phases.
    start = lunari.next_phase(utc(2025, 1, 1), "new moon").time
    names = []
    for step in range(4 * 30):
        moon = lunari.moon(start + datetime.timedelta(hours=6 * step))
        assert 0 <= moon.illuminated_fraction <= 1
        assert 0 <= moon.phase_angle_deg <= 180 and 0 <= moon.elongation_deg <= 180
        assert 0 <= moon.longitude_difference_deg < 360 and 0 <= moon.bright_limb_deg < 360
        assert moon.waxing == (moon.longitude_difference_deg < 180)
        assert moon.previous.time <= moon.time < moon.next.time
        if moon.phase in KINDS:
            near = min(abs(moon.time - moon.previous.time), abs(moon.next.time - moon.time))
            assert near <= datetime.timedelta(hours=12)
        if not names or names[-1] != moon.phase:
            names.append(moon.phase)
    assert names[:8] == [
        "new moon",
        "waxing crescent",
        "first quarter",
        "waxing gibbous",
        "full moon",
        "waning gibbous",
        "third quarter",
        "waning crescent",
    ]


def test_years_past_the_system_clocks():
    # A datetime is not a system_clock time point: 2900 and 1 AD are served.
    late = lunari.next_phase(utc(2900, 1, 1), "full moon")
    assert late.time.year == 2900 and late.time > utc(2900, 1, 1)
    early = lunari.previous_phase(utc(1, 3, 1))
    assert early.time.year == 1 and early.time < utc(1, 3, 1)
    assert lunari.moon(utc(2999, 6, 1)).time == utc(2999, 6, 1)


# The keys of the command's JSON eclipse object, as the module names them.
SOLAR_KEYS = {"central": "central", "latitude": "latitude", "longitude": "longitude"}
LUNAR_KEYS = {
    "penumbral_magnitude": "penumbral_magnitude",
    "penumbral_duration_s": "penumbral_duration_s",
    "partial_duration_s": "partial_duration_s",
    "total_duration_s": "total_duration_s",
    "shadow_rule": "shadow_rule",
}
# How the JSON rounds each figure.
DECIMALS = {
    "gamma": 4,
    "magnitude": 4,
    "penumbral_magnitude": 4,
    "latitude": 2,
    "longitude": 2,
    "central_duration_s": 0,
    "penumbral_duration_s": 0,
    "partial_duration_s": 0,
    "total_duration_s": 0,
}


def rounded(value, key):
    return round(value, DECIMALS[key]) if key in DECIMALS else value


@pytest.mark.parametrize("rule", ["danjon", "chauvenet"])
def test_eclipses_are_the_commands(rule):
    printed = [
        json.loads(line)["eclipse"]
        for line in command("-E", "-f", "json", "--shadow-rule=" + rule, "1", "2001", "1200").splitlines()
    ]
    found = lunari.eclipses(utc(2001, 1, 1), utc(2101, 1, 1), shadow_rule=rule)
    assert len(found) == len(printed) == 224 + (230 if rule == "chauvenet" else 228)
    for eclipse, object_ in zip(found, printed):
        assert eclipse.kind == object_["kind"]
        assert eclipse.type == object_["type"]
        assert eclipse.saros == object_["saros"]
        assert eclipse.jd_utc == object_["greatest_jd"]  # bit for bit
        assert eclipse.time.tzinfo is datetime.timezone.utc
        assert eclipse.time.isoformat()[:19] == object_["greatest"][:19]
        own = SOLAR_KEYS if eclipse.kind == "solar" else LUNAR_KEYS
        other = LUNAR_KEYS if eclipse.kind == "solar" else SOLAR_KEYS
        for key in ["gamma", "magnitude", *own]:
            # The JSON rounds with printf's %.Nf; Python's round agrees on all
            # but exact ties, which a double at these figures never is.
            assert rounded(getattr(eclipse, key), key) == object_[key], key
        for key in other:
            assert getattr(eclipse, key) is None, key
        if eclipse.kind == "solar":
            assert (eclipse.central_duration_s is None) == ("central_duration_s" not in object_)
            if eclipse.central:
                assert round(eclipse.central_duration_s) == object_["central_duration_s"]


@pytest.mark.parametrize(
    "start, kind, type_",
    [
        (utc(2017, 8, 21), "solar", "total"),
        (utc(2023, 4, 20), "solar", "hybrid"),
        (utc(2024, 4, 8), "solar", "total"),
        (utc(2024, 10, 2), "solar", "annular"),
        (utc(2022, 11, 8), "lunar", "total"),
        (utc(2025, 3, 14), "lunar", "total"),
    ],
)
def test_published_eclipses(start, kind, type_):
    (eclipse,) = lunari.eclipses(start, start + datetime.timedelta(days=1))
    assert (eclipse.kind, eclipse.type) == (kind, type_)
    assert repr(eclipse).startswith("Eclipse(kind='%s', type='%s', time=datetime.datetime(" % (kind, type_))
    with pytest.raises(AttributeError):
        eclipse.type = "partial"


@pytest.mark.parametrize("precise", [True, False])
def test_phases_carry_the_same_eclipses(precise):
    listed = lunari.phases(utc(2020, 1, 1), utc(2030, 1, 1), precise=precise, eclipses=True)
    marked = [p for p in listed if p.eclipse is not None]
    assert all(p.kind in ("new moon", "full moon") for p in marked)
    assert all((p.kind == "new moon") == (p.eclipse.kind == "solar") for p in marked)
    assert [p.eclipse for p in marked] == lunari.eclipses(utc(2020, 1, 1), utc(2030, 1, 1))
    assert all(p.eclipse is None for p in lunari.phases(utc(2020, 1, 1), utc(2030, 1, 1)))
    assert "eclipse=Eclipse(" in repr(marked[0])


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: lunari.month(13, 2025), "month must be 1 to 12, not 13"),
        (lambda: lunari.month(0, 2025), "month must be 1 to 12, not 0"),
        (lambda: lunari.month(1, 10000), "year must be -999999 to 9999, not 10000"),
        (lambda: lunari.month(1, 2025, count=1201), "count must be 0 to 1200, not 1201"),
        (lambda: lunari.month(1, 3001, precise=True), "years -1000 to 3000 of the precise model"),
        (lambda: lunari.phases(utc(2001, 1, 1), utc(2000, 1, 1)), "end must not come before start"),
        (lambda: lunari.phases(utc(2000, 1, 1), utc(3050, 1, 1)), "years -1000 to 3000"),
        (lambda: lunari.delta_t(utc(3200, 1, 1)), "at lies after the year 3100"),
        (lambda: lunari.moon(utc(3500, 1, 1)), "at lies after the year 3100"),
        (lambda: lunari.moon(utc(3050, 1, 1)), "at lies outside the years -1000 to 3000"),
        # Near year 1 the Moon is computed, but its previous phase is no datetime.
        (lambda: lunari.moon(utc(1, 1, 2)), "the previous phase falls before year 1"),
        (lambda: lunari.previous_phase(utc(1, 1, 3)), "the phase before `before` falls before year 1"),
        (lambda: lunari.calendar_svg(13, 2025), "month must be 1 to 12, not 13"),
        (lambda: lunari.calendar_svg(1, 2025, 1201), "count must be 0 to 1200, not 1201"),
        (lambda: lunari.calendar_svg(12, 3000, 2), "years -1000 to 3000 of the precise model"),
        (lambda: lunari.Place(91, 0), "latitude must lie strictly between -90 and 90, not 91.0"),
        (lambda: lunari.Place(0, -181), "longitude must be -180 to 180, not -181.0"),
        (lambda: lunari.Place(0, 0, 1e9), "height must be -500.0 to 9000.0 m, not 1000000000.0"),
        (lambda: lunari.Place(float("nan"), float("nan")), "latitude must lie strictly"),
        (lambda: lunari.eclipses(utc(2025, 1, 1), utc(2026, 1, 1), visible=True), "visible=True needs a place"),
    ],
)
def test_errors_name_what_is_wrong(call, message):
    with pytest.raises(ValueError) as raised:
        call()
    assert message in str(raised.value)


def test_results_pickle():
    import pickle

    phases = lunari.phases(utc(2025, 3, 1), utc(2025, 10, 1), eclipses=True)
    results = [
        *phases,
        *lunari.eclipses(utc(2025, 1, 1), utc(2026, 1, 1)),
        *lunari.month(3, 2025, 2, precise=True, zone="Europe/Berlin"),
        lunari.moon(utc(2025, 3, 14, 6, 58)),
        lunari.moon(utc(2025, 1, 3, 18), lunari.Place(52.52, 13.405, 34)),
    ]
    assert any(p.eclipse is not None for p in phases)
    for result in results:
        copy = pickle.loads(pickle.dumps(result))
        assert type(copy) is type(result)
        names = [n for n in dir(result) if not n.startswith("_")]
        assert [repr(getattr(copy, n)) for n in names] == [repr(getattr(result, n)) for n in names]


def test_no_error_for_what_is_never_raised():
    assert not hasattr(lunari, "NotAvailableError")


def test_month_phase_time_is_the_true_instant():
    # The precise listing's phases are those of phases(), instant for instant.
    listed = lunari.month(1, 2025, 3, precise=True, zone="Asia/Tokyo")
    found = lunari.phases(utc(2024, 12, 31), utc(2025, 4, 2))
    times = {p.k: p.time for p in found}
    assert listed and all(p.time == times[p.k] for p in listed)
    assert all(p.time.tzinfo is UTC for p in listed)
    # Without options the listing prints the classic series' TT under the
    # label UT; .time is its true UTC instant, 69 s earlier in 2025.
    plain = lunari.month(1, 2025)
    classic = lunari.phases(utc(2025, 1, 1), utc(2025, 2, 1), precise=False)
    assert [p.time for p in plain] == [p.time for p in classic]
    assert datetime.datetime(*plain[0].when, tzinfo=UTC) - plain[0].time > datetime.timedelta(seconds=68)
    # Outside the years 1 to 9999 of a datetime: None.
    assert [p.time for p in lunari.month(1, -5000, tt=True)] == [None] * len(lunari.month(1, -5000, tt=True))


@pytest.mark.parametrize(
    "kwargs, args",
    [
        ({}, ["1", "2025"]),
        ({"count": 12, "eclipses": True}, ["-e", "1", "2025", "12"]),
        ({"count": 2, "zone": "Europe/Berlin", "eclipses": True, "shadow_rule": "chauvenet"},
         ["--zone=Europe/Berlin", "-e", "--shadow-rule=chauvenet", "3", "2025", "2"]),
        ({"zone": "Pacific/Apia"}, ["--zone=Pacific/Apia", "12", "2011"]),
        ({"zone": "Europe/Berlin", "place": lunari.Place(52.52, 13.405, 34)},
         ["--zone=Europe/Berlin", "--place=52.52,13.405,34", "1", "2025"]),
    ],
)
def test_calendar_svg_is_the_commands(kwargs, args):
    numbers = [a for a in args if not a.startswith("-")]
    month, year = int(numbers[0]), int(numbers[1])
    assert lunari.calendar_svg(month, year, **kwargs) == command("--format=svg", *args)


def test_moon_svg_is_the_commands():
    at = datetime.datetime(2025, 3, 18, 6, 0, tzinfo=datetime.timezone.utc)
    assert lunari.moon_svg(at) == command("--picture=svg", "--at=2025-03-18T06:00Z")
    assert lunari.moon_svg(at, zone="Asia/Tokyo") == command(
        "--picture=svg", "--zone=Asia/Tokyo", "--at=2025-03-18T06:00Z")
    assert lunari.moon_svg(at, place=lunari.Place(-33.87, 151.21)) == command(
        "--picture=svg", "--place=-33.87,151.21", "--at=2025-03-18T06:00Z")
    with pytest.raises(TypeError):
        lunari.calendar_svg(1, 2025, place=(52.52, 13.405))


def test_calendar_svg_refuses_the_years_outside():
    with pytest.raises(ValueError):
        lunari.calendar_svg(1, 3001)


@pytest.mark.parametrize("place,year", [
    ((32.7767, -96.7970, 131.0), 2024),
    # Sydney sees 2025 September's solar eclipse only after sunrise.
    ((-33.87, 151.21, 0.0), 2025),
])
def test_eclipses_from_a_place_are_the_commands(place, year):
    """lunari.eclipses(..., place=...) gives each eclipse's .local as the
    command's --place gives its JSON "local" object."""
    where = "--place=" + ",".join(repr(x) for x in place)
    printed = [
        json.loads(line)["eclipse"]
        for line in command("-E", "-f", "json", where, "1", str(year), "12").splitlines()
    ]
    found = lunari.eclipses(utc(year, 1, 1), utc(year + 1, 1, 1), place=lunari.Place(*place))
    assert len(found) == len(printed) == 4
    for eclipse, object_ in zip(found, printed):
        local, expected = eclipse.local, object_["local"]
        assert local.type == expected["type"]
        assert local.visible == expected["visible"]
        body = "sun" if eclipse.kind == "solar" else "moon"
        for key in ["c1", "c2", "c3", "c4", "p1", "u1", "u2", "u3", "u4", "p4", "maximum"]:
            contact = getattr(local, key)
            assert (contact is None) == (key not in expected), key
            if contact is not None:
                assert contact.time.isoformat()[:19] == expected[key]["time"][:19]
                assert round(contact.altitude_deg, 4) == expected[key][body + "_altitude_deg"]
                assert round(contact.azimuth_deg, 4) == expected[key][body + "_azimuth_deg"]
        if eclipse.kind == "solar" and local.type != "none":
            assert round(local.magnitude, 4) == expected["magnitude"]
            assert round(local.obscuration, 4) == expected["obscuration"]
        seen = local.visible_maximum
        assert (seen is None) == ("visible_maximum" not in expected)
        if seen is not None:
            assert seen.time.isoformat()[:19] == expected["visible_maximum"]["time"][:19]
            assert round(seen.magnitude, 4) == expected["visible_maximum"]["magnitude"]
            assert round(seen.obscuration, 4) == expected["visible_maximum"]["obscuration"]
            assert pickle.loads(pickle.dumps(seen)).magnitude == seen.magnitude
    if year == 2025:
        assert found[3].local.visible_maximum is not None
        return
    assert found[1].local.type == "total"
    assert found[1].local.c2.time.isoformat().startswith("2024-04-08T18:40:43")
    assert found[3].local.type == "none"
    assert lunari.eclipses(utc(2024, 1, 1), utc(2025, 1, 1))[0].local is None
    again = pickle.loads(pickle.dumps(found[1]))
    assert again.local.c2.time == found[1].local.c2.time
    assert again.local.obscuration == found[1].local.obscuration


@pytest.mark.parametrize("place", [(32.7767, -96.7970), "32.7767,-96.7970", 1.0])
def test_eclipses_take_a_place(place):
    with pytest.raises(TypeError):
        lunari.eclipses(utc(2024, 1, 1), utc(2025, 1, 1), place=place)


BERLIN = lunari.Place(52.52, 13.405, 34)


@pytest.mark.parametrize(
    "make, other",
    [
        (lambda: lunari.Place(52.52, 13.405, 34), lambda: lunari.Place(52.52, 13.405, 35)),
        (lambda: lunari.moon_events(utc(2025, 1, 3), utc(2025, 1, 4), BERLIN)[0],
         lambda: lunari.moon_events(utc(2025, 1, 3), utc(2025, 1, 4), BERLIN)[1]),
        (lambda: lunari.moon(utc(2025, 1, 3, 18)), lambda: lunari.moon(utc(2025, 1, 3, 18, 0, 1))),
        (lambda: lunari.moon(utc(2025, 1, 3, 18), BERLIN), lambda: lunari.moon(utc(2025, 1, 3, 18))),
        (lambda: lunari.next_phase(utc(2025, 1, 1)), lambda: lunari.next_phase(utc(2025, 2, 1))),
        (lambda: lunari.eclipses(utc(2025, 1, 1), utc(2026, 1, 1))[0],
         lambda: lunari.eclipses(utc(2025, 1, 1), utc(2026, 1, 1))[1]),
    ],
)
def test_results_compare_and_hash_by_value(make, other):
    import pickle

    a, b, c = make(), make(), other()
    assert a is not b and a == b and not a != b and hash(a) == hash(b)
    assert pickle.loads(pickle.dumps(a)) == a
    assert a != c and len({a, b, c}) == 2
    assert a != 3 and a != None  # noqa: E711: another type is unequal, no TypeError


def test_visible_keeps_the_eclipses_the_command_keeps():
    """eclipses(..., visible=True) lists what -E --visible --place lists."""
    sydney = lunari.Place(-33.87, 151.21)
    printed = [
        json.loads(line)["eclipse"]["greatest"][:19]
        for line in command("-E", "--visible", "-f", "json", "--place=-33.87,151.21", "1", "2025", "24").splitlines()
    ]
    window = utc(2025, 1, 1), utc(2027, 1, 1)
    every = lunari.eclipses(*window, place=sydney)
    seen = lunari.eclipses(*window, place=sydney, visible=True)
    assert [e.time.isoformat()[:19] for e in seen] == printed
    assert seen == [e for e in every if e.local.visible] and len(seen) < len(every)
