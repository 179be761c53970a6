// The WITS chart's layout file: read, written, defaulted, and the positions, scales and pens
// derived from it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "charts/ChartFrame.h"
#include "charts/ChartHost.h"
#include "charts/wits/WitsChartConfig.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "wellfile/WellStore.h"

namespace {

// Keeps the chart layout in three forms: the configuration as it lies in the .wfg file, the
// working charts with derived positions and scales, and the curve pens. LoadConfig goes from file
// to working charts and pens, putting defaults in place of a file it cannot use. ApplyWorkingCopy
// goes the other way, from edited values to the file. Reading and writing move the structure's raw
// bytes, so a change to WITSCHARTCFG changes the file format.
struct DefaultCurve {
    int chart;
    int curve;
    WitsItem item;
    const char* label;
    float minimum;
    float maximum;
};

// Chart and curve count from 0. A curve without a row, such as curve 2 of chart 1, keeps the zeros
// of the fresh configuration: item 0, an empty label and a range of 0 to 0.
constexpr DefaultCurve kDefaultCurves[] = {
    {0, 0, WitsItem::Wob, "WOB", 0, 100},
    {0, 1, WitsItem::Rpm, "RPM", 0, 200},
    {0, 2, WitsItem::BlockHeight, "BLK HT", 0, 120},
    {1, 0, WitsItem::TotalSpm, "TOTAL SPM", 0, 200},
    {1, 1, WitsItem::PumpPressure, "PP", 0, 5000},
    {2, 0, WitsItem::FlowOut, "FLOW", 0, 200},
    {2, 1, WitsItem::PitVolume, "PIT VOL", 0, 3000},
    {2, 2, WitsItem::GainLoss, "Gain/Loss", -50, 50},
    {3, 0, WitsItem::Torque, "TORQUE", 0, 10000},
    {3, 1, WitsItem::TotalGas, "TOTAL GAS", 0, 1000},
};

constexpr std::array<gfx::Color, kWitsCurves> kDefaultColours = {
    gfx::Rgb(0, 0, 0),   gfx::Rgb(255, 0, 0),   gfx::Rgb(0, 0, 255),
    gfx::Rgb(0, 255, 0), gfx::Rgb(255, 0, 255), gfx::Rgb(255, 128, 0),
};
constexpr int32_t kDefaultBlocks = 20;
constexpr int32_t kDefaultPenWidth = 2;
constexpr int32_t kFirstChartLeft = 10;

int32_t Rounded(double value)
{
    // A block width or count from a damaged file must not overflow the positions.
    return static_cast<int32_t>(std::lround(std::clamp(value, -1e6, 1e6)));
}

} // namespace

namespace wits_chart_cfg {

// Charts must be taken left to right, since each starts one block of its left neighbour beyond
// that neighbour's right edge. With 20 blocks of 10 pixels the first chart spans 10 to 210, the
// second 220 to 420, the third 430 to 630 and the fourth 640 to 840.
void DerivePositions(WitsChartEntries& charts)
{
    for (int c = 0; c < kWitsCharts; ++c) {
        WITSCHARTENTRY& chart = charts[static_cast<std::size_t>(c)];
        const float blockWidth = chart.blockWidth;
        const float blocks = static_cast<float>(chart.blockCount);
        if (c == 0) {
            chart.leftX = kFirstChartLeft;
        } else {
            const WITSCHARTENTRY& previous = charts[static_cast<std::size_t>(c - 1)];
            chart.leftX = previous.rightX + Rounded(previous.blockWidth);
        }
        // The product is rounded once: 10 blocks of 2.25 pixels give 22.5 and so 23 pixels, where
        // rounding the block width first would give 20.
        chart.rightX = chart.leftX + Rounded(static_cast<double>(blocks) * blockWidth);
        chart.originX = chart.leftX;
        // The scales come last because PixelsPerUnit reads the edges set just above.
        for (int k = 0; k < kWitsCurves; ++k)
            chart.pixelsPerUnit[k] = PixelsPerUnit(chart, k);
    }
}

// A chart 200 pixels wide with a range of 0 to 5000 gives 0.04 pixels per unit.
float PixelsPerUnit(const WITSCHARTENTRY& chart, int curve)
{
    const float minimum = chart.minimum[curve];
    const float maximum = chart.maximum[curve];
    // An empty or backward range gets a scale of 1, which avoids a division by zero and a negative
    // scale. Written as a negation, the test also catches a NaN from the file.
    if (!(maximum > minimum))
        return 1;
    return static_cast<float>(chart.rightX - chart.originX) / (maximum - minimum);
}

// The pens hold copies of width and colour, so they must be made again whenever the charts' values
// change, as LoadConfig does.
WitsCurvePens MakePens(const WitsChartEntries& charts)
{
    WitsCurvePens pens{};
    for (std::size_t c = 0; c < pens.size(); ++c) {
        for (std::size_t k = 0; k < pens[c].size(); ++k) {
            const WITSCHARTENTRY& chart = charts[c];
            pens[c][k] = gfx::Pen{gfx::PenStyle::Solid, chart.penWidth[k], chart.colour[k]};
        }
    }
    return pens;
}

WITSCHARTCFG Defaults(int32_t blockWidth, const gfx::Size& mainClient)
{
    WITSCHARTCFG cfg{};
    for (WITSCHARTENTRY& chart : cfg.charts) {
        chart.blockCount = kDefaultBlocks;
        chart.blockWidth = static_cast<float>(blockWidth);
        // Every curve gets a direction, pen and colour, including those without a default row, so
        // one given an item later can be drawn.
        for (int k = 0; k < kWitsCurves; ++k) {
            chart.direction[k] = 1;
            chart.penWidth[k] = kDefaultPenWidth;
            chart.colour[k] = kDefaultColours[static_cast<std::size_t>(k)];
        }
    }
    for (const DefaultCurve& curve : kDefaultCurves) {
        WITSCHARTENTRY& chart = cfg.charts[curve.chart];
        chart.dataItem[curve.curve] = static_cast<int16_t>(curve.item);
        chart.minimum[curve.curve] = curve.minimum;
        chart.maximum[curve.curve] = curve.maximum;
        SetLabel(chart, curve.curve, curve.label);
    }
    WitsChartEntries derived{};
    // The configuration holds a plain array and DerivePositions takes a std::array, so the charts
    // are copied over and back; the file then holds derived positions too.
    std::memcpy(derived.data(), cfg.charts, sizeof cfg.charts);
    DerivePositions(derived);
    std::memcpy(cfg.charts, derived.data(), sizeof cfg.charts);
    cfg.left = 10;
    // With the height of 400 the window's bottom lies 50 above the client's: a client height of
    // 1000 gives a top of 550 and a bottom of 950.
    cfg.top = mainClient.cy - 450;
    cfg.width = mainClient.cx - 300;
    cfg.height = 400;
    return cfg;
}

// The length is bounded, so a label that fills its field without a closing zero is not read past
// its end.
std::string Label(const WITSCHARTENTRY& chart, int curve)
{
    const char* text = chart.label[curve];
    return std::string(text, strnlen(text, kWitsLabelBytes - 1));
}

// Clearing the field first removes the tail of a longer old label and keeps the last byte zero;
// longer text is cut. The text must not point into this same label, which is wiped before the
// copy.
void SetLabel(WITSCHARTENTRY& chart, int curve, std::string_view text)
{
    char* label = chart.label[curve];
    std::memset(label, 0, kWitsLabelBytes);
    std::memcpy(label, text.data(), std::min<std::size_t>(text.size(), kWitsLabelBytes - 1));
}

} // namespace wits_chart_cfg

