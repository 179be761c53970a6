#pragma once

#include <vector>

#include "paint/RendererFixture.h"

// A well laid out as in RendererTest, with the rate and temperature tracks moved to round places:
// the rate track 25 units of 20 px from x 10 (so its right edge is 510), the printed rate track
// 25 units of 40 px from x 100, and the temperature track from 600 to 900 in 10-px units.
class ValuePlotTest : public RendererTest {
public:
    static constexpr int32_t kRateLeft = 10;
    static constexpr int32_t kRateUnit = 20;
    static constexpr int32_t kRateRight = kRateLeft + 25 * kRateUnit;
    static constexpr int32_t kPrintRateLeft = 100;
    static constexpr int32_t kPrintRateUnit = 40;
    static constexpr int32_t kTemperatureLeft = 600;
    static constexpr int32_t kTemperatureRight = 900;
    static constexpr int32_t kTemperatureUnit = 10;

protected:

    void SetUp() override
    {
        OpenWell(3000);
        renderer.rateTrackX = kRateLeft;
        renderer.rateUnitWidth = kRateUnit;
        renderer.rateColumnCount = 25;
        renderer.printRateTrackX = kPrintRateLeft;
        renderer.printRateUnitWidth = kPrintRateUnit;
        renderer.gasTrackAltX = kTemperatureLeft;
        renderer.gasTrackRight = kTemperatureRight;
        renderer.secondGasCellWidth = kTemperatureUnit;
        store.wellSettings.reverseRop = 0;
        store.wellSettings.fiveFootRatesOnOneInch = 0;
    }

    // Records of depths from, from + 2, ... in memory; element 0 is the record before the run.
    static std::vector<RECORD> Run(int32_t from, int32_t count)
    {
        std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].depth = from - 2 + 2 * static_cast<int32_t>(i);
        return records;
    }
};
