// SPDX-License-Identifier: MIT
// lunari_js_supermoons: the new and full moons of `count` months from
// month/year (precise, UTC), each with its distance at the true syzygy and
// its supermoon and micromoon marks, as the command's --supermoons lists
// them (lunari::month_listing): by the closeness to the bracketing perigee,
// or, with km > 0, a supermoon any nearer than km. A row each
// (layout.hpp's syzygy). Returns the status.
#include <emscripten/emscripten.h>

#include <vector>

#include "records.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_supermoons(int month, int year, int count,
                                                         double km) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    lunari::ListingRequest request;
    request.supermoons =
        km > 0 ? lunari::SupermoonRule::kDistance : lunari::SupermoonRule::kCloseness;
    request.supermoon_km = km;
    std::vector<lunari::ListingPhase> found(
        static_cast<std::size_t>(lunari::month_listing_capacity(count)));
    const lunari::Result<int> n = lunari::month_listing(month, year, count, request, found.data(),
                                                        static_cast<int>(found.size()));
    if (!n) return static_cast<int>(n.status);
    for (int i = 0; i < n.value; ++i) {
        if (found[static_cast<std::size_t>(i)].has_distance) {
            lunari_js::append_syzygy(out, found[static_cast<std::size_t>(i)]);
        }
    }
    return 0;
}
