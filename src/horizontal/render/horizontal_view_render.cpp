// Drawing the horizontal view: the geometry of the image pair, the grids, sections and well path,
// the layers in their fixed order, the clean copy under the memos, and the window shown.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "curves/elog/Curves.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"

namespace {

// The image reaches this far right of the window at least, so that scrolling has room.
constexpr int32_t kImageBeyondClient = 500;
constexpr int32_t kImageRightMargin = 50;
constexpr int32_t kScaleStripHeight = 30;
constexpr int kViewSonicCurve = 5;

int32_t ViewRoundDownToTen(int32_t value)
{
    return value - ((value % 10) + 10) % 10;
}

int32_t ViewRoundUpToTen(int32_t value)
{
    const int32_t down = ViewRoundDownToTen(value);
    return down == value ? value : down + 10;
}

} // namespace

int HorzDlg::ScaleMode() const
{
    if (scale == 1)
        return 3;
    return scale == 2 ? 4 : 2;
}

// An image of the size the last render had is drawn on again (white first): a rebuild then costs
// no new pixels.
bool HorzDlg::AllocateImagePair()
{
    cleanCopyOwed = false;
    if (!workingImage.IsNull() && workingImage.Width() == imageWidth &&
        workingImage.Height() == imageHeight) {
        workingImage.Fill(gfx::kWhite);
        return true;
    }
    workingImage = gfx::Bitmap();
    cleanImage = gfx::Bitmap();
    workingImage = gfx::Bitmap(imageWidth, imageHeight);
    if (workingImage.IsNull()) {
        ui::MessageBox("Image Memory allocation failed", "");
        SetFocus();
        return false;
    }
    return true;
}

bool HorzDlg::TakeCleanCopy()
{
    cleanCopyOwed = false;
    CloseImageDc();
    if (cleanImage.IsNull() || cleanImage.Width() != workingImage.Width() ||
        cleanImage.Height() != workingImage.Height()) {
        cleanImage = gfx::Bitmap();
        cleanImage = workingImage.Clone();
        if (cleanImage.IsNull()) {
            ui::MessageBox("Image2 Memory allocation failed", "");
            SetFocus();
            return false;
        }
        return true;
    }
    gfx::Canvas clean(cleanImage);
    return clean.BitBlt(0, 0, workingImage.Width(), workingImage.Height(), workingImage, 0, 0,
                        gfx::BlitOp::SrcCopy);
}

