// The printed log header on the first page: its preparation, units, outer frame and scale
// label, the letterhead, well block and legend boxes, the legend and track-heading blocks, and
// the height the page routines start the log below.
#include <algorithm>
#include <memory>
#include <string>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/depth/VerticalText.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "print/PRINTOPTIONS.h"
#include "print/header/PrintedHeader.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

constexpr uint16_t kHeaderlessProfile = 35;
constexpr uint16_t kDoubleSizeProfile = 25;
constexpr ProfileSet kCompactHeaderProfiles{{3}, {7}};
// The site profiles whose header carries a letterhead and the well block.
constexpr ProfileSet kWellBlockProfiles{{1},       {2},       {4},      {5},      {8, 13},
                                        {15, 31},  {33},      {34},     {36},     {38, 85},
                                        {87, 113}, {115, 154}};
// Custom tracks print with a width unit of at least this.
constexpr int32_t kNarrowestCustomWidthUnit = 20;
// A custom track carries the H2S reading when it holds only the custom value, so labelled.
constexpr uint16_t kCustomValueCurve = 21;
constexpr int kH2sTestedCurves = 4;

// Puts the window's print units back as the header found them, on every way out: the double
// size and the custom tracks' wider unit are the header's own.
class PrintUnitsKeeper {
public:
    explicit PrintUnitsKeeper(LogWindow& w)
        : w_(w), rowUnit_(w.printRowHeight), widthUnit_(w.printWidthUnit)
    {
    }
    ~PrintUnitsKeeper()
    {
        w_.printRowHeight = rowUnit_;
        w_.printWidthUnit = widthUnit_;
    }
    PrintUnitsKeeper(const PrintUnitsKeeper&) = delete;
    PrintUnitsKeeper& operator=(const PrintUnitsKeeper&) = delete;
    int32_t EntryRowUnit() const { return rowUnit_; }
    int32_t EntryWidthUnit() const { return widthUnit_; }

private:
    LogWindow& w_;
    int32_t rowUnit_;
    int32_t widthUnit_;
};

// Gives the canvas its pens, fonts, brushes and text settings back on every way out.
class CanvasStateKeeper {
public:
    explicit CanvasStateKeeper(gfx::Canvas& dc) : dc_(dc) { dc_.Save(); }
    ~CanvasStateKeeper() { dc_.Restore(); }
    CanvasStateKeeper(const CanvasStateKeeper&) = delete;
    CanvasStateKeeper& operator=(const CanvasStateKeeper&) = delete;

private:
    gfx::Canvas& dc_;
};

int32_t HeaderRowCount(uint16_t profile)
{
    if (OneOf(profile, {68, 89, 146, 147}))
        return 87;
    if (OneOf(profile, {2, 110}))
        return 80;
    switch (profile) {
    case 17: return 81;
    case 15: return 73;
    case 145: return 93;
    case 23: return 76;
    default: return 78;
    }
}

std::string ScaleLabelText(int scaleMode)
{
    return sys::UpperAscii(scaleMode == 4   ? "2 Inches  Per 100 FT"
                           : scaleMode == 3 ? "1 Inch  Per 100 FT"
                                            : "5 Inches Per 100 FT");
}

} // namespace

