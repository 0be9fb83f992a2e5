# SPDX-License-Identifier: MIT
import datetime
from typing import Literal, Optional, Tuple, Union

Kind = Literal["new moon", "first quarter", "full moon", "third quarter"]

__version__: str


ShadowRule = Literal["danjon", "chauvenet"]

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
    """How the Moon looks from the Earth's centre at an instant."""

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
    degrees (north and east positive), height in metres."""

    def __init__(self, latitude: float, longitude: float, height: float = 0.0) -> None: ...
    @property
    def latitude(self) -> float: ...
    @property
    def longitude(self) -> float: ...
    @property
    def height(self) -> float: ...

class MoonEvent:
    """A moonrise, transit or moonset."""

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

def moon(at: datetime.datetime, place: Optional[Place] = None) -> Moon:
    """How the Moon looks from the Earth's centre at `at` (years -1000 to 3000);
    with a place, also in the place's sky, with the day's events."""

def moon_events(start: datetime.datetime, end: datetime.datetime, place: Place) -> list[MoonEvent]:
    """Every moonrise, transit and moonset at `place` in [start, end), in time order."""

def eclipses(
    start: datetime.datetime, end: datetime.datetime, shadow_rule: ShadowRule = "danjon"
) -> list[Eclipse]:
    """Every eclipse whose greatest eclipse falls in [start, end), in time order
    (years -1000 to 3000)."""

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
) -> str:
    """The SVG calendar of the months, as lunari --format=svg draws it."""

def moon_svg(at: datetime.datetime, zone: Union[None, str, datetime.tzinfo] = None) -> str:
    """The Moon at `at` as one SVG document, as lunari --picture=svg draws it."""
