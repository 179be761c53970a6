// The printed log pages on the PDF printer at 300 dpi, read back with pdftotext and pdftoppm:
// the rows the header leaves, the short header's place, slide marks, the previous page's
// description, the start depth the next print remembers, the coarse rows of the two-inch scale,
// the second header style's page of its own, and the memo and short-report blocks cut at a page
// foot.
#include <QColor>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "support/PackedValue.h"
#include "PagesPrintout.h"
#include "header/HeaderFixture.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/companions/StoredFont.h"
#include "reports/QREPORT.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

class PrintedPages : public HeaderFixture {
protected:
    // Letter height, 15 in wide: 110 rows a page and room for the log at 300 dpi.
    static constexpr int32_t kRowsPerPage = 110;

    PrintedPages()
    {
        ProbeAndLayOut();
        w().MakePrintFonts();
        records_ = Records();
        records_.push_back(RECORD{});  // the end mark
    }

    PRINTOPTIONS PageOptions() const
    {
        PRINTOPTIONS options = Options(1000, 3000, w_().scaleMode, false);
        options.pageLength = 11;
        options.pageWidth = 15;
        return options;
    }
    const LogWindow& w_() const { return *window_; }

    // The record of a depth in the window of the whole well.
    RECORD& At(int32_t depth) { return records_[static_cast<std::size_t>((depth - 1000) / 2)]; }

    // The pages printed as one job, the painters drawing for the job's request.
    void PrintPages(const std::vector<PagesPrintout::Drawing>& pages)
    {
        PagesPrintout printout(pages, w().printDotsPerInch);
        printer_.emplace(w());
        ASSERT_TRUE(w().printer->Print(printout));
        printer_.reset();
        ASSERT_TRUE(PdfPassesQpdf(TargetPdf()));
    }
    // The request of the job being printed, on which its pages count their rows.
    paint::PageRequest& Job() { return printer_->request; }

    int32_t R() const { return w_().printRowHeight; }

    std::vector<RECORD> records_;
    std::optional<PrinterDrawing> printer_;
};

TEST_F(PrintedPages, TheFullHeaderTakesItsRowsAndTheShortHeaderAlwaysFifteen)
{
    PRINTOPTIONS options = PageOptions();
    options.fullHeader = 1;
    const int32_t header = PrintHeader(options);
    ASSERT_GT(header, 0);

    int32_t fullRows = -1;
    int32_t shortRows = -1;
    PrintPages({[&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    o.fullHeader = 1;
                    fullRows = w().PrintLogPage(dc, Job(), &At(1100), kRowsPerPage, 3000, o);
                },
                [&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    o.shortHeader = 1;
                    shortRows = w().PrintLogPage(dc, Job(), &At(1100), kRowsPerPage, 3000, o);
                },
                [&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    EXPECT_EQ(w().PrintLogPage(dc, Job(), &At(1100), kRowsPerPage, 3000, o),
                              kRowsPerPage);
                }});
    EXPECT_EQ(fullRows, kRowsPerPage - header / R());
    EXPECT_EQ(shortRows, kRowsPerPage - 15);
    EXPECT_EQ(PdfPageCount(TargetPdf()), 3);
}

