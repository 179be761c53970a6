// The scale labels of the alternative gas layout: total gas across the gas track, the
// components (and the temperature scale) across the second gas track.
#include <array>
#include <span>
#include <string>

#include "paint/LogRenderer.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

using GasScaleRow = std::array<const char*, 4>;

// Row n holds the values that TotalGasOffset, with tenfold off, places at 5, 10, 15 and 20 gas
// units for type n. Type 1 bends at 100: 50 lies at 5 units, 100 at 10, 200 at 15 and 400 at 20. A
// changed slope or knee there needs the same change here, or the labels no longer match the curve.
constexpr std::array<GasScaleRow, 8> kTotalGas = {{
    {"50", "100", "200", "400"},
    {"100", "200", "300", "400"},
    {"100", "200", "400", "800"},
    {"250", "500", "750", "1000"},
    {"500", "1000", "1500", "2000"},
    {"25", "50", "100", "200"},
    {"1000", "2000", "3000", "4000"},
    {"2000", "4000", "6000", "8000"},
}};
// These agree with ComponentOffset: type 1 gives 2 units per percent, so 2.5 lies at 5 units and
// 10 at 20.
constexpr std::array<GasScaleRow, 5> kComponents = {{
    {"2.5", "5", "7.5", "10"},
    {"5", "10", "15", "20"},
    {"10", "20", "30", "40"},
    {"0.5", "1.0", "1.5", "2.0"},
    {"20", "40", "60", "80"},
}};
// Each row marks the quarters of the width given to RawComponentOffset: for type 1, 50 * 0.005 is
// 0.25 of it and 200 is the full width.
constexpr std::array<GasScaleRow, 6> kRawComponents = {{
    {"50", "100", "150", "200"},
    {"100", "200", "300", "400"},
    {"200", "400", "600", "800"},
    {"500", "1k", "1.5k", "2k"},
    {"1k", "2k", "3k", "4k"},
    {"2k", "4k", "6k", "8k"},
}};
constexpr std::array<std::array<const char*, 3>, 4> kTemperature = {{
    {"110", "120", "130"},
    {"130", "140", "150"},
    {"140", "160", "180"},
    {"160", "180", "200"},
}};

constexpr int32_t kLabelStepUnits = 5;
// Both drops are counted in gas units down from the total-gas line, also for the labels in the
// second track.
constexpr int32_t kComponentDropUnits = 2;
constexpr int32_t kTemperatureDropUnits = 6;

// The row of a scale type counted from 1; a type outside the table reads its last row.
template <class Row, std::size_t N>
const Row& RowOfType(const std::array<Row, N>& table, int32_t type)
{
    // The lower bound is tested before the cast, so a zero or negative type cannot turn into a
    // huge index. With the eight total-gas rows, type 8 reads index 7, and types 0 and 9 read that
    // row too.
    return type >= 1 && type <= static_cast<int32_t>(N) ? table[static_cast<std::size_t>(type - 1)]
                                                         : table.back();
}

// Writes the labels of one row from x, step apart; suffix follows each.
template <std::size_t N>
void WriteRow(gfx::Canvas& dc, const std::array<const char*, N>& row, int32_t x, int32_t step,
              int32_t y, const char* suffix)
{
    for (const char* label : row) {
        // The canvas centres text, so x is the middle of the label and not its left edge. The
        // std::string is needed because two C strings cannot be joined with +.
        dc.TextOut(x, y, std::string(label) + suffix);
        x += step;
    }
}

} // namespace

void LogPainter::DrawAlternativeGasScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y,
                                               int32_t h, int)
{
    const int32_t gasX = Printing() ? printGasTrackX : gasTrackX;
    const int32_t gasUnit = Printing() ? printGasUnitWidth : gasCellWidth;
    const int32_t secondX = Printing() ? printGasTrackAltX : gasTrackAltX;
    const int32_t secondUnit = Printing() ? printSecondGasUnitWidth : secondGasCellWidth;
    // The first line starts 1.2 row heights above y, with the fraction cut off: h = 10 puts it 12
    // above.
    const int32_t top = y - static_cast<int32_t>(1.2 * h);

    dc.Save();
    dc.SetFont(Printing() ? printLabelFont : labelFont);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(colourTable[colour_item::kTotalGas].colour);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});

    WriteRow(dc, RowOfType(kTotalGas, record.gasScaleCode), gasX + kLabelStepUnits * gasUnit,
             kLabelStepUnits * gasUnit, top, "");

    // The lower lines are left out where they would run into the log's bottom edge.
    const auto fits = [&](int32_t drop) {
        // On screen a line must start more than one gas unit above the bottom edge. With a unit of
        // 10, a bottom of 500 and top at 465, a drop of 2 starts at 485 and is written, while a
        // drop of 6 is not. In print the test always passes.
        return Printing() || top + drop * gasUnit < logRect.bottom - gasUnit;
    };
    const int32_t componentX = secondX + kLabelStepUnits * secondUnit;
    if (fits(kComponentDropUnits)) {
        const int32_t componentY = top + kComponentDropUnits * gasUnit;
        const int32_t step = kLabelStepUnits * secondUnit;
        // Raw values need both the profile trait and the plain grid; in any other case the row is
        // read as percentages and each label gets a "%".
        if (ProfileHas(View().SiteProfile(), ProfileTrait::RawGasComponents) && !GasGridVariant())
            WriteRow(dc, RowOfType(kRawComponents, record.gasCurveScaleType), componentX, step,
                     componentY, "");
        else
            WriteRow(dc, RowOfType(kComponents, record.gasCurveScaleType), componentX, step,
                     componentY, "%");
    }
    if (SwitchOn(kSwitchTemperature) && fits(kTemperatureDropUnits))
        WriteRow(dc, RowOfType(kTemperature, record.temperatureScaleType), componentX,
                 kLabelStepUnits * gasUnit, top + kTemperatureDropUnits * gasUnit, "");
    dc.Restore();
}
