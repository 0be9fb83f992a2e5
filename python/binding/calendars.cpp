// SPDX-License-Identifier: MIT
// The lunar calendars: calendar_months(), calendar_date() and feasts(),
// their days as datetime.date, their records as dicts with the keys of the
// command's JSON.
#include "lunari/calendars.hpp"

#include <string>

#include "binding/binding.hpp"
#include "lunari/listing.hpp"

namespace lunari_python {

namespace {

// The day number of 0001-01-01 less one: date.toordinal() + this.
constexpr long long kOrdinalToDay = 1721425;

// Compares with the library's own names, so the match is exact and case-sensitive. A calendar
// added to the library must join this list, and the message below, before Python can ask for it.
lunari::LunarCalendar calendar_of(const std::string& name) {
    for (const lunari::LunarCalendar c :
         {lunari::LunarCalendar::kChinese, lunari::LunarCalendar::kHijri,
          lunari::LunarCalendar::kHijriCivil, lunari::LunarCalendar::kHebrew}) {
        if (name == lunari::lunar_calendar_name(c)) return c;
    }
    throw py::value_error("calendar must be 'chinese', 'hijri', 'hijri-civil' or 'hebrew', not '" +
                          name + "'");
}

// A datetime.datetime passes as well, being a subclass of date; toordinal then ignores its time
// and zone. 1970-01-01 has ordinal 719163, which gives day 2440588.
long long day_of(const py::handle& date, const char* name) {
    const py::module_ datetime = py::module_::import("datetime");
    if (!py::isinstance(date, datetime.attr("date"))) {
        throw py::type_error(std::string(name) + " must be a datetime.date");
    }
    return date.attr("toordinal")().cast<long long>() + kOrdinalToDay;
}

py::object date_of(long long day) {
    const py::module_ datetime = py::module_::import("datetime");
    // Python dates run from ordinal 1 (0001-01-01) to 3652059 (9999-12-31). Day 1721425 would be
    // ordinal 0 and becomes None, where fromordinal would raise and lose the whole result.
    if (day - kOrdinalToDay < 1 || day - kOrdinalToDay > 3652059) return py::none();
    return datetime.attr("date").attr("fromordinal")(day - kOrdinalToDay);
}

// Unwraps a library result or raises ValueError prefixed with `what`, the Python function's name.
// Unlike checked, it puts the library's own status message in the text.
template <class T>
T calendar_value(lunari::Result<T> result, const std::string& what) {
    if (result.status == lunari::Status::kOutOfRange ||
        result.status == lunari::Status::kInvalidArgument) {
        throw py::value_error(what + ": " + lunari::status_message(result.status));
    }
    // Reached only by failures other than the two above, which must be tested first to keep their
    // more exact message.
    if (!result) throw py::value_error(what + ": not computed by this version");
    return result.value;
}

}  // namespace

void register_calendars(py::module_& m) {
    m.def(
        "calendar_months",
        [](const std::string& calendar, const py::object& first, const py::object& last) {
            const py::handle utc = py::module_::import("datetime").attr("timezone").attr("utc");
            // The conversions run as arguments, so a bad name or date raises before the library is
            // called. C++ does not fix their order: with several bad arguments, which error
            // appears is unspecified.
            const auto months = calendar_value(
                lunari::calendar_months(calendar_of(calendar), day_of(first, "first"),
                                        day_of(last, "last")),
                "calendar_months");
            py::list out;
            for (const lunari::LunarMonth& mo : months) {
                py::dict d;
                d["calendar"] = lunari::lunar_calendar_name(mo.calendar);
                d["year"] = mo.year;
                d["month"] = mo.month;
                d["leap"] = mo.leap;
                d["name"] = mo.name;
                d["first_day"] = date_of(mo.first_day);
                // The day number is given even when first_day is None, so a month outside Python's
                // date range can still be placed.
                d["first_day_jdn"] = mo.first_day;
                d["days"] = mo.days;
                // This key is present in every record. None means either that the month carries no
                // new moon or that its instant lies outside the years a datetime holds.
                d["new_moon"] = mo.has_new_moon ? datetime_or_none(mo.new_moon, utc) : py::none();
                // These three keys are left out, not set to None, for a month without a new moon,
                // so Python callers must test for them.
                if (mo.has_new_moon) {
                    d["cycle_year"] = mo.cycle_year;
                    d["uncertain"] = mo.uncertain;
                    d["margin_s"] = mo.margin_s;
                }
                // Independent of the new moon test: the key appears only when the month has a
                // molad, converted from its parts to a Julian day.
                if (mo.has_molad) d["molad_jd"] = lunari::molad_jd_ut(mo.molad_parts);
                out.append(d);
            }
            return out;
        },
        py::arg("calendar"), py::arg("first"), py::arg("last"));
    m.def(
        "calendar_date",
        [](const std::string& calendar, const py::object& date) {
            // Converted in its own statement, so a wrong date type is reported before an unknown
            // calendar name.
            const long long day = day_of(date, "date");
            const auto d =
                calendar_value(lunari::calendar_date(calendar_of(calendar), day), "calendar_date");
            py::dict out;
            out["calendar"] = lunari::lunar_calendar_name(d.calendar);
            out["year"] = d.year;
            out["month"] = d.month;
            out["leap"] = d.leap;
            out["name"] = d.name;
            out["day"] = d.day;
            // Zero stands for no cycle year, and the key is then omitted. calendar_months decides
            // the same key by has_new_moon instead.
            if (d.cycle_year != 0) out["cycle_year"] = d.cycle_year;
            return out;
        },
        py::arg("calendar"), py::arg("date"));
    m.def(
        "feasts",
        [](const py::object& first, const py::object& last, const std::string& hijri_rule) {
            // The rule is looked up by calendar name, so a misspelt one raises calendar_of's
            // message, which speaks of `calendar` and not of `hijri_rule`.
            const auto days =
                calendar_value(lunari::feasts(day_of(first, "first"), day_of(last, "last"),
                                              calendar_of(hijri_rule)),
                               "feasts");
            py::list out;
            for (const lunari::FeastDay& f : days) {
                py::dict d;
                d["feast"] = lunari::feast_name(f.feast);
                d["calendar"] = f.calendar;
                // As with months, the date may be None while jdn still holds the day.
                d["date"] = date_of(f.day);
                d["jdn"] = f.day;
                // The two comparisons are given for the astronomical Easter alone; other feasts
                // lack both keys.
                if (f.feast == lunari::Feast::kAstronomicalEaster) {
                    d["differs_from_western"] = f.differs_from_western;
                    d["differs_from_orthodox"] = f.differs_from_orthodox;
                }
                out.append(d);
            }
            return out;
        },
        py::arg("first"), py::arg("last"), py::arg("hijri_rule") = "hijri");
}

}  // namespace lunari_python
