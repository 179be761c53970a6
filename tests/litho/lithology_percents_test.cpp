// A record's lithology text read as percentages per kind, as the exports and the repair see it.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "wellfile/records/LithologyPercents.h"
#include "wellfile/records/LithologyText.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"

namespace {

namespace kind = lithology_kind;

struct PercentCase {
    std::string text;
    LithologyPercentSwitches switches;
    std::map<LithologyKind, int32_t> percent;    // every other kind must be 0
    std::map<LithologyKind, int32_t> modifier;   // only the kinds named are checked
};

class PercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentTest, ReadsPercentagesPerKind)
{
    const PercentCase& c = GetParam();
    RECORD record;
    SetFixedText(record.lithology, c.text);
    const LithologyPercents p = ParseLithologyPercents(record, c.switches);
    for (int k = 0; k < LithologyPercents::kPlaces; ++k) {
        SCOPED_TRACE(k);
        const auto want = c.percent.find(k);
        EXPECT_EQ(p.percent[k], want == c.percent.end() ? 0 : want->second);
    }
    for (const auto& [k, modifier] : c.modifier)
        EXPECT_EQ(p.modifier[k], modifier) << "kind " << k;
}

constexpr LithologyPercentSwitches kOff{};
constexpr LithologyPercentSwitches kFive{true, false};
constexpr LithologyPercentSwitches kCombine{false, true};

INSTANTIATE_TEST_SUITE_P(
    Texts, PercentTest,
    ::testing::Values(
        PercentCase{"100sh", kOff, {{kind::kShale, 100}}, {{kind::kShale, 0}}},
        PercentCase{"103ss", kOff, {{kind::kSandstone, 100}}, {{kind::kSandstone, 3}}},
        PercentCase{"60ss,40sh", kOff, {{kind::kSandstone, 60}, {kind::kShale, 40}},
                    {{kind::kSandstone, 0}, {kind::kShale, 0}}},
        // Short of 100 the list ends with the text.
        PercentCase{"65ss,35sh", kOff, {{kind::kSandstone, 60}, {kind::kShale, 30}},
                    {{kind::kSandstone, 5}, {kind::kShale, 5}}},
        PercentCase{"01ls,90sh", kFive, {{kind::kLimestone, 5}, {kind::kShale, 95}},
                    {{kind::kLimestone, 1}, {kind::kShale, 5}}},
        PercentCase{"01ls,90sh", kOff, {{kind::kShale, 90}}, {}},
        // Only the first trace carries; later units digits stay, rounded down to fives.
        PercentCase{"01ls,01do,87sh", kFive,
                    {{kind::kLimestone, 5}, {kind::kDolomite, 5}, {kind::kShale, 85}}, {}},
        PercentCase{"50gs,50ss", kOff, {{kind::kSandstone, 100}}, {}},
        PercentCase{"30ol,30gl,40fl", kOff, {{kind::kLimestone, 100}}, {}},
        PercentCase{"50fd,50od", kOff, {{kind::kDolomite, 100}}, {}},
        // A later item of the same kind replaces the earlier one.
        PercentCase{"20sh,30ss,50sh", kOff, {{kind::kSandstone, 30}, {kind::kShale, 50}}, {}},
        // Reading stops at 100: the third item is never read.
        PercentCase{"50ss,50sh,50ls", kOff, {{kind::kSandstone, 50}, {kind::kShale, 50}}, {}},
        PercentCase{"50sh,20rsh,30gsh", kOff,
                    {{kind::kShale, 50}, {kind::kRedShale, 20}, {kind::kGreenShale, 30}}, {}},
        PercentCase{"50sh,20rsh,30gsh", kCombine, {{kind::kShale, 100}}, {}},
        PercentCase{"50sh,50be", kCombine, {{kind::kShale, 100}}, {}}));

TEST(LithologyPercents, NeverReadsPastTheField)
{
    // A field with no terminating zero: the reading ends at its 30th byte.
    RECORD record;
    std::memset(record.lithology, ' ', sizeof record.lithology);
    std::memcpy(record.lithology, "10ss,10ss,10ss,10ss,10ss,10ss", sizeof record.lithology);
    record.description[0] = '9';
    record.description[1] = '0';
    const LithologyPercents p = ParseLithologyPercents(record, {});
    EXPECT_EQ(p.percent[kind::kSandstone], 10);
    EXPECT_EQ(p.percent[kind::kShale], 0);
}

} // namespace
