// SPDX-License-Identifier: MIT
// The month listing: the class MonthPhase and month().
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "binding/binding.hpp"

namespace lunari_python {

namespace {

// A month-listing line as Python sees it.
struct PyMonthPhase {
    std::string kind;
    // A plain tuple and not a datetime, so it can hold a year before 1, which Python's datetime
    // cannot.
    py::tuple when;
    py::object time;  // the true instant, an aware UTC datetime, or None
    std::string zone;
    long utc_offset;
    // To be read together with scale: the number alone does not say whether it counts in TT, UT or
    // UTC.
    double jd;
    std::string scale;
    double k;
    int lunation;
    // With supermoons (a new or full moon), else None: as the command's
    // JSON under --supermoons[=KM].
    py::object distance_km = py::none();
    // Can be None although distance_km is set, because add_marks passes over a closeness that is
    // not a number.
    py::object closeness = py::none();  // the closeness rule's
    py::object supermoon = py::none();
    py::object micromoon = py::none();
    // With moon_names, else None: as the JSON under --moon-names.
    py::object full_moon_name = py::none();
    py::object blue_moon = py::none();  // "monthly", "seasonal", "monthly and seasonal"
    py::object black_moon = py::none();
};

// The supermoon rule of month(): None, True (the closeness rule) or a
// distance in km.
void set_supermoon_rule(const py::object& supermoons, lunari::ListingRequest& request) {
    // Leaves request at its default rule, which month() tests to decide whether the marks have to
    // be computed at all.
    if (supermoons.is_none()) return;
    // Must come before the cast to double: bool is a kind of int in Python, so True would
    // otherwise be read as a distance of 1 km. False ends here too and means the same as None.
    if (py::isinstance<py::bool_>(supermoons)) {
        if (supermoons.cast<bool>()) request.supermoons = lunari::SupermoonRule::kCloseness;
        return;
    }
    const double km = supermoons.cast<double>();
    // Written as a negation because a comparison with NaN is false, so !(km > 0.0) catches NaN
    // along with 0 and -5; isfinite then catches infinity. 360000 passes and becomes the limit in
    // km.
    if (!(km > 0.0) || !std::isfinite(km)) {
        throw py::value_error("supermoons: True, None or a positive distance in km");
    }
    request.supermoons = lunari::SupermoonRule::kDistance;
    request.supermoon_km = km;
}

// The sense of a blue or black moon as the JSON writes it, or None.
py::object sense_of(const lunari::ListingPhase& line) {
    // The combined case has to be tested first; after either single test, a moon that is both
    // would come out as just "monthly" or "seasonal".
    if (line.monthly_second && line.seasonal_third) return py::str("monthly and seasonal");
    if (line.monthly_second) return py::str("monthly");
    if (line.seasonal_third) return py::str("seasonal");
    return py::none();
}

// The marks of a listing line on its Python record.
void add_marks(PyMonthPhase& record, const lunari::ListingPhase& line, bool names) {
    // Without a distance, as for a line outside the supermoon rule, the four members keep None.
    // That differs from False, which says that the moon was judged and did not qualify.
    if (line.has_distance) {
        record.distance_km = py::float_(line.distance_km);
        // A number differs from itself only when it is NaN, so this test keeps NaN out of the
        // record and leaves None there.
        if (line.closeness == line.closeness) record.closeness = py::float_(line.closeness);
        record.supermoon = py::bool_(line.supermoon);
        record.micromoon = py::bool_(line.micromoon);
    }
    // The distance marks above do not depend on names, so this return has to come after them:
    // supermoons without moon_names still fills those.
    if (!names) return;
    if (line.full_moon_name != nullptr) record.full_moon_name = py::str(line.full_moon_name);
    // One rule for both phases: sense_of reads the same two flags, and the kind of phase picks the
    // member. A second full moon in a month sets blue_moon, a second new moon black_moon, and the
    // quarters set neither.
    if (line.phase.kind == lunari::PhaseKind::kFullMoon) record.blue_moon = sense_of(line);
    if (line.phase.kind == lunari::PhaseKind::kNewMoon) record.black_moon = sense_of(line);
}

// "TT", "UT" or "UTC", as the command's JSON names the scale of its jd.
std::string scale_name(const lunari::MonthPhase& p) {
    // The scale decides first, then the phase's own utc flag: a phase with the flag unset is named
    // "UT" even in a listing that asked for UTC.
    if (p.scale == lunari::Scale::kTerrestrial) return "TT";
    return p.utc ? "UTC" : "UT";
}

// The instant a listed phase stands for, from its Julian day in the
// listing's scale; nullopt outside the years an Instant holds.
std::optional<lunari::Instant> instant_of_listed(const lunari::MonthPhase& p) {
    // Picks the constructor that fits the scale of p.jd, along the same lines as scale_name.
    // Reading a TT day as UT would shift the instant by Delta T, more than a minute in present
    // years. A phase with kUtc but without the utc flag goes through from_ut.
    const lunari::Result<lunari::Instant> t =
        p.scale == lunari::Scale::kTerrestrial    ? lunari::Instant::from_tt(p.jd)
        : p.scale == lunari::Scale::kUtc && p.utc ? lunari::Instant::from_utc(p.jd)
                                                  : lunari::Instant::from_ut(p.jd);
    if (!t) return std::nullopt;
    return t.value;
}

// The model and the time scale of month()'s listing, as the command's
// classic table takes them for --precise, --tt and --zone: the model asked
// for; TT with tt, UTC in a zone, UT1 for the precise phases, and the
// classic series in its own TT otherwise, as the table without options
// prints it.
lunari::ListingOptions listing_options(bool precise, bool tt, bool zoned) {
    lunari::ListingOptions options;
    options.model = precise ? lunari::Model::kPrecise : lunari::Model::kClassic;
    // The order sets the precedence: tt wins, then a zone, then the model. precise=True with a
    // zone gives kUtc, precise=True alone kUniversal, and neither of them kTerrestrial. month()
    // refuses tt together with a zone before it gets here.
    options.scale = tt        ? lunari::Scale::kTerrestrial
                    : zoned   ? lunari::Scale::kUtc
                    : precise ? lunari::Scale::kUniversal
                              : lunari::Scale::kTerrestrial;
    return options;
}

// Makes up to two passes over the same months: month_phases supplies the lines, and month_listing,
// when marks are asked for, supplies what add_marks lays over them by index. Argument errors are
// raised before the first pass, apart from a bad supermoons value, which is found between the two.
std::vector<PyMonthPhase> month(int month_number, int year, int count, bool precise, bool tt,
                                const py::object& zone, bool proleptic,
                                const py::object& supermoons, bool moon_names, bool southern) {
    // Ranges are checked before the library sees the numbers; a count of 0 is within its range.
    check_argument("month", month_number, 1, 12);
    check_argument("year", year, lunari::kListingFirstYear, lunari::kListingLastYear);
    check_argument("count", count, 0, lunari::kListingMaxMonths);
    if (tt && !zone.is_none()) {
        throw py::value_error("a zone and tt=True cannot be combined: TT is no civil time");
    }
    // Must live as long as the library calls that use its rule; as a local of month() it outlasts
    // both. A null rule stands for no zone, which is how listing_options learns whether the
    // listing is zoned.
    Zone civil(zone);
    lunari::ListingOptions options = listing_options(precise, tt, civil.rule() != nullptr);
    options.calendar =
        proleptic ? lunari::Calendar::kProlepticGregorian : lunari::Calendar::kJulianGregorian;
    options.zone = civil.rule();
    const std::vector<lunari::MonthPhase> list = checked(
        lunari::month_phases(month_number, year, count, options),
        precise ? "the months asked for leave the years -1000 to 3000 of the precise model"
                : "the months asked for leave the years -1999 to 3100 of Delta T, which the "
                  "classic series needs in UT or a zone (tt=True lists it in TT)");
    // An error from the zone during the call is raised here, before the times of that listing go
    // into any record. The second pass needs the same step after it.
    civil.raise_if_failed();
    lunari::ListingRequest request;
    // The second pass must run with the same options as the first, because its lines are matched
    // to the first list by position alone.
    request.options = options;
    set_supermoon_rule(supermoons, request);
    request.moon_names = moon_names;
    request.southern = southern;
    std::vector<lunari::ListingPhase> lines;
    // Skipped when no marks are wanted: lines then stays empty and the loop at the end does
    // nothing. It also spares a plain classic listing the narrower range of years that the marks
    // need.
    if (request.supermoons != lunari::SupermoonRule::kNone || moon_names) {
        // month_listing writes into a buffer of the caller's, so the vector gets its full capacity
        // first and is cut to the n lines written afterwards. Without the cut, blank entries would
        // remain behind the real ones.
        lines.resize(static_cast<std::size_t>(lunari::month_listing_capacity(count)));
        const int n = checked(lunari::month_listing(month_number, year, count, request,
                                                    lines.data(), static_cast<int>(lines.size())),
                              "supermoons and moon_names need the years -1000 to 3000");
        civil.raise_if_failed();
        lines.resize(static_cast<std::size_t>(n));
    }
    const py::object utc = utc_zone();
    std::vector<PyMonthPhase> out;
    out.reserve(list.size());
    std::transform(
        list.begin(), list.end(), std::back_inserter(out), [&utc](const lunari::MonthPhase& p) {
            const std::optional<lunari::Instant> t = instant_of_listed(p);
            // Gives values to the first nine members; the seven marks after them keep their
            // default None until add_marks. The when tuple comes from the listing's printed date,
            // while time is worked out from the Julian day, so the two can differ by rounding or
            // by zone.
            return PyMonthPhase{lunari::phase_name(p.kind),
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
    // Both bounds are tested, so lists of unequal length cannot be read or written past their
    // ends. Line i of the marks belongs to record i.
    for (std::size_t i = 0; i < lines.size() && i < out.size(); ++i) {
        add_marks(out[i], lines[i], moon_names);
    }
    return out;
}

}  // namespace

void register_month(py::module_& m) {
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
        .def_readonly("distance_km", &PyMonthPhase::distance_km,
                      "with supermoons, a new or full moon's geometric distance at the true "
                      "syzygy; else None")
        .def_readonly("closeness", &PyMonthPhase::closeness,
                      "with supermoons=True: (D_apogee - D) / (D_apogee - D_perigee); else None")
        .def_readonly("supermoon", &PyMonthPhase::supermoon, "with supermoons: a bool; else None")
        .def_readonly("micromoon", &PyMonthPhase::micromoon, "with supermoons: a bool; else None")
        .def_readonly("full_moon_name", &PyMonthPhase::full_moon_name,
                      "with moon_names, a full moon's traditional name; else None")
        .def_readonly("blue_moon", &PyMonthPhase::blue_moon,
                      "with moon_names, a full moon's 'monthly', 'seasonal' or 'monthly and "
                      "seasonal'; else None")
        .def_readonly("black_moon", &PyMonthPhase::black_moon, "the same for a new moon")
        .def("__repr__",
             [](const PyMonthPhase& p) {
                 return "MonthPhase(kind='" + p.kind +
                        "', when=" + py::repr(p.when).cast<std::string>() + ", zone='" + p.zone +
                        "')";
             })
        .def(py::pickle(
            [](const PyMonthPhase& p) {
                // Sixteen items in declaration order: the nine of the listing, then the seven
                // marks from position 9 on, None included.
                return py::make_tuple(p.kind, p.when, p.time, p.zone, p.utc_offset, p.jd, p.scale,
                                      p.k, p.lunation, p.distance_km, p.closeness, p.supermoon,
                                      p.micromoon, p.full_moon_name, p.blue_moon, p.black_moon);
            },
            [](const py::tuple& t) {
                // 9 items: without the marks (release 2.0.0's first form).
                if (t.size() != 9 && t.size() != 16) {
                    throw py::value_error("not the state of a MonthPhase");
                }
                // These nine are common to both accepted lengths. With a tuple of 9 items the
                // marks keep the None of their defaults, so a short state still gives a complete
                // record.
                PyMonthPhase p{
                    t[0].cast<std::string>(), t[1].cast<py::tuple>(), t[2],
                    t[3].cast<std::string>(), t[4].cast<long>(),      t[5].cast<double>(),
                    t[6].cast<std::string>(), t[7].cast<double>(),    t[8].cast<int>()};
                if (t.size() == 16) {
                    // The pointers stand in the order in which the marks were packed: marks[0]
                    // takes t[9], the distance, and marks[6] takes t[15], the black moon.
                    // Reordering one side alone would put values under the wrong names, since all
                    // are plain Python objects.
                    py::object* const marks[] = {&p.distance_km, &p.closeness,      &p.supermoon,
                                                 &p.micromoon,   &p.full_moon_name, &p.blue_moon,
                                                 &p.black_moon};
                    // The 7 is the length of marks and the difference between the two accepted
                    // sizes, 16 - 9; a new mark changes all of these.
                    for (std::size_t i = 0; i < 7; ++i) *marks[i] = t[9 + i];
                }
                return p;
            }));

    // pybind11 pairs these names with the parameters of month() by position, so they must stay in
    // its order. Exchanging "precise" and "tt", both bool, would compile and swap what the
    // keywords do.
    m.def("month", &month, py::arg("month"), py::arg("year"), py::arg("count") = 1,
          py::arg("precise") = false, py::arg("tt") = false, py::arg("zone") = py::none(),
          py::arg("proleptic") = false, py::arg("supermoons") = py::none(),
          py::arg("moon_names") = false, py::arg("southern") = false,
          R"doc(The month listing as the lunari command makes it: the phases whose
dates fall in `count` months from month/year on. precise, tt, zone (a
zoneinfo.ZoneInfo, any tzinfo, or a zone name) and proleptic (Gregorian
dates throughout) are the command's --precise, --tt, --zone and the machine
formats' calendar. supermoons (True: the closeness rule; a number: nearer
than that many km) and moon_names (southern: the March equinox decides
the Harvest and Hunter's Moons) are --supermoons[=KM] and --moon-names:
each record's distance_km, closeness, supermoon, micromoon,
full_moon_name, blue_moon and black_moon, as the command's JSON gives
them (None where the JSON has no key).)doc");
}

}  // namespace lunari_python