std::string WitsChartDlg::ConfigPath() const
{
    return sys::JoinPath(host.Store().wellFolder, host.Store().wellBaseName + ".wfg");
}

int WitsChartDlg::ReadConfig(WITSCHARTCFG& cfg)
{
    const std::string path = ConfigPath();
    if (sys::FileSize(path) != sizeof(WITSCHARTCFG))
        return 0;
    const std::optional<std::string> bytes = sys::ReadWholeFile(path);
    // The size is tested again on the bytes read, as the file can change between the two calls.
    // Until both tests pass the caller's configuration is untouched.
    if (!bytes || bytes->size() != sizeof(WITSCHARTCFG))
        return 0;
    cfg = WITSCHARTCFG{};
    std::memcpy(&cfg, bytes->data(), sizeof cfg);
    return 1;
}

int WitsChartDlg::WriteConfig(const WITSCHARTCFG& cfg)
{
    // Written aside and renamed over the old layout, so a crash never leaves half of one.
    return sys::ReplaceFile(ConfigPath(), &cfg, sizeof cfg) ? 1 : 0;
}

void WitsChartDlg::SetDefaultConfig()
{
    configuration = wits_chart_cfg::Defaults(blockWidth, host.Frame().LogClientSize());
    (void)WriteConfig(configuration);
}

// Positions and scales are derived anew whatever the file holds, and before the pens are made from
// the working charts.
void WitsChartDlg::LoadConfig()
{
    if (ReadConfig(configuration) != 1)
        SetDefaultConfig();
    std::memcpy(working.data(), configuration.charts, sizeof configuration.charts);
    wits_chart_cfg::DerivePositions(working);
    curvePens = wits_chart_cfg::MakePens(working);
}

// Takes over just the values the dialog edits; pen widths, colours and positions stay as the
// configuration has them.
void WitsChartDlg::ApplyWorkingCopy()
{
    for (std::size_t c = 0; c < working.size(); ++c) {
        const WITSCHARTENTRY& edited = working[c];
        WITSCHARTENTRY& chart = configuration.charts[c];
        chart.blockCount = edited.blockCount;
        chart.blockWidth = edited.blockWidth;
        for (int k = 0; k < kWitsCurves; ++k) {
            chart.minimum[k] = edited.minimum[k];
            chart.maximum[k] = edited.maximum[k];
            chart.dataItem[k] = edited.dataItem[k];
            chart.direction[k] = edited.direction[k];
            std::memcpy(chart.label[k], edited.label[k], kWitsLabelBytes);
            // The new minimum and maximum must already be copied, as the scale is worked out from
            // them.
            chart.pixelsPerUnit[k] = wits_chart_cfg::PixelsPerUnit(chart, k);
        }
    }
    (void)WriteConfig(configuration);
}
