# SPDX-License-Identifier: MIT
import datetime
from typing import Any, Literal, Optional, Tuple, Union

Kind = Literal["new moon", "first quarter", "full moon", "third quarter"]

__version__: str


ShadowRule = Literal["danjon", "chauvenet"]

class EclipseContact:
    """An instant of an eclipse seen from a place, with the body's place in that
    sky: the Sun's for a solar eclipse, the Moon's for a lunar one."""

    @property
    def time(self) -> datetime.datetime:
        """In UTC, an aware datetime, to the microsecond."""
    @property
    def jd_tt(self) -> float: ...
    @property
    def altitude_deg(self) -> float:
        """Geometric altitude of the body's centre, topocentric, degrees."""
    @property
    def azimuth_deg(self) -> float:
        """Degrees from north through east."""

class VisibleMaximum:
    """The greatest phase of a solar eclipse that a place sees when the Sun
    is down at the maximum: at sunrise or sunset."""

    @property
    def time(self) -> datetime.datetime:
        """In UTC, an aware datetime, to the microsecond."""
    @property
    def jd_tt(self) -> float: ...
    @property
    def magnitude(self) -> float:
        """The share of the Sun's diameter covered then."""
    @property
    def obscuration(self) -> float:
        """The share of the Sun's disc covered then."""

class LocalEclipse:
    """An eclipse as a place on the Earth sees it: the keys of the lunari
    command's JSON "local" object; None where it has none."""

    @property
    def type(self) -> Literal["none", "partial", "annular", "total", "penumbral"]:
        """Solar: none, partial, annular or total at the place; lunar: the eclipse's."""
    @property
    def magnitude(self) -> Optional[float]:
        """Solar: the share of the Sun's diameter covered at maximum."""
    @property
    def obscuration(self) -> Optional[float]:
        """Solar: the share of the Sun's disc covered at maximum."""
    @property
    def diameter_ratio(self) -> Optional[float]:
        """Solar: the Moon's apparent diameter over the Sun's at maximum."""
    @property
    def c1(self) -> Optional[EclipseContact]: ...
    @property
    def c2(self) -> Optional[EclipseContact]:
        """Only where the eclipse is central at the place."""
    @property
    def c3(self) -> Optional[EclipseContact]: ...
    @property
    def c4(self) -> Optional[EclipseContact]: ...
    @property
    def p1(self) -> Optional[EclipseContact]: ...
    @property
    def u1(self) -> Optional[EclipseContact]: ...
    @property
    def u2(self) -> Optional[EclipseContact]: ...
    @property
    def u3(self) -> Optional[EclipseContact]: ...
    @property
    def u4(self) -> Optional[EclipseContact]: ...
    @property
    def p4(self) -> Optional[EclipseContact]: ...
    @property
    def maximum(self) -> Optional[EclipseContact]: ...
    @property
    def visible(self) -> bool:
        """The body up (upper limb above -34') at some instant of the eclipse."""
    @property
    def sunrise(self) -> Optional[datetime.datetime]: ...
    @property
    def sunset(self) -> Optional[datetime.datetime]: ...
    @property
    def moonrise(self) -> Optional[datetime.datetime]: ...
    @property
    def moonset(self) -> Optional[datetime.datetime]: ...
    @property
    def delta_t_uncertainty_s(self) -> Optional[float]:
        """Delta T's standard error at greatest eclipse, before 1600."""
    @property
    def visible_maximum(self) -> Optional[VisibleMaximum]:
        """Solar, the Sun down at maximum and the eclipse seen: the greatest
        phase seen, at sunrise or sunset."""

