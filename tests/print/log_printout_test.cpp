// The log printout's run: page geometry, page counts read back from the PDF, the printed range,
// the record window and its fill, the PDF names, and the window's state after the run.
#include "support/PackedValue.h"
#include "PrintFixture.h"

#include <QFile>
#include <QImage>

#include <cmath>
#include <cstring>

#include "curves/elog/Curves.h"
#include "wellfile/companions/DVMEMO.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/RegistryFile.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/OperatorKeywords.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

class LogPrintoutRun : public PrintFixture {
protected:
    LogPrintoutRun() { OpenLog(); }
    LogWindow& w() { return *window_; }
};

TEST_F(LogPrintoutRun, ALetterPageAt300DpiIsElevenInchesOfRowsAtEveryScale)
{
    struct Case {
        const char* name;
        int scaleMode;
        bool halfScale;
        bool dataAsText;
        int32_t feetOnPage;
        int32_t rows;
    };
    const Case cases[] = {
        {"five inch", 1, false, false, 220, 110},
        {"one inch", 3, false, false, 1100, 110},
        {"two inch", 4, false, false, 550, 110},
        // Half scale halves the print units: twice the rows of half the height.
        {"half scale", 3, true, false, 440, 220},
        // The data as text lists 12 ft an inch, one record a row.
        {"data as text", 3, false, true, 132, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().halfScalePrint = c.halfScale;
        w().printDataAsText = c.dataAsText;
        PRINTOPTIONS options = Options(1200, 1400, c.scaleMode, false);
        const auto printout = PrintLogRange(options, 1200, 1400);
        EXPECT_FLOAT_EQ(printout->pageLength, 11.0f);
        EXPECT_FLOAT_EQ(options.pageLength, 11.0f);
        EXPECT_FLOAT_EQ(options.pageWidth, 8.5f);
        EXPECT_EQ(std::lround(printout->feetPerInch * printout->pageLength), c.feetOnPage);
        EXPECT_EQ(printout->rowsPerPage, c.rows);
        EXPECT_FALSE(w().halfScalePrint) << "the run ends half scale";
        w().printDataAsText = false;
    }
}

// The pages a run prints are the pages its rows need: a run that fills its pages exactly adds
// no page of grid alone, though the well goes on below the run's end.
TEST_F(LogPrintoutRun, PageCountsFollowTheLengthOfLogHeaderAndPage)
{
    struct Case {
        const char* name;
        int dotsPerInch;
        gfx::Size paperPoints;
        int scaleMode;
        int32_t end;
        bool fullHeader;
        float inches;
        int pages;
    };
    const Case cases[] = {
        {"100 ft and the full header", 300, kLetter, 1, 1300, true, 13.5f, 2},
        {"220 ft fill the page exactly", 300, kLetter, 1, 1420, false, 11.0f, 1},
        {"the same at 1200 dpi", 1200, kLetter, 1, 1420, false, 11.0f, 1},
        {"250 ft at one inch fill the page under the full header", 300, kLetter, 3, 1450, true,
         11.0f, 1},
        {"100 ft on their own", 300, kLetter, 1, 1300, false, 5.0f, 1},
        // 768 points at 288 dpi: a 3072-pixel continuous-form page prints the full header.
        {"a continuous page", 288, {612, 768}, 1, 1300, false, 13.5f, 2},
    };
    WELLHEADER header;
    SetFixedText(header.company, "Ridge Oil Co");
    temp_.WriteRecords<WELLHEADER>("wells/well.hdr", std::span<const WELLHEADER>(&header, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Redirect({"", c.dotsPerInch, c.paperPoints, "Office Laser"});
        w().printer.reset();
        PRINTOPTIONS options = Options(1200, c.end, c.scaleMode, c.fullHeader);
        const auto printout = PrintLogRange(options, 1200, c.end);
        EXPECT_FLOAT_EQ(printout->totalLength, c.inches);
        EXPECT_EQ(PdfPageCount(TargetPdf()), c.pages);
        EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
    }
}

TEST_F(LogPrintoutRun, ARunStartsNoShallowerThanTheWellsSecondRecord)
{
    PRINTOPTIONS options = Options(1000, 1200, 1, false);
    const auto printout = PrintLogRange(options, 1000, 1200);
    EXPECT_EQ(printout->startDepth, 1002);
    EXPECT_EQ(printout->records[0].depth, 1002);
}

TEST_F(LogPrintoutRun, ALogWiderThanThePageIsCompressedOrRefused)
{
    // At 288 dpi a point is 4 device pixels, so any width of whole points can be asked for.
    w().printWidthUnit = 28;
    const int32_t laidOut = w().SetPrintLayout(27, 28, 0);
    const int32_t narrower = (laidOut - 100) / 4;
    Redirect({"", 288, {narrower, 792}, "Office Laser"});
    w().printer.reset();
    PRINTOPTIONS options = Options(1200, 1400, 1, false);
    auto printout = PrintLogRange(options, 1200, 1400);
    EXPECT_FLOAT_EQ(w().printPage.compression, 1.0f) << "the run ends uncompressed";
    const float compression = static_cast<float>(narrower * 4) / static_cast<float>(laidOut);
    const int32_t unit = static_cast<int32_t>(28 * compression);
    EXPECT_EQ(w().printWidthUnit, unit - unit % 2) << "compressed to an even unit";
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(printout->pagesLeft, 0) << "every page printed";
    EXPECT_FALSE(printout->records.empty());

    // A page an inch wide cannot take the log even at three quarters of the unit.
    Redirect({"", 300, {72, 792}, "Office Laser"});
    w().printer.reset();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(TargetPdf())));
    printout = PrintLogRange(options, 1200, 1400);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(TargetPdf()))) << "no blank page printed";
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Print out is too wide to fit on this paperTry removing one "
                                      "or more grids, or use a wider paper");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Print Compression Warning");
    EXPECT_TRUE(printout->records.empty()) << "a refused run reads no records";
    // Three quarters of the unit of the 1200-dpi layout the 300-dpi device prints scaled.
    EXPECT_EQ(w().printWidthUnit, 90);
}

