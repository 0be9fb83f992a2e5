// SPDX-License-Identifier: MIT
// The accuracy tests' one fallback policy (swe_fallback.hpp): a span whose
// truth fell back is skipped, every other span judged; a judged failure
// fails the test whatever fell back elsewhere.
#include "accuracy/swe_fallback.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A span's outcome: whether its goals were met, and how many positions
// fell back while it ran.
struct SpanRun {
    bool met;
    int fell_back;
};

int status_of(std::initializer_list<SpanRun> spans) {
    swe_fallback::Verdict verdict;
    for (const SpanRun& s : spans) {
        verdict.span("span", [&s] {
            for (int i = 0; i < s.fell_back; ++i) swe_fallback::count_fallback();
            return s.met;
        });
    }
    return verdict.exit_status();
}

TEST(SweFallback, SkipsOnlyTheSpansThatFellBack) {
    const struct {
        const char* what;
        std::initializer_list<SpanRun> spans;
        int status;
    } cases[] = {
        {"every span judged, goals met", {{true, 0}, {true, 0}}, 0},
        {"a judged span missed a goal", {{true, 0}, {false, 0}}, 1},
        {"a failure beside a span that fell back still fails", {{false, 0}, {true, 3}}, 1},
        {"a span that fell back is not judged", {{true, 0}, {false, 2}}, 0},
        {"every span fell back: skipped", {{false, 1}, {true, 5}}, 77},
        {"no span at all: skipped", {}, 77},
    };
    for (const auto& c : cases) EXPECT_EQ(status_of(c.spans), c.status) << c.what;
}

}  // namespace
