// The short reports on a printed log stand at their depths at the printout's scale, whatever
// scale the window shows: read back from the PDF page, a report's first line beside its depth's
// number in the depth column.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "PrintFixture.h"
#include "reports/QREPORT.h"
#include "wellfile/records/FixedText.h"

namespace {

class PrintedShortReports : public PrintFixture {};

std::optional<PdfWordBox> WordOf(const std::vector<PdfWordBox>& words, const std::string& text)
{
    const auto found = std::ranges::find(words, text, &PdfWordBox::text);
    return found == words.end() ? std::nullopt : std::optional<PdfWordBox>(*found);
}

TEST_F(PrintedShortReports, AReportStandsAtItsDepthAtThePrintoutsScaleNotTheWindows)
{
    struct Case {
        int windowScale;
        int printScale;
        int32_t start;
        int32_t end;
    };
    for (const Case& c : {Case{1, 3, 1200, 2400}, Case{1, 4, 1300, 1900}, Case{3, 1, 1400, 1600}}) {
        SCOPED_TRACE(testing::Message() << "window " << c.windowScale << ", printout " << c.printScale);
        LogWindow& w = OpenLog();
        w.scaleMode = c.windowScale;
        QREPORT report;
        report.depth = 1500;
        report.blockType = kShortReportMechanicalOnly;
        report.mechanicalSlot = 2;
        report.mechanicalFramed = 1;
        report.mechanicalOnCoarseLogs = 1;
        SetFixedText(report.weightOnBit, "W1500");
        SetFixedText(report.rotarySpeed, "120");
        SetFixedText(report.pumpPressure, "2400");
        SetFixedText(report.pumpStrokes, "S1500");
        w.reports.shortReports = {report, QREPORT{}};
        w.reports.shortReportCount = 1;

        PRINTOPTIONS options = Options(c.start, c.end, c.printScale, false);
        const auto printout = PrintLogRange(options, c.start, c.end);
        EXPECT_EQ(w.scaleMode, c.windowScale);
        const std::vector<PdfWordBox> words = PdfPageWords(printout->PdfFile(), 1, 300);
        const std::optional<PdfWordBox> depth = WordOf(words, "1500");
        const std::optional<PdfWordBox> block = WordOf(words, "W1500");
        ASSERT_TRUE(depth.has_value()) << "the depth column numbers 1500";
        ASSERT_TRUE(block.has_value()) << "the report is on the page";
        // Within three rows of its depth.
        EXPECT_LE(std::abs(block->yMin - depth->yMin), 3 * OnDevice(w.printRowHeight))
            << block->yMin << " against " << depth->yMin;
    }
}

} // namespace