TEST_F(LogPrintoutRun, ALogIsFittedToWhatTheDeviceCanPrintNotToTheWholeSheet)
{
    // An 11 in wide sheet at 300 dpi holds the log as laid out, but this device leaves a quarter
    // inch on the left and two inches on the right unprinted: 8.75 in of it, 2625 pixels.
    Redirect({"", 300, {792, 792}, "Office Laser", true, {18, 18, 144, 18}});
    w().printer.reset();
    WELLHEADER header;
    SetFixedText(header.company, "Ridge Oil Co");
    SetFixedText(header.apiNumber, "15-109-21234");
    temp_.WriteRecords<WELLHEADER>("wells/well.hdr", std::span<const WELLHEADER>(&header, 1));
    PRINTOPTIONS options = Options(1200, 1400, 1, true);
    (void)PrintLogRange(options, 1200, 1400);
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_LT(w().printWidthUnit, 120) << "compressed";
    EXPECT_LE(OnDevice(w().printLogWidth), 2625) << "laid out within the printable width";

    // Nothing is drawn where the device cannot print: right of its printable part.
    const int printableRight = 3300 - 600;
    const int pages = PdfPageCount(TargetPdf());
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage image = PdfPageImage(TargetPdf(), page, 300);
        ASSERT_FALSE(image.isNull());
        int inkOutside = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = printableRight; x < image.width(); ++x)
                inkOutside += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
        EXPECT_EQ(inkOutside, 0);
    }
}

TEST_F(LogPrintoutRun, TheNarrowFormatPrintsThreeQuartersOfTheWidthUnitMadeEven)
{
    // A sheet 17 in wide holds the log uncompressed.
    Redirect({"", 300, {1224, 792}, "Office Laser"});
    w().narrowFormat = true;
    PRINTOPTIONS options = Options(1200, 1400, 1, false);
    (void)PrintLogRange(options, 1200, 1400);
    // Three quarters of the 1200-dpi layout's 120, made even.
    EXPECT_EQ(w().printWidthUnit, 90);
    EXPECT_EQ(w().printDescriptionFont.width, 0) << "the narrow text font keeps its own width";
}

