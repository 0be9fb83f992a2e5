// SPDX-License-Identifier: MIT
// classic_time: a date and clock as the classic listing writes them,
// " M/DD/YYYY HH:MM:SS" (printf's " %2d/%02d/%d %2d:%02d:%02d"), for every
// classic form that dates an instant so.
#ifndef LUNARI_OUTPUT_CLASSIC_TIME_HPP
#define LUNARI_OUTPUT_CLASSIC_TIME_HPP

#include "lunari/vocabulary.hpp"
#include "output/text_line.hpp"

namespace lunari {

template <std::size_t N>
void put_classic_time(TextLine<N>& line, const CivilTime& w) {
    line.put(' ');
    line.put(w.month, 2, ' ');
    line.put('/');
    line.put(w.day, 2, '0');
    line.put('/');
    line.put(w.year, 0, ' ');
    line.put(' ');
    line.put(w.hour, 2, ' ');
    line.put(':');
    line.put(w.minute, 2, '0');
    line.put(':');
    line.put(w.second, 2, '0');
}

}  // namespace lunari

#endif
