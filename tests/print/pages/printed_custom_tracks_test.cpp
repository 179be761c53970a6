// A band of custom tracks printed through the printer's custom-track state to the PDF printer at
// 300 dpi, read back with pdftoppm, beside the same band drawn into an image: the porosity
// crossover shading and the curves land where the image has them.
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "header/HeaderFixture.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/records/CURVERECORD.h"
#include "curves/elog/Curves.h"
#include "platform/gfx/Bitmap.h"
#include "support/painting/CustomTrackLayouts.h"
#include "wellfile/records/extRecord.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Above this depth the density porosity lies left of the neutron porosity (a crossover);
// below it right of it.
constexpr int32_t kCrossoverEnd = 1120;
constexpr int32_t kBandTopY = 300;
constexpr int32_t kBandFeet = 40;
constexpr gfx::Color kNeutronBlue = gfx::Rgb(0, 0, 255);

// The x span of the pixels of row y between x0 and x1 that pass the test; empty when none do.
struct Span {
    int32_t least = -1;
    int32_t most = -1;
    bool Empty() const { return least < 0; }
};
template <typename Test>
Span SpanOf(const QImage& image, int32_t y, int32_t x0, int32_t x1, Test test)
{
    Span span;
    for (int32_t x = x0; x < x1; ++x)
        if (test(QColor(image.pixel(x, y)))) {
            if (span.Empty())
                span.least = x;
            span.most = x;
        }
    return span;
}

// The crossover red, also where it lies over a grid line or a curve.
bool Shading(const QColor& c) { return c.red() >= 200 && c.green() <= 100 && c.blue() <= 100; }
bool NeutronCurve(const QColor& c) { return c.blue() >= 200 && c.red() <= 60 && c.green() <= 60; }

class PrintedCustomTracks : public HeaderFixture {
protected:
    PrintedCustomTracks()
    {
        LogWindow& win = w();
        win.printInColour = true;
        ChangeDisplayOptions(win, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });

        // A porosity track of the density porosity (black) and the neutron porosity (blue).
        CUSTOMTRACKENTRY track = CustomTrack(10, 10, {33, 34});
        track.trackType = 6; // POROSITY
        track.color[0] = gfx::kBlack;
        track.color[1] = kNeutronBlue;
        (void)CUSTOMDATA(win, win.PageGeometry(), 0).WriteLayout(CustomLayout({track}));

        // A curve file of one record a foot: the density porosity crosses to the right of the
        // neutron porosity at kCrossoverEnd.
        std::vector<CURVERECORD> curves(3001);
        for (std::size_t d = 0; d < curves.size(); ++d) {
            auto& v = curves[d].values;
            v[curve_value::kDepth] = static_cast<float>(d);
            v[curve_value::kDensityPorosity] = static_cast<int32_t>(d) < kCrossoverEnd ? 20 : 70;
            v[curve_value::kNeutronPorosity] = 50;
        }
        temp_.WriteRecords<CURVERECORD>("wells/well.dvc", curves);
        win.curves.Hold(std::make_shared<Curves>(win, win.PageGeometry()));
        EXPECT_EQ(win.curves->Load(temp_.File("wells/well.dvc")), 1);
        win.curveOption = 0;

        // One extended record a foot from the file start.
        win.extRecordBuffer.clear();
        for (int32_t depth = 1000; depth <= 3000; ++depth) {
            extRecord e{};
            e.depth = static_cast<float>(depth);
            win.extRecordBuffer.push_back(e);
        }
        records_ = Records();
        records_.push_back(RECORD{}); // the end mark

        ProbeAndLayOut();
        w().MakePrintFonts();
    }

    // The band from 1100 ft drawn by the printer's state, as the printed page of the scale mode
    // draws it (the screen's own scale when none is given).
    void DrawBand(gfx::Canvas& dc, std::optional<int> printScale = std::nullopt)
    {
        LogWindow& win = w();
        const RECORD* first = &records_[(1100 - 1000) / 2];
        const auto ext = std::span<const extRecord>(win.extRecordBuffer).subspan(
            static_cast<std::size_t>(first->depth - 2 - 1000));
        PrinterDrawing printer(win);
        if (printScale)
            printer.request.ScaleTo(*printScale);
        (void)win.printCustomData->Draw(dc, first - 1, ext, kBandTopY, kBandFeet,
                                        win.printRowHeight, 3000, 0);
    }

    std::vector<RECORD> records_;
};

