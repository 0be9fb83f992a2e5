// SPDX-License-Identifier: MIT
// The one fallback policy of the accuracy tests against the Swiss
// Ephemeris.
//
// A position the Swiss Ephemeris could not take from its ephemeris files
// (it then falls back to a shorter theory, or fails) is not the truth the
// test states. Each test judges its spans one by one: a span during which
// any position fell back is skipped, and named with the count; every other
// span is judged on its goals. The test then fails when a judged span
// missed a goal, is skipped (status 77) only when no span could be judged,
// and passes otherwise. So a fallback in one span never hides a failure in
// another.
#ifndef LUNARI_TESTS_ACCURACY_SWE_FALLBACK_HPP
#define LUNARI_TESTS_ACCURACY_SWE_FALLBACK_HPP

#include <cstdio>

namespace swe_fallback {

// Positions that did not come from the ephemeris files, counted by every
// truth function of the tests (one counter for all).
inline int g_fallbacks = 0;

inline void count_fallback() { ++g_fallbacks; }

class Verdict {
   public:
    // Runs one span: run() judges it and returns whether its goals were
    // met. A span during which a position fell back is skipped. True when
    // the span was judged (so that a caller that gathers figures over the
    // spans for goals of its own keeps only the judged spans' figures).
    template <class Run>
    bool span(const char* name, Run run) {
        const int before = g_fallbacks;
        const bool met = run();
        const int fell_back = g_fallbacks - before;
        if (fell_back > 0) {
            std::printf("skipped: %s: %d positions did not come from the ephemeris files\n", name,
                        fell_back);
            ++skipped_;
            return false;
        }
        ++judged_;
        if (!met) {
            std::printf("FAIL: %s: goals missed\n", name);
            ++failed_;
        }
        return true;
    }

    // Whether any span has been judged so far.
    bool any_judged() const { return judged_ > 0; }

    // 1 when a judged span missed a goal, 77 when no span was judged, 0
    // when every judged span met its goals.
    int exit_status() const {
        if (failed_ > 0) return 1;
        if (judged_ == 0) return 77;
        std::printf("%d spans judged, goals met%s\n", judged_,
                    skipped_ > 0 ? "; the skipped ones above were not judged" : "");
        return 0;
    }

   private:
    int judged_ = 0, failed_ = 0, skipped_ = 0;
};

}  // namespace swe_fallback

#endif