TEST_F(PrintedPages, ASlideDrawsItsBarAndSAboveItsFirstRowAndRWhereItEnds)
{
    w().printInColour = true;
    LayOut();
    for (int32_t depth = 1100; depth < 1200; depth += 2) {
        At(depth).drillRateShallowFoot = At(depth).drillRateDeepFoot = 5;
        At(depth).drillRateTwoFoot = 5;
    }
    // The rows 1 to 3 of the page slid; row 4 rotates again.
    for (int32_t depth : {1102, 1104, 1106})
        At(depth).slideFlag = 1;
    PrintPages({[&](gfx::Canvas& dc) {
        PRINTOPTIONS o = PageOptions();
        o.shortHeader = 1;
        o.colour = 1;
        (void)w().PrintLogPage(dc, Job(), &At(1100), kRowsPerPage, 3000, o);
    }});
    const QImage page = PageImage();
    ASSERT_FALSE(page.isNull());

    // Under the short header the log starts 14.3 rows down; the page is read back at 300 dpi.
    const int32_t r = OnDevice(R());
    const int32_t top = OnDevice(static_cast<int32_t>(14.3 * R()));
    // The bar is wide: its left half, clear of the rate track's edge line.
    const int32_t barX = OnDevice(w().printRateTrackX + 2) - 8;
    const auto rowMiddle = [&](int row) { return top + row * r + r / 2; };
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_NE(page.pixel(barX, rowMiddle(0)), blue);
    for (int row : {1, 2, 3})
        EXPECT_EQ(page.pixel(barX, rowMiddle(row)), blue) << row;
    EXPECT_NE(page.pixel(barX, rowMiddle(4)), blue);

    // "S" in blue half a row above the first slid row, "R" in black half a row above row 4.
    const int32_t unit = OnDevice(w().printWidthUnit);
    const int32_t labelX = OnDevice(w().printRateTrackX) + unit;
    const auto inkIn = [&](int32_t y0, auto isInk) {
        for (int32_t y = y0; y < y0 + r; ++y)
            for (int32_t x = labelX; x < labelX + unit; ++x)
                if (isInk(QColor(page.pixel(x, y))))
                    return true;
        return false;
    };
    const auto isBlue = [](const QColor& c) { return c.blue() > 200 && c.red() < 80; };
    const auto isBlack = [](const QColor& c) { return c.lightness() < 80; };
    EXPECT_TRUE(inkIn(top + r - r * 3 / 2, isBlue)) << "S";
    EXPECT_TRUE(inkIn(top + 4 * r - r / 2, isBlack)) << "R";
    EXPECT_FALSE(inkIn(top + 7 * r - r / 2, isBlack)) << "nothing above a plain row";
}

TEST_F(PrintedPages, TheLastDescriptionOfAPageIsNotRepeatedAtTheTopOfTheNext)
{
    w().plateFontDescriptions = true;
    w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
    w().MakePrintFonts();
    // A page of 10 rows ends at 1120; the next starts at 1122.
    std::strcpy(At(1120).description, "ls gry");
    std::strcpy(At(1122).description, "ls gry");
    std::strcpy(At(1126).description, "sh red");
    std::strcpy(At(1130).description, "ls gry");
    int32_t consumed = 0;
    PrintPages({[&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    consumed = w().PrintLogPage(dc, Job(), &At(1102), 10, 3000, o);
                },
                [&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    (void)w().PrintLogPage(dc, Job(), &At(1102) + consumed, 10, 3000, o);
                }});
    ASSERT_EQ(consumed, 10);
    const auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(PdfPageText(TargetPdf(), 1), "LS GRY"), 1);
    const std::string second = PdfPageText(TargetPdf(), 2);
    EXPECT_EQ(count(second, "SH RED"), 1);
    EXPECT_EQ(count(second, "LS GRY"), 1) << "the repeat further down is printed";
}

TEST_F(PrintedPages, TheNextPrintStartsAtTheDeepestSampleTheRunPrinted)
{
    std::vector<RECORD> well = Records();
    const auto set = [&](int32_t depth, const char* lithology) {
        std::strcpy(well[static_cast<std::size_t>((depth - 1000) / 2)].lithology, lithology);
    };
    set(1150, "60SS,40SH");
    set(1200, "60SS,40SH");
    set(1250, "100BL");
    set(1260, "100bl");
    temp_.WriteRecords<RECORD>("wells/well.dvw", well);
    w().printer.reset();
    w().ProbePrinter();
    PRINTOPTIONS options = Options(1100, 1300, 1, false);
    w().PrintWithOptions(options);

    const std::vector<WELLSETTINGS> saved = temp_.ReadRecords<WELLSETTINGS>("wells/well.cfg");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Value(saved[0].rememberedPrintStartDepth), 1200) << "no-sample rows do not count";
    EXPECT_TRUE(PdfPassesQpdf(w().printPdfName));
}

