#pragma once

#include <functional>
#include <string>
#include <vector>

#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "support/painting/PaintFixture.h"
#include "paint/layout/COLORITEM.h"
#include "paint/tracks/ColourSearch.h"

// The colours the fixture gives the curves.
namespace elog_track_colours {
inline constexpr gfx::Color kGamma = gfx::Rgb(0, 150, 0);
inline constexpr gfx::Color kDensity = gfx::Rgb(200, 0, 0);
inline constexpr gfx::Color kNeutron = gfx::Rgb(0, 0, 200);
inline constexpr gfx::Color kRes10 = gfx::Rgb(150, 0, 150);
inline constexpr gfx::Color kXrfGamma = gfx::Rgb(0, 150, 150);
inline constexpr gfx::Color kOffScaleFill = gfx::Rgb(255, 160, 64);
} // namespace elog_track_colours

// A window on a well of 2 to 3000 ft whose curve file the test writes and the window loads,
// laid out on a plain screen: the rate track from x 100 to 350 (25 blocks of 10 px), the gas
// track from 500 to 900 (40 blocks of 10 px), rows of 10 px from y 100, the log area ending at
// y 700 (60 rows, 120 ft). Each curve has a colour of its own.
class ElogTrackTest : public PaintTest {
protected:
    static constexpr int32_t kTop = 1000;
    static constexpr int32_t kY0 = 100;
    static constexpr int32_t kRow = 10;
    static constexpr int32_t kLogBottom = 700;
    static constexpr int32_t kLastRecord = 2000;


    void SetUp() override
    {
        using namespace elog_track_colours;
        OpenWell(3000);
        window.features.xrf = true;
        for (COLORITEM& item : window.colourTable)
            item = COLORITEM{gfx::Rgb(90, 90, 90), 1, 0};
        SetColour(colour_item::kGamma, kGamma);
        SetColour(colour_item::kDensityPorosity, kDensity);
        SetColour(colour_item::kDensityPorosity + 1, kNeutron);
        SetColour(colour_item::kDensityPorosity + 6, kRes10);
        SetColour(colour_item::kXrfGamma, kXrfGamma);
        SetColour(colour_item::kOffScaleGammaFill, kOffScaleFill);
    }

    void SetColour(int item, gfx::Color colour, int32_t width = 1,
                   gfx::PenStyle style = gfx::PenStyle::Solid)
    {
        window.colourTable[static_cast<std::size_t>(item)] =
            COLORITEM{colour, width, static_cast<int32_t>(style)};
    }

    // Curve records of depths 0 to kLastRecord, each filled by fill(depth, values).
    static std::vector<CURVERECORD> Records(
        const std::function<void(int32_t, std::array<float, 24>&)>& fill)
    {
        std::vector<CURVERECORD> records(kLastRecord + 1);
        for (int32_t d = 0; d <= kLastRecord; ++d) {
            auto& v = records[static_cast<std::size_t>(d)].values;
            v[0] = static_cast<float>(d);
            fill(d, v);
        }
        return records;
    }

    // Writes the curve file, loads it and lays the synthetic tracks out with the curves named
    // switched on (and every other e-log switch off).
    void Load(const std::vector<CURVERECORD>& records, const std::vector<int>& switches)
    {
        folder.WriteRecords<CURVERECORD>("well.dvc", records);
        ASSERT_EQ(window.LoadCurveFile(folder.File("well.dvc")), 1);
        ASSERT_TRUE(window.curves);
        window.curveOption = 0;
        LayOut(kRow);
        paint::DisplayOptions options = window.Options();
        for (int s = 1; s <= 13; ++s)
            options.trackSwitches[static_cast<std::size_t>(s)] = 0;
        for (const int s : switches)
            options.trackSwitches[static_cast<std::size_t>(s)] = 1;
        window.TakeOptions(options);
        Curves().SetupPens(kRow, 0);
    }

    void LayOut(int32_t rowHeight)
    {
        window.rateTrackX = 100;
        window.depthTrackX = 350;
        window.rateUnitWidth = 10;
        window.rateColumnCount = 25;
        window.gasTrackX = 500;
        window.gasTrackRight = 900;
        window.gasCellWidth = 10;
        window.gasCellCount = 40;
        window.gasExtraCellCount = 0;
        window.rowHeight = rowHeight;
        window.logTopY = kY0;
        window.logRect = gfx::Rect{0, kY0, 1000, kLogBottom};
        window.visibleRows = (kLogBottom - kY0) / rowHeight;
        window.windowTopDepth = kTop;
    }

    ::Curves& Curves() { return *window.curves; }

    // Draws the tracks as the screen page does, into a page of the given colour.
    int Draw(int32_t top = kTop, gfx::Color paper = gfx::kWhite)
    {
        window.windowTopDepth = top;
        page = gfx::Bitmap(1000, 900, paper);
        gfx::Canvas dc(page);
        return Curves().DrawTracks(dc, window.Request(), 2 * window.visibleRows, top, -1,
                                   window.rowHeight, kY0, 0, 0);
    }

    // The y of the point of depth d on the five-inch log with 10-px rows.
    static int32_t YOf(int32_t depth) { return kY0 + (depth - kTop) * kRow / 2; }

    // Columns of row y holding the colour.
    std::vector<int32_t> ColumnsOf(gfx::Color colour, int32_t y) const
    {
        std::vector<int32_t> xs;
        for (int32_t x = 0; x < page.Width(); ++x)
            if (page.Pixel(x, y) == colour)
                xs.push_back(x);
        return xs;
    }

    // True when some pixel of [left, right) x [top, bottom) of the page has the colour.
    bool Shows(gfx::Color colour, int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        return HasColour(page, colour, left, top, right, bottom);
    }
};
