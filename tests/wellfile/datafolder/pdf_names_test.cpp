// The names of the PDF files print runs leave in the data folder's send folder.
#include <gtest/gtest.h>

#include <string>

#include "support/files/TempWellFolder.h"
#include "wellfile/datafolder/PdfNames.h"

namespace {

struct LogNameCase {
    int scaleMode;
    bool prefixed;
    bool horizontal;
    const char* name;
};

TEST(PdfNames, ALogIsNamedByWellDepthAndScale)
{
    const LogNameCase cases[] = {
        {1, false, false, "Smith 1@5310-5inch.pdf"},
        {2, false, false, "Smith 1@5310-5inch.pdf"},
        {3, false, false, "Smith 1@5310-1inch.pdf"},
        {4, false, false, "Smith 1@5310-2inch.pdf"},
        {1, false, true, "Smith 1@5310-5inch-horz.pdf"},
        {1, true, false, "5310_Smith 1_5inMD.pdf"},
        {3, true, false, "5310_Smith 1_1inMD.pdf"},
        {4, true, true, "5310_Smith 1_2inMD_horz.pdf"},
        // A scale mode no well sets yet names the five-inch log.
        {0, false, false, "Smith 1@5310-5inch.pdf"},
    };
    for (const LogNameCase& c : cases)
        EXPECT_EQ(LogPdfName("/data/", "Smith 1", 5310, c.scaleMode, c.prefixed, c.horizontal),
                  std::string("/data/sendfile/") + c.name)
            << c.scaleMode << (c.prefixed ? " prefixed" : "") << (c.horizontal ? " horz" : "");
}

TEST(PdfNames, ReportsChartsAndTopsGoToTheSendFolder)
{
    // A well named with accents keeps its Windows-1252 bytes.
    const std::string well = "Pe\xF1" "a \xC9ste";
    EXPECT_EQ(ReportPdfName("/data", "Morning Report"), "/data/sendfile/Morning Report.pdf");
    EXPECT_EQ(ChartPdfName("/data/", well, "gas-chart"),
              "/data/sendfile/" + well + "-gas-chart.pdf");
    EXPECT_EQ(TopsPdfName("/data/", well), "/data/sendfile/" + well + "-tops.pdf");
}

TEST(PdfNames, AnEarlierPrintoutIsNeverReplaced)
{
    TempWellFolder folder;
    const std::string path = folder.File("W1@100-5inch.pdf");
    EXPECT_EQ(UnusedPdfName(path), path);

    folder.WriteBytes("W1@100-5inch.pdf", "%PDF");
    EXPECT_EQ(UnusedPdfName(path), folder.File("W1@100-5inch-2.pdf"));
    folder.WriteBytes("W1@100-5inch-2.pdf", "%PDF");
    EXPECT_EQ(UnusedPdfName(path), folder.File("W1@100-5inch-3.pdf"));

    // A name without the extension gets it on its numbered copies.
    folder.WriteBytes("plain", "%PDF");
    EXPECT_EQ(UnusedPdfName(folder.File("plain")), folder.File("plain-2.pdf"));
}

} // namespace
