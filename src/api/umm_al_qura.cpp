// SPDX-License-Identifier: MIT
#include "api/umm_al_qura.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "api/chinese_calendar.hpp"
#include "lunari/observer.hpp"
#include "lunari/phases.hpp"
#include "lunari/posix_time.hpp"
#include "lunari/sun.hpp"

namespace lunari {

namespace {

constexpr Place kMecca{21.4225, 39.8262, 0.0};
// Brown's lunation number of the new moon of 14 March 2002, which began
// 1 Muharram 1423.
constexpr int kMuharram1423Lunation = 980;
constexpr int kEpochYear = 1423;
// The new moons fetched before the window: the chains may begin a year
// before it.
constexpr long long kLeadDays = 400;
constexpr long long kTrailDays = 70;
constexpr int kSeedTries = 4;
constexpr int kMonthsPerTry = 3;

struct NewMoon {
    Instant time;
    int lunation;
};

// The 29th day's evening at Mecca: whether it ends the month, and its
// margin.
struct Evening {
    bool ends_month = false;
    double margin_s = 0;
};

class Chain {
   public:
    explicit Chain(const std::vector<NewMoon>& new_moons) : new_moons_(new_moons) {}

    // The new moon before the end of day `start` (the one a month beginning
    // that day carries); nullptr if none was fetched.
    const NewMoon* carried(long long start) const {
        const double end = static_cast<double>(start) + 0.5;
        const auto after =
            std::partition_point(new_moons_.begin(), new_moons_.end(),
                                 [end](const NewMoon& m) { return m.time.utc() < end; });
        return after == new_moons_.begin() ? nullptr : &*(after - 1);
    }

    const NewMoon* following(const NewMoon* m) const {
        const auto next = static_cast<std::size_t>(m - new_moons_.data()) + 1;
        return next < new_moons_.size() ? &new_moons_[next] : nullptr;
    }

    // The evening of day `day` against the conjunction `conjunction`.
    Status evening(long long day, const Instant& conjunction, Evening* out) {
        const auto key = std::make_pair(day, conjunction.tt());
        const auto known = evenings_.find(key);
        if (known != evenings_.end()) {
            *out = known->second;
            return Status::kOk;
        }
        // Mecca's sunset falls between 14 h and 16 h UTC.
        const Result<Instant> from = Instant::from_utc(static_cast<double>(day) - 0.25);
        const Result<Instant> to = Instant::from_utc(static_cast<double>(day) + 0.5);
        if (!from) return from.status;
        if (!to) return to.status;
        const Result<SunEvents> day_sun = sun_events(from.value, to.value, kMecca);
        if (!day_sun) return day_sun.status;
        const auto found = std::find_if(
            day_sun.value.events.begin(), day_sun.value.events.end(), [](const SunEvent& e) {
                return e.kind == HorizonEventKind::kSet && e.limit == HorizonLimit::kRiseSet;
            });
        const SunEvent* sunset = found == day_sun.value.events.end() ? nullptr : &*found;
        if (sunset == nullptr) return Status::kNotAvailable;
        const double set_tt = sunset->time.tt();
        const Result<Instant> moon_from = Instant::from_tt(set_tt - 0.5);
        const Result<Instant> moon_to = Instant::from_tt(set_tt + 0.5);
        if (!moon_from) return moon_from.status;
        if (!moon_to) return moon_to.status;
        const Result<MoonEvents> moon = moon_events(moon_from.value, moon_to.value, kMecca);
        if (!moon) return moon.status;
        const MoonEvent* moonset = nullptr;
        for (const MoonEvent& e : moon.value.events) {
            if (e.kind != HorizonEventKind::kSet) continue;
            if (moonset == nullptr ||
                std::fabs(e.time.tt() - set_tt) < std::fabs(moonset->time.tt() - set_tt)) {
                moonset = &e;
            }
        }
        // The margin: how far the instants must move to turn the verdict.
        // A month that ends turns when either test fails; one that does not,
        // only when every failing test passes.
        Evening result;
        const double conjunction_s = (set_tt - conjunction.tt()) * kSecondsPerDay;
        const bool before = conjunction_s > 0;
        const double lag_s =
            moonset == nullptr ? -1e9 : (moonset->time.tt() - set_tt) * kSecondsPerDay;
        const bool after = lag_s > 0;
        result.ends_month = before && after;
        if (result.ends_month) {
            result.margin_s = std::fmin(conjunction_s, lag_s);
        } else if (!before && !after) {
            result.margin_s = std::fmax(-conjunction_s, -lag_s);
        } else {
            result.margin_s = before ? -lag_s : -conjunction_s;
        }
        evenings_.emplace(key, result);
        *out = result;
        return Status::kOk;
    }

