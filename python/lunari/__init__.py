# SPDX-License-Identifier: MIT
"""The moon's principal phases: new moon, first quarter, full moon, third quarter.

>>> import datetime, lunari
>>> utc = datetime.timezone.utc
>>> lunari.next_phase(datetime.datetime(2025, 1, 1, tzinfo=utc), "full moon").time
datetime.datetime(2025, 1, 13, 22, 26, 54, ..., tzinfo=datetime.timezone.utc)

Instants are timezone-aware datetimes (a naive one raises ValueError),
read and returned in UTC to the microsecond (UTC from the leap-second
table from 1972 on, UT before); every result also carries the Julian days
of Terrestrial Time (jd_tt), UT1 (jd_ut) and UTC (jd_utc). The precise theory (ELP/MPP02 and
VSOP87) serves the years -1000 to 3000, which Python's datetime narrows to
1 to 3000; the phases of 1900-2100 are right to a few hundredths of a
second. lunari.eclipses lists the solar and lunar eclipses of a window (with
place=, each as the place sees it, in .local), and
phases(..., eclipses=True) marks the new and full moons that have one;
lunari.moon_events gives the moonrises, transits and moonsets at a
lunari.Place, and lunari.moon(at, place) the Moon in the place's sky.
Every result pickles. A bad argument raises ValueError naming it ("month
must be 1 to 12, not 13"). See lunari/__init__.pyi for every signature.
"""

import datetime as _datetime

_EPOCH = _datetime.datetime(1970, 1, 1, tzinfo=_datetime.timezone.utc)


from lunari._lunari import (  # noqa: E402
    CrescentEvening,
    DarkInterval,
    Eclipse,
    EclipseContact,
    LocalEclipse,
    Moon,
    MoonEvent,
    MonthPhase,
    OrbitEvent,
    Phase,
    Place,
    SolarTerm,
    SunEvent,
    SunSky,
    VisibleMaximum,
    __version__,
    apsides,
    calendar_date,
    calendar_months,
    calendar_svg,
    crescent_evenings,
    dark_hours,
    declination_extremes,
    delta_t,
    eclipses,
    feasts,
    month,
    moon,
    moon_events,
    moon_svg,
    next_phase,
    nodes,
    phases,
    previous_phase,
    seasons,
    solar_terms,
    sun,
    sun_events,
)

__all__ = [
    "CrescentEvening",
    "DarkInterval",
    "Eclipse",
    "EclipseContact",
    "LocalEclipse",
    "Moon",
    "MoonEvent",
    "MonthPhase",
    "OrbitEvent",
    "Phase",
    "Place",
    "SolarTerm",
    "SunEvent",
    "SunSky",
    "VisibleMaximum",
    "__version__",
    "apsides",
    "calendar_date",
    "calendar_months",
    "calendar_svg",
    "crescent_evenings",
    "dark_hours",
    "declination_extremes",
    "delta_t",
    "eclipses",
    "feasts",
    "month",
    "moon",
    "moon_events",
    "moon_svg",
    "next_phase",
    "nodes",
    "phases",
    "previous_phase",
    "seasons",
    "solar_terms",
    "sun",
    "sun_events",
]
