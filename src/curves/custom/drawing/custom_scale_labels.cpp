// The scale labels of the custom curves, repeated down the log: the value at each end of the
// scale and the curve's label between them.
#include <algorithm>
#include <cctype>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomScaleText.h"
#include "curves/custom/drawing/CustomTrackKinds.h"

namespace {

// Tracks that carry no scale labels: the ratio, reserve, picture, text and show columns.
bool UnlabelledKind(int32_t kind)
{
    using namespace custom_kind;
    return kind == kWetBalRatio || kind == kReserve || kind == kPictures || kind == kText ||
           kind == kFluorescence || kind == kCut || kind == kShowPorosity ||
           kind == kMassSpecWetBal;
}

// On screen a label must lie more than this far below the top of the log, since its text is
// written above labelY.
constexpr int32_t kLabelTopClearance = 10;
constexpr int32_t kPrintedLabelRows = 30;

} // namespace

// Labels the curves of a track one below the other, and returns 1 even when a null record means
// nothing is drawn. It changes the working tracks as it goes: label case, total gas ends and scale
// factor.
int CUSTOMDATA::DrawScaleLabels(gfx::Canvas& dc, const RECORD* record, int32_t y, int32_t bandEnd,
                                int32_t rowHeight)
{
    const LogWindow& w = owner_;
    if (record == nullptr)
        return 1;
    // On paper the first label moves up if it is too near the end: with y at 900, bandEnd at 1000
    // and rows of 20, it starts at 400.
    const int32_t startY = printing ? std::min(y, bandEnd - kPrintedLabelRows * rowHeight) : y;
    dc.Save();
    dc.SetFont(printing ? printFont : screenFont);
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetRop2(gfx::Rop2::Copy);
    const bool colour = !printing || w.printInColour;
    for (int i = 0; i < drawCount && i < CUSTCHARTCFGEX::kTracks; ++i) {
        CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(i)];
        if (t.blks <= 0 || t.wd <= 0)
            break;
        // Printed stacked tracks have their own legend, so they are labelled here only on screen.
        if ((t.stacked && printing) || UnlabelledKind(t.trackType) ||
            t.Id[0] == custom_id::kPictures)
            continue;
        const bool wide = t.xRight - t.xLeft > custom_text::kWideScaleTrack;
        int32_t labelY = startY;
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            if (t.Id[c] == 0)
                continue;
            // Upper-cased in the working copy, so the test below holds whatever the case.
            for (char& ch : t.label[c])
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            // Skipped before labelY moves, so the next curve takes this place.
            if (CurveLabel(t, c).find("NO LABEL") != std::string_view::npos)
                continue;
            if (record->totalGasFullScale > 0 && t.Id[c] == custom_id::kTotalGas) {
                t.Max[c] = record->totalGasFullScale;
                t.Min[c] = 0;
                // The factor must follow the new ends, or the curve would no longer match its
                // labels. A track 200 wide with a full scale of 50 gives 4. The divisor is above
                // zero, as Min is 0 and the full scale positive.
                t.sf[c] = static_cast<float>(t.xRight - t.xLeft) / (t.Max[c] - t.Min[c]);
            }
            dc.SetTextColor(colour ? t.color[c] : gfx::kBlack);
            const double leftValue = t.dir[c] ? t.Min[c] : t.Max[c];
            const double rightValue = t.dir[c] ? t.Max[c] : t.Min[c];
            const bool below = printing || labelY > geometry_.LogTopY() + kLabelTopClearance;
            // A label outside the band is left out but still uses up its step below, so the others
            // keep their places.
            if (below && labelY < bandEnd) {
                dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
                dc.TextOut(t.xLeft, labelY - rowHeight,
                           custom_text::ScaleValueText(leftValue, wide, "<", ""));
                dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
                // The curve's label stands 1.2 rows above the two values, clear of them on a
                // narrow track.
                dc.TextOut(t.xLeft + (t.xRight - t.xLeft) / 2, labelY - Trunc(2.2 * rowHeight),
                           CurveLabel(t, c));
                dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
                dc.TextOut(t.xRight, labelY - rowHeight,
                           custom_text::ScaleValueText(rightValue, wide, "", ">"));
            }
            labelY += Trunc(2.5 * rowHeight);
        }
    }
    dc.Restore();
    return 1;
}
