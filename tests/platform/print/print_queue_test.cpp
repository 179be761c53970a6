// The printer on real print queues, those of a print service of the test's own: the resolution
// of the queue a job goes to, and what the user is told of a job a queue refuses or holds.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/print/Printout.h"
#include "support/hosts/print/PrivateCupsServer.h"
#include "support/hosts/print/ScriptedAbortDialog.h"
#include "support/hosts/print/ScriptedPrintDialog.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/readback/PdfTools.h"

namespace {

// One page with a block an inch square on a device of the resolution given, as a printout laid
// out for the queue's resolution draws it, and the resolution the page was drawn at.
class InchSquarePrintout final : public print::Printout {
public:
    explicit InchSquarePrintout(int laidOutAt = 300)
        : print::Printout("Inch Square"), laidOutAt_(laidOutAt)
    {
    }
    bool HasPage(int page) const override { return page == 1; }
    void PrintPage(int, gfx::Canvas& dc) override
    {
        dotsPerInch = dc.DpiY();
        dc.FillRect({0, 0, laidOutAt_, laidOutAt_}, gfx::Brush::Solid(gfx::kBlack));
    }
    int dotsPerInch = 0;

private:
    int laidOutAt_;
};

// The width in pixels of the black block at the top left of an image.
int BlockWidth(const QImage& page)
{
    int width = 0;
    while (width < page.width() && qGray(page.pixel(width, 2)) < 128)
        ++width;
    return width;
}

class PrintQueues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cups.Running()) << cups.WhyNot();
        ASSERT_TRUE(cups.AddQueue("Office_A4", "A4", 300, true));
        ASSERT_TRUE(cups.AddQueue("Plotter", "Letter", 1200, false));
    }

    print::PrivateCupsServer cups;
    print::ScriptedAbortDialog abortDialog;
    print::ScriptedPrintDialog printDialog;
    ui::ScriptedMessageHost boxes;
};

// Each queue of the print dialog's list, at every resolution a queue may default to: the page
// is drawn at the resolution of the queue chosen, not that of the queue the printer was made on.
TEST_F(PrintQueues, AJobPrintsAtTheResolutionOfTheQueueChosenForIt)
{
    for (const int dotsPerInch : {300, 600, 1200, 2400}) {
        SCOPED_TRACE(dotsPerInch);
        const std::string queue = "Queue_" + std::to_string(dotsPerInch);
        ASSERT_TRUE(cups.AddQueue(queue, "Letter", dotsPerInch, false));
        print::Printer printer;
        ASSERT_EQ(printer.DeviceName(), "Office_A4");
        EXPECT_EQ(printer.DotsPerInch(), 300);
        printDialog.AnswerPrint(print::ScriptedPrintDialog::ChooseQueue(queue));
        ASSERT_TRUE(print::RunPrintDialog(printer));
        ASSERT_EQ(printer.DeviceName(), queue);
        EXPECT_EQ(printer.DotsPerInch(), dotsPerInch) << "the print setup shows the queue's own";

        InchSquarePrintout printout(dotsPerInch);
        ASSERT_TRUE(print::PrintAndTell(printer, printout));
        EXPECT_EQ(printout.dotsPerInch, dotsPerInch);
        EXPECT_TRUE(boxes.Boxes().empty());
        // The job's file as the queue took it, read back at 100 dots per inch: an inch is 100.
        ASSERT_FALSE(cups.JobFiles().empty());
        const QImage page = PdfPageImage(cups.JobFiles().back(), 1, 100);
        ASSERT_FALSE(page.isNull());
        EXPECT_NEAR(BlockWidth(page), 100, 2);
    }
}

TEST_F(PrintQueues, AJobTheQueueRefusesIsReportedNamingTheQueueAndNotAsPrinted)
{
    ASSERT_TRUE(cups.Refuse("Office_A4"));
    print::Printer printer;
    InchSquarePrintout printout;
    EXPECT_FALSE(print::PrintAndTell(printer, printout));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Nothing was printed: the print queue Office_A4 refused "
                                     "\"Inch Square\".\nThe queue is not accepting jobs.");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Printer Error");
    EXPECT_TRUE(cups.JobFiles().empty());
}

TEST_F(PrintQueues, AJobHeldByAStoppedQueueIsReportedAsWaiting)
{
    ASSERT_TRUE(cups.Stop("Office_A4"));
    print::Printer printer;
    InchSquarePrintout printout;
    EXPECT_TRUE(print::PrintAndTell(printer, printout)) << "the queue has the job";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("The print queue Office_A4 is stopped: \"Inch Square\" "
                                          "waits in it and prints once the queue is started again.",
                                          0),
              0u)
        << boxes.Boxes()[0].text;
    EXPECT_EQ(cups.JobFiles().size(), 1u);
}

// A refused job is not mistaken for an earlier job of the same title that the queue took.
TEST_F(PrintQueues, ARefusedJobIsNotMistakenForAnEarlierOneOfTheSameTitle)
{
    print::Printer printer;
    InchSquarePrintout first;
    ASSERT_TRUE(print::PrintAndTell(printer, first));
    ASSERT_TRUE(cups.Refuse("Office_A4"));
    InchSquarePrintout second;
    EXPECT_FALSE(print::PrintAndTell(printer, second)) << "the earlier job is not this one";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
}

} // namespace