int HorzDlg::Render(int32_t first, int32_t rows, int32_t stations)
{
    LogWindow& w = owner;
    // The bottom of the plot leaves room below the deepest station, never past the view's end.
    buildTvdBottom = tvdBottom;
    const int32_t extended = tvdBottom + (tvdBottom - tvdTop) / 2;
    tvdBottom = ViewRoundUpToTen(std::min(extended, lastMd));
    tvdTop = ViewRoundDownToTen(tvdTop);
    (void)SelectTops();

    if (settings.saveAsImageFile != 0)
        headerShown = true;
    leftMargin = headerShown ? headerWidth : kNarrowMargin;
    imageWidth = (lastMd - firstMd) * scale + leftMargin + kImageRightMargin;
    imageHeight = ViewRoundDownToTen(client.bottom - kBottomBand);

    w.horizontalPrintScaleMode = ScaleMode();
    scaleStrip = {leftMargin, client.bottom - kScaleStripHeight, imageWidth, client.bottom};

    LayoutTracks();
    viewSectionCount = SetupSections();
    imageWidth = std::max(imageWidth, client.right + kImageBeyondClient);

    path = {};
    path.rows.assign(static_cast<std::size_t>(rows) + 10, HORZVIEWROW{});
    path.dy.assign(static_cast<std::size_t>(rows) + 10, 0.0f);
    path.dx.assign(static_cast<std::size_t>(rows) + 10, 0.0f);
    path.slope.assign(static_cast<std::size_t>(rows) + 10, 0.0f);

    CloseImageDc();
    if (!AllocateImagePair())
        return 0;

    path.points.reserve(static_cast<std::size_t>(stations) + 10);
    const std::span<const RECORD> viewRows(depthRecords.data() + first,
                                           static_cast<std::size_t>(rows));
    (void)DrawScalesAndWellPath(viewRows);
    TraceWellPath();
    curveRecordSpan = BuildCurves();

    for (int32_t s = 0; s < viewSectionCount; ++s) {
        HORZSECTION& section = viewSections[s];
        section.verticalSectionSpan = VsAtMd(section.endMd) - VsAtMd(section.startMd);
    }

    if (!(w.screenCustomData && w.customTracksOn))
        settings.drawCustomTracks = 0;
    const bool customTracks = settings.drawCustomTracks != 0;

    // The palette stamps are picked from is the legend this render draws, none without a header.
    legendRects = {};
    LoadPictureList();
    MakePatternBitmaps();
    if (settings.drawLithPics != 0 && w.picturesListed && !w.wellPictures.empty())
        DrawPictureStrip();
    if (settings.drawGas != 0 || !customTracks)
        DrawGasCurves();
    DrawSlideMarks();
    if (settings.drawRates != 0 || !customTracks)
        DrawRateCurve();
    if (settings.drawGamma != 0 && w.curves) {
        DrawGammaCurve();
        if (w.curves->CurvePenOn(kViewSonicCurve))
            DrawSonicCurve();
    }
    if (settings.drawWrtGamma != 0)
        DrawWrtGammaCurve();
    if (settings.drawShows != 0) {
        DrawPorosityTrack();
        DrawFluorescenceTrack();
        DrawCutTrack();
    }
    if (w.SwitchOn(LogPainter::kSwitchCalcimeterHardness))
        DrawHdcaTrack();
    if (settings.drawLithologyOnWellTrack != 0)
        DrawLithologyOnPath();
    if (TargetPointsLoaded())
        (void)DrawTargetLine(curveRecordSpan);
    if (!tops.chosen.empty() && w.topsShown)
        (void)DrawTopLines(first, curveRecordSpan / 2);
    if (!tops.chosen.empty() && settings.drawLithologyOverlay != 0)
        (void)DrawTopsLithology();
    if (settings.stampCount > 0)
        DrawPatternStamps();
    if (settings.drawDescriptions != 0 && scale == 5)
        DrawDescriptionBoxes();
    if (surveyLabelsOn && scale == 5)
        DrawSurveyLabels();
    // VIEW HEADER opens the margin for the block, so the block fills it whatever the setting.
    if (settings.drawHeader != 0 || headerShown) {
        DrawHeader();
        SetText(kViewHeader, headerShown ? "Hide Header" : "View Header");
    }
    if (PicturesListed() && settings.hidePForPictures == 0)
        DrawPictureMarkers();
    if (AnchorCurveLoaded())
        DrawOffsetGammaCurve(leftMargin, 0, false, 0);
    if (settings.useMultipleTargetGammas != 0)
        LoadDatedTargetCurves();
    if (TargetCurveLoaded())
        DrawTargetCurveSeries();
    if (customTracks)
        DrawCustomTracks();

    CloseImageDc();
    cleanCopyOwed = true;
    if (settings.drawMemos != 0)
        DrawMemos();
    CloseImageDc();

    leftStripPending = true;
    EvSize();
    suppressBlit = false;
    Show(kViewHeader, true);
    Show(kSetup, !w.transfer.remoteWellView);
    SetFocus();
    FreeCurveArrays();

    // The mode the scale buttons store: the next opening keeps this scale. At 5 inches it is 1,
    // with which the next opening takes the saved scaling and the saved offset.
    w.horizontalViewScaleMode = scale == 5 ? 1 : ScaleMode();
    if (w.quickViewBar)
        w.quickViewBar->UpdateCaptions(w.horizontalViewScaleMode);

    return settings.saveAsImageFile == 0 ? 1 : SaveViewImageFile();
}
