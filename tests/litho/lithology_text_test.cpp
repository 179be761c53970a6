// Reading lithology texts: the item splitter and the rock codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wellfile/records/LithologyText.h"

namespace {

namespace kind = lithology_kind;

struct ParseCase {
    std::string text;
    bool singleForm;
    std::vector<LithologyItem> items;     // kind, number, share, modifier, fractured
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, SplitsTheTextIntoItems)
{
    const ParseCase& c = GetParam();
    const LithologyItems items = ReadLithologyItems(c.text);
    EXPECT_EQ(items.singleForm, c.singleForm);
    // The counts must match before the loop indexes both lists, so a mismatch ends the test here.
    ASSERT_EQ(items.Items().size(), c.items.size());
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        SCOPED_TRACE(i);
        const LithologyItem& got = items.Items()[i];
        const LithologyItem& want = c.items[i];
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.number, want.number);
        EXPECT_EQ(got.share, want.share);
        EXPECT_EQ(got.modifier, want.modifier);
        EXPECT_EQ(got.fractured, want.fractured);
    }
}

// The number splits into a share rounded down to tens and a modifier with the units: 36 gives 30
// and 6, 105 gives 100 and 5. A point separates items as a comma does. An empty text still yields
// one blank item in single form; a leading space also yields one blank item, but not in single
// form.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTest,
    ::testing::Values(
        ParseCase{"", true, {{kind::kBlank, 0, 0, 0, 0}}},
        ParseCase{" 100sh", false, {{kind::kBlank, 0, 0, 0, 0}}},
        ParseCase{"100bl", true, {{kind::kBlank, 100, 100, 0, 0}}},
        ParseCase{"100sh", true, {{kind::kShale, 100, 100, 0, 0}}},
        ParseCase{"105dolo", true, {{kind::kDolomite, 105, 100, 5, 0}}},
        ParseCase{"110ls", true, {{kind::kLimestone, 110, 110, 0, 0}}},
        ParseCase{"80ls,20sh", false,
                  {{kind::kLimestone, 80, 80, 0, 0}, {kind::kShale, 20, 20, 0, 0}}},
        ParseCase{"50~ls,50~sh", false,
                  {{kind::kLimestone, 50, 50, 0, 1}, {kind::kShale, 50, 50, 0, 1}}},
        ParseCase{"100~", true, {{kind::kBlank, 100, 100, 0, 1}}},
        ParseCase{"36sh.64ss", false,
                  {{kind::kShale, 36, 30, 6, 0}, {kind::kSandstone, 64, 60, 4, 0}}},
        // Items after the shares reach 100 are never read.
        ParseCase{"60ss,40sh,30ls", false,
                  {{kind::kSandstone, 60, 60, 0, 0}, {kind::kShale, 40, 40, 0, 0}}},
        ParseCase{"50xx,50sh", false,
                  {{kind::kBlank, 50, 50, 0, 0}, {kind::kShale, 50, 50, 0, 0}}},
        // An item list that falls short of 100 ends with the text.
        ParseCase{"20ss,30sh,", false,
                  {{kind::kSandstone, 20, 20, 0, 0}, {kind::kShale, 30, 30, 0, 0}}}));

TEST(LithologyItems, FirstItemCodeRunsIntoTheNextItem)
{
    // The code of "80ls,20sh"'s first item is "ls,2": a code that only counts up to three
    // characters decides the same kind however far it runs.
    int32_t fractured = 1;
    // Starting fractured at 1 shows that the call itself writes 0 when the code has no ~.
    EXPECT_EQ(LithologyKindOfCode("ls,2", fractured), kind::kLimestone);
    EXPECT_EQ(fractured, 0);
    // A capital D before a comma is dolomite; with a point or a space behind it, the same letter
    // gives blank, as the code cases below show.
    EXPECT_EQ(LithologyKindOfCode("D,20", fractured), kind::kDolomite);
}