TEST_F(PrintedPages, TwoInchRowsAlternateTwoAndThreeRecordsAndPagesAddUpToTheInterval)
{
    w().scaleMode = 4;
    LayOut();
    // Pages of 10 rows of 5 ft from 1000 ft to 1500 ft: each starts after a multiple of 10.
    std::vector<int32_t> consumed;
    std::vector<int32_t> lastDepths;
    std::size_t next = (1002 - 1000) / 2;
    std::vector<PagesPrintout::Drawing> pages;
    for (int page = 0; page < 10; ++page)
        pages.push_back([&](gfx::Canvas& dc) {
            PRINTOPTIONS o = PageOptions();
            o.scale = 4;
            const int32_t n = w().PrintLogPageCoarse(dc, Job(), &records_[next], 10, 1500, o);
            consumed.push_back(n);
            lastDepths.push_back(w().printPage.lastPrintedDepth);
            next += static_cast<std::size_t>(n);
        });
    PrintPages(pages);

    ASSERT_EQ(consumed.size(), 10u);
    int32_t total = 0;
    for (std::size_t i = 0; i < consumed.size(); ++i) {
        SCOPED_TRACE(i);
        // Ten rows of 2, 3, 2, 3 ... records; the loop's last step stops before the eleventh.
        EXPECT_EQ(consumed[i], 25);
        total += consumed[i];
        // The last printed depth is the first record of the next page.
        EXPECT_EQ(lastDepths[i], 1002 + 50 * static_cast<int32_t>(i + 1));
    }
    EXPECT_EQ(total * 2, 500) << "the pages consumed the interval, record for record";
    EXPECT_EQ(records_[next].depth, 1502);
}

TEST_F(PrintedPages, OnContinuousPaperTheSecondHeaderStyleHasAPageOfItsOwn)
{
    // A 3072-pixel continuous-form page at 288 dpi.
    Redirect({TargetPdf(), 288, {1080, 768}, "Tractor"});
    ProbeAndLayOut();
    w().MakePrintFonts();
    ASSERT_TRUE(w().largePrintPage);
    w().secondHeaderStyle = true;
    int32_t first = -1;
    int32_t second = -1;
    PrintPages({[&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    o.fullHeader = 1;
                    first = w().PrintLogPage(dc, Job(), &At(1100), kRowsPerPage, 3000, o);
                },
                [&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    second = w().PrintLogPage(dc, Job(), &At(1100), kRowsPerPage, 3000, o);
                }});
    EXPECT_EQ(first, 0) << "the header page consumes no records";
    EXPECT_FALSE(w().printPage.trackTitlesDue) << "the second page carried the track titles";
    // The titles take 9 rows of the page; the continuous page adds its first extra row.
    EXPECT_EQ(second, kRowsPerPage - 9 + 1);
}

} // namespace

namespace {

TEST_F(PrintedPages, AMemoCutAtThePageFootGoesOnAtTheTopOfTheNextPage)
{
    w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchMemoNotes, 1));
    w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchMemoDescriptions, 1));
    DVMEMO memo{};
    memo.depth = 1116;
    SetFixedText(memo.text, "MEMOA\r\nMEMOB\r\nMEMOC\r\nMEMOD\r\nMEMOE\r\nMEMOF");
    memo.visible = 1;
    memo.slot = 2;
    memo.textColor = gfx::kBlack;
    memo.font = ToStoredFont(gfx::Font{"Arial", -12, 0, 0, 400});
    w().memos.assign(11, DVMEMO{});
    w().memos[0] = memo;
    w().memoCount = 1;

    int32_t consumed = 0;
    int32_t cutAfterFirst = -1;
    PrintPages({[&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    consumed = w().PrintLogPage(dc, Job(), &At(1102), 10, 3000, o);
                    cutAfterFirst = w().cutMemo;
                },
                [&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    (void)w().PrintLogPage(dc, Job(), &At(1102) + consumed, 10, 3000, o);
                }});
    EXPECT_EQ(cutAfterFirst, 0) << "the page foot cut the memo";
    EXPECT_EQ(w().cutMemo, -1) << "the next page drew its rest";
    const std::string first = PdfPageText(TargetPdf(), 1);
    const std::string second = PdfPageText(TargetPdf(), 2);
    EXPECT_NE(first.find("MEMOA"), std::string::npos);
    EXPECT_EQ(first.find("MEMOF"), std::string::npos);
    EXPECT_NE(second.find("MEMOF"), std::string::npos);
    EXPECT_EQ(second.find("MEMOA"), std::string::npos);
}