int32_t PrintHost::DrawPrintedHeader(gfx::Canvas& dc, PRINTOPTIONS& options, int)
{
    LogWindow& w = win();
    const uint16_t profile = w.siteProfile;
    if (profile == kHeaderlessProfile)
        return 0;
    // These profiles keep the 1450-byte company record in the header file: the stamp would
    // rewrite it as a well header, and the compact header would find no record from then on.
    if (kCompactHeaderProfiles.Contains(profile))
        return DrawCompactHeader(dc, options, 0);
    // The stamp itself asks for drilling and the stamp option.
    w.StampHeaderDepthAndDate();
    TakeHeaderVariant();
    const bool h2s = CustomTracksCarryH2s();

    auto header = std::make_unique<PrintedHeader>();
    if (w.LoadWellHeader(header->well) == 0) {
        ui::MessageBox("NO HEADER FILE", "ERROR");
        return 0;
    }
    header->h2s = h2s;
    header->spanish = w.wellSettings.spanishHeader != 0;
    const PrintUnitsKeeper units(w);
    const CanvasStateKeeper canvas(dc);
    PrepareHeaderUnits(*header);

    if (options.shortHeader != 0) {
        // The coarse scales head their strip in the entry width unit and take 14 row units.
        if (w.Request().scaleMode == 3 || w.Request().scaleMode == 4) {
            w.printWidthUnit = units.EntryWidthUnit();
            const int32_t height = Trunc(14 * w.printRowHeight);
            (void)DrawTrackHeadings(dc, 0, std::move(header));
            return height;
        }
        return DrawTrackHeadings(dc, 0, std::move(header));
    }

    PrintedHeader& h = *header;
    const HeaderUnits& u = h.units;
    // The page's width in pixels, as the printout measured it in its own row units.
    DrawOuterFrame(dc, h, Trunc(static_cast<double>(units.EntryRowUnit()) * options.pageWidth * 10));
    DrawScaleLabel(dc, h);
    int32_t y = 5 * u.row;
    if (kWellBlockProfiles.Contains(profile)) {
        y = DrawLetterhead(dc, h, y);
        y = DrawWellBlock(dc, h, y);
        y = DrawLegendBoxes(dc, h, y);
    }
    const int32_t bandTop = DrawHeaderLegendBlock(dc, h, y);
    DrawHeaderTrackArea(dc, h, bandTop);

    HeaderHeightInputs heightInputs;
    heightInputs.profile = profile;
    heightInputs.rowUnit = u.row;
    heightInputs.customTracks = w.Options().customTracksOn;
    heightInputs.logo = h.logoDrawn;
    heightInputs.halfScale = halfScalePrint;
    heightInputs.variant17 = w.wellSettings.headerVariant != 0;
    heightInputs.variant136 = w.wellSettings.profile136HeaderVariant != 0;
    return PrintedHeaderHeight(heightInputs);
}

void PrintHost::TakeHeaderVariant()
{
    LogWindow& w = win();
    if (w.siteProfile != 17 && w.siteProfile != 136)
        return;
    WELLSETTINGS stored;
    if (w.LoadWellSettings(stored) == 0)
        return;
    if (w.siteProfile == 17)
        w.wellSettings.headerVariant = stored.headerVariant;
    else
        w.wellSettings.profile136HeaderVariant = stored.profile136HeaderVariant;
}

bool PrintHost::CustomTracksCarryH2s()
{
    LogWindow& w = win();
    if (!w.reducedLayout || !w.screenCustomData)
        return false;
    auto layout = std::make_unique<CUSTCHARTCFGEX>();
    (void)w.screenCustomData->ReadLayout(*layout);
    const int32_t tracks = std::clamp(w.screenCustomData->trackCount, 0, CUSTCHARTCFGEX::kTracks);
    for (int32_t t = 0; t < tracks; ++t) {
        const CUSTOMTRACKENTRY& entry = layout->track[t];
        for (int k = 0; k < kH2sTestedCurves; ++k)
            if (entry.Id[k] != 0 && entry.Id[k] != kCustomValueCurve)
                return false;
    }
    for (int32_t t = 0; t < tracks; ++t) {
        const CUSTOMTRACKENTRY& entry = layout->track[t];
        for (int k = 0; k < CUSTOMTRACKENTRY::kCurves; ++k) {
            if (entry.Id[k] != kCustomValueCurve)
                continue;
            if (sys::EqualsNoCase(CurveLabel(entry, k), "H2S"))
                return true;
            break;
        }
    }
    return false;
}