TEST_F(PrintedCustomTracks, TheCrossoverAndTheCurvesLandOnPaperWhereTheImageHasThem)
{
    ASSERT_TRUE(w().printCustomData) << "the print layout made the printer's custom-track state";
    const gfx::Size sheet{kWideSheet.cx * 300 / 72, kWideSheet.cy * 300 / 72};
    gfx::Bitmap drawn(sheet.cx, sheet.cy, gfx::kWhite);
    {
        // The image of the band laid out as the printer lays it out, scaled to the 300-dpi page.
        gfx::Canvas dc(drawn);
        dc.ScaleToDevice(300.0 / w().printDotsPerInch);
        DrawBand(dc);
    }
    const QImage& image = drawn.Image();

    PrintPage([&](gfx::Canvas& dc, gfx::Size) { DrawBand(dc); });
    ASSERT_TRUE(PdfPassesQpdf(TargetPdf()));
    const QImage paper = PdfPageImage(TargetPdf(), 1, 300);
    ASSERT_FALSE(paper.isNull());

    const CUSTOMTRACKENTRY& t = w().printCustomData->printTrack[0];
    ASSERT_GT(t.xRight, t.xLeft);
    const int32_t r = w().printRowHeight;
    const auto rowMiddle = [&](int32_t row) { return OnDevice(kBandTopY + row * r + r / 2); };
    const int32_t left = OnDevice(t.xLeft);
    const int32_t right = OnDevice(t.xRight);

    // Below the crossover the neutron porosity stands in its own blue on both; its width is
    // how far the paper's shading may reach over a curve's edge (the paper cannot be read
    // back, so the shading covers the curve there where the image inverts it).
    int32_t curveWidth = 0;
    int curveRows = 0;
    for (int32_t row = 12; row < kBandFeet / 2 - 1; ++row) {
        SCOPED_TRACE(row);
        // Inside the track's edges, which the blue medium grid pen may draw.
        const Span onImage = SpanOf(image, rowMiddle(row), left + 3, right - 3, NeutronCurve);
        const Span onPaper = SpanOf(paper, rowMiddle(row), left + 3, right - 3, NeutronCurve);
        ASSERT_FALSE(onImage.Empty());
        ASSERT_FALSE(onPaper.Empty());
        EXPECT_LE(std::abs(onImage.least - onPaper.least), 1)
            << onImage.least << " on the image, " << onPaper.least << " on paper";
        EXPECT_LE(std::abs(onImage.most - onPaper.most), 1)
            << onImage.most << " on the image, " << onPaper.most << " on paper";
        EXPECT_TRUE(SpanOf(paper, rowMiddle(row), left, right, Shading).Empty());
        curveWidth = std::max(curveWidth, onPaper.most - onPaper.least + 1);
        ++curveRows;
    }
    ASSERT_GE(curveRows, 6);

    // 1100 to 1118 ft shade: the paper covers the image's shading and reaches past it only over
    // the curves' edges.
    Span first;
    for (int32_t row = 1; row < 9; ++row) {
        SCOPED_TRACE(row);
        const Span onImage = SpanOf(image, rowMiddle(row), left, right, Shading);
        const Span onPaper = SpanOf(paper, rowMiddle(row), left, right, Shading);
        ASSERT_FALSE(onImage.Empty());
        ASSERT_FALSE(onPaper.Empty());
        EXPECT_LE(onPaper.least, onImage.least);
        EXPECT_LE(onImage.least - onPaper.least, curveWidth)
            << onImage.least << " on the image, " << onPaper.least << " on paper";
        EXPECT_GE(onPaper.most, onImage.most);
        EXPECT_LE(onPaper.most - onImage.most, curveWidth)
            << onImage.most << " on the image, " << onPaper.most << " on paper";
        if (first.Empty())
            first = onImage;
    }
    // Down the middle of the shading, it starts and ends on the same rows of pixels.
    const int32_t x = (first.least + first.most) / 2;
    const auto shadedRows = [&](const QImage& page) {
        Span rows;
        for (int32_t y = OnDevice(kBandTopY); y < OnDevice(kBandTopY + kBandFeet / 2 * r); ++y)
            if (Shading(QColor(page.pixel(x, y)))) {
                if (rows.Empty())
                    rows.least = y;
                rows.most = y;
            }
        return rows;
    };
    const Span down = shadedRows(image);
    const Span downOnPaper = shadedRows(paper);
    ASSERT_FALSE(down.Empty());
    EXPECT_LE(std::abs(down.least - downOnPaper.least), 2)
        << down.least << " on the image, " << downOnPaper.least << " on paper";
    EXPECT_LE(std::abs(down.most - downOnPaper.most), 2)
        << down.most << " on the image, " << downOnPaper.most << " on paper";
}

// A printout at the one-inch scale draws its custom tracks at that scale whatever the screen
// shows: the band printed while the screen shows five inches is the one printed while it shows
// one inch.
TEST_F(PrintedCustomTracks, TheBandFollowsThePrintoutsScaleNotTheScreens)
{
    ASSERT_TRUE(w().printCustomData);
    const auto band = [&](int screenScale) {
        w().scaleMode = screenScale;
        gfx::Bitmap drawn(kWideSheet.cx * 300 / 72, kWideSheet.cy * 300 / 72, gfx::kWhite);
        gfx::Canvas dc(drawn);
        DrawBand(dc, 3);
        return drawn;
    };
    const gfx::Bitmap underOneInch = band(3);
    const gfx::Bitmap underFiveInch = band(1);
    int64_t inked = 0;
    int64_t differing = 0;
    for (int32_t y = 0; y < underOneInch.Height(); ++y)
        for (int32_t x = 0; x < underOneInch.Width(); ++x) {
            inked += underOneInch.Pixel(x, y) != gfx::kWhite ? 1 : 0;
            differing += underOneInch.Pixel(x, y) != underFiveInch.Pixel(x, y) ? 1 : 0;
        }
    ASSERT_GT(inked, 10000);
    EXPECT_EQ(differing, 0);
}

} // namespace
