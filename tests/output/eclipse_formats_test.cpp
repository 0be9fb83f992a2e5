// SPDX-License-Identifier: MIT
// An eclipse as the formats write it after its phase: the phrase of the
// line formats and the JSON object.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "output/formats.hpp"
#include "output/output.hpp"

namespace {

// The text a writer gives for one phase.
std::string written(void (*writer)(lunari::Output&, const lunari::ListingPhase*, int,
                                   const lunari::FormatContext&),
                    const lunari::ListingPhase& phase, const lunari::FormatContext& context) {
    // open_memstream allocates and regrows this buffer as text arrives, so the pointer and the
    // size may be read only after a flush or the close.
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    lunari::Output out{stream, true};
    writer(out, &phase, 1, context);
    // A write error fails the test here, before the text is compared.
    EXPECT_TRUE(lunari::finish(out));
    // Closing brings buffer and size up to date and leaves the memory to the caller, so the string
    // is copied after this and the buffer then released with free.
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// The writers get finished values and compute no eclipse here. Clock time and Julian date are set
// separately and must agree: 2460748.79078 is 0.29078 day after midnight, or 6:58:43.
lunari::ListingPhase full_moon_eclipsed() {
    lunari::ListingPhase listed{};
    lunari::MonthPhase& phase = listed.phase;
    phase.when = lunari::CivilTime{2025, 3, 14, 6, 54, 34};
    phase.kind = lunari::Phase::Kind::kFullMoon;
    phase.k = 1548.5;
    phase.lunation = 1264;
    phase.jd = 2460748.788;
    listed.eclipsed = true;
    lunari::Eclipse& e = listed.eclipse;
    e.body = lunari::EclipseBody::kLunar;
    e.type = lunari::EclipseType::kTotal;
    e.shadow_rule = lunari::ShadowRule::kChauvenet;
    e.saros = 123;
    e.gamma = 0.3485;
    e.magnitude = 1.1784;
    e.penumbral_magnitude = 2.2595;
    e.penumbral_duration_s = 22140;
    e.partial_duration_s = 12360;
    e.total_duration_s = 3900;
    listed.greatest_when = lunari::CivilTime{2025, 3, 14, 6, 58, 43};
    listed.greatest_jd = 2460748.79078;
    return listed;
}

TEST(EclipseFormats, AfterThePhaseNameInTheLineFormats) {
    // A mutable copy, changed step by step below. Each change stays for the later checks, so their
    // order matters.
    lunari::ListingPhase phase = full_moon_eclipsed();
    const lunari::FormatContext context{lunari::Scale::kUniversal, false, false, true, 0, "x"};
    EXPECT_EQ(written(lunari::write_classic, phase, context),
              "  3/14/2025  6:54:34 UT  Full moon  total lunar eclipse\n");
    EXPECT_EQ(written(lunari::write_iso, phase, context),
              "2025-03-14T06:54:34Z Full moon  total lunar eclipse\n");
    // Magnitudes and durations stay those of the total eclipse: the word in the phrase follows the
    // type alone.
    phase.eclipse.type = lunari::EclipseType::kPenumbral;
    EXPECT_EQ(written(lunari::write_iso, phase, context),
              "2025-03-14T06:54:34Z Full moon  penumbral lunar eclipse\n");
    phase.eclipse.type = lunari::EclipseType::kPartial;
    EXPECT_EQ(written(lunari::write_iso, phase, context),
              "2025-03-14T06:54:34Z Full moon  partial lunar eclipse\n");
    // The phase name comes from the phase's kind and the eclipse phrase from its body, so both
    // must change to give a solar eclipse at new moon.
    phase.eclipse.body = lunari::EclipseBody::kSolar;
    phase.phase.kind = lunari::Phase::Kind::kNewMoon;
    phase.eclipse.type = lunari::EclipseType::kHybrid;
    EXPECT_EQ(written(lunari::write_classic, phase, context),
              "  3/14/2025  6:54:34 UT  New moon  hybrid solar eclipse\n");
    phase.eclipse.type = lunari::EclipseType::kAnnular;
    EXPECT_EQ(written(lunari::write_classic, phase, context),
              "  3/14/2025  6:54:34 UT  New moon  annular solar eclipse\n");
    // The eclipse fields stay filled in. The flag alone drops the phrase, along with the two
    // spaces before it.
    phase.eclipsed = false;
    EXPECT_EQ(written(lunari::write_classic, phase, context),
              "  3/14/2025  6:54:34 UT  New moon\n");
}

TEST(EclipseFormats, JsonObjectOfALunarEclipse) {
    const lunari::ListingPhase phase = full_moon_eclipsed();
    const lunari::FormatContext context{lunari::Scale::kUniversal, false, false, true, 0, "x"};
    const std::string text = written(lunari::write_json, phase, context);
    // Compared as the tail of the text: the last two braces close the eclipse and then the phase,
    // so the eclipse must be the phase's last member.
    const std::string object =
        ",\"eclipse\":{\"kind\":\"lunar\",\"type\":\"total\",\"gamma\":0.3485,\"magnitude\":1.1784,"
        "\"penumbral_magnitude\":2.2595,\"greatest\":\"2025-03-14T06:58:43Z\",\"greatest_jd\":"
        "2460748.79078,\"saros\":123,\"penumbral_duration_s\":22140,\"partial_duration_s\":12360,"
        "\"total_duration_s\":3900,\"shadow_rule\":\"chauvenet\"}}\n";
    // Stops the test on a short text, where the unsigned subtraction below would wrap and substr
    // would throw.
    ASSERT_GE(text.size(), object.size());
    EXPECT_EQ(text.substr(text.size() - object.size()), object);
    EXPECT_NE(text.find("\"lunation\":1264,"), std::string::npos) << text;
}

}  // namespace
