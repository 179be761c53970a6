// A corrected file depth is the depth the well opens at next time, whatever the parity of the
// well's record depths and of the depth the correction started from.
#include "support/window/WellOpeningFixture.h"

namespace {

struct Reopening {
    int32_t firstRecord;
    int32_t lastRecord;
    int32_t currentDepth; // the last record's depth or the pending foot beyond it
    int32_t corrected;
};

class CorrectedDepthReopenTest : public WellOpeningFixture,
                                 public ::testing::WithParamInterface<Reopening> {};

TEST_P(CorrectedDepthReopenTest, TheNextOpeningStartsAtTheCorrectedDepth)
{
    const Reopening c = GetParam();
    const std::string path = MakeWell("well", c.firstRecord, c.lastRecord);
    {
        auto window = OpenWindow();
        ASSERT_EQ(window->OpenWell(path), 1);
        window->currentDepth = c.currentDepth;
        boxes_.Answer(ui::IDOK); // "Changing depth from ..."
        boxes_.Answer(ui::IDOK); // "You will permenantly lose ..."
        ASSERT_EQ(window->CorrectFileDepth(c.corrected, false), 1);
        ASSERT_EQ(window->currentDepth, c.corrected);
    }
    auto next = OpenWindow();
    ASSERT_EQ(next->OpenWell(path), 1);
    EXPECT_EQ(next->currentDepth, c.corrected);
}

INSTANTIATE_TEST_SUITE_P(
    EvenAndOddWells, CorrectedDepthReopenTest,
    ::testing::Values(Reopening{1000, 3000, 3000, 3040}, Reopening{1000, 3000, 3001, 3040},
                      Reopening{1000, 3000, 3000, 3039}, Reopening{1000, 3000, 3000, 3041},
                      Reopening{1001, 2999, 2999, 3040}, Reopening{1001, 2999, 3000, 3040},
                      Reopening{1001, 3001, 3001, 3040}, Reopening{1000, 3000, 3000, 2980},
                      Reopening{1000, 3000, 3000, 2979}, Reopening{1001, 3001, 3001, 2980},
                      Reopening{1000, 3000, 3000, 3001}, Reopening{1001, 3001, 3002, 3001}));

} // namespace