    // The first day of the month after the one that began on `start`, and
    // the evening that decided it.
    Status step(long long start, long long* next, Evening* decided) {
        const NewMoon* own = carried(start);
        const NewMoon* coming = own == nullptr ? nullptr : following(own);
        if (coming == nullptr) return Status::kOutOfRange;
        const Status status = evening(start + 28, coming->time, decided);
        if (status != Status::kOk) return status;
        *next = start + (decided->ends_month ? 29 : 30);
        return Status::kOk;
    }

    // The first day the rule allows for the month of new moon `m`: the day
    // after the first evening that would end a month.
    Status earliest_start(const NewMoon& m, long long* start) {
        const auto day = static_cast<long long>(std::floor(m.time.utc() + 0.5));
        for (long long e = day; e < day + 4; ++e) {
            Evening ev;
            const Status status = evening(e, m.time, &ev);
            if (status != Status::kOk) return status;
            if (ev.ends_month) {
                *start = e + 1;
                return Status::kOk;
            }
        }
        *start = day + 4;
        return Status::kOk;
    }

   private:
    const std::vector<NewMoon>& new_moons_;
    std::map<std::pair<long long, double>, Evening> evenings_;
};

// The Julian day of UT at the start of a day, kept inside the precise years.
Instant instant_of_day(long long day) {
    const double jd =
        std::clamp(static_cast<double>(day) - 0.5, kPreciseFirstJd + 1.0, kPreciseEndJd - 1.0);
    return Instant::from_tt(jd).value;
}

}  // namespace

// 1 Muharram AH 1 by the rule: 15 July 622 (Julian).
long long umm_al_qura_first_day() { return 1948439; }
long long umm_al_qura_last_day() {
    return static_cast<long long>(std::floor(kPreciseEndJd + 0.5)) - 75;
}

Status umm_al_qura_months(long long first_day, long long last_day,
                          std::vector<LunarMonth>* months) {
    PhaseOptions options;
    options.scale = Scale::kTerrestrial;
    const Result<std::vector<Phase>> found = phases(instant_of_day(first_day - kLeadDays),
                                                    instant_of_day(last_day + kTrailDays), options);
    if (!found) return found.status;
    std::vector<NewMoon> new_moons;
    for (const Phase& p : found.value) {
        if (p.kind == PhaseKind::kNewMoon) new_moons.push_back(NewMoon{p.time, p.lunation});
    }
    Chain chain(new_moons);

    // Seed two chains a few months before the window, until they meet
    // before it.
    long long start = 0;
    bool met = false;
    for (int attempt = 1; attempt <= kSeedTries && !met; ++attempt) {
        const NewMoon* seed = chain.carried(first_day - 30LL * kMonthsPerTry * attempt);
        if (seed == nullptr) return Status::kOutOfRange;
        long long earliest = 0;
        Status status = chain.earliest_start(*seed, &earliest);
        if (status != Status::kOk) return status;
        long long low = earliest - 2, high = earliest + 2;
        Evening ignored;
        while (low != high && low < first_day - 31) {
            status = chain.step(low, &low, &ignored);
            if (status != Status::kOk) return status;
            while (high < low) {
                status = chain.step(high, &high, &ignored);
                if (status != Status::kOk) return status;
            }
            while (low < high) {
                status = chain.step(low, &low, &ignored);
                if (status != Status::kOk) return status;
            }
        }
        if (low == high) {
            met = true;
            start = low;
        }
    }
    if (!met) return Status::kNotAvailable;

    // Back to the month before the window's first, then on to its end.
    // (The chains met at least a month before first_day.)
    Evening decided;
    while (start < first_day) {
        const Status status = chain.step(start, &start, &decided);
        if (status != Status::kOk) return status;
    }
    // `start` is the first month on or after first_day, `decided` the
    // evening that began it.
    while (start <= last_day) {
        long long next = 0;
        Evening following;
        const Status status = chain.step(start, &next, &following);
        if (status != Status::kOk) return status;
        const NewMoon* own = chain.carried(start);
        LunarMonth month;
        month.calendar = LunarCalendar::kHijri;
        const int index = own->lunation - kMuharram1423Lunation;
        month.year = kEpochYear + static_cast<int>(floor_div(index, 12));
        month.month = static_cast<int>(index - floor_div(index, 12) * 12) + 1;
        month.first_day = start;
        month.days = static_cast<int>(next - start);
        month.has_new_moon = true;
        month.new_moon = own->time;
        month.margin_s = decided.margin_s;
        month.uncertain = decided.margin_s < calendar_margin_limit_s(own->time);
        months->push_back(month);
        decided = following;
        start = next;
    }
    return Status::kOk;
}

}  // namespace lunari