class Eclipse:
    """A solar or lunar eclipse at its greatest, as the eclipse canons list it.

    The keys of the lunari command's JSON eclipse object; None where that
    object has none for the eclipse's kind."""

    @property
    def kind(self) -> Literal["solar", "lunar"]: ...
    @property
    def type(self) -> Literal["partial", "annular", "total", "hybrid", "penumbral"]:
        """Solar: partial, annular, total or hybrid; lunar: penumbral, partial or total."""
    @property
    def central(self) -> Optional[bool]:
        """Solar: whether the shadow axis meets the Earth; None for lunar."""
    @property
    def gamma(self) -> float:
        """Least distance of the shadow axis from Earth's centre (solar) or of the
        Moon's centre from the axis (lunar), in Earth's equatorial radii, + north."""
    @property
    def magnitude(self) -> float:
        """Solar: the canon's magnitude; lunar: the umbral magnitude."""
    @property
    def penumbral_magnitude(self) -> Optional[float]:
        """Lunar: the penumbral magnitude; None for solar."""
    @property
    def time(self) -> datetime.datetime:
        """The greatest eclipse in UTC, an aware datetime, to the microsecond."""
    @property
    def jd_tt(self) -> float: ...
    @property
    def jd_ut(self) -> float: ...
    @property
    def jd_utc(self) -> float: ...
    @property
    def saros(self) -> int: ...
    @property
    def latitude(self) -> Optional[float]:
        """Solar: where greatest eclipse is seen, degrees north; None for lunar."""
    @property
    def longitude(self) -> Optional[float]:
        """Solar: degrees east; None for lunar."""
    @property
    def central_duration_s(self) -> Optional[float]:
        """Central solar eclipses: the central phase there, in seconds; else None."""
    @property
    def penumbral_duration_s(self) -> Optional[float]:
        """Lunar: seconds; None for solar."""
    @property
    def partial_duration_s(self) -> Optional[float]:
        """Lunar: seconds, 0 for a penumbral eclipse; None for solar."""
    @property
    def total_duration_s(self) -> Optional[float]:
        """Lunar: seconds, 0 unless total; None for solar."""
    @property
    def shadow_rule(self) -> Optional[ShadowRule]:
        """Lunar: the rule of Earth's shadow; None for solar."""
    @property
    def local(self) -> Optional[LocalEclipse]:
        """With eclipses(..., place=...): the eclipse as the place sees it."""

class Phase:
    """A principal phase of the moon."""

    @property
    def kind(self) -> Kind: ...
    @property
    def time(self) -> datetime.datetime:
        """The instant in UTC, an aware datetime, to the microsecond."""
    @property
    def jd_tt(self) -> float:
        """Julian day of Terrestrial Time."""
    @property
    def jd_ut(self) -> float:
        """Julian day of Universal Time (UT1)."""
    @property
    def jd_utc(self) -> float:
        """Julian day of UTC (UT before 1972)."""
    @property
    def lunation(self) -> int:
        """Brown's lunation number."""
    @property
    def k(self) -> float:
        """Lunations since the new moon of January 1900, a multiple of 0.25."""
    @property
    def eclipse(self) -> Optional[Eclipse]:
        """With phases(..., eclipses=True), this new or full moon's eclipse; else None."""

class MonthPhase:
    """A line of the month listing, as the lunari command prints it."""

    @property
    def kind(self) -> Kind: ...
    @property
    def when(self) -> Tuple[int, int, int, int, int, int]:
        """(year, month, day, hour, minute, second), seconds truncated."""
    @property
    def time(self) -> Optional[datetime.datetime]:
        """The phase's true instant, an aware UTC datetime to the microsecond
        (as Phase.time); None outside the years 1 to 9999."""
    @property
    def zone(self) -> str: ...
    @property
    def utc_offset(self) -> int: ...
    @property
    def jd(self) -> float: ...
    @property
    def scale(self) -> Literal["TT", "UT", "UTC"]: ...
    @property
    def k(self) -> float: ...
    @property
    def lunation(self) -> int: ...

def phases(
    start: datetime.datetime,
    end: datetime.datetime,
    precise: bool = True,
    eclipses: bool = False,
    shadow_rule: ShadowRule = "danjon",
) -> list[Phase]:
    """Every principal phase with start <= time < end, in time order; with
    eclipses=True each new and full moon carries its eclipse, if any."""

def next_phase(
    after: datetime.datetime, kind: Optional[Kind] = None, precise: bool = True
) -> Phase:
    """The first phase (of `kind`, or of any kind) strictly after `after`."""

def previous_phase(
    before: datetime.datetime, kind: Optional[Kind] = None, precise: bool = True
) -> Phase:
    """The last phase (of `kind`, or of any kind) strictly before `before`."""

