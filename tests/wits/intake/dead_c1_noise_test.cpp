// The one dead-C1 rule of the WITS text and the analyser's reports, across its cases: what is
// cleared, when the user is told, and what the message and the journal say.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "support/services/FakeNotices.h"
#include "wits/intake/DeadC1Noise.h"

namespace {

// The tests call ClearDeadC1Noise directly on a local row of gas values and check its return
// value, the row it edits in place and the notices it raises. The row holds total gas at index 0,
// C1 at 1 and C2 to NC5 at 2 to 7. Every case builds a fresh row and a fresh FakeNotices, so the
// cases can run in any order.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

struct DeadC1Case {
    const char* what;
    float c1;
    std::array<float, 6> heavier; // C2, C3, IC4, NC4, IC5, NC5
    bool cleared;
};

TEST(DeadC1Noise, ClearsTheHeavierGasesWhenTheirTruncatedSumReachesEleven)
{
    // The sum is cut to a whole number before the comparison: 5 + 5.99 = 10.99 counts as 10 and
    // stays, while 5 + 3 + 1 + 1 + 0.5 + 0.5 = 11 is cleared. 3e9 is beyond a 32-bit integer and
    // must still clear. A NaN makes the sum NaN, so nothing is cleared even beside a C3 of 20.
    const DeadC1Case cases[] = {
        {"C1 above 0", 0.5f, {50, 0, 0, 0, 0, 0}, false},
        {"a sum of 10.99", 0, {5, 5.99f, 0, 0, 0, 0}, false},
        {"a sum of exactly 11", 0, {5, 3, 1, 1, 0.5f, 0.5f}, true},
        {"a negative C1", -3, {12, 0, 0, 0, 0, 0}, true},
        {"a sum no whole number holds", 0, {3e9f, 0, 0, 0, 0, 0}, true},
        {"an infinite C2", 0, {kInf, 0, 0, 0, 0, 0}, true},
        {"a C2 that is no number", 0, {kNan, 20, 0, 0, 0, 0}, false},
        {"no heavier gas", 0, {0, 0, 0, 0, 0, 0}, false},
    };
    for (const DeadC1Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<float, 13> gas{};
        gas[0] = 100;
        gas[1] = c.c1;
        std::copy(c.heavier.begin(), c.heavier.end(), gas.begin() + 2);
        gas[8] = 7;
        FakeNotices notices;
        // 5000 is a multiple of ten, so each clearing also raises a message, which the count of
        // messages below relies on.
        EXPECT_EQ(ClearDeadC1Noise(gas, 5000, "WITS", notices), c.cleared);
        // NaN never compares equal to itself, so an untouched NaN entry is left out of the
        // comparison.
        for (std::size_t k = 2; k <= 7; ++k) {
            if (c.cleared)
                EXPECT_EQ(gas[k], 0) << k;
            else if (!std::isnan(c.heavier[k - 2]))
                EXPECT_EQ(gas[k], c.heavier[k - 2]) << k;
        }
        EXPECT_EQ(gas[0], 100) << "total gas stays";
        EXPECT_EQ(gas[8], 7) << "the gases after NC5 stay";
        EXPECT_EQ(notices.messages.size(), c.cleared ? 1u : 0u);
    }
}

TEST(DeadC1Noise, TellsTheUserOnlyAtTenFootLagDepths)
{
    // In C++ -10 % 10 is 0, so a negative depth can be told too. 4521 and 4525 clear the gases
    // silently.
    for (const int32_t lagDepth : {0, 4520, 4521, 4525, -10}) {
        SCOPED_TRACE(lagDepth);
        // 12.7 is reported as 12, C4 as 1 + 2 = 3, and C5 as 3 + 0.9 = 3.9, cut to 3.
        std::array<float, 13> gas{0, 0, 12.7f, 4, 1, 2, 3, 0.9f};
        FakeNotices notices;
        EXPECT_TRUE(ClearDeadC1Noise(gas, lagDepth, "the SRI", notices));
        const bool told = lagDepth % 10 == 0;
        ASSERT_EQ(notices.messages.size(), told ? 1u : 0u);
        ASSERT_EQ(notices.journal.size(), told ? 1u : 0u);
        if (!told)
            continue;
        // The units as whole numbers, taken before clearing: C4 is IC4 + NC4, C5 is IC5 + NC5.
        EXPECT_EQ(notices.messages[0],
                  "There is 0 C1 being read from the SRI.This is possibly an error, as there is "
                  "12 U of C2, 4 U of C3, 3 U of C4 and 3 U of C5 being read, but are being "
                  "zeroed out as noise. Please verify that the instrument is correctly "
                  "calibrated,or call your supervisor");
        EXPECT_EQ(notices.journal[0], "ZERO C1 ERROR");
    }
}

TEST(DeadC1Noise, AShortRowOfGasValuesIsLeftAlone)
{
    // Seven values end at index 6, one short of NC5. In a full row, this C2 of 20 with no C1 would
    // be cleared.
    std::array<float, 7> gas{0, 0, 20, 0, 0, 0, 0};
    FakeNotices notices;
    EXPECT_FALSE(ClearDeadC1Noise(gas, 5000, "WITS", notices));
    EXPECT_EQ(gas[2], 20);
}

} // namespace
