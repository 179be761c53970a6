// Short reports on paper, through the printer's PDF backend and read back page by page: a block
// cut at the foot of a page goes on at the top of the next, and only the first one of its kind.
#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "support/painting/PaintFixture.h"
#include "platform/print/Printer.h"
#include "platform/print/Printout.h"
#include "reports/PdfTools.h"
#include "support/readback/PdfTools.h"
#include "support/painting/TargetDrawing.h"
#include "wellfile/records/FixedText.h"

namespace short_report_print_test {
namespace {

constexpr int32_t kTop = 1000;
constexpr int32_t kPageTopY = 100;
constexpr int32_t kRow = 30;

// Two pages of the log as the printed pages draw the short reports: what the first page cut at
// its foot, then the reports of the page.
class TwoReportPages final : public print::Printout {
public:
    TwoReportPages(LogWindow& window, int32_t pageFootY)
        : print::Printout("DREVANO"), w_(window), footY_(pageFootY)
    {
    }

    bool HasPage(int page) const override { return page <= 2; }

    void PrintPage(int page, gfx::Canvas& dc) override
    {
        const int32_t h = w_.printRowHeight;
        if (page == 2) {
            carriedMechanical = {w_.reports.cutMechanicalReport, w_.reports.cutMechanicalLine};
            if (w_.reports.cutMechanicalReport >= 0)
                w_.reports.DrawCarriedOverShortReport(dc, w_.reports.cutMechanicalReport, h, kPageTopY, 0);
            if (w_.reports.cutMudReport >= 0)
                w_.reports.DrawCarriedOverShortReport(dc, w_.reports.cutMudReport, h, kPageTopY, 0);
        }
        const int32_t rowsPerPage = (footY_ - kPageTopY) / h;
        w_.reports.DrawShortReports(dc, kTop + (page - 1) * 2 * rowsPerPage, footY_, h, kPageTopY, 0);
    }

    std::pair<int32_t, int32_t> carriedMechanical{-2, -2};

private:
    LogWindow& w_;
    int32_t footY_;
};

class ShortReportPrintTest : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        window.printWidthUnit = 30;
        window.SetPrintLayout(0, static_cast<float>(window.printWidthUnit), 0);
        printer.emplace(window);
        window.printRowHeight = kRow;
        window.printLabelFont = gfx::Font{"Arial Bold", -24, 0, 0, 400};
        print::RedirectPrintersToPdf(print::PdfTarget{Pdf(), 300});
    }
    void TearDown() override { print::RedirectPrintersToPdf(std::nullopt); }

    std::string Pdf() const { return data.File("short-reports.pdf"); }

    static QREPORT Mechanical(int32_t depth, int32_t slot, const char* wob, const char* spm,
                              const char* tail1, const char* tail2)
    {
        QREPORT report;
        report.depth = depth;
        report.blockType = kShortReportMechanicalOnly;
        report.mechanicalSlot = slot;
        report.mechanicalFramed = 1;
        SetFixedText(report.weightOnBit, wob);
        SetFixedText(report.rotarySpeed, "120");
        SetFixedText(report.pumpPressure, "2400");
        SetFixedText(report.pumpStrokes, spm);
        SetFixedText(report.mechanicalLines[0], tail1);
        SetFixedText(report.mechanicalLines[1], tail2);
        return report;
    }

    std::optional<PrinterDrawing> printer;
};

TEST_F(ShortReportPrintTest, ABlockCutAtThePageFootGoesOnAtTheTopOfTheNextPageAlone)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    // The first block's six lines start at row 50; the foot leaves room for four of them.
    const int32_t blockY = kPageTopY + 50 * kRow;
    const int32_t foot = blockY + 4 * kRow + kRow / 2;
    window.reports.shortReports = {Mechanical(1100, 2, "W1ST", "S1ST", "TAILONE", "TAILTWO"),
                           Mechanical(1100, 10, "W2ND", "S2ND", "LATEONE", "LATETWO"), QREPORT{}};
    window.reports.shortReportCount = 2;

    TwoReportPages pages(window, foot);
    print::Printer printer;
    ASSERT_TRUE(printer.Print(pages));
    EXPECT_EQ(pages.carriedMechanical, (std::pair<int32_t, int32_t>{0, 4}));
    EXPECT_EQ(window.reports.cutMechanicalReport, -1);

    ASSERT_EQ(pdf_tools::Run("qpdf", {"--check", QString::fromStdString(Pdf())}), 0);
    const std::string first = pdf_tools::PageText(Pdf(), 1);
    const std::string second = pdf_tools::PageText(Pdf(), 2);
    for (const char* drawn : {"W1ST", "S1ST", "W2ND"})
        EXPECT_NE(first.find(drawn), std::string::npos) << drawn << " in\n" << first;
    for (const char* below : {"TAILONE", "TAILTWO", "S2ND", "LATEONE"})
        EXPECT_EQ(first.find(below), std::string::npos) << below << " in\n" << first;
    // The rest of the first block, from its first line not printed; nothing of the second.
    EXPECT_NE(second.find("TAILONE"), std::string::npos) << second;
    EXPECT_NE(second.find("TAILTWO"), std::string::npos) << second;
    EXPECT_LT(second.find("TAILONE"), second.find("TAILTWO")) << second;
    for (const char* gone : {"S1ST", "S2ND", "LATEONE", "LATETWO"})
        EXPECT_EQ(second.find(gone), std::string::npos) << gone << " in\n" << second;
}