TEST_F(LogPrintoutRun, CoarseScalesPrintFromAndToTenFootMarks)
{
    for (const int mode : {3, 4}) {
        SCOPED_TRACE(mode);
        PRINTOPTIONS options = Options(1003, 1995, mode, false);
        const auto printout = PrintLogRange(options, 1003, 1995);
        EXPECT_EQ(printout->startDepth, 1010);
        EXPECT_EQ(printout->endDepth, 2000);
        EXPECT_EQ(printout->feet, 990);
        // The coarse pages begin a row of records ahead, with the records before it at hand.
        ASSERT_FALSE(printout->records.empty());
        EXPECT_EQ(printout->records[0].depth, mode == 3 ? 1000 : 1004);
        // From record 6 (3) the pages took whole rows of 5 (2 and 3) records until the end mark.
        const std::size_t firstRecord = mode == 3 ? 6 : 3;
        const std::size_t taken = printout->nextRecord - firstRecord;
        EXPECT_EQ(taken % (mode == 3 ? 5 : 1), 0u);
        EXPECT_GE(printout->records[printout->nextRecord].depth, 1990);
    }
}

TEST_F(LogPrintoutRun, TheRecordWindowHoldsTheRunAHundredSpareRecordsAndTheEndMark)
{
    PRINTOPTIONS options = Options(1100, 1300, 1, false);
    const auto printout = PrintLogRange(options, 1100, 1300);
    // 200 ft: 100 records, 10 more for the pages to read ahead, and 100 spare.
    ASSERT_EQ(printout->records.size(), 210u);
    EXPECT_EQ(printout->records[0].depth, 1100);
    EXPECT_EQ(printout->records[109].depth, 1318);
    for (std::size_t i = 110; i < printout->records.size(); ++i)
        ASSERT_EQ(printout->records[i].depth, 0) << i;
    // The one page printed from record 1 until its last row, the record before the end mark.
    EXPECT_EQ(printout->nextRecord, 109u);
}

TEST_F(LogPrintoutRun, ARunPastTheCurrentDepthFillsBlankRowsToItsEnd)
{
    // The last record of the well has scale codes and a rate of its own.
    std::vector<RECORD> well = Records();
    RECORD& last = well.back();
    last.rateScaleCode = 3;
    last.gasScaleCode = 5;
    last.rateScaleSelector = 2;
    last.drillRateTwoFoot = 4.0f;
    last.accessoryIndex = 7;
    temp_.WriteRecords<RECORD>("wells/well.dvw", well);

    PRINTOPTIONS options = Options(2900, 3100, 1, false);
    int32_t limitDuringRun = 0;
    struct LimitWatch final : print::AbortDialogHost {
        LogWindow& window;
        int32_t& seen;
        LimitWatch(LogWindow& w, int32_t& s) : window(w), seen(s) {}
        void JobStarted(std::string_view) override { seen = window.printEndLimit; }
        bool UserCancelled(int) override { return false; }
        void JobEnded() override {}
    } watch(w(), limitDuringRun);
    print::AbortDialogHost* const before = print::SetAbortDialogHost(&watch);
    const auto printout = PrintLogRange(options, 2900, 3100);
    print::SetAbortDialogHost(before);

    EXPECT_EQ(limitDuringRun, 3100) << "the pages may print down to the end of the run";
    EXPECT_EQ(w().printEndLimit, 3000) << "and the current depth is the limit again after it";
    const std::vector<RECORD>& records = printout->records;
    // Record 0 is 2900 ft; the well ends at 3000 ft, record 50.
    ASSERT_EQ(records[50].depth, 3000);
    EXPECT_FLOAT_EQ(records[50].drillRateTwoFoot, 4.0f) << "the last real record keeps its rate";
    EXPECT_EQ(Value(records[50].accessoryIndex), 7);
    for (std::size_t i = 51; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const RECORD& r = records[i];
        ASSERT_EQ(r.depth, 2900 + 2 * static_cast<int32_t>(i));
        EXPECT_FLOAT_EQ(r.drillRateShallowFoot, 0.1f);
        EXPECT_FLOAT_EQ(r.drillRateDeepFoot, 0.1f);
        EXPECT_FLOAT_EQ(r.drillRateTwoFoot, 0.1f);
        EXPECT_EQ(Value(r.accessoryIndex), -1);
        EXPECT_EQ(r.rateScaleCode, 3);
        EXPECT_EQ(r.gasScaleCode, 5);
        EXPECT_EQ(r.rateScaleSelector, 2);
    }
    EXPECT_EQ(records[101].depth, 0) << "the fill stops at the end of the run";
}