def delta_t(at: datetime.datetime) -> float:
    """Delta T = TT - UT in seconds."""

MoonName = Literal[
    "new moon",
    "waxing crescent",
    "first quarter",
    "waxing gibbous",
    "full moon",
    "waning gibbous",
    "third quarter",
    "waning crescent",
]

class Moon:
    """How the Moon looks from the Earth's centre at an instant, and with a
    place in its sky. Moons compare and hash by value."""

    @property
    def time(self) -> datetime.datetime: ...
    @property
    def jd_tt(self) -> float: ...
    @property
    def jd_ut(self) -> float: ...
    @property
    def jd_utc(self) -> float: ...
    @property
    def phase(self) -> MoonName: ...
    @property
    def illuminated_fraction(self) -> float: ...
    @property
    def phase_angle_deg(self) -> float: ...
    @property
    def elongation_deg(self) -> float: ...
    @property
    def longitude_difference_deg(self) -> float: ...
    @property
    def age_days(self) -> float: ...
    @property
    def distance_km(self) -> float: ...
    @property
    def diameter_arcmin(self) -> float: ...
    @property
    def bright_limb_deg(self) -> float: ...
    @property
    def waxing(self) -> bool: ...
    @property
    def previous(self) -> Phase: ...
    @property
    def next(self) -> Phase: ...
    # With a place (else None): the Moon in the place's sky.
    @property
    def place(self) -> Optional[Place]: ...
    @property
    def altitude_deg(self) -> Optional[float]: ...
    @property
    def apparent_altitude_deg(self) -> Optional[float]: ...
    @property
    def azimuth_deg(self) -> Optional[float]: ...
    @property
    def topocentric_distance_km(self) -> Optional[float]: ...
    @property
    def parallactic_angle_deg(self) -> Optional[float]: ...
    @property
    def bright_limb_zenith_deg(self) -> Optional[float]: ...
    @property
    def right_ascension_deg(self) -> Optional[float]:
        """Topocentric, true equator and equinox of date (a place)."""
    @property
    def declination_deg(self) -> Optional[float]: ...
    @property
    def hour_angle_deg(self) -> Optional[float]:
        """Local, topocentric, west positive (a place)."""
    @property
    def semidiameter_deg(self) -> Optional[float]: ...
    @property
    def above_horizon(self) -> Optional[bool]: ...
    @property
    def rise(self) -> Optional[list[MoonEvent]]: ...
    @property
    def transit(self) -> Optional[list[MoonEvent]]: ...
    @property
    def set(self) -> Optional[list[MoonEvent]]: ...
    @property
    def always(self) -> Optional[Literal["up", "down"]]: ...

class Place:
    """A place on the WGS 84 ellipsoid: geodetic latitude and longitude in
    degrees (north and east positive), height in metres. Places compare and
    hash by value; a value out of range raises ValueError naming it."""

    def __init__(self, latitude: float, longitude: float, height: float = 0.0) -> None: ...
    @property
    def latitude(self) -> float: ...
    @property
    def longitude(self) -> float: ...
    @property
    def height(self) -> float: ...

class MoonEvent:
    """A moonrise, transit or moonset. Events compare and hash by value."""

    @property
    def kind(self) -> Literal["rise", "transit", "set"]: ...
    @property
    def time(self) -> datetime.datetime: ...
    @property
    def jd_tt(self) -> float: ...
    @property
    def jd_ut(self) -> float: ...
    @property
    def jd_utc(self) -> float: ...
    @property
    def azimuth_deg(self) -> float: ...
    @property
    def altitude_deg(self) -> float: ...
    @property
    def illuminated_fraction(self) -> float: ...

