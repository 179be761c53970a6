// The gas chart's printout read back from a real PDF: pdfinfo counts its pages, pdftoppm turns
// the page into pixels at the printer's own resolution.
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <optional>
#include <string>

#include "ChartFixture.h"
#include "charts/ChartPrintout.h"
#include "platform/print/Printer.h"

namespace {

constexpr int kDotsPerInch = 300;

class ChartPrintoutToPdf : public ChartFixture {
protected:
    ChartPrintoutToPdf()
    {
        MakeDay(kToday);
        print::RedirectPrintersToPdf(print::PdfTarget{Pdf(), kDotsPerInch});
    }
    ~ChartPrintoutToPdf() override { print::RedirectPrintersToPdf(std::nullopt); }

    std::string Pdf() const { return temp.File("chart.pdf"); }

    // The one page as pixels: device pixel (x, y) of the printout is pixel (x, y) here.
    QImage PrintedPage() const
    {
        const std::string info = CommandOutput("pdfinfo '" + Pdf() + "'");
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        CommandOutput("pdftoppm -r " + std::to_string(kDotsPerInch) + " -aa no -aaVector no -png -singlefile '" +
            Pdf() + "' '" + temp.File("page") + "'");
        return QImage(QString::fromStdString(temp.File("page.png")));
    }

    // True when the colour lies within a pixel of (x, y): the PDF's lines may land a pixel aside.
    static bool ColourNear(const QImage& page, int x, int y, QRgb colour)
    {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if ((page.pixel(x + dx, y + dy) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ChartPrintoutToPdf, TheViewIsClampedAndTheHotWireLandsWhereTheScalePutsIt)
{
    std::vector<CHARTSAMPLE> day = ReadDay(kToday);
    for (int32_t slot = 39991; slot <= 43190; ++slot)
        day[static_cast<std::size_t>(slot)].hotWire = 125;
    WriteDay(kToday, day);
    auto chart = OpenChart();
    chart->scaleIndex = 1;
    chart->firstVisible = 42000;
    chart->CmPrint();
    EXPECT_EQ(chart->firstVisible, 39990);

    const QImage page = PrintedPage();
    ASSERT_FALSE(page.isNull());
    // Slot 43,190 is the top row, slot 39,991 the last: an HW of 125 is at 200 + 125 x 6 all down.
    for (int y : {5, 1600, 3190})
        EXPECT_TRUE(ColourNear(page, 950, y, qRgb(255, 0, 0))) << "row " << y;
    EXPECT_FALSE(ColourNear(page, 950, 3230, qRgb(255, 0, 0))) << "nothing below the page rows";
    chart->CloseChart();
}

TEST_F(ChartPrintoutToPdf, ANoteIsBoxedFromItsPlaceOnThePrintedScale)
{
    std::vector<CHARTSAMPLE> day = ReadDay(kToday);
    CHARTSAMPLE& noted = day[43000];
    std::strncpy(noted.note, "0123456789", sizeof noted.note - 1);
    noted.noteX = 50;
    WriteDay(kToday, day);
    auto chart = OpenChart();
    chart->scaleIndex = 3;
    chart->firstVisible = 39990;
    chart->CmPrint();

    const QImage page = PrintedPage();
    ASSERT_FALSE(page.isNull());
    const int top = 39990 + 3200 - 43000;
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_TRUE(ColourNear(page, 275, top + 25, black)) << "left side at 200 + 50 x 1.5";
    EXPECT_TRUE(ColourNear(page, 524, top + 25, black)) << "right side at 275 + 200 + 10 x 5";
    EXPECT_FALSE(ColourNear(page, 528, top + 25, black));
    EXPECT_TRUE(ColourNear(page, 400, top, black));
    EXPECT_TRUE(ColourNear(page, 400, top + 49, black)) << "50 pixels high";
    EXPECT_FALSE(ColourNear(page, 400, top + 53, black));
    chart->CloseChart();
}

} // namespace
