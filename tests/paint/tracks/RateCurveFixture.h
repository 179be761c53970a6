#pragma once

#include <vector>

#include "paint/ValuePlotFixture.h"

// The value-plotting well with the rate track's right edge as the depth column's x, one layout
// unit to a rate column, every record on the 0-to-5 scale and no highlight rate.
class RateCurveTest : public ValuePlotTest {
protected:
    static constexpr gfx::Color kRatesColour = gfx::Rgb(0, 160, 0);

    void SetUp() override
    {
        ValuePlotTest::SetUp();
        renderer.depthTrackX = kRateRight;
        renderer.printDepthTrackX = kPrintRateLeft + 25 * kPrintRateUnit;
        renderer.charWidth = kRateUnit;
        request.rateFeetPerHour = false;
        store.wellSettings.rateHighlightBelow = 0;
        request.rateLineStyle = 1;
        renderer.colourTable[colour_item::kRates] = COLORITEM{kRatesColour, 1, 0};
        renderer.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kRatesColour};
    }

    // Records from `from` ft with the two-foot rates given; element 0 is the record before.
    static std::vector<RECORD> TwoFootRates(int32_t from, std::vector<float> rates,
                                            uint16_t code = 1)
    {
        std::vector<RECORD> records = Run(from, static_cast<int32_t>(rates.size()) - 1);
        for (std::size_t i = 0; i < rates.size(); ++i) {
            records[i].drillRateTwoFoot = rates[i];
            records[i].rateScaleCode = code;
        }
        return records;
    }

    // The points of count rows (or feet) from records[first] on, top y 200.
    std::vector<gfx::Point> Points(std::vector<RECORD>& records, int32_t count, int32_t h,
                                   std::vector<gfx::Point>* highlight = nullptr,
                                   int offsetWell = 0, std::size_t first = 1)
    {
        std::vector<gfx::Point> points(static_cast<std::size_t>(count) + 30);
        std::vector<gfx::Point> spare;
        std::vector<gfx::Point>& beside = highlight ? *highlight : spare;
        beside.assign(points.size(), gfx::Point{});
        const int32_t n = renderer.ComputeRatePoints(&records[first], points, beside, kRateUnit, count,
                                                   h, 200, offsetWell);
        points.resize(static_cast<std::size_t>(n));
        beside.resize(static_cast<std::size_t>(n));
        return points;
    }

    int Draw(std::vector<RECORD>& records, int32_t count, int32_t h, int offsetWell = 0)
    {
        gfx::Canvas dc(page);
        return renderer.DrawRateCurve(dc, &records[1], count, h, 200, offsetWell);
    }
};
