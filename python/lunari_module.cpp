// SPDX-License-Identifier: MIT
// lunari._lunari: the Python face of liblunari (the package lunari
// re-exports it; see lunari/__init__.pyi for the documented signatures).
//
// Instants come in and go out as timezone-aware datetimes, converted to UTC
// Julian days through the microseconds since 1970 (POSIX time counts UTC),
// as Instant::from_system_clock and to_system_clock convert them but
// without a system_clock time point, whose nanoseconds end in 2262. A naive
// datetime is refused with ValueError; so is an instant out of range.
// The zone of a month listing is the caller's tzinfo (zoneinfo.ZoneInfo or
// any other), asked for each phase the listing dates.
// clang-format off
#include <pybind11/pybind11.h>  // Python.h, before datetime.h
#include <pybind11/stl.h>
#include <datetime.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/listing_policy.hpp"  // the command's choice of model and scale, for month()
#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "lunari/svg.hpp"

namespace py = pybind11;

namespace {

constexpr const char* kKindNames[4] = {"new moon", "first quarter", "full moon", "third quarter"};

// A failed status as a Python exception: ValueError, naming `what` (the
// argument or the result out of range) when given; NotImplementedError for
// what the library does not compute (no function of this version returns
// it).
[[noreturn]] void raise_status(lunari::Status status, const std::string& what = "") {
    if (status == lunari::Status::kNotAvailable) {
        PyErr_SetString(PyExc_NotImplementedError, lunari::status_message(status));
        throw py::error_already_set();
    }
    if (what.empty()) throw py::value_error(lunari::status_message(status));
    throw py::value_error(what);
}

template <class T>
T checked(lunari::Result<T> result, const std::string& what = "") {
    if (!result) raise_status(result.status, what);
    return std::move(result.value);
}

// Microseconds since 1970-01-01T00:00:00Z of an aware datetime.
long long microseconds_of(const py::handle& value) {
    if (!PyDateTime_Check(value.ptr())) throw py::type_error("expected a datetime.datetime");
    const py::object offset = value.attr("utcoffset")();
    if (offset.is_none()) {
        throw py::value_error("a naive datetime: give it a tzinfo (datetime.timezone.utc)");
    }
    const py::object epoch = py::module_::import("lunari").attr("_EPOCH");
    const py::object delta = value - epoch;
    const long long days = PyDateTime_DELTA_GET_DAYS(delta.ptr());
    const long long seconds = PyDateTime_DELTA_GET_SECONDS(delta.ptr());
    const long long us = PyDateTime_DELTA_GET_MICROSECONDS(delta.ptr());
    return (days * 86400LL + seconds) * 1000000LL + us;
}

constexpr double kUnixEpochJd = 2440587.5;    // 1970-01-01T00:00:00Z
constexpr long long kUnixEpochDay = 2440588;  // its day number
constexpr long long kMicrosecondsPerDay = 86400000000LL;

long long floor_days(long long us) {
    return us >= 0 ? us / kMicrosecondsPerDay
                   : -((-us + kMicrosecondsPerDay - 1) / kMicrosecondsPerDay);
}

// The instant of the datetime passed as the argument `name`.
lunari::Instant instant_of(const py::handle& value, const char* name) {
    // Whole days and the microseconds of the day, the day count added exactly.
    const long long us = microseconds_of(value);
    const long long day = floor_days(us);
    const long long of_day = us - day * kMicrosecondsPerDay;
    return checked(lunari::Instant::from_utc(kUnixEpochJd + static_cast<double>(day) +
                                             static_cast<double>(of_day) /
                                                 static_cast<double>(kMicrosecondsPerDay)),
                   std::string(name) + " lies after the year 3100, the last of the Delta T model");
}

constexpr int kFirstDatetimeYear = 1;
constexpr int kLastDatetimeYear = 9999;

// The aware UTC datetime of an instant, to the microsecond, or None when
// it falls outside the years 1 to 9999 that a datetime holds.
py::object datetime_or_none(const lunari::Instant& t, const py::handle& utc);

// The aware UTC datetime of an instant, to the microsecond. `what` names
// the instant for the ValueError raised outside the years 1 to 9999 ("the
// previous phase falls before year 1").
py::object datetime_of(const lunari::Instant& t, const py::handle& utc, const char* what) {
    py::object made = datetime_or_none(t, utc);
    if (made.is_none()) {
        throw py::value_error(
            std::string(what) +
            (t.utc() < 1721425.5 ? " falls before year 1" : " falls after year 9999") +
            ", which a datetime cannot hold");
    }
    return made;
}

py::object datetime_or_none(const lunari::Instant& t, const py::handle& utc) {
    const double days = t.utc() - kUnixEpochJd;
    const double whole = std::floor(days);
    const long long us = static_cast<long long>(whole) * kMicrosecondsPerDay +
                         std::llround((days - whole) * static_cast<double>(kMicrosecondsPerDay));
    const long long day = floor_days(us);
    long long of_day = us - day * kMicrosecondsPerDay;
    const lunari::CivilTime date =
        lunari::date_of_day_number(kUnixEpochDay + day, lunari::Calendar::kProlepticGregorian);
    const int year = date.year, month_of_year = date.month, day_of_month = date.day;
    if (year < kFirstDatetimeYear || year > kLastDatetimeYear) return py::none();
    const int micro = static_cast<int>(of_day % 1000000);
    of_day /= 1000000;
    PyObject* made = PyDateTimeAPI->DateTime_FromDateAndTime(
        year, month_of_year, day_of_month, static_cast<int>(of_day / 3600),
        static_cast<int>(of_day / 60 % 60), static_cast<int>(of_day % 60), micro, utc.ptr(),
        PyDateTimeAPI->DateTimeType);
    if (made == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(made);
}

std::optional<lunari::Phase::Kind> kind_of(const py::object& kind) {
    if (kind.is_none()) return std::nullopt;
    const std::string name = py::str(kind);
    for (int i = 0; i < 4; ++i) {
        if (name == kKindNames[i]) return static_cast<lunari::Phase::Kind>(i);
    }
    throw py::value_error(
        "kind is one of 'new moon', 'first quarter', 'full moon', "
        "'third quarter', or None");
}

lunari::Model model_of(bool precise) {
    return precise ? lunari::Model::kPrecise : lunari::Model::kClassic;
}

// An instant of an eclipse seen from a place, as Python sees it.
struct PyContact {
    py::object time;  // an aware UTC datetime
    double jd_tt;
    double altitude_deg;  // the Sun's (solar) or the Moon's (lunar), geometric
    double azimuth_deg;   // from north through east
};

// A solar eclipse's visible maximum, at the sunrise or sunset where the
// Sun is down at maximum: the JSON "visible_maximum".
struct PyVisibleMaximum {
    py::object time;  // an aware UTC datetime
    double jd_tt;
    double magnitude;
    double obscuration;
};

// An eclipse seen from a place: the keys of the command's JSON "local"
// object, None where it has none.
struct PyLocal {
    std::string type;  // "none", "partial", "annular", "total"; lunar: the eclipse's
    std::optional<double> magnitude, obscuration, diameter_ratio;
    std::optional<PyContact> c1, c2, c3, c4, p1, u1, u2, u3, u4, p4, maximum;
    bool visible;
    py::object sunrise, sunset, moonrise, moonset;  // aware UTC datetimes, or None
    std::optional<double> delta_t_uncertainty_s;
    std::optional<PyVisibleMaximum> visible_maximum;
};

PyLocal py_local(const lunari::LocalEclipse& l, bool solar, const py::handle& utc) {
    auto contact = [&](const std::optional<lunari::EclipseContact>& c) -> std::optional<PyContact> {
        if (!c) return std::nullopt;
        return PyContact{datetime_of(c->time, utc, "an eclipse's contact"), c->time.tt(),
                         c->altitude_deg, c->azimuth_deg};
    };
    auto instant = [&](const std::optional<lunari::Instant>& t) -> py::object {
        return t ? datetime_of(*t, utc, "a rising or setting") : py::none();
    };
    PyLocal p{l.eclipsed ? lunari::eclipse_type_name(l.type) : "none",
              std::nullopt,
              std::nullopt,
              std::nullopt,
              contact(l.c1),
              contact(l.c2),
              contact(l.c3),
              contact(l.c4),
              contact(l.p1),
              contact(l.u1),
              contact(l.u2),
              contact(l.u3),
              contact(l.u4),
              contact(l.p4),
              contact(l.maximum),
              l.visible,
              instant(l.sunrise),
              instant(l.sunset),
              instant(l.moonrise),
              instant(l.moonset),
              l.delta_t_uncertainty_s,
              std::nullopt};
    if (l.visible_maximum) {
        const lunari::LocalEclipse::VisibleMaximum& v = *l.visible_maximum;
        p.visible_maximum = PyVisibleMaximum{datetime_of(v.time, utc, "an eclipse's contact"),
                                             v.time.tt(), v.magnitude, v.obscuration};
    }
    if (solar && l.eclipsed) {
        p.magnitude = l.magnitude;
        p.obscuration = l.obscuration;
        p.diameter_ratio = l.diameter_ratio;
    }
    return p;
}

// An eclipse as Python sees it: the keys of the command's JSON eclipse
// object, None where the JSON has none for that kind.
struct PyEclipse {
    std::string kind;
    std::string type;
    std::optional<bool> central;
    double gamma;
    double magnitude;
    std::optional<double> penumbral_magnitude;
    py::object time;
    double jd_tt;
    double jd_ut;
    double jd_utc;
    int saros;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> central_duration_s;
    std::optional<double> penumbral_duration_s;
    std::optional<double> partial_duration_s;
    std::optional<double> total_duration_s;
    std::optional<std::string> shadow_rule;
    py::object local;  // a PyLocal with a place, else None
};

PyEclipse py_eclipse(const lunari::Eclipse& e, const py::handle& utc) {
    PyEclipse p{lunari::eclipse_body_name(e.body),
                lunari::eclipse_type_name(e.type),
                std::nullopt,
                e.gamma,
                e.magnitude,
                std::nullopt,
                datetime_of(e.greatest, utc, "the greatest eclipse"),
                e.greatest.tt(),
                e.greatest.ut(),
                e.greatest.utc(),
                e.saros,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                py::none()};
    if (e.local) p.local = py::cast(py_local(*e.local, e.body == lunari::EclipseBody::kSolar, utc));
    if (e.body == lunari::EclipseBody::kSolar) {
        p.central = e.central;
        p.latitude = e.latitude_deg;
        p.longitude = e.longitude_deg;
        if (e.central) p.central_duration_s = e.central_duration_s;
    } else {
        p.penumbral_magnitude = e.penumbral_magnitude;
        p.penumbral_duration_s = e.penumbral_duration_s;
        p.partial_duration_s = e.partial_duration_s;
        p.total_duration_s = e.total_duration_s;
        p.shadow_rule = lunari::shadow_rule_name(e.shadow_rule);
    }
    return p;
}

lunari::ShadowRule shadow_rule_of(const std::string& name) {
    if (name == "danjon") return lunari::ShadowRule::kDanjon;
    if (name == "chauvenet") return lunari::ShadowRule::kChauvenet;
    throw py::value_error("shadow_rule is 'danjon' or 'chauvenet'");
}

// A phase as Python sees it.
struct PyPhase {
    py::object kind;
    py::object time;
    double jd_tt;
    double jd_ut;
    double jd_utc;
    int lunation;
    double k;
    py::object eclipse;  // a PyEclipse, or None
};

PyPhase py_phase(const lunari::Phase& phase, const py::object* names, const py::handle& utc,
                 const char* what = "the phase") {
    return PyPhase{names[static_cast<int>(phase.kind)],
                   datetime_of(phase.time, utc, what),
                   phase.time.tt(),
                   phase.time.ut(),
                   phase.time.utc(),
                   phase.lunation,
                   phase.k,
                   phase.eclipse ? py::cast(py_eclipse(*phase.eclipse, utc)) : py::none()};
}

py::object utc_zone() { return py::module_::import("datetime").attr("timezone").attr("utc"); }

std::vector<PyPhase> phases(const py::object& start, const py::object& end, bool precise,
                            bool eclipses, const std::string& shadow_rule) {
    const lunari::Instant from = instant_of(start, "start");
    const lunari::Instant to = instant_of(end, "end");
    lunari::PhaseOptions options;
    options.model = model_of(precise);
    options.scale = lunari::Scale::kUtc;  // the datetimes' own scale
    options.eclipses = eclipses;
    options.shadow_rule = shadow_rule_of(shadow_rule);
    lunari::Result<std::vector<lunari::Phase>> found;
    {
        const py::gil_scoped_release unlocked;
        found = lunari::phases(from, to, options);
    }
    if (found.status == lunari::Status::kInvalidArgument) {
        throw py::value_error("end must not come before start");
    }
    const std::vector<lunari::Phase> list = checked(
        std::move(found), precise || eclipses
                              ? "the window [start, end) leaves the years -1000 to 3000 of the "
                                "precise model"
                              : "the window [start, end) leaves the years of the classic series");
    const py::object names[4] = {py::str(kKindNames[0]), py::str(kKindNames[1]),
                                 py::str(kKindNames[2]), py::str(kKindNames[3])};
    const py::object utc = utc_zone();
    std::vector<PyPhase> out;
    out.reserve(list.size());
    std::transform(list.begin(), list.end(), std::back_inserter(out),
                   [&](const lunari::Phase& phase) { return py_phase(phase, names, utc); });
    return out;
}

PyPhase neighbour(bool next, const py::object& at, const py::object& kind, bool precise) {
    const lunari::Instant t = instant_of(at, next ? "after" : "before");
    const std::optional<lunari::Phase::Kind> wanted = kind_of(kind);
    const lunari::Phase phase =
        checked(next ? lunari::next_phase(t, wanted, model_of(precise))
                     : lunari::previous_phase(t, wanted, model_of(precise)),
                std::string(next ? "the phase after `after`" : "the phase before `before`") +
                    (precise ? " leaves the years -1000 to 3000 of the precise model"
                             : " leaves the years of the classic series"));
    const py::object names[4] = {py::str(kKindNames[0]), py::str(kKindNames[1]),
                                 py::str(kKindNames[2]), py::str(kKindNames[3])};
    return py_phase(phase, names, utc_zone(),
                    next ? "the phase after `after`" : "the phase before `before`");
}

// A month-listing line as Python sees it.
struct PyMonthPhase {
    std::string kind;
    py::tuple when;
    py::object time;  // the true instant, an aware UTC datetime, or None
    std::string zone;
    long utc_offset;
    double jd;
    std::string scale;
    double k;
    int lunation;
};

// The zone of a listing: the caller's tzinfo asked through
// datetime.fromtimestamp. An exception is kept and raised again once the
// listing is done, never thrown through it.
struct PyZone {
    py::object tz;
    py::object from_timestamp;
    bool failed = false;
    std::optional<py::error_already_set> error;
};

lunari::UtcOffset py_zone_offset(long long ut_seconds, const void* context) {
    auto& zone = *static_cast<PyZone*>(const_cast<void*>(context));
    lunari::UtcOffset offset{0, "UTC"};
    if (zone.failed) return offset;
    try {
        const py::object local = zone.from_timestamp(ut_seconds, zone.tz);
        const py::object delta = local.attr("utcoffset")();
        offset.seconds = PyDateTime_DELTA_GET_DAYS(delta.ptr()) * 86400L +
                         PyDateTime_DELTA_GET_SECONDS(delta.ptr());
        const py::object name = local.attr("tzname")();
        const std::string text = name.is_none() ? std::string() : py::str(name).cast<std::string>();
        std::strncpy(offset.abbreviation, text.c_str(), sizeof offset.abbreviation - 1);
        offset.abbreviation[sizeof offset.abbreviation - 1] = '\0';
    } catch (py::error_already_set& e) {
        zone.failed = true;
        zone.error.emplace(std::move(e));
    }
    return offset;
}

// "TT", "UT" or "UTC", as the command's JSON names the scale of its jd.
std::string scale_name(const lunari::MonthPhase& p) {
    if (p.scale == lunari::Scale::kTerrestrial) return "TT";
    return p.utc ? "UTC" : "UT";
}

// The Moon as Python sees it.
struct PyMoon {
    py::object time;
    double jd_tt;
    double jd_ut;
    double jd_utc;
    std::string phase;
    double illuminated_fraction;
    double phase_angle_deg;
    double elongation_deg;
    double longitude_difference_deg;
    double age_days;
    double distance_km;
    double diameter_arcmin;
    double bright_limb_deg;
    bool waxing;
    PyPhase previous;
    PyPhase next;
    // With a place: the Moon in its sky, under the JSON's names; else None.
    py::object place = py::none();
    py::object altitude_deg = py::none();
    py::object apparent_altitude_deg = py::none();
    py::object azimuth_deg = py::none();
    py::object topocentric_distance_km = py::none();
    py::object parallactic_angle_deg = py::none();
    py::object bright_limb_zenith_deg = py::none();
    py::object above_horizon = py::none();
    py::object rise = py::none();
    py::object transit = py::none();
    py::object set = py::none();
    py::object always = py::none();
};

// A moonrise, transit or moonset.
struct PyMoonEvent {
    std::string kind;  // "rise", "transit", "set"
    py::object time;   // an aware UTC datetime
    double jd_tt;
    double jd_ut;
    double jd_utc;
    double azimuth_deg;
    double altitude_deg;
    double illuminated_fraction;
};

PyMoonEvent py_event(const lunari::MoonEvent& e, const py::handle& utc) {
    return PyMoonEvent{lunari::moon_event_name(e.kind),
                       datetime_of(e.time, utc, "the event"),
                       e.time.tt(),
                       e.time.ut(),
                       e.time.utc(),
                       e.azimuth_deg,
                       e.altitude_deg,
                       e.illuminated_fraction};
}

lunari::Place place_of(const py::handle& value) {
    if (!py::isinstance<lunari::Place>(value)) throw py::type_error("expected a lunari.Place");
    return value.cast<lunari::Place>();
}

std::vector<PyMoonEvent> moon_events(const py::object& start, const py::object& end,
                                     const py::object& place) {
    const lunari::Place p = place_of(place);
    const lunari::MoonEvents found =
        checked(lunari::moon_events(instant_of(start, "start"), instant_of(end, "end"), p),
                "the window must lie three days inside the years -1000 to 3000, end not before "
                "start");
    const py::object utc = utc_zone();
    std::vector<PyMoonEvent> out;
    out.reserve(found.events.size());
    for (const lunari::MoonEvent& e : found.events) out.push_back(py_event(e, utc));
    return out;
}

void add_sky(PyMoon& moon, const py::object& at, const py::object& place) {
    const lunari::Place p = place_of(place);
    // The day of `at` in its own zone: from its midnight to the next.
    const py::object midnight =
        at.attr("replace")(py::arg("hour") = 0, py::arg("minute") = 0, py::arg("second") = 0,
                           py::arg("microsecond") = 0);
    const py::object next = py::module_::import("datetime").attr("timedelta")(py::arg("days") = 1);
    const py::object day_end = midnight + next;
    const auto utc_of = [](const py::object& wall) {
        // The wall clock's own offset (zoneinfo recomputes it after the
        // day is added).
        return wall.attr("replace")(py::arg("fold") = 0);
    };
    const lunari::MoonSky sky =
        checked(lunari::moon_sky(instant_of(at, "at"), p, instant_of(utc_of(midnight), "the day"),
                                 instant_of(utc_of(day_end), "the day")),
                "at lies outside the years -1000 to 3000 of the precise model");
    const py::object utc = utc_zone();
    const auto events = [&](const std::vector<lunari::MoonEvent>& list) {
        py::list out;
        for (const lunari::MoonEvent& e : list) out.append(py::cast(py_event(e, utc)));
        return out;
    };
    moon.place = py::cast(p);
    moon.altitude_deg = py::float_(sky.altitude_deg);
    moon.apparent_altitude_deg = py::float_(sky.apparent_altitude_deg);
    moon.azimuth_deg = py::float_(sky.azimuth_deg);
    moon.topocentric_distance_km = py::float_(sky.topocentric_distance_km);
    moon.parallactic_angle_deg = py::float_(sky.parallactic_angle_deg);
    moon.bright_limb_zenith_deg = py::float_(sky.bright_limb_zenith_deg);
    moon.above_horizon = py::bool_(sky.above_horizon);
    moon.rise = events(sky.rise);
    moon.transit = events(sky.transit);
    moon.set = events(sky.set);
    moon.always = sky.always == lunari::MoonSky::Always::kUp     ? py::object(py::str("up"))
                  : sky.always == lunari::MoonSky::Always::kDown ? py::object(py::str("down"))
                                                                 : py::object(py::none());
}

PyMoon moon(const py::object& at, const py::object& place) {
    const lunari::Moon m = checked(lunari::moon_at(instant_of(at, "at")),
                                   "at lies outside the years -1000 to 3000 of the precise model");
    const py::object names[4] = {py::str(kKindNames[0]), py::str(kKindNames[1]),
                                 py::str(kKindNames[2]), py::str(kKindNames[3])};
    const py::object utc = utc_zone();
    // The instant as given, in UTC (a Julian day would round it to tens of
    // microseconds).
    (void)place;
    return PyMoon{at.attr("astimezone")(utc),
                  m.at.tt(),
                  m.at.ut(),
                  m.at.utc(),
                  lunari::phase_name(m.name),
                  m.illuminated_fraction,
                  m.phase_angle_deg,
                  m.elongation_deg,
                  m.longitude_difference_deg,
                  m.age_days,
                  m.distance_km,
                  m.diameter_arcmin,
                  m.bright_limb_deg,
                  m.waxing,
                  py_phase(m.previous, names, utc, "the previous phase"),
                  py_phase(m.next, names, utc, "the next phase")};
}

PyMoon moon_seen(const py::object& at, const py::object& place) {
    PyMoon result = moon(at, place);
    if (!place.is_none()) add_sky(result, at, place);
    return result;
}

// The instant a listed phase stands for, from its Julian day in the
// listing's scale; nullopt outside the years an Instant holds.
std::optional<lunari::Instant> instant_of_listed(const lunari::MonthPhase& p) {
    const lunari::Result<lunari::Instant> t =
        p.scale == lunari::Scale::kTerrestrial    ? lunari::Instant::from_tt(p.jd)
        : p.scale == lunari::Scale::kUtc && p.utc ? lunari::Instant::from_utc(p.jd)
                                                  : lunari::Instant::from_ut(p.jd);
    if (!t) return std::nullopt;
    return t.value;
}

// "NAME must be LEAST to MOST, not VALUE" unless least <= value <= most.
void check_argument(const char* name, long long value, long long least, long long most) {
    if (value >= least && value <= most) return;
    throw py::value_error(std::string(name) + " must be " + std::to_string(least) + " to " +
                          std::to_string(most) + ", not " + std::to_string(value));
}

std::vector<PyMonthPhase> month(int month_number, int year, int count, bool precise, bool tt,
                                const py::object& zone, bool proleptic) {
    check_argument("month", month_number, 1, 12);
    check_argument("year", year, lunari::kListingFirstYear, lunari::kListingLastYear);
    check_argument("count", count, 0, lunari::kListingMaxMonths);
    // The model and scale the command's classic listing takes for the same
    // options (--precise, --tt, --zone).
    const lunari::ListingChoice choice =
        lunari::listing_choice(lunari::ListingFlags{false, precise, false, tt, !zone.is_none()});
    lunari::ListingOptions options;
    options.model = choice.model;
    options.scale = choice.scale;
    options.calendar =
        proleptic ? lunari::Calendar::kProlepticGregorian : lunari::Calendar::kJulianGregorian;
    PyZone py_zone;
    lunari::ZoneRule rule{py_zone_offset, &py_zone};
    if (!zone.is_none()) {
        if (tt) throw py::value_error("a zone and tt=True cannot be combined: TT is no civil time");
        py_zone.tz = py::isinstance<py::str>(zone)
                         ? py::module_::import("zoneinfo").attr("ZoneInfo")(zone)
                         : zone;
        py_zone.from_timestamp =
            py::module_::import("datetime").attr("datetime").attr("fromtimestamp");
        options.zone = &rule;
    }
    const std::vector<lunari::MonthPhase> list = checked(
        lunari::month_phases(month_number, year, count, options),
        precise ? "the months asked for leave the years -1000 to 3000 of the precise model"
                : "the months asked for leave the years -1999 to 3100 of Delta T, which the "
                  "classic series needs in UT or a zone (tt=True lists it in TT)");
    if (py_zone.failed) throw std::move(*py_zone.error);
    const py::object utc = utc_zone();
    std::vector<PyMonthPhase> out;
    out.reserve(list.size());
    std::transform(
        list.begin(), list.end(), std::back_inserter(out), [&utc](const lunari::MonthPhase& p) {
            const std::optional<lunari::Instant> t = instant_of_listed(p);
            return PyMonthPhase{kKindNames[static_cast<int>(p.kind)],
                                py::make_tuple(p.when.year, p.when.month, p.when.day, p.when.hour,
                                               p.when.minute, p.when.second),
                                t ? datetime_or_none(*t, utc) : py::none(),
                                p.zone_abbreviation,
                                p.utc_offset,
                                p.jd,
                                scale_name(p),
                                p.k,
                                p.lunation};
        });
    return out;
}

// The zone of a picture, as month's: a tzinfo or a zone name; nullptr for
// None (UTC).
const lunari::ZoneRule* picture_zone(const py::object& zone, PyZone* py_zone,
                                     lunari::ZoneRule* rule) {
    if (zone.is_none()) return nullptr;
    py_zone->tz = py::isinstance<py::str>(zone)
                      ? py::module_::import("zoneinfo").attr("ZoneInfo")(zone)
                      : zone;
    py_zone->from_timestamp =
        py::module_::import("datetime").attr("datetime").attr("fromtimestamp");
    *rule = lunari::ZoneRule{py_zone_offset, py_zone};
    return rule;
}

// The label of a zone given by name; None otherwise.
std::optional<std::string> zone_label_of(const py::object& zone) {
    if (py::isinstance<py::str>(zone)) return zone.cast<std::string>();
    return std::nullopt;
}

std::string calendar_svg(int month_number, int year, int count, const py::object& zone,
                         bool eclipses, const std::string& shadow_rule, const py::object& place) {
    PyZone py_zone;
    lunari::ZoneRule rule{};
    lunari::CalendarSvgOptions options;
    const std::optional<lunari::Place> where =
        place.is_none() ? std::nullopt : std::optional<lunari::Place>(place_of(place));
    if (where) options.place = &*where;
    options.zone = picture_zone(zone, &py_zone, &rule);
    const std::optional<std::string> label = zone_label_of(zone);
    if (label) options.zone_label = label->c_str();
    options.eclipses = eclipses;
    options.shadow_rule = shadow_rule_of(shadow_rule) == lunari::ShadowRule::kChauvenet
                              ? lunari::ShadowRule::kChauvenet
                              : lunari::ShadowRule::kDanjon;
    std::string svg = checked(lunari::calendar_svg(month_number, year, count, options));
    if (py_zone.failed) throw std::move(*py_zone.error);
    return svg;
}

std::string moon_svg(const py::object& at, const py::object& zone, const py::object& place) {
    PyZone py_zone;
    lunari::ZoneRule rule{};
    lunari::MoonSvgOptions options;
    const std::optional<lunari::Place> where =
        place.is_none() ? std::nullopt : std::optional<lunari::Place>(place_of(place));
    if (where) options.place = &*where;
    options.zone = picture_zone(zone, &py_zone, &rule);
    const std::optional<std::string> label = zone_label_of(zone);
    if (label) options.zone_label = label->c_str();
    std::string svg = checked(lunari::moon_svg(instant_of(at, "at"), options));
    if (py_zone.failed) throw std::move(*py_zone.error);
    return svg;
}

std::vector<PyEclipse> eclipses(const py::object& start, const py::object& end,
                                const std::string& shadow_rule, const py::object& place) {
    const lunari::Instant from = instant_of(start, "start");
    const lunari::Instant to = instant_of(end, "end");
    const lunari::ShadowRule rule = shadow_rule_of(shadow_rule);
    const std::optional<lunari::Place> where =
        place.is_none() ? std::nullopt : std::optional<lunari::Place>(place_of(place));
    lunari::Result<std::vector<lunari::Eclipse>> found;
    {
        const py::gil_scoped_release unlocked;
        found = where ? lunari::eclipses(from, to, *where, rule) : lunari::eclipses(from, to, rule);
    }
    if (found.status == lunari::Status::kInvalidArgument) {
        throw py::value_error("end must not come before start");
    }
    const std::vector<lunari::Eclipse> list = checked(
        std::move(found), "the window [start, end) leaves the years -1000 to 3000 of the eclipses");
    const py::object utc = utc_zone();
    std::vector<PyEclipse> out;
    out.reserve(list.size());
    std::transform(list.begin(), list.end(), std::back_inserter(out),
                   [&](const lunari::Eclipse& e) { return py_eclipse(e, utc); });
    return out;
}

std::string eclipse_repr(const PyEclipse& e) {
    return "Eclipse(kind='" + e.kind + "', type='" + e.type +
           "', time=" + py::repr(e.time).cast<std::string>() +
           ", magnitude=" + py::repr(py::float_(e.magnitude)).cast<std::string>() +
           ", gamma=" + py::repr(py::float_(e.gamma)).cast<std::string>() +
           ", saros=" + std::to_string(e.saros) + ")";
}

std::string phase_repr(const PyPhase& p) {
    return "Phase(kind=" + py::repr(p.kind).cast<std::string>() +
           ", time=" + py::repr(p.time).cast<std::string>() +
           ", jd_tt=" + py::repr(py::float_(p.jd_tt)).cast<std::string>() +
           ", jd_ut=" + py::repr(py::float_(p.jd_ut)).cast<std::string>() +
           ", jd_utc=" + py::repr(py::float_(p.jd_utc)).cast<std::string>() +
           ", lunation=" + std::to_string(p.lunation) +
           (p.eclipse.is_none() ? std::string()
                                : ", eclipse=" + py::repr(p.eclipse).cast<std::string>()) +
           ")";
}

}  // namespace

PYBIND11_MODULE(_lunari, m) {
    PyDateTime_IMPORT;
    if (PyDateTimeAPI == nullptr) throw py::error_already_set();
    m.doc() = "The moon's principal phases from liblunari (see the package lunari).";
    m.attr("__version__") = lunari_version();

    py::class_<PyContact>(m, "EclipseContact",
                          "An instant of an eclipse seen from a place, with the body's place in "
                          "that sky: the Sun's for a solar eclipse, the Moon's for a lunar one.")
        .def_readonly("time", &PyContact::time, "an aware UTC datetime, to the microsecond")
        .def_readonly("jd_tt", &PyContact::jd_tt, "Julian day of TT")
        .def_readonly("altitude_deg", &PyContact::altitude_deg,
                      "geometric altitude of the body's centre, topocentric, degrees")
        .def_readonly("azimuth_deg", &PyContact::azimuth_deg,
                      "azimuth, degrees from north through east")
        .def(py::pickle(
            [](const PyContact& c) {
                return py::make_tuple(c.time, c.jd_tt, c.altitude_deg, c.azimuth_deg);
            },
            [](const py::tuple& t) {
                if (t.size() != 4) throw py::value_error("not the state of an EclipseContact");
                return PyContact{t[0], t[1].cast<double>(), t[2].cast<double>(),
                                 t[3].cast<double>()};
            }))
        .def("__repr__", [](const PyContact& c) {
            return "EclipseContact(time=" + py::repr(c.time).cast<std::string>() +
                   ", altitude_deg=" + py::repr(py::float_(c.altitude_deg)).cast<std::string>() +
                   ", azimuth_deg=" + py::repr(py::float_(c.azimuth_deg)).cast<std::string>() + ")";
        });
    py::class_<PyVisibleMaximum>(m, "VisibleMaximum",
                                 "The greatest phase of a solar eclipse that a place sees when "
                                 "the Sun is down at the maximum: at sunrise or sunset.")
        .def_readonly("time", &PyVisibleMaximum::time, "an aware UTC datetime, to the microsecond")
        .def_readonly("jd_tt", &PyVisibleMaximum::jd_tt, "Julian day of TT")
        .def_readonly("magnitude", &PyVisibleMaximum::magnitude,
                      "the share of the Sun's diameter covered then")
        .def_readonly("obscuration", &PyVisibleMaximum::obscuration,
                      "the share of the Sun's disc covered then")
        .def(py::pickle(
            [](const PyVisibleMaximum& v) {
                return py::make_tuple(v.time, v.jd_tt, v.magnitude, v.obscuration);
            },
            [](const py::tuple& t) {
                if (t.size() != 4) throw py::value_error("not the state of a VisibleMaximum");
                return PyVisibleMaximum{t[0], t[1].cast<double>(), t[2].cast<double>(),
                                        t[3].cast<double>()};
            }))
        .def("__repr__", [](const PyVisibleMaximum& v) {
            return "VisibleMaximum(time=" + py::repr(v.time).cast<std::string>() +
                   ", magnitude=" + py::repr(py::float_(v.magnitude)).cast<std::string>() +
                   ", obscuration=" + py::repr(py::float_(v.obscuration)).cast<std::string>() +
                   ")";
        });
    py::class_<PyLocal>(m, "LocalEclipse",
                        "An eclipse as a place on the Earth sees it: the keys of the command's "
                        "JSON 'local' object.")
        .def_readonly("type", &PyLocal::type,
                      "solar: 'none', 'partial', 'annular' or 'total' at the place; lunar: the "
                      "eclipse's type")
        .def_readonly("magnitude", &PyLocal::magnitude,
                      "solar: the share of the Sun's diameter covered at maximum; else None")
        .def_readonly("obscuration", &PyLocal::obscuration,
                      "solar: the share of the Sun's disc covered at maximum; else None")
        .def_readonly("diameter_ratio", &PyLocal::diameter_ratio,
                      "solar: the Moon's apparent diameter over the Sun's at maximum; else None")
        .def_readonly("c1", &PyLocal::c1, "solar: first contact, an EclipseContact or None")
        .def_readonly("c2", &PyLocal::c2, "solar: second contact, where central; else None")
        .def_readonly("c3", &PyLocal::c3, "solar: third contact, where central; else None")
        .def_readonly("c4", &PyLocal::c4, "solar: last contact, or None")
        .def_readonly("p1", &PyLocal::p1, "lunar: first contact with the penumbra")
        .def_readonly("u1", &PyLocal::u1, "lunar: first contact with the umbra, or None")
        .def_readonly("u2", &PyLocal::u2, "lunar: totality begins, or None")
        .def_readonly("u3", &PyLocal::u3, "lunar: totality ends, or None")
        .def_readonly("u4", &PyLocal::u4, "lunar: last contact with the umbra, or None")
        .def_readonly("p4", &PyLocal::p4, "lunar: last contact with the penumbra")
        .def_readonly("maximum", &PyLocal::maximum,
                      "solar: the least separation of the discs; lunar: greatest eclipse")
        .def_readonly("visible", &PyLocal::visible,
                      "the body up (upper limb above -34') at some instant of the eclipse")
        .def_readonly("sunrise", &PyLocal::sunrise, "solar: the Sun rising between c1 and c4")
        .def_readonly("sunset", &PyLocal::sunset, "solar: the Sun setting between c1 and c4")
        .def_readonly("moonrise", &PyLocal::moonrise, "lunar: the Moon rising between p1 and p4")
        .def_readonly("moonset", &PyLocal::moonset, "lunar: the Moon setting between p1 and p4")
        .def_readonly("delta_t_uncertainty_s", &PyLocal::delta_t_uncertainty_s,
                      "Delta T's standard error at greatest eclipse, before 1600; else None")
        .def_readonly("visible_maximum", &PyLocal::visible_maximum,
                      "solar, the Sun down at maximum and the eclipse seen: the greatest phase "
                      "seen, at sunrise or sunset, a VisibleMaximum; else None")
        .def(py::pickle(
            [](const PyLocal& l) {
                return py::make_tuple(l.type, l.magnitude, l.obscuration, l.diameter_ratio, l.c1,
                                      l.c2, l.c3, l.c4, l.p1, l.u1, l.u2, l.u3, l.u4, l.p4,
                                      l.maximum, l.visible, l.sunrise, l.sunset, l.moonrise,
                                      l.moonset, l.delta_t_uncertainty_s, l.visible_maximum);
            },
            [](const py::tuple& t) {
                if (t.size() != 22) throw py::value_error("not the state of a LocalEclipse");
                auto contact = [&](std::size_t i) { return t[i].cast<std::optional<PyContact>>(); };
                return PyLocal{t[0].cast<std::string>(),
                               t[1].cast<std::optional<double>>(),
                               t[2].cast<std::optional<double>>(),
                               t[3].cast<std::optional<double>>(),
                               contact(4),
                               contact(5),
                               contact(6),
                               contact(7),
                               contact(8),
                               contact(9),
                               contact(10),
                               contact(11),
                               contact(12),
                               contact(13),
                               contact(14),
                               t[15].cast<bool>(),
                               t[16],
                               t[17],
                               t[18],
                               t[19],
                               t[20].cast<std::optional<double>>(),
                               t[21].cast<std::optional<PyVisibleMaximum>>()};
            }))
        .def("__repr__", [](const PyLocal& l) {
            return "LocalEclipse(type='" + l.type + "', visible=" + (l.visible ? "True" : "False") +
                   ")";
        });
    py::class_<PyEclipse>(m, "Eclipse",
                          "A solar or lunar eclipse at its greatest, as the eclipse canons list "
                          "it.")
        .def_readonly("kind", &PyEclipse::kind, "'solar' or 'lunar'")
        .def_readonly("type", &PyEclipse::type,
                      "solar: 'partial', 'annular', 'total' or 'hybrid'; lunar: 'penumbral', "
                      "'partial' or 'total'")
        .def_readonly("central", &PyEclipse::central,
                      "solar: whether the shadow axis meets the Earth; None for lunar")
        .def_readonly("gamma", &PyEclipse::gamma,
                      "least distance of the shadow axis from Earth's centre (solar) or of "
                      "the Moon's centre from the axis (lunar), Earth radii, + north")
        .def_readonly("magnitude", &PyEclipse::magnitude,
                      "solar: the canon's magnitude; lunar: the umbral magnitude")
        .def_readonly("penumbral_magnitude", &PyEclipse::penumbral_magnitude,
                      "lunar: the penumbral magnitude; None for solar")
        .def_readonly("time", &PyEclipse::time,
                      "the greatest eclipse, an aware UTC datetime, to the microsecond")
        .def_readonly("jd_tt", &PyEclipse::jd_tt, "greatest eclipse, Julian day of TT")
        .def_readonly("jd_ut", &PyEclipse::jd_ut, "greatest eclipse, Julian day of UT1")
        .def_readonly("jd_utc", &PyEclipse::jd_utc,
                      "greatest eclipse, Julian day of UTC (UT before 1972)")
        .def_readonly("saros", &PyEclipse::saros, "the saros series")
        .def_readonly("latitude", &PyEclipse::latitude,
                      "solar: latitude of greatest eclipse, degrees north; None for lunar")
        .def_readonly("longitude", &PyEclipse::longitude,
                      "solar: longitude of greatest eclipse, degrees east; None for lunar")
        .def_readonly("central_duration_s", &PyEclipse::central_duration_s,
                      "central solar: the central phase at greatest eclipse, seconds; else None")
        .def_readonly("penumbral_duration_s", &PyEclipse::penumbral_duration_s,
                      "lunar: seconds; None for solar")
        .def_readonly("partial_duration_s", &PyEclipse::partial_duration_s,
                      "lunar: seconds, 0 for a penumbral eclipse; None for solar")
        .def_readonly("total_duration_s", &PyEclipse::total_duration_s,
                      "lunar: seconds, 0 unless total; None for solar")
        .def_readonly("shadow_rule", &PyEclipse::shadow_rule,
                      "lunar: 'danjon' or 'chauvenet'; None for solar")
        .def_readonly("local", &PyEclipse::local,
                      "with eclipses(..., place=...), the LocalEclipse: the eclipse as the place "
                      "sees it; else None")
        .def("__repr__", &eclipse_repr)
        .def("__eq__",
             [](const PyEclipse& a, const PyEclipse& b) {
                 return a.kind == b.kind && a.jd_tt == b.jd_tt && a.magnitude == b.magnitude &&
                        a.shadow_rule == b.shadow_rule;
             })
        .def("__hash__",
             [](const PyEclipse& e) { return py::hash(py::make_tuple(e.kind, e.jd_tt)); })
        .def(py::pickle(
            [](const PyEclipse& e) {
                return py::make_tuple(e.kind, e.type, e.central, e.gamma, e.magnitude,
                                      e.penumbral_magnitude, e.time, e.jd_tt, e.jd_ut, e.jd_utc,
                                      e.saros, e.latitude, e.longitude, e.central_duration_s,
                                      e.penumbral_duration_s, e.partial_duration_s,
                                      e.total_duration_s, e.shadow_rule, e.local);
            },
            [](const py::tuple& t) {
                if (t.size() != 19) throw py::value_error("not the state of an Eclipse");
                return PyEclipse{t[0].cast<std::string>(),
                                 t[1].cast<std::string>(),
                                 t[2].cast<std::optional<bool>>(),
                                 t[3].cast<double>(),
                                 t[4].cast<double>(),
                                 t[5].cast<std::optional<double>>(),
                                 t[6],
                                 t[7].cast<double>(),
                                 t[8].cast<double>(),
                                 t[9].cast<double>(),
                                 t[10].cast<int>(),
                                 t[11].cast<std::optional<double>>(),
                                 t[12].cast<std::optional<double>>(),
                                 t[13].cast<std::optional<double>>(),
                                 t[14].cast<std::optional<double>>(),
                                 t[15].cast<std::optional<double>>(),
                                 t[16].cast<std::optional<double>>(),
                                 t[17].cast<std::optional<std::string>>(),
                                 t[18]};
            }));

    py::class_<PyPhase>(m, "Phase", "A principal phase of the moon.")
        .def_readonly("kind", &PyPhase::kind,
                      "'new moon', 'first quarter', 'full moon' or 'third quarter'")
        .def_readonly("time", &PyPhase::time,
                      "the instant, an aware UTC datetime, to the microsecond")
        .def_readonly("jd_tt", &PyPhase::jd_tt, "Julian day of Terrestrial Time")
        .def_readonly("jd_ut", &PyPhase::jd_ut, "Julian day of Universal Time (UT1)")
        .def_readonly("jd_utc", &PyPhase::jd_utc, "Julian day of UTC (UT before 1972)")
        .def_readonly("lunation", &PyPhase::lunation, "Brown's lunation number")
        .def_readonly("k", &PyPhase::k, "lunations since the new moon of January 1900")
        .def_readonly("eclipse", &PyPhase::eclipse,
                      "with eclipses=True, the Eclipse of this new or full moon; else None")
        .def("__repr__", &phase_repr)
        .def("__eq__",
             [](const PyPhase& a, const PyPhase& b) {
                 return a.jd_tt == b.jd_tt && a.jd_ut == b.jd_ut && a.k == b.k;
             })
        .def("__hash__", [](const PyPhase& p) { return py::hash(py::make_tuple(p.jd_tt, p.k)); })
        .def(py::pickle(
            [](const PyPhase& p) {
                return py::make_tuple(p.kind, p.time, p.jd_tt, p.jd_ut, p.jd_utc, p.lunation, p.k,
                                      p.eclipse);
            },
            [](const py::tuple& t) {
                if (t.size() != 8) throw py::value_error("not the state of a Phase");
                return PyPhase{t[0],
                               t[1],
                               t[2].cast<double>(),
                               t[3].cast<double>(),
                               t[4].cast<double>(),
                               t[5].cast<int>(),
                               t[6].cast<double>(),
                               t[7]};
            }));

    py::class_<PyMonthPhase>(m, "MonthPhase", "A line of the month listing.")
        .def_readonly("kind", &PyMonthPhase::kind)
        .def_readonly("when", &PyMonthPhase::when,
                      "(year, month, day, hour, minute, second) as the listing prints it")
        .def_readonly("time", &PyMonthPhase::time,
                      "the phase's true instant, an aware UTC datetime to the microsecond; None "
                      "outside the years 1 to 9999")
        .def_readonly("zone", &PyMonthPhase::zone, "the zone's abbreviation, '' without a zone")
        .def_readonly("utc_offset", &PyMonthPhase::utc_offset, "seconds east of UT")
        .def_readonly("jd", &PyMonthPhase::jd, "Julian day in the listing's time scale")
        .def_readonly("scale", &PyMonthPhase::scale, "that scale: 'TT', 'UT' or 'UTC'")
        .def_readonly("k", &PyMonthPhase::k)
        .def_readonly("lunation", &PyMonthPhase::lunation)
        .def("__repr__",
             [](const PyMonthPhase& p) {
                 return "MonthPhase(kind='" + p.kind +
                        "', when=" + py::repr(p.when).cast<std::string>() + ", zone='" + p.zone +
                        "')";
             })
        .def(py::pickle(
            [](const PyMonthPhase& p) {
                return py::make_tuple(p.kind, p.when, p.time, p.zone, p.utc_offset, p.jd, p.scale,
                                      p.k, p.lunation);
            },
            [](const py::tuple& t) {
                if (t.size() != 9) throw py::value_error("not the state of a MonthPhase");
                return PyMonthPhase{
                    t[0].cast<std::string>(), t[1].cast<py::tuple>(), t[2],
                    t[3].cast<std::string>(), t[4].cast<long>(),      t[5].cast<double>(),
                    t[6].cast<std::string>(), t[7].cast<double>(),    t[8].cast<int>()};
            }));

    m.def("phases", &phases, py::arg("start"), py::arg("end"), py::arg("precise") = true,
          py::arg("eclipses") = false, py::arg("shadow_rule") = "danjon",
          R"doc(Every principal phase with start <= time < end, in time order.

precise=True: the true phases (ELP/MPP02 and VSOP87, years -1000 to 3000);
False: the classical lunar-phase series. eclipses=True: each new and full
moon that has an eclipse carries it in .eclipse (years -1000 to 3000
whatever the model; shadow_rule 'danjon' or 'chauvenet' for the lunar
ones). ValueError for a naive datetime, an instant out of range or an
unknown shadow rule.)doc");
    m.def(
        "next_phase",
        [](const py::object& after, const py::object& kind, bool precise) {
            return neighbour(true, after, kind, precise);
        },
        py::arg("after"), py::arg("kind") = py::none(), py::arg("precise") = true,
        R"doc(The first phase strictly after `after`: of `kind` ('new moon',
'first quarter', 'full moon', 'third quarter'), or of any kind (None).)doc");
    m.def(
        "previous_phase",
        [](const py::object& before, const py::object& kind, bool precise) {
            return neighbour(false, before, kind, precise);
        },
        py::arg("before"), py::arg("kind") = py::none(), py::arg("precise") = true,
        R"doc(The last phase strictly before `before`, of `kind` or of any kind.)doc");
    m.def(
        "delta_t", [](const py::object& at) { return lunari::delta_t(instant_of(at, "at")); },
        py::arg("at"),
        R"doc(Delta T = TT - UT in seconds at the instant `at` (years -1999 to 3100).)doc");
    py::class_<PyMoon>(m, "Moon", "How the Moon looks from the Earth's centre at an instant.")
        .def_readonly("time", &PyMoon::time, "the instant, an aware UTC datetime")
        .def_readonly("jd_tt", &PyMoon::jd_tt, "Julian day of Terrestrial Time")
        .def_readonly("jd_ut", &PyMoon::jd_ut, "Julian day of Universal Time (UT1)")
        .def_readonly("jd_utc", &PyMoon::jd_utc, "Julian day of UTC (UT before 1972)")
        .def_readonly("phase", &PyMoon::phase,
                      "'new moon', 'waxing crescent', ..., 'waning crescent'; a principal "
                      "name within 12 hours of its phase")
        .def_readonly("illuminated_fraction", &PyMoon::illuminated_fraction, "0 to 1")
        .def_readonly("phase_angle_deg", &PyMoon::phase_angle_deg,
                      "Sun-Moon-Earth, 0 to 180 degrees")
        .def_readonly("elongation_deg", &PyMoon::elongation_deg,
                      "the arc Moon-Sun, 0 to 180 degrees")
        .def_readonly("longitude_difference_deg", &PyMoon::longitude_difference_deg,
                      "the Moon's apparent longitude minus the Sun's, 0 to 360 degrees")
        .def_readonly("age_days", &PyMoon::age_days, "days since the last true new moon")
        .def_readonly("distance_km", &PyMoon::distance_km, "the Earth's centre to the Moon's")
        .def_readonly("diameter_arcmin", &PyMoon::diameter_arcmin, "apparent diameter")
        .def_readonly("bright_limb_deg", &PyMoon::bright_limb_deg,
                      "position angle of the bright limb, from north through east")
        .def_readonly("waxing", &PyMoon::waxing)
        .def_readonly("previous", &PyMoon::previous, "the last principal phase before")
        .def_readonly("next", &PyMoon::next, "the first principal phase after")
        .def_readonly("place", &PyMoon::place, "the place given, or None")
        .def_readonly("altitude_deg", &PyMoon::altitude_deg, "geometric, topocentric (a place)")
        .def_readonly("apparent_altitude_deg", &PyMoon::apparent_altitude_deg,
                      "with the standard refraction at 10 C and 1010 hPa (a place)")
        .def_readonly("azimuth_deg", &PyMoon::azimuth_deg, "from north through east (a place)")
        .def_readonly("topocentric_distance_km", &PyMoon::topocentric_distance_km, "(a place)")
        .def_readonly("parallactic_angle_deg", &PyMoon::parallactic_angle_deg,
                      "position angle of the zenith (a place)")
        .def_readonly("bright_limb_zenith_deg", &PyMoon::bright_limb_zenith_deg,
                      "the bright limb's angle from the zenith (a place)")
        .def_readonly("above_horizon", &PyMoon::above_horizon,
                      "the upper limb above -34' geometric (a place)")
        .def_readonly("rise", &PyMoon::rise, "the day's moonrises (a place)")
        .def_readonly("transit", &PyMoon::transit, "the day's transits (a place)")
        .def_readonly("set", &PyMoon::set, "the day's moonsets (a place)")
        .def_readonly("always", &PyMoon::always, "'up', 'down' or None (a place)")
        .def("__repr__",
             [](const PyMoon& moon) {
                 return "Moon(time=" + py::repr(moon.time).cast<std::string>() + ", phase='" +
                        moon.phase + "', illuminated_fraction=" +
                        py::repr(py::float_(moon.illuminated_fraction)).cast<std::string>() + ")";
             })
        .def(py::pickle(
            [](const PyMoon& s) {
                return py::make_tuple(
                    s.time, s.jd_tt, s.jd_ut, s.jd_utc, s.phase, s.illuminated_fraction,
                    s.phase_angle_deg, s.elongation_deg, s.longitude_difference_deg, s.age_days,
                    s.distance_km, s.diameter_arcmin, s.bright_limb_deg, s.waxing, s.previous,
                    s.next, s.place, s.altitude_deg, s.apparent_altitude_deg, s.azimuth_deg,
                    s.topocentric_distance_km, s.parallactic_angle_deg, s.bright_limb_zenith_deg,
                    s.above_horizon, s.rise, s.transit, s.set, s.always);
            },
            // 16 items: the state without a place's fields (release 2.0.0).
            [](const py::tuple& t) {
                if (t.size() != 16 && t.size() != 28) {
                    throw py::value_error("not the state of a Moon");
                }
                PyMoon moon{t[0],
                            t[1].cast<double>(),
                            t[2].cast<double>(),
                            t[3].cast<double>(),
                            t[4].cast<std::string>(),
                            t[5].cast<double>(),
                            t[6].cast<double>(),
                            t[7].cast<double>(),
                            t[8].cast<double>(),
                            t[9].cast<double>(),
                            t[10].cast<double>(),
                            t[11].cast<double>(),
                            t[12].cast<double>(),
                            t[13].cast<bool>(),
                            t[14].cast<PyPhase>(),
                            t[15].cast<PyPhase>()};
                if (t.size() == 28) {
                    py::object* const sky[] = {&moon.place,
                                               &moon.altitude_deg,
                                               &moon.apparent_altitude_deg,
                                               &moon.azimuth_deg,
                                               &moon.topocentric_distance_km,
                                               &moon.parallactic_angle_deg,
                                               &moon.bright_limb_zenith_deg,
                                               &moon.above_horizon,
                                               &moon.rise,
                                               &moon.transit,
                                               &moon.set,
                                               &moon.always};
                    for (std::size_t i = 0; i < 12; ++i) *sky[i] = t[16 + i];
                }
                return moon;
            }));