TEST_F(ShortReportPrintTest, ABlockBelowThePageFootIsLeftWholeToItsOwnPage)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    const int32_t foot = kPageTopY + 50 * kRow;
    // Row 60 of the first page's depths is row 11 of the second page's.
    window.reports.shortReports = {Mechanical(1120, 2, "WLOW", "SLOW", "TAILLOW", ""), QREPORT{}};
    window.reports.shortReportCount = 1;

    TwoReportPages pages(window, foot);
    print::Printer printer;
    ASSERT_TRUE(printer.Print(pages));
    EXPECT_EQ(pages.carriedMechanical, (std::pair<int32_t, int32_t>{-1, -1}));
    const std::string first = pdf_tools::PageText(Pdf(), 1);
    const std::string second = pdf_tools::PageText(Pdf(), 2);
    EXPECT_EQ(first.find("WLOW"), std::string::npos) << first;
    const std::size_t at = second.find("WLOW");
    ASSERT_NE(at, std::string::npos) << second;
    EXPECT_EQ(second.find("WLOW", at + 1), std::string::npos) << second;
    EXPECT_NE(second.find("TAILLOW"), std::string::npos) << second;
}

TEST_F(ShortReportPrintTest, NoLineKeptOnAPageRunsBelowItsFoot)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    // Rows for four lines end at the foot, but each line's text stands half a row low.
    const int32_t blockY = kPageTopY + 50 * kRow;
    const int32_t foot = blockY + 4 * kRow;
    QREPORT report = Mechanical(1100, 2, "W1ST", "S1ST", "", "");
    report.mechanicalFramed = 0;
    window.reports.shortReports = {report, QREPORT{}};
    window.reports.shortReportCount = 1;

    TwoReportPages pages(window, foot);
    print::Printer printer;
    ASSERT_TRUE(printer.Print(pages));
    EXPECT_EQ(pages.carriedMechanical, (std::pair<int32_t, int32_t>{0, 3}));
    EXPECT_EQ(pdf_tools::PageText(Pdf(), 1).find("S1ST"), std::string::npos);
    EXPECT_NE(pdf_tools::PageText(Pdf(), 2).find("S1ST"), std::string::npos);
    const QImage first = PdfPageImage(Pdf(), 1, 300);
    ASSERT_FALSE(first.isNull());
    int inkBelowFoot = 0;
    for (int y = foot; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            inkBelowFoot += qGray(first.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_EQ(inkBelowFoot, 0);
}

TEST_F(ShortReportPrintTest, AMudBlockStartingBelowTheFootOfItsReportsPageGoesOnTheNext)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    // The report's row is the page's row 48; sharing the mechanical block's slot, its mud block
    // starts six rows lower, past the foot at row 50.
    const int32_t foot = kPageTopY + 50 * kRow;
    QREPORT report;
    report.depth = kTop + 2 * 48;
    report.blockType = kShortReportBothBlocks;
    report.mechanicalSlot = 2;
    report.mudSlot = 2;
    SetFixedText(report.weightOnBit, "WMECH");
    SetFixedText(report.viscosity, "MUDVIS45");
    window.reports.shortReports = {report, QREPORT{}};
    window.reports.shortReportCount = 1;

    TwoReportPages pages(window, foot);
    print::Printer printer;
    ASSERT_TRUE(printer.Print(pages));
    const std::string first = pdf_tools::PageText(Pdf(), 1);
    const std::string second = pdf_tools::PageText(Pdf(), 2);
    EXPECT_NE(first.find("WMECH"), std::string::npos) << first;
    EXPECT_EQ(first.find("MUDVIS45"), std::string::npos) << first;
    EXPECT_NE(second.find("MUDVIS45"), std::string::npos) << second;
    EXPECT_EQ(second.find("WMECH"), std::string::npos) << second;
}

} // namespace
} // namespace short_report_print_test