class CrescentEvening:
    """An evening after a new moon at a place: the sunset, the moonset nearest
    it, and at Yallop's best time (sunset + 4/9 of the lag) the figures the
    crescent criteria take. The figures are None unless state is "judged"."""

    @property
    def conjunction(self) -> datetime.datetime: ...
    @property
    def sunset(self) -> Optional[datetime.datetime]: ...
    @property
    def moonset(self) -> Optional[datetime.datetime]: ...
    @property
    def best_time(self) -> Optional[datetime.datetime]: ...
    @property
    def state(self) -> Literal[
        "judged", "conjunction after sunset", "moon sets first", "no sunset", "no moonset"
    ]: ...
    @property
    def lag_min(self) -> Optional[float]: ...
    @property
    def age_h(self) -> Optional[float]: ...
    @property
    def moon_altitude_deg(self) -> Optional[float]: ...
    @property
    def sun_altitude_deg(self) -> Optional[float]: ...
    @property
    def moon_azimuth_deg(self) -> Optional[float]: ...
    @property
    def sun_azimuth_deg(self) -> Optional[float]: ...
    @property
    def arcl_geocentric_deg(self) -> Optional[float]: ...
    @property
    def arcl_topocentric_deg(self) -> Optional[float]: ...
    @property
    def daz_geocentric_deg(self) -> Optional[float]: ...
    @property
    def daz_topocentric_deg(self) -> Optional[float]: ...
    @property
    def arcv_geocentric_deg(self) -> Optional[float]: ...
    @property
    def arcv_topocentric_deg(self) -> Optional[float]: ...
    @property
    def width_arcmin(self) -> Optional[float]: ...
    @property
    def yallop_q(self) -> Optional[float]: ...
    @property
    def odeh_v(self) -> Optional[float]: ...
    @property
    def yallop_zone(self) -> Optional[Literal["A", "B", "C", "D", "E", "F"]]: ...
    @property
    def odeh_zone(self) -> Optional[Literal["A", "B", "C", "D"]]: ...
    @property
    def visible_naked_eye(self) -> bool: ...

def calendar_months(
    calendar: Literal["chinese", "hijri", "hijri-civil", "hebrew"],
    first: datetime.date,
    last: datetime.date,
) -> list[dict[str, Any]]:
    """The months of the calendar whose first day lies in first .. last, as
    dicts with the keys of the command's JSON (first_day a datetime.date,
    new_moon an aware UTC datetime or None). ValueError outside the
    calendar's range."""

def calendar_date(
    calendar: Literal["chinese", "hijri", "hijri-civil", "hebrew"], date: datetime.date
) -> dict[str, Any]:
    """The date of the civil day `date` in the calendar: calendar, year,
    month, leap, name, day (and cycle_year for the Chinese)."""

def feasts(
    first: datetime.date, last: datetime.date, hijri_rule: Literal["hijri", "hijri-civil"] = "hijri"
) -> list[dict[str, Any]]:
    """The feasts on first .. last in date order: feast, calendar, date, jdn
    (and differs_from_western, differs_from_orthodox for the astronomical
    Easter)."""

def crescent_evenings(
    start: datetime.datetime,
    end: datetime.datetime,
    place: Place,
    criterion: Literal["odeh", "yallop"] = "odeh",
    zone: Union[datetime.tzinfo, str, None] = None,
) -> list[CrescentEvening]:
    """The evenings after every new moon of [start, end) at `place`, until the
    crescent is seen by the naked eye by the criterion (Odeh's zone A, or
    Yallop's A and B), three at most, dated by their sunsets in `zone`."""

def moon(at: datetime.datetime, place: Optional[Place] = None) -> Moon:
    """How the Moon looks from the Earth's centre at `at` (years -1000 to 3000);
    with a place, also in the place's sky, with the day's events."""

def moon_events(start: datetime.datetime, end: datetime.datetime, place: Place) -> list[MoonEvent]:
    """Every moonrise, transit and moonset at `place` in [start, end), in time order."""

def eclipses(
    start: datetime.datetime,
    end: datetime.datetime,
    shadow_rule: ShadowRule = "danjon",
    place: Optional[Place] = None,
    visible: bool = False,
) -> list[Eclipse]:
    """Every eclipse whose greatest eclipse falls in [start, end), in time order
    (years -1000 to 3000); with place, each with .local, the eclipse as the place
    sees it; visible=True (with a place) keeps only those the place can see."""

def month(
    month: int,
    year: int,
    count: int = 1,
    precise: bool = False,
    tt: bool = False,
    zone: Union[None, str, datetime.tzinfo] = None,
    proleptic: bool = False,
) -> list[MonthPhase]:
    """The month listing as the lunari command makes it."""