TEST(LithologyItems, AnUnterminatedFieldEndsAtTheFieldEnd)
{
    // Six items of 10 % filling all 30 bytes: the reader stops there with 60 % read.
    char field[kLithologyFieldSize + 5];
    const std::string full = "10ss,10ls,10co,10ch,10gr,10sa,";
    ASSERT_EQ(full.size(), kLithologyFieldSize);
    std::copy(full.begin(), full.end(), field);
    // Five characters are copied, 40sh and its closing zero, right behind the field. A reader that
    // ran on would find the missing 40 percent there and return shale as a seventh item.
    std::copy_n("40sh", 5, field + kLithologyFieldSize);
    // The length goes along with the pointer because no zero marks the end of the field.
    const LithologyItems items = ReadLithologyItems({field, kLithologyFieldSize});
    ASSERT_EQ(items.Items().size(), 6u);
    EXPECT_EQ(items.Items().back().kind, kind::kSalt);
}

struct CodeCase {
    std::string code;
    LithologyKind kind;
    int32_t fractured;
};

class CodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeTest, NamesTheKind)
{
    const CodeCase& c = GetParam();
    // -1 is neither of the expected values, so a call that left fractured untouched would fail in
    // every case.
    int32_t fractured = -1;
    EXPECT_EQ(LithologyKindOfCode(c.code, fractured), c.kind);
    EXPECT_EQ(fractured, c.fractured);
}

// Letter case matters after a capital D: DA and Da are pattern bitmap 2 and DI is bitmap 3, while
// da and di are dolomite. A third letter can change the kind, as gs and gsh show. A leading ~ sets
// fractured and the rest still names the kind. An unknown code such as zz falls back to blank, the
// same answer as bl.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeTest,
    ::testing::Values(
        CodeCase{"", kind::kBlank, 0}, CodeCase{" sh", kind::kBlank, 0},
        CodeCase{"bl", kind::kBlank, 0}, CodeCase{"BL", kind::kBlank, 0},
        CodeCase{"~", kind::kBlank, 1}, CodeCase{"~sh", kind::kShale, 1},
        CodeCase{"D", kind::kDolomite, 0}, CodeCase{"D,", kind::kDolomite, 0},
        CodeCase{"D.", kind::kBlank, 0}, CodeCase{"D ", kind::kBlank, 0},
        CodeCase{"DA", kind::kPatternBitmap2, 0}, CodeCase{"Da", kind::kPatternBitmap2, 0},
        CodeCase{"DI", kind::kPatternBitmap3, 0}, CodeCase{"Do", kind::kDolomite, 0},
        CodeCase{"da", kind::kDolomite, 0}, CodeCase{"di", kind::kDolomite, 0},
        CodeCase{"dolo", kind::kDolomite, 0}, CodeCase{"gsh", kind::kGreenShale, 0},
        CodeCase{"gs", kind::kGlauconiticSandstone, 0}, CodeCase{"cmt", kind::kCement, 0},
        CodeCase{"CM", kind::kCement, 0}, CodeCase{"ce", kind::kCement, 0},
        CodeCase{"sh", kind::kShale, 0}, CodeCase{"Sh", kind::kShale, 0},
        CodeCase{"SH", kind::kShale, 0}, CodeCase{"sa", kind::kSalt, 0},
        CodeCase{"anhy", kind::kAnhydrite, 0}, CodeCase{"lime", kind::kLimestone, 0},
        CodeCase{"qtz", kind::kQuartzWash, 0}, CodeCase{"vol", kind::kVolcanics, 0},
        CodeCase{"c6", kind::kCustom6, 0}, CodeCase{"rsh", kind::kRedShale, 0},
        CodeCase{"osh", kind::kOrangeShale, 0}, CodeCase{"mo", kind::kPatternBitmap4, 0},
        CodeCase{"zz", kind::kBlank, 0}));

} // namespace