TEST_F(LogPrintoutRun, TheDialogsRangeIsPrintedToAnEvenEndAtLeast150FtBelowTheStart)
{
    struct Case {
        const char* name;
        int32_t start;
        int32_t end;
        bool fullHeader;
        const char* file;
        int pages;
    };
    const Case cases[] = {
        {"an odd end prints to the record above it", 1000, 1201, false, "well@1200-5inch.pdf", 1},
        {"an end above the start prints 150 ft", 1000, 900, false, "well@1150-5inch.pdf", 1},
        // 40 ft below 2960 and the header are 10.5 in: one page; 150 ft would need two.
        {"the 150 ft stop at the well's end", 2960, 2960, true, "well@3000-5inch.pdf", 1},
        // From the current depth with an end above it: nothing to print, and still an end.
        {"a range of nothing", 3000, 100, false, "well@3000-5inch.pdf", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().ProbePrinter();
        PRINTOPTIONS options = Options(c.start, c.end, 1, c.fullHeader);
        w().PrintWithOptions(options);
        EXPECT_EQ(PdfPageCount(SendFile(c.file)), c.pages);
        (void)sys::DeleteFile(SendFile(c.file));
    }
}

// Header and registry: the operator named for the prefixed-names preset.
void NameOperatorForPrefixedNames(TempWellFolder& temp)
{
    ASSERT_TRUE(sys::RegistryFile::User().SetString(std::string(kOperatorKeywordsKey),
                                                     "PREFIXED NAMES", "Acme"));
    WELLHEADER header;
    SetFixedText(header.company, "ACME Oil & Gas");
    temp.WriteRecords<WELLHEADER>("wells/short.hdr", std::span<const WELLHEADER>(&header, 1));
}

class PdfNames : public PrintFixture {};

TEST_F(PdfNames, APdfRunWritesItsOwnNameInTheSendFolder)
{
    struct Case {
        const char* name;
        bool prefixed;
        bool horizontalView;
        int scaleMode;
        const char* file;
    };
    const Case cases[] = {
        {"two inch", false, false, 4, "short@1234-2inch.pdf"},
        {"prefixed", true, false, 4, "1234_short_2inMD.pdf"},
        {"five inch", false, false, 2, "short@1234-5inch.pdf"},
        {"one inch prefixed", true, false, 3, "1234_short_1inMD.pdf"},
        {"horizontal view at 5 inch", false, true, 2, "short@1234-5inch-horz.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.prefixed)
            NameOperatorForPrefixedNames(temp_);
        window_ = OpenWindow();
        window_->OpenWell(MakeWell("short", 1000, 1234));
        window_->printEndLimit = window_->currentDepth;
        LogWindow& w = *window_;
        ASSERT_EQ(w.prefixedNamesPreset, c.prefixed);
        if (c.horizontalView) {
            w.horizontalView =
                std::make_unique<HorzDlg>(w, w.PageGeometry(), HorzDlg::kResourceId, 0);
            w.horizontalPrintScaleMode = c.scaleMode;
            w.printHorizontalView = true;
        }
        w.ProbePrinter();
        PRINTOPTIONS options = Options(1100, 1300, c.scaleMode, false);
        w.PrintWithOptions(options);

        EXPECT_EQ(w.printPdfName, SendFile(c.file));
        EXPECT_GE(PdfPageCount(SendFile(c.file)), 1);
        EXPECT_TRUE(PdfPassesQpdf(SendFile(c.file)));
        EXPECT_FALSE(sys::Exists(DataFile("Drevano.pdf")));
        EXPECT_FALSE(sys::Exists(TargetPdf())) << "the device's own file is not written";
        EXPECT_EQ(w.printer == nullptr, c.horizontalView) << "a horizontal-view run drops it";
        (void)sys::DeleteFile(SendFile(c.file));
        (void)sys::RegistryFile::User().SetString(std::string(kOperatorKeywordsKey),
                                                  "PREFIXED NAMES", "");
    }
}

TEST_F(PdfNames, AHorizontalViewRunChoosesTheViewForItselfOnly)
{
    LogWindow& w = OpenLog();
    w.horizontalView = std::make_unique<HorzDlg>(w, w.PageGeometry(), HorzDlg::kResourceId, 0);
    w.horizontalPrintScaleMode = 3;
    w.printHorizontalView = true;
    w.ProbePrinter();
    PRINTOPTIONS options = Options(2000, 2400, 1, false);
    w.PrintWithOptions(options);
    EXPECT_TRUE(sys::Exists(SendFile("well@2400-1inch-horz.pdf")));
    EXPECT_FALSE(w.printHorizontalView);

    // The view is still open: the tops list prints the tops.
    w.printTopsList = true;
    w.PrintLog();
    w.printTopsList = false;
    EXPECT_TRUE(sys::Exists(SendFile("well-tops.pdf")));
}

// A second run to the same end depth gets a name of its own, and each run says where it went.
TEST_F(PdfNames, ASecondRunToTheSameDepthKeepsTheFirstAndEachIsAnnounced)
{
    LogWindow& w = OpenLog();
    w.ProbePrinter();
    PRINTOPTIONS first = Options(1800, 2200, 1, false);
    w.PrintWithOptions(first);
    const std::string firstFile = SendFile("well@2200-5inch.pdf");
    ASSERT_EQ(PdfPageCount(firstFile), 2);
    PRINTOPTIONS second = Options(2000, 2200, 1, false);
    w.PrintWithOptions(second);

    const std::string secondFile = SendFile("well@2200-5inch-2.pdf");
    EXPECT_EQ(PdfPageCount(firstFile), 2) << "the earlier printout is kept";
    EXPECT_EQ(PdfPageCount(secondFile), 1);
    EXPECT_EQ(w.printPdfName, secondFile);
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Printed to\n" + firstFile);
    EXPECT_EQ(boxes_.Boxes()[1].text, "Printed to\n" + secondFile);
}

TEST_F(PdfNames, DrillingModeJournalsTheRunWithItsPdf)
{
    LogWindow& w = OpenLog();
    w.drillingMode = true;
    w.ProbePrinter();
    PRINTOPTIONS options = Options(2000, 2200, 1, false);
    w.PrintWithOptions(options);
    w.drillingMode = false;
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    // The begin line names the last run's PDF (none before the first), the end line this one's,
    // its path as the disk names it.
    EXPECT_NE(journal.find("BEGIN PRINTING  AT 3000"), std::string::npos) << journal;
    EXPECT_NE(journal.find("END PRINTING " + SendFile("well@2200-5inch.pdf") + " AT 3000"),
              std::string::npos)
        << journal;
}

// The log repaints under the box that names the PDF: it shows the window's own scale and pens,
// the page it shows once the box is gone.
TEST_F(PdfNames, TheBoxNamingThePdfStandsOverTheWindowsOwnLog)
{
    // Answers the boxes, painting the window's page while "Printed to" is up.
    class PaintingUnderTheBox final : public ui::MessageHost {
    public:
        explicit PaintingUnderTheBox(LogWindow& w) : w_(w), previous_(ui::SetMessageHost(this)) {}
        ~PaintingUnderTheBox() override { ui::SetMessageHost(previous_); }
        int Show(std::string_view text, std::string_view, unsigned) override
        {
            if (text.starts_with("Printed to"))
                underBox = Page(w_);
            return ui::IDOK;
        }
        void Beep() override {}
        static gfx::Bitmap Page(LogWindow& w)
        {
            gfx::Bitmap page(1024, 768);
            gfx::Canvas dc(page);
            w.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
            return page;
        }
        gfx::Bitmap underBox;

    private:
        LogWindow& w_;
        ui::MessageHost* previous_;
    };

    LogWindow& w = OpenLog();
    w.windowTopDepth = 2000;
    w.ProbePrinter();
    PaintingUnderTheBox boxes(w);
    PRINTOPTIONS options = Options(2000, 2400, 3, false);
    w.PrintWithOptions(options);
    ASSERT_FALSE(boxes.underBox.IsNull());
    const gfx::Bitmap after = PaintingUnderTheBox::Page(w);
    EXPECT_TRUE(boxes.underBox.Image() == after.Image()) << "the screen's scale and pens";
}

} // namespace
