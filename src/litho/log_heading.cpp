// The heading strip above the log tracks: the shaded box, the well's file and interval lines,
// the track titles and the legends. In drilling mode the screen shows the status panel there.
#include <algorithm>
#include <string>

#include "litho/HeadingImageBlock.h"
#include "paint/LogRenderer.h"
#include "paint/view/ElogCurveStore.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ShownCapitals.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FormatText.h"
#include "platform/gfx/Trunc.h"

namespace {

// Paints the strip above the log tracks, or leaves it to the drilling status overlay when drilling
// mode is on and no image is being made. PaintLogHeading prepares the dc, draws the box and then
// calls the helpers, which rely on the alignment and text colour it has just set. RateTrackTitle
// supplies one title text that goes either to the screen title line or to the image block. The dc
// state is saved before the drawing and restored after it, apart from the text colour and an
// opaque background mode.
constexpr gfx::Color kBoxGrey = gfx::Rgb(220, 220, 220);
constexpr gfx::Color kRemoteMonitorRed = gfx::Rgb(255, 0, 0);
// Profiles whose own show columns carry no titles in the heading.
constexpr ProfileSet kUntitledShowProfiles{{4}, {20}, {64}, {78}};

// The loaded curves with records, if any.
const ElogCurveFile* LoadedCurves(const paint::WellView& well)
{
    // A store without records counts as no curves, so callers need a single null test.
    const ElogCurveFile* curves = well.ElogCurves();
    return curves && curves->HasData() ? curves : nullptr;
}

// The lines sit at rows 1, 3, 5 and 7, which leaves a free row between them: with a row height of
// 12 they start at y 12, 36, 60 and 84. Font, colour and left/top alignment must be set
// beforehand.
void DrawFileLines(const LogRenderer& w, gfx::Canvas& dc)
{
    const paint::WellView& well = w.View();
    const int32_t U = w.charWidth;
    const int32_t R = w.rowHeight;
    const int32_t x = Trunc(1.4 * U);
    dc.TextOut(x, R, FormatText(" FILE: %s%s  ",
                                gfx::ShownInCapitals(well.WellBaseName()).c_str(), ".DVW"));
    // Both formats take the same arguments in the same order, two integers and a double, so they
    // must be changed together.
    const char* interval =
        well.DerivedWell() ? " FROM %d  TO %d TVD  KB=%5.1f" : " FROM %d  TO %d  KB=%5.1f ";
    dc.TextOut(x, 3 * R,
               FormatText(interval, well.StartDepth(), well.CurrentDepth(),
                          static_cast<double>(well.KbElevation())));
    // The curve lines stay off during an import even if the store already holds records.
    const ElogCurveFile* curves = LoadedCurves(well);
    if (!curves || well.CurveImportRunning())
        return;
    dc.TextOut(x, 5 * R, FormatText(" CURVE FILE: %s ", curves->HeadingName().c_str()));
    dc.TextOut(x, 7 * R,
               FormatText(" FROM %d  TO %d  Kb=%5.1f", curves->FirstDepth(), curves->LastDepth(),
                          static_cast<double>(well.OffsetElogKb())));
}

// The titles of the show columns that are present.
void DrawShowTitles(const LogRenderer& w, gfx::Canvas& dc, int32_t y)
{
    const int32_t U = w.charWidth;
    const uint16_t profile = w.View().SiteProfile();
    // A track x of zero or less marks an absent column. The caller has set centred alignment, so
    // the x given here is the middle of the title.
    if (w.porTrackX > 0)
        dc.TextOut(w.porTrackX + U - 5, y, " POR ");
    if (w.fluTrackX > 0) {
        if (profile == 116)
            dc.TextOut(w.fluTrackX + 2 * U, y, " OIL  ");
        else
            dc.TextOut(Trunc(w.fluTrackX + 1.5 * U), y, " FLU ");
    }
    if (w.SwitchOn(LogPainter::kSwitchCalcimeterHardness) && w.hdcaTrackX > 0)
        dc.TextOut(Trunc(w.hdcaTrackX + 1.5 * U), y,
                   w.View().Settings().hardnessLabel != 0 ? " HD " : " CA ");
    if (w.cutTrackX <= 0)
        return;
    if (profile == 115)
        dc.TextOut(w.cutTrackX + 2 * U, y, " SHOW  ");
    else if (profile == 116)
        dc.TextOut(w.cutTrackX + 2 * U, y, " GAS  ");
    else
        dc.TextOut(Trunc(w.cutTrackX + 1.5 * U), y, " CUT ");
}

void DrawDescriptionAndGasTitles(const LogRenderer& w, gfx::Canvas& dc, int32_t y)
{
    const int32_t descCentre = w.descriptionTrackX + Trunc(w.descriptionUnits * w.charWidth / 2.0);
    const int32_t gasCentre = w.gasTrackX + (w.gasTrackRight - w.gasTrackX) / 2;
    // A split gas track is divided at gasTrackAltX: with edges 400, 500 and 700 the two titles
    // centre on 450 and 600, while the unsplit title centres on 550.
    const int32_t totCentre = w.gasTrackX + (w.gasTrackAltX - w.gasTrackX) / 2;
    const int32_t chromCentre = w.gasTrackAltX + (w.gasTrackRight - w.gasTrackAltX) / 2;
    const bool memoDescriptions = w.SwitchOn(LogPainter::kSwitchMemoDescriptions);
    // Profile 88 titles its description column always and its unsplit gas track only beside
    // memo descriptions.
    if (w.View().SiteProfile() == 88 && !w.alternativeGasLayout) {
        dc.TextOut(descCentre, y, " DESCRIPTIONS ");
        if (memoDescriptions)
            dc.TextOut(gasCentre, y, " Total Gas / Chromatograph ");
    } else {
        if (memoDescriptions)
            dc.TextOut(descCentre, y, " DESCRIPTIONS ");
        if (w.alternativeGasLayout) {
            dc.TextOut(totCentre, y, " TOT GAS UNITS ");
            dc.TextOut(chromCentre, y, " CHROMATOGRAPH ");
        } else {
            dc.TextOut(gasCentre, y, " GAS UNITS ");
        }
    }
    // This title comes in addition to the ones above, halfway between the left edges of the
    // description and gas tracks.
    if (w.gasAsPercent)
        dc.TextOut(w.descriptionTrackX + (w.gasTrackX - w.descriptionTrackX) / 2, y,
                   " GAS % OF TOTAL ");
}

// The one title line over the tracks on screen.
void DrawScreenTitles(const LogRenderer& w, gfx::Canvas& dc, const std::string& rateTitle)
{
    const int32_t U = w.charWidth;
    const bool dataFontTitles = w.altLayout && w.View().SiteProfile() != 21;
    dc.SetFont(dataFontTitles ? w.dataFont : w.labelFont);
    // The baseline lies half a row above the tracks: logTopY 200 and row height 15 give 192.
    const int32_t y = Trunc(w.logTopY - 0.5 * w.rowHeight);
    if (w.SwitchOn(LogPainter::kSwitchRop)) {
        const gfx::Color before =
            dc.SetTextColor(w.colourTable[colour_item::kRates].colour);
        dc.TextOut(RateTitleCentre(w), y, sys::UpperAscii(rateTitle));
        dc.SetTextColor(before);
    }
    if (w.SwitchOn(LogPainter::kSwitchLithology))
        dc.TextOut(w.lithologyTrackX + 4 * U, y, " LITHOLOGY ");
    if (w.SwitchOn(LogPainter::kSwitchShows) &&
        !kUntitledShowProfiles.Contains(w.View().SiteProfile()))
        DrawShowTitles(w, dc, y);
    if (w.SwitchOn(LogPainter::kSwitchGas))
        DrawDescriptionAndGasTitles(w, dc, y);
}

} // namespace

