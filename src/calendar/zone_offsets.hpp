// SPDX-License-Identifier: MIT
// ZoneOffsets: a caller's zone read through a small cache, for the
// calendar, which asks it seven times a day (utc_of_clock's probes and
// checks, then the noon's offset), mostly at seconds it asked about the day
// before or the same second again, where the zone's own lookup costs a few
// thousand instructions.
#ifndef LUNARI_CALENDAR_ZONE_OFFSETS_HPP
#define LUNARI_CALENDAR_ZONE_OFFSETS_HPP

#include "lunari/listing.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// The zone's offset east of UTC, seconds, at a UTC second; 0 without a
// zone.
inline long offset_at(const ZoneRule* zone, long long utc_seconds) {
    return zone != nullptr ? zone->offset_at(utc_seconds, zone->context).seconds : 0;
}

// The zone's offsets at the seconds last asked about: the same values as
// offset_at; rule() is the zone read through them. Not for two threads.
class ZoneOffsets {
   public:
    explicit ZoneOffsets(const ZoneRule* zone) : zone_(zone) {}
    const ZoneRule* zone() const { return zone_; }
    ZoneRule rule() const {
        return ZoneRule{
            [](long long utc_seconds, const void* offsets) {
                return UtcOffset{static_cast<const ZoneOffsets*>(offsets)->at(utc_seconds), {}};
            },
            this};
    }
    long at(long long utc_seconds) const {
        for (int i = 0; i < kSize; ++i) {
            if (used_[i] && utc_[i] == utc_seconds) return offset_[i];
        }
        const long offset = offset_at(zone_, utc_seconds);
        used_[next_] = true;
        utc_[next_] = utc_seconds;
        offset_[next_] = offset;
        next_ = (next_ + 1) % kSize;
        return offset;
    }

   private:
    static constexpr int kSize = 8;
    const ZoneRule* zone_;
    // The cache, which a lookup through a const rule fills.
    mutable bool used_[kSize] = {};
    mutable long long utc_[kSize] = {};
    mutable long offset_[kSize] = {};
    mutable int next_ = 0;
};

// The UTC second at which the zone's clock (UTC without a zone) reads
// `clock`, as lunari::utc_of_clock reads it.
inline long long utc_of_clock(long long clock, const ZoneOffsets& offsets) {
    return offsets.zone() == nullptr ? clock : utc_of_clock(clock, offsets.rule());
}

}  // namespace lunari

#endif
