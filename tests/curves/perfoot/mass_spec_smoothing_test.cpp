// Filling short gaps of the mass-spectrometer data: the interval asked in the range dialog, the
// gap bridged with the foot above it for ten feet, the file written back.
#include <gtest/gtest.h>

#include <vector>

#include "PerFootFixture.h"
#include "app/LogWindow.h"
#include "dialogs/RangeDlg.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/PackedValue.h"

namespace {

// Runs the smoothing of a file with one known gap and checks the records on disk foot by foot. The
// fixture writes the file and the stored depths; a test scripts the range dialog's answer before
// the call, since the dialog is answered while the call runs. Feet 5060 to 5074 lack data, five
// more than one filling bridges, so both the filled and the unfilled part can be seen.
constexpr int32_t kGapTop = 5060;
constexpr int32_t kGapFeet = 15;

class MassSpecSmoothing : public PerFootFixture {
protected:
    // Records 5000 to 5099 with C1 and THC, but for a gap of 15 ft from 5060 on.
    MassSpecSmoothing()
    {
        std::vector<FITRECORD> records = Feet<FITRECORD>(kStart, kCurrent - kStart);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const int32_t depth = kStart + static_cast<int32_t>(i);
            // The skipped records keep the depth they were made with; their C1 and THC stay zero,
            // which is what marks the gap.
            if (depth >= kGapTop && depth < kGapTop + kGapFeet)
                continue;
            records[i].c1 = 100;
            // THC equals the depth, so a filled foot shows which foot it was copied from.
            records[i].thc = static_cast<float>(depth);
        }
        WriteFile("test.fit", records);
        window.fitStartDepth = kStart;
        window.fitEndDepth = kCurrent;
    }

    // Scripts one dialog that types both ends and presses OK. The pointers are captured, not the
    // text, so the strings must live until the dialog runs; literals do.
    void AnswerInterval(const char* from, const char* to)
    {
        dialogs.Script([=](ui::Dialog& d) {
            d.SetText(RangeDlg::kStartEdit, from);
            d.SetText(RangeDlg::kEndEdit, to);
            d.Press(ui::IDOK);
        });
    }

    ui::ScriptedDialogHost dialogs;
};

TEST_F(MassSpecSmoothing, FillsTheFirstTenFeetOfAGapWithTheFootAboveIt)
{
    std::string shownFrom;
    std::string shownTo;
    // Presses OK without typing, so the interval smoothed is the one the dialog offers: 50 ft
    // below the well's start to its current depth.
    dialogs.Script([&](ui::Dialog& d) {
        shownFrom = d.GetText(RangeDlg::kStartEdit);
        shownTo = d.GetText(RangeDlg::kEndEdit);
        d.Press(ui::IDOK);
    });
    window.SmoothMassSpecData(window.fitPath);

    EXPECT_EQ(shownFrom, "5050");
    EXPECT_EQ(shownTo, "5100");
    ASSERT_EQ(dialogs.Captions().size(), 1u);
    EXPECT_EQ(dialogs.Captions()[0], "Enter Interval To Smooth MAS SPEC Data");
    const std::vector<FITRECORD> file = temp.ReadRecords<FITRECORD>("well/test.fit");
    ASSERT_EQ(file.size(), 100u);
    for (int32_t d = kGapTop; d < kGapTop + kGapFeet; ++d) {
        const FITRECORD& r = file[static_cast<std::size_t>(d - kStart)];
        // Feet 5060 to 5069 are filled and 5070 to 5074 stay empty.
        const bool filled = d < kGapTop + 10;
        EXPECT_EQ(Value(r.depth), static_cast<float>(d)) << d;
        EXPECT_EQ(Value(r.c1), filled ? 100.0f : 0.0f) << d;
        // The filled feet carry 5059, the last foot with data above the gap, while their own
        // depths stay as they were.
        EXPECT_EQ(Value(r.thc), filled ? static_cast<float>(kGapTop - 1) : 0.0f) << d;
    }
    // The first foot after the gap, 5075, keeps its own value.
    EXPECT_EQ(Value(file[kGapTop + kGapFeet - kStart].thc),
              static_cast<float>(kGapTop + kGapFeet));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "SMOOTHING SUCCESSFUL");
    // The window's copy is read again from the file.
    FITRECORD loaded;
    // Index 60 is foot 5060, empty before the call, so 100 here can come from nothing but the
    // smoothed data.
    std::memcpy(&loaded, window.fitBuffer.data() + (kGapTop - kStart) * sizeof loaded,
                sizeof loaded);
    EXPECT_EQ(Value(loaded.c1), 100.0f);
}

TEST_F(MassSpecSmoothing, OnlyTheIntervalAboveItsEndDepthIsSmoothed)
{
    AnswerInterval("5050", "5064");
    window.SmoothMassSpecData(window.fitPath);
    const std::vector<FITRECORD> file = temp.ReadRecords<FITRECORD>("well/test.fit");
    // The end depth is left out: 5060 to 5063 are filled, while 5064 stays empty although the
    // ten-foot limit would allow it.
    for (int32_t d = kGapTop; d < kGapTop + kGapFeet; ++d)
        EXPECT_EQ(Value(file[static_cast<std::size_t>(d - kStart)].c1), d < 5064 ? 100.0f : 0.0f)
            << d;
}

TEST_F(MassSpecSmoothing, CancelAndAMissingFileChangeNothing)
{
    const std::string before = temp.ReadBytes("well/test.fit");
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    window.SmoothMassSpecData(window.fitPath);
    EXPECT_EQ(temp.ReadBytes("well/test.fit"), before);
    EXPECT_TRUE(boxes.Boxes().empty());

    // No answer is scripted for this second call; the one above was used up by the cancelled
    // dialog.
    window.SmoothMassSpecData(temp.File("well/none.fit"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "SMOOTHING FAILED, FILE NOT FOUND");
    EXPECT_EQ(dialogs.StepsLeft(), 0u);
}

} // namespace