// The order of the tests decides: feet per hour wins over every scale, and the five-foot setting
// and profile 136 count only at scale mode 3 without altLayout.
std::string LithoPainter::RateTrackTitle() const
{
    const LogRenderer& w = renderer();
    const int scaleMode = w.Request().scaleMode;
    if (w.rateFeetPerHour)
        return " Drill Rate Ft/Hr ";
    if (scaleMode == 4)
        return " Drill Rate Min/5Ft ";
    if (scaleMode != 3 || w.altLayout)
        return " Drill Rate Min/Ft ";
    if (w.View().Settings().fiveFootRatesOnOneInch == 0)
        return " Drill Rate Min/10Ft ";
    return w.View().SiteProfile() == 136 ? " Drill Rate Min/2Ft " : " Drill Rate Min/5Ft ";
}

void LithoPainter::PaintLogHeading(gfx::Canvas& dc)
{
    LogRenderer& w = renderer();
    const paint::WellView& well = w.View();
    const paint::PageRequest& request = w.Request();
    const bool image = request.ForImage();
    // This return comes before Save, so it needs no Restore, and headingRect keeps its earlier
    // value.
    if (well.DrillingMode() && !image) {
        if (paint::ScreenOverlay* overlay = w.Overlay())
            overlay->DrawDrillingStatus(dc);
        return;
    }
    const int32_t R = w.rowHeight;
    const int32_t H = w.logTopY;
    // Every path from here on must reach the Restore below.
    dc.Save();
    const bool textOpaque = w.colourTable[colour_item::kHeaderText].textTransparent == 0;
    dc.SetBkMode(textOpaque ? gfx::BkMode::Opaque : gfx::BkMode::Transparent);
    const std::string rateTitle = RateTrackTitle();

    // The box spans the whole log even in a narrower window, so scrolling sideways shows it.
    gfx::Rect box{1, 0, std::max(request.clientSize.cx, w.logWidth) - 1, H};
    // An image's box goes 25 rows below logTopY: 100 with a row height of 12 gives a bottom of
    // 400.
    if (image) {
        box.bottom = H + 25 * R;
        if (w.image300Dpi)
            box.right = w.logWidth;
    }
    headingRect = box;
    // Taken before the heading selects its own font and brush, so that both can be given back
    // further down.
    const gfx::Font entryFont = dc.CurrentFont();
    const gfx::Brush entryBrush = dc.CurrentBrush();
    if (!request.monochrome)
        dc.SetBrush(gfx::Brush::Solid(kBoxGrey));
    dc.Rectangle(box);
    // The legends start from the objects the dc held before the heading.
    dc.SetBrush(entryBrush);

    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    dc.SetTextColor(w.colourTable[colour_item::kHeaderText].colour);
    // With curves loaded there are four file lines instead of two, and they use the label font.
    // During an import the font the dc came with stays.
    if (!well.CurveImportRunning())
        dc.SetFont(LoadedCurves(well) || well.SiteProfile() == 66 ? w.labelFont : w.largeTitleFont);
    DrawFileLines(w, dc);

    // The titles are placed by their centre and baseline, unlike the file lines, so the alignment
    // changes only after those are drawn.
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Baseline});
    if (!image)
        DrawScreenTitles(w, dc, rateTitle);
    dc.SetFont(entryFont);
    if (w.SwitchOn(LogPainter::kSwitchGas) && !well.CurveImportRunning() &&
        well.SiteProfile() != 131)
        PaintCurveLegend(dc);
    // On screen the lithology legend must be requested; an image has it whenever the lithology
    // switch is on.
    if (w.SwitchOn(LogPainter::kSwitchLithology) && (request.lithologyLegend || image))
        PaintLithologyLegend(dc);
    // The image block thus starts from the entry font, whatever font a legend leaves selected.
    dc.SetFont(entryFont);
    if (image)
        DrawHeadingImageBlock(win(), dc, rateTitle);

    if (request.remoteMonitorLine) {
        dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Baseline});
        dc.SetFont(w.dataFont);
        dc.SetTextColor(kRemoteMonitorRed);
        dc.TextOut(w.logWidth / 2, H - 4 * R, " Remote Monitor Running ");
    }
    dc.Restore();
    // Set after Restore, which would otherwise bring back the entry colour; the caller gets the dc
    // with black text.
    dc.SetTextColor(gfx::kBlack);
    // An opaque heading leaves the dc opaque, as the rows drawn after it expect.
    if (textOpaque)
        dc.SetBkMode(gfx::BkMode::Opaque);
}