def calendar_svg(
    month: int,
    year: int,
    count: int = 1,
    zone: Union[None, str, datetime.tzinfo] = None,
    eclipses: bool = False,
    shadow_rule: str = "danjon",
    place: Optional[Place] = None,
) -> str:
    """The SVG calendar of the months, as lunari --format=svg draws it."""

def moon_svg(
    at: datetime.datetime,
    zone: Union[None, str, datetime.tzinfo] = None,
    place: Optional[Place] = None,
) -> str:
    """The Moon at `at` as one SVG document, as lunari --picture=svg draws it."""

class OrbitEvent:
    """A perigee or apogee, a crossing of the ecliptic, or a greatest northern
    or southern declination."""

    @property
    def kind(
        self,
    ) -> Literal[
        "perigee",
        "apogee",
        "ascending_node",
        "descending_node",
        "northern_extreme",
        "southern_extreme",
    ]: ...
    @property
    def time(self) -> datetime.datetime: ...
    @property
    def jd_tt(self) -> float: ...
    @property
    def distance_km(self) -> Optional[float]: ...
    @property
    def declination_deg(self) -> Optional[float]: ...

def apsides(start: datetime.datetime, end: datetime.datetime) -> list[OrbitEvent]:
    """Every perigee and apogee in [start, end), in time order (years -1000 to 3000)."""

def nodes(start: datetime.datetime, end: datetime.datetime) -> list[OrbitEvent]:
    """Every crossing of the ecliptic in [start, end), in time order."""

def declination_extremes(start: datetime.datetime, end: datetime.datetime) -> list[OrbitEvent]:
    """Every greatest northern and southern declination in [start, end), in time order."""


class SolarTerm:
    """A solar term: the instant the Sun's apparent geocentric ecliptic
    longitude of date reaches longitude_deg (0, 15, ... 345); for seasons()
    the equinoxes and solstices, event naming them."""

    @property
    def event(self) -> str: ...
    @property
    def time(self) -> datetime.datetime: ...
    @property
    def index(self) -> int: ...
    @property
    def longitude_deg(self) -> float: ...
    @property
    def name(self) -> str: ...
    @property
    def pinyin(self) -> str: ...
    @property
    def principal(self) -> bool: ...


class SunEvent:
    """A sunrise, noon, sunset, dawn or dusk at a place (event as the
    command's JSON names it)."""

    @property
    def event(self) -> str: ...
    @property
    def time(self) -> datetime.datetime: ...
    @property
    def azimuth_deg(self) -> float: ...
    @property
    def altitude_deg(self) -> float: ...


class SunSky:
    """The Sun in a place's sky at an instant; sky is 'day',
    'civil_twilight', 'nautical_twilight', 'astronomical_twilight' or
    'night'."""

    @property
    def time(self) -> datetime.datetime: ...
    @property
    def altitude_deg(self) -> float: ...
    @property
    def apparent_altitude_deg(self) -> float: ...
    @property
    def azimuth_deg(self) -> float: ...
    @property
    def sky(self) -> str: ...


def sun(at: datetime.datetime, place: Place) -> SunSky:
    """The Sun at `at` seen from `place`."""


class DarkInterval:
    """An interval with the Sun's centre below -18 degrees and the Moon's
    upper limb below -34'; its edges 'sun', 'moon' or 'window'."""

    @property
    def start(self) -> datetime.datetime: ...
    @property
    def end(self) -> datetime.datetime: ...
    @property
    def start_edge(self) -> str: ...
    @property
    def end_edge(self) -> str: ...
    @property
    def duration_s(self) -> float: ...


def dark_hours(start: datetime.datetime, end: datetime.datetime, place: Place) -> list[DarkInterval]:
    """The dark intervals at `place` in [start, end)."""


def seasons(start: datetime.datetime, end: datetime.datetime) -> list[SolarTerm]:
    """The equinoxes and solstices of [start, end) (aware datetimes)."""


def solar_terms(start: datetime.datetime, end: datetime.datetime) -> list[SolarTerm]:
    """The 24 solar terms of [start, end) (aware datetimes)."""


def sun_events(start: datetime.datetime, end: datetime.datetime, place: Place) -> list[SunEvent]:
    """Every sunrise, noon, sunset and twilight at `place` in [start, end)."""
