// The lithology resend of an interval over the custom link: the interval asked, the 1,000-ft
// limit, the end at an unsampled record and at the lag depth, on a record file of the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drilling/Driller.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "dialogs/RangeDlg.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "wellfile/records/FixedText.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// Builds a well file and puts a CUSTWITS straight into the acquisition, without starting a link.
// The tests can then look at what a resend queues, with no port or timer taking part.
class LithologyResend : public AcquisitionFoldersFixture {
protected:
    // A well from 1,000 ft to depth, every record "100sh" unless the test changes it.
    void WriteWell(int32_t depth, const std::vector<int32_t>& unsampled = {})
    {
        std::string bytes;
        // Records lie 2 ft apart, both ends included: a well to 1,150 ft has 76 of them. The
        // counts below rest on this step.
        for (int32_t d = 1000; d <= depth; d += 2) {
            RECORD record;
            record.depth = d;
            const bool noSample =
                std::find(unsampled.begin(), unsampled.end(), d) != unsampled.end();
            // "BL" in place of a rock is what makes a record count as unsampled.
            SetFixedText(record.lithology, noSample ? "100BL" : "100sh");
            bytes += BytesOf(record);
        }
        temp.WriteBytes("well/test.dvw", bytes);
        store.dvwPath = temp.File("well/test.dvw");
        store.startDepth = 1000;
        store.currentDepth = depth;
        acq.customWits = std::make_unique<CUSTWITS>(acq);
        acq.customWits->extendedWitsOut = true;
    }

    CUSTWITS& link() { return *acq.customWits; }

    ui::ScriptedDialogHost dialogs;
};

// The second argument is 0, which elsewhere goes ahead without a dialog. Here the depth asked lies
// in the first fifty feet, so the interval is put to the logger all the same.
TEST_F(LithologyResend, FromBelowTheFirstFiftyFeetAsksFromThemAndQueuesTheRecords)
{
    WriteWell(1150);
    std::string shownFrom;
    // The script runs while PrepareLithologyResend has the dialog open, so it has to be set before
    // the call.
    dialogs.Script([&](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(RangeDlg::kLabel3), "To");
        shownFrom = d.GetText(RangeDlg::kStartEdit);
        EXPECT_EQ(d.GetText(RangeDlg::kEndEdit), "1150");
        d.Press(ui::IDOK);
    });

    EXPECT_EQ(acq.PrepareLithologyResend(1000, 0), 1);

    EXPECT_EQ(shownFrom, "1052");
    EXPECT_TRUE(acq.lithologyResendPending);
    // From 1,052 up to 1,148: the record at the current depth is still being drilled.
    EXPECT_EQ(link().sendQueue.count, 49);
    EXPECT_EQ(link().sendQueue.depths[0], 1052);
    EXPECT_EQ(link().lastDepthSent, 1148);
    std::string first;
    ASSERT_TRUE(link().sendQueue.AppendNext(first));
    // A code is followed at once by its value: 1508 and then the depth 1052. The rock goes out as
    // a name, "shale" for the record's "sh".
    EXPECT_NE(first.find("15081052\r\n"), std::string::npos) << first;
    EXPECT_NE(first.find("1511shale\r\n15121"), std::string::npos) << first;
}

TEST_F(LithologyResend, CancelInTheIntervalChangesNothing)
{
    WriteWell(1150);
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    EXPECT_EQ(acq.PrepareLithologyResend(1000, 1), 0);
    EXPECT_FALSE(acq.lithologyResendPending);
    EXPECT_EQ(link().sendQueue.count, 0);
}

// 1600 to 2998 is 1,398 ft, so the end is moved to 1600 + 1000 = 2600. The record at the end depth
// is not taken, which leaves 1600 to 2598, or 500 records.
TEST_F(LithologyResend, MoreThanAThousandFeetAsksAndOkTakesTheFirstThousand)
{
    WriteWell(4000);
    dialogs.Script([](ui::Dialog& d) {
        d.SetText(RangeDlg::kStartEdit, "1600");
        d.SetText(RangeDlg::kEndEdit, "2998");
        d.Press(ui::IDOK);
    });
    boxes.Answer(ui::IDOK);

    EXPECT_EQ(acq.PrepareLithologyResend(2000, 1), 1);

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Exporting from 1600 to 2600");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Updating 1000 ft, Maximum allowed");
    EXPECT_EQ(link().sendQueue.count, 500);
    EXPECT_EQ(link().lastDepthSent, 2598);
}

TEST_F(LithologyResend, CancelInTheThousandFeetBoxChangesNothing)
{
    WriteWell(4000);
    dialogs.Script([](ui::Dialog& d) {
        // Only the start is changed. The end stays as offered for a well at 4,000 ft, which makes
        // the interval far longer than 1,000 ft.
        d.SetText(RangeDlg::kStartEdit, "1600");
        d.Press(ui::IDOK);
    });
    boxes.Answer(ui::IDCANCEL);
    EXPECT_EQ(acq.PrepareLithologyResend(2000, 1), 0);
    EXPECT_EQ(link().sendQueue.count, 0);
}

// The taking stops at the gap and does not step over it: 2500 to 2518 gives 10 records, although
// those from 2522 on are sampled.
TEST_F(LithologyResend, AnUnsampledRecordEndsTheTakenRecords)
{
    WriteWell(3000, {2520});
    EXPECT_EQ(acq.PrepareLithologyResend(2500, 0), 1);
    EXPECT_EQ(link().sendQueue.count, 10);
    EXPECT_EQ(link().lastDepthSent, 2518);
}

// The lag depth of 2,900 plus 2 ends the interval at 2902, that is 52 records from 2800. Without
// this bound it would run on to 2998.
TEST_F(LithologyResend, WhileDrillingNothingBelowTheLagDepthAndTwoFeetIsCounted)
{
    WriteWell(3000);
    rig.SetDrillingMode(true);
    acq.driller = std::make_unique<Driller>();
    acq.driller->lagDepth = 2900;
    EXPECT_EQ(acq.PrepareLithologyResend(2800, 0), 1);
    EXPECT_EQ(link().lastDepthSent, 2902);
    EXPECT_EQ(link().sendQueue.count, 52);
}

// Below means deeper. A memo at 2850 is above the 2900 already sent and starts nothing; one at
// 2950 does. The resend begins at the last depth sent, not at the memo's depth.
TEST_F(LithologyResend, ADescriptionMemoBelowTheLastDepthSentStartsAResend)
{
    WriteWell(3000);
    link().lastDepthSent = 2900;
    acq.ResendLithologyForMemo(2850);
    EXPECT_FALSE(acq.lithologyResendPending);
    acq.ResendLithologyForMemo(2950);
    EXPECT_TRUE(acq.lithologyResendPending);
    EXPECT_EQ(link().sendQueue.depths[0], 2900);
    EXPECT_EQ(link().lastDepthSent, 2998);
}

} // namespace