TEST_F(PrintedPages, AShortReportBlockCutAtThePageFootGoesOnAtTheTopOfTheNextPage)
{
    struct Case {
        const char* name;
        int32_t blockType;
        const char* firstLine; // printed above the foot
        const char* carried;   // the first line carried to the next page
        const char* lastLine;
    };
    const Case cases[] = {
        {"mechanical", kShortReportMechanicalOnly, "WOB", "PP", "MECHB"},
        {"mud", kShortReportMudOnly, "VIS", "MUDA", "MUDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Six lines from 1116 ft, three rows above the foot of a page of 10 rows from 1102: the
        // text of each line stands half a row low, so two of them end above the foot.
        QREPORT report{};
        report.depth = 1116;
        report.blockType = c.blockType;
        SetFixedText(report.weightOnBit, "25");
        SetFixedText(report.rotarySpeed, "120");
        SetFixedText(report.pumpPressure, "2400");
        SetFixedText(report.pumpStrokes, "95");
        SetFixedText(report.mechanicalLines[0], "MECHA");
        SetFixedText(report.mechanicalLines[1], "MECHB");
        SetFixedText(report.viscosity, "45");
        SetFixedText(report.ph, "9");
        SetFixedText(report.mudLines[0], "MUDA");
        SetFixedText(report.mudLines[1], "MUDB");
        SetFixedText(report.moreMudLines[0], "MUDC");
        SetFixedText(report.moreMudLines[1], "MUDD");
        report.mechanicalSlot = report.mudSlot = 2;
        temp_.WriteRecords<QREPORT>("wells/well.qpt", std::span<const QREPORT>(&report, 1));
        w().reports.LoadShortReports();
        ASSERT_EQ(w().reports.shortReportCount, 1);

        int32_t consumed = 0;
        bool cutAfterFirst = false;
        PrintPages({[&](gfx::Canvas& dc) {
                        PRINTOPTIONS o = PageOptions();
                        consumed = w().PrintLogPage(dc, Job(), &At(1102), 10, 3000, o);
                        cutAfterFirst = w().reports.cutMechanicalReport == 0 || w().reports.cutMudReport == 0;
                    },
                    [&](gfx::Canvas& dc) {
                        PRINTOPTIONS o = PageOptions();
                        (void)w().PrintLogPage(dc, Job(), &At(1102) + consumed, 10, 3000, o);
                    }});
        EXPECT_TRUE(cutAfterFirst) << "the page foot cut the block";
        const std::string first = PdfPageText(TargetPdf(), 1);
        const std::string second = PdfPageText(TargetPdf(), 2);
        EXPECT_NE(first.find(c.firstLine), std::string::npos);
        EXPECT_EQ(first.find(c.lastLine), std::string::npos);
        EXPECT_NE(second.find(c.lastLine), std::string::npos);
        EXPECT_EQ(second.find(c.firstLine), std::string::npos);
        // The rest starts in the first row of the next page, whose log starts at its top.
        int carried = 0;
        for (const PlacedWord& word : PlacedWords(TargetPdf()))
            if (word.text == c.carried) {
                EXPECT_LT(word.y, R());
                ++carried;
            }
        EXPECT_EQ(carried, 1);
    }
}

} // namespace

namespace {

TEST_F(PrintedPages, EveryRowWithACuttingsPictureShowsItWhenPicturesArePrinted)
{
    const std::string folder = DataFile("bitmaps/well/");
    ASSERT_TRUE(sys::CreateFolders(folder));
    struct Picture {
        const char* name;
        QRgb colour;
    };
    const Picture pictures[] = {{"well@1060.jpg", qRgb(255, 0, 0)},
                                {"well@1081.jpg", qRgb(0, 255, 0)},
                                {"well@1100.jpg", qRgb(0, 0, 255)}};
    for (const Picture& p : pictures) {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(p.colour);
        ASSERT_TRUE(picture.save(QString::fromStdString(folder + p.name), "JPG"));
    }
    w().picturesListed = false;
    ASSERT_EQ(w().ListPictures(), 1);
    ASSERT_EQ(w().wellPictures.size(), 3u);

    PrintPages({[&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    (void)w().PrintLogPage(dc, Job(), &At(1050), 40, 3000, o);
                },
                [&](gfx::Canvas& dc) {
                    PRINTOPTIONS o = PageOptions();
                    o.lithologyPictures = 1;
                    (void)w().PrintLogPage(dc, Job(), &At(1050), 40, 3000, o);
                }});
    const auto shows = [](const QImage& page, QRgb colour) {
        const QColor want(colour);
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) {
                const QColor c(page.pixel(x, y));
                if (std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
                    std::abs(c.blue() - want.blue()) < 40)
                    return true;
            }
        return false;
    };
    const QImage without = PdfPageImage(TargetPdf(), 1, 100);
    const QImage with = PdfPageImage(TargetPdf(), 2, 100);
    ASSERT_FALSE(with.isNull());
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        EXPECT_FALSE(shows(without, p.colour));
        EXPECT_TRUE(shows(with, p.colour));
    }
}

} // namespace