    m.def("moon", &moon_seen, py::arg("at"), py::arg("place") = py::none(),
          R"doc(How the Moon looks from the Earth's centre at `at`: the phase's name,
the illuminated fraction, phase angle, elongation, longitude difference,
age, distance, apparent diameter, bright limb, waxing, and the principal
phases either side. Years -1000 to 3000 (ValueError outside).

With a place (lunari.Place), also the Moon in the place's sky, under the
names of the command's JSON: place, altitude_deg (geometric),
apparent_altitude_deg (standard refraction), azimuth_deg (from north
through east), topocentric_distance_km, parallactic_angle_deg,
bright_limb_zenith_deg, above_horizon (the upper limb above -34'), and
the rise, transit and set of the day of `at` in its own zone (lists of
MoonEvent) and always ('up', 'down' or None).)doc");

    py::class_<lunari::Place>(m, "Place",
                              "A place on the WGS 84 ellipsoid: geodetic latitude and longitude "
                              "in degrees (north and east positive), height in metres.")
        .def(py::init([](double latitude, double longitude, double height) {
                 const lunari::Place p{latitude, longitude, height};
                 if (!lunari::valid_place(p)) {
                     throw py::value_error(
                         "a place: latitude strictly between -90 and 90, longitude -180 to 180, "
                         "height -500 to 9000 m, all finite");
                 }
                 return p;
             }),
             py::arg("latitude"), py::arg("longitude"), py::arg("height") = 0.0)
        .def_readonly("latitude", &lunari::Place::latitude_deg, "degrees, north positive")
        .def_readonly("longitude", &lunari::Place::longitude_deg, "degrees, east positive")
        .def_readonly("height", &lunari::Place::height_m, "metres above sea level")
        .def("__repr__",
             [](const lunari::Place& p) {
                 return "Place(" + py::repr(py::float_(p.latitude_deg)).cast<std::string>() + ", " +
                        py::repr(py::float_(p.longitude_deg)).cast<std::string>() + ", " +
                        py::repr(py::float_(p.height_m)).cast<std::string>() + ")";
             })
        .def(py::pickle(
            [](const lunari::Place& p) {
                return py::make_tuple(p.latitude_deg, p.longitude_deg, p.height_m);
            },
            [](const py::tuple& t) {
                if (t.size() != 3) throw py::value_error("not the state of a Place");
                const lunari::Place p{t[0].cast<double>(), t[1].cast<double>(),
                                      t[2].cast<double>()};
                if (!lunari::valid_place(p)) throw py::value_error("not the state of a Place");
                return p;
            }));

    py::class_<PyMoonEvent>(m, "MoonEvent", "A moonrise, transit or moonset.")
        .def_readonly("kind", &PyMoonEvent::kind, "'rise', 'transit' or 'set'")
        .def_readonly("time", &PyMoonEvent::time, "the instant, an aware UTC datetime")
        .def_readonly("jd_tt", &PyMoonEvent::jd_tt, "Julian day of Terrestrial Time")
        .def_readonly("jd_ut", &PyMoonEvent::jd_ut, "Julian day of Universal Time (UT1)")
        .def_readonly("jd_utc", &PyMoonEvent::jd_utc, "Julian day of UTC (UT before 1972)")
        .def_readonly("azimuth_deg", &PyMoonEvent::azimuth_deg, "from north through east")
        .def_readonly("altitude_deg", &PyMoonEvent::altitude_deg,
                      "of the centre, geometric, topocentric")
        .def_readonly("illuminated_fraction", &PyMoonEvent::illuminated_fraction, "0 to 1")
        .def("__repr__",
             [](const PyMoonEvent& e) {
                 return "MoonEvent(kind='" + e.kind +
                        "', time=" + py::repr(e.time).cast<std::string>() + ")";
             })
        .def(py::pickle(
            [](const PyMoonEvent& e) {
                return py::make_tuple(e.kind, e.time, e.jd_tt, e.jd_ut, e.jd_utc, e.azimuth_deg,
                                      e.altitude_deg, e.illuminated_fraction);
            },
            [](const py::tuple& t) {
                if (t.size() != 8) throw py::value_error("not the state of a MoonEvent");
                return PyMoonEvent{t[0].cast<std::string>(), t[1],
                                   t[2].cast<double>(),      t[3].cast<double>(),
                                   t[4].cast<double>(),      t[5].cast<double>(),
                                   t[6].cast<double>(),      t[7].cast<double>()};
            }));

    m.def("moon_events", &moon_events, py::arg("start"), py::arg("end"), py::arg("place"),
          R"doc(Every moonrise, transit and moonset at `place` (a lunari.Place) in
[start, end), in time order, as MoonEvent objects: rise and set when the
upper limb stands at -34' geometric, transit at the upper culmination.
The window must lie three days inside the years -1000 to 3000 (ValueError).)doc");
    m.def("eclipses", &eclipses, py::arg("start"), py::arg("end"),
          py::arg("shadow_rule") = "danjon", py::arg("place") = py::none(),
          R"doc(Every solar and lunar eclipse whose greatest eclipse falls in
[start, end), in time order, as Eclipse objects: the eclipses and figures
the command lists with --eclipses-only. shadow_rule: 'danjon' (Earth's
radius enlarged by 1/85, as the canon) or 'chauvenet' (the shadow enlarged
by 1/50, as the Astronomical Almanac), for the lunar eclipses. With place
(a lunari.Place), each eclipse's .local is a LocalEclipse: the eclipse as
the place sees it, as the command's --place gives it; else .local is None.
Years -1000 to 3000; ValueError outside them, for a naive datetime, an
unknown rule; TypeError for a place that is not a lunari.Place.)doc");
    m.def("calendar_svg", &calendar_svg, py::arg("month"), py::arg("year"), py::arg("count") = 1,
          py::arg("zone") = py::none(), py::arg("eclipses") = false,
          py::arg("shadow_rule") = "danjon", py::arg("place") = py::none(),
          R"doc(The SVG calendar of `count` months from month/year on, as
`lunari --format=svg` draws it: one disc a day, the Moon at local noon in
`zone` (a zoneinfo.ZoneInfo, any tzinfo, or a zone name; None: UTC), the
principal phases named with their local times, and with eclipses=True the
eclipses ringed (shadow_rule 'danjon' or 'chauvenet'). With a place (a
lunari.Place), each disc is turned as the place sees it, the zenith up, as
--place draws it. A str. Years -1000 to 3000; ValueError outside them;
TypeError for a place that is not a lunari.Place.)doc");
    m.def("moon_svg", &moon_svg, py::arg("at"), py::arg("zone") = py::none(),
          py::arg("place") = py::none(),
          R"doc(The Moon at `at` as one SVG document, as `lunari --picture=svg`
draws it: the disc, its name, the illuminated fraction and the instant (in
`zone`'s civil time when one is given); with a place (a lunari.Place), the
zenith up as the place sees it. A str.)doc");
    m.def("month", &month, py::arg("month"), py::arg("year"), py::arg("count") = 1,
          py::arg("precise") = false, py::arg("tt") = false, py::arg("zone") = py::none(),
          py::arg("proleptic") = false,
          R"doc(The month listing as the lunari command makes it: the phases whose
dates fall in `count` months from month/year on. precise, tt, zone (a
zoneinfo.ZoneInfo, any tzinfo, or a zone name) and proleptic (Gregorian
dates throughout) are the command's --precise, --tt, --zone and the machine
formats' calendar.)doc");
}