void PrintHost::PrepareHeaderUnits(PrintedHeader& header)
{
    LogWindow& w = win();
    const uint16_t profile = w.siteProfile;
    if (w.screenCustomData && w.printWidthUnit < kNarrowestCustomWidthUnit)
        w.printWidthUnit = kNarrowestCustomWidthUnit;
    const int32_t U = w.printRowHeight;
    HeaderUnits& u = header.units;
    u.fontBase = Trunc(0.9 * w.printWidthUnit) + (U > 36 ? 2 : 0) - (U == 36 ? 1 : 0);
    // At 360 dpi these layouts' headers reach further right than their logs.
    if (U == 36 && (profile == 17 || profile == 136))
        w.printLogWidth += 4 * U;
    header.doubleSize = profile == kDoubleSizeProfile && w.openedSettings.profile25Variant != 0 &&
                        !w.headerOnlyPrint;
    if (header.doubleSize) {
        w.printWidthUnit *= 2;
        w.printRowHeight *= 2;
    }
    u.row = w.printRowHeight;
    u.width = w.printWidthUnit;
    u.column = header.doubleSize ? Trunc(0.75 * u.width) : u.width;
    u.lineStep = Trunc(2.2 * u.row);
    u.left = w.printLeftMargin;
    u.labelX = 2 * u.column + u.left;
    if (!w.SwitchOn(LogPainter::kSwitchCalcimeterHardness))
        w.hdcaColumnCount = 0;
    else
        header.hdcaX = w.printHdcaTrackX;

    header.pens = MakeHeaderPens(u.width);
    header.fonts = MakeHeaderFonts(u, w.narrowFormat || header.doubleSize);
    header.fills = HeaderFillColours(w.prefixedNamesPreset, w.headerColourPreset,
                                     w.magentaFillPreset);
}

void PrintHost::DrawOuterFrame(gfx::Canvas& dc, PrintedHeader& header, int32_t pageWidth)
{
    const LogWindow& w = win();
    const uint16_t profile = w.siteProfile;
    const HeaderUnits& u = header.units;
    const int32_t W = u.width;
    int32_t right = profile == 136 ? w.printLogWidth : w.printLogWidth + Trunc(0.7 * W);
    if (right > pageWidth)
        right = Trunc(pageWidth - 0.5 * W);
    if (w.Options().customTracksOn && right < 90 * W)
        right = 90 * W + 20;
    if (halfScalePrint && W >= 30)
        right = Trunc(right + 3.4 * w.customTracksWidth);
    if (profile == 17 || profile == 136)
        right = Trunc(right + 0.78 * W);
    header.rightX = right;

    int32_t bottom = HeaderRowCount(profile) * u.row + 5 * u.row;
    if (profile == 15)
        bottom += Trunc(16.5 * u.row);
    if (profile == 23)
        bottom += 16 * u.row;
    if (profile == 150)
        bottom += 11 * u.row;
    if (profile == 17 && w.wellSettings.headerVariant != 0)
        bottom -= 2 * u.row;
    header.bottomY = bottom;

    dc.SetPen(header.pens.fine);
    dc.Rectangle({u.left + 2, u.row, right, bottom});
}

void PrintHost::DrawScaleLabel(gfx::Canvas& dc, const PrintedHeader& header)
{
    const LogWindow& w = win();
    if (w.wellSettings.headerTypeLabel == 0)
        return;
    const HeaderUnits& u = header.units;
    dc.Save();
    dc.SetPen(header.pens.fine);
    dc.SetFont(header.fonts.title);
    dc.SetTextColor(gfx::kRed);
    DrawVerticalText(dc, ScaleLabelText(w.Request().scaleMode), header.rightX - 4 * u.width, 5 * u.row,
                     Trunc(2.5 * u.row));
    dc.Restore();
    dc.SetTextColor(gfx::kBlack);
    dc.SetPen(header.pens.fine);
}
