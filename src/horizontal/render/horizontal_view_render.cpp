// Drawing the horizontal view: its geometry, then any range of it (the window's part, a printed
// band, the whole for the image file) drawn layer by layer in their fixed order through a canvas
// shifted to the range, the clean copy under the memos, and the window shown.
#include <QImage>

#include <algorithm>
#include <limits>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "curves/elog/Curves.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/render/ViewColumns.h"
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

// The lithology painter's row state, which it carries from row to row (the odd rows' patterns,
// the cells of the row above).
struct LithologyRowState {
    int32_t rowsDrawn = 0;
    int32_t share = 0;
    decltype(LogWindow::lithRowKinds) kinds{};
    decltype(LogWindow::lithPrevRowKinds) kindsAbove{};
    decltype(LogWindow::lithNextKind) nextKind{};
    int32_t x = 0;
    int32_t cell = 0;
    gfx::Pen pen;
    decltype(LogWindow::lithBlankCounter) blankRow;
};

LithologyRowState LithologyRowsOf(const LogWindow& w)
{
    return {w.rowsDrawn, w.lithRowShare, w.lithRowKinds, w.lithPrevRowKinds, w.lithNextKind,
            w.lithX, w.lithCellIndex, w.lithPen, w.lithBlankCounter};
}

void PutLithologyRows(LogWindow& w, const LithologyRowState& s)
{
    w.rowsDrawn = s.rowsDrawn;
    w.lithRowShare = s.share;
    w.lithRowKinds = s.kinds;
    w.lithPrevRowKinds = s.kindsAbove;
    w.lithNextKind = s.nextKind;
    w.lithX = s.x;
    w.lithCellIndex = s.cell;
    w.lithPen = s.pen;
    w.lithBlankCounter = s.blankRow;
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

// An image of the size the last one had is drawn on again (white first): drawing a range again
// costs no new pixels.
bool HorzDlg::AllocateRangeImage(gfx::Bitmap& target, int32_t width, bool white)
{
    const bool window = &target == &workingImage;
    if (window)
        cleanCopyOwed = false;
    if (!target.IsNull() && target.Width() == width && target.Height() == imageHeight) {
        if (white)
            target.Fill(gfx::kWhite);
        return true;
    }
    target = gfx::Bitmap();
    if (window)
        cleanImage = gfx::Bitmap();
    target = white ? gfx::Bitmap(width, imageHeight)
                   : gfx::Bitmap(QImage(width, imageHeight, QImage::Format_RGB32));
    if (target.IsNull()) {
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
    // The copy slides along a buffer of its own with the working image: it is the bitmap at the
    // working image's offset, of a buffer of its size and reach.
    if (!cleanColumns.Holds(cleanImage, imageLeft)) {
        const int32_t width = workingImage.Width();
        const int32_t height = workingImage.Height();
        const int32_t reach = SlidingReach({imageLeft, width}, imageWidth);
        if (!cleanColumns.Fits(width, height, reach))
            cleanImage = gfx::Bitmap();
        cleanImage = cleanColumns.Take(width, height, reach, imageLeft);
        if (cleanImage.IsNull()) {
            ui::MessageBox("Image2 Memory allocation failed", "");
            SetFocus();
            return false;
        }
    }
    gfx::Canvas clean(cleanImage);
    return clean.BitBlt(0, 0, workingImage.Width(), workingImage.Height(), workingImage, 0, 0,
                        gfx::BlitOp::SrcCopy);
}

bool HorzDlg::DrawLayersRange(gfx::Bitmap& target, int32_t left, int32_t width)
{
    CloseImageDc();
    if (&target == &workingImage)
        imageLeft = left;
    if (!AllocateRangeImage(target, std::max(width, int32_t{1})))
        return false;
    DrawLayersOver(target, left);
    return true;
}

void HorzDlg::DrawLayersOver(gfx::Bitmap& target, int32_t left)
{
    CloseImageDc();
    drawTarget_ = &target;
    drawLeft_ = left;
    DrawViewLayers();
    CloseImageDc();
    drawTarget_ = nullptr;
}

bool HorzDlg::DrawViewRange(gfx::Bitmap& target, int32_t left, int32_t width)
{
    if (!DrawLayersRange(target, left, width))
        return false;
    const bool window = &target == &workingImage;
    // The working image is clean until the memos: the first one drawn takes the copy.
    if (window)
        cleanCopyOwed = true;
    drawTarget_ = &target;
    drawLeft_ = left;
    if (settings.drawMemos != 0)
        DrawMemos();
    CloseImageDc();
    drawTarget_ = nullptr;
    return true;
}

int32_t HorzDlg::DrawViewRangeAround(gfx::Bitmap& target, int32_t left, int32_t width)
{
    const ViewColumns drawn = WithSpareColumns(left, width, imageWidth);
    return DrawViewRange(target, drawn.first, drawn.width) ? drawn.first : -1;
}

std::pair<int32_t, int32_t> HorzDlg::DrawnColumns() const
{
    const gfx::Bitmap& target = drawTarget_ ? *drawTarget_ : workingImage;
    if (target.IsNull())
        return {std::numeric_limits<int32_t>::min() / 4, std::numeric_limits<int32_t>::max() / 4};
    const int32_t first = drawTarget_ ? drawLeft_ : imageLeft;
    return {first, first + target.Width()};
}

bool HorzDlg::RangeReaches(int32_t left, int32_t right) const
{
    // Far more than a depth line and its labels reach past its x.
    constexpr int32_t kRowReach = 200;
    const auto [first, end] = DrawnColumns();
    return right + kRowReach >= first && left - kRowReach < end;
}

std::function<void()> HorzDlg::KeepLithologyRows()
{
    return [this, rows = LithologyRowsOf(owner)] { PutLithologyRows(owner, rows); };
}

gfx::Color HorzDlg::ViewPixel(int32_t x, int32_t y) const
{
    return workingImage.Pixel(x - imageLeft, y);
}

void HorzDlg::DrawViewLayers()
{
    LogWindow& w = owner;
    // Each range starts from the same state: the dip the offset curves gather runs from the
    // view's start.
    ClearDipAccumulators();
    if (restoreLithologyRows_)
        restoreLithologyRows_();
    // The path's rows, strokes and trace are the same for every range of a render: they are
    // walked and traced once, and each range draws only the rows that reach it.
    const std::span<const RECORD> viewRows(depthRecords.data() + firstRow,
                                           static_cast<std::size_t>(rowCount));
    if (!pathTraced_) {
        KeepPathRows(viewRows);
        TraceWellPath();
        pathTraced_ = true;
    }
    (void)DrawScalesAndWellPath(viewRows);
    // So are its curves: a scroll draws them again without building them again.
    if (!curvesBuilt_) {
        curveRecordSpan = BuildCurves();
        curvesBuilt_ = true;
    }

    for (int32_t s = 0; s < viewSectionCount; ++s) {
        HORZSECTION& section = viewSections[s];
        section.verticalSectionSpan = VsAtMd(section.endMd) - VsAtMd(section.startMd);
    }

    const bool customTracks = settings.drawCustomTracks != 0;
    // The palette stamps are picked from is the legend this render draws, none without a header.
    legendRects = {};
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
    if (geometry.SwitchOn(LogPainter::kSwitchCalcimeterHardness))
        DrawHdcaTrack();
    if (settings.drawLithologyOnWellTrack != 0)
        DrawLithologyOnPath();
    if (TargetPointsLoaded())
        (void)DrawTargetLine(curveRecordSpan);
    if (!tops.chosen.empty() && w.topsShown)
        (void)DrawTopLines(firstRow, curveRecordSpan / 2);
    if (!tops.chosen.empty() && settings.drawLithologyOverlay != 0)
        (void)DrawTopsLithology();
    if (settings.stampCount > 0)
        DrawPatternStamps();
    if (settings.drawDescriptions != 0 && scale == 5)
        DrawDescriptionBoxes();
    if (surveyLabelsOn && scale == 5)
        DrawSurveyLabels();
    // VIEW HEADER opens the margin for the block, so the block fills it whatever the setting.
    if (settings.drawHeader != 0 || headerShown)
        DrawHeader();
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
}

int HorzDlg::Render(int32_t first, int32_t rows, int32_t stations)
{
    LogWindow& w = owner;
    firstRow = first;
    rowCount = rows;
    stationCount = stations;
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

    if (!(w.screenCustomData && w.Options().customTracksOn))
        settings.drawCustomTracks = 0;
    LoadPictureList();
    // Most views have no stamps: their bitmaps are made when a stamp is first drawn.
    patternBitmapsOwed_ = true;

    // The margin strip stays put while the view scrolls: it is drawn once a render.
    KeepOffsetOnImage();
    // The lithology rows of every range start from the painter's state as the render found it,
    // so each range draws them as the whole view does.
    restoreLithologyRows_ = KeepLithologyRows();
    pathLithologyWalk_.Forget();
    stripLithologyWalk_.Forget();
    windowRangeDrawn_ = false;
    pathTraced_ = false;
    FreeCurveArrays();
    if (!DrawWindowRange() || !DrawMarginStrip())
        return 0;
    if (settings.drawHeader != 0 || headerShown)
        SetText(kViewHeader, headerShown ? "Hide Header" : "View Header");

    leftStripPending = true;
    EvSize();
    suppressBlit = false;
    Show(kViewHeader, true);
    Show(kSetup, !w.transfer.remoteWellView);
    SetFocus();
    // The image under an open memo editor has changed: the editor closes, its memo as it was.
    CloseMemoEditor();

    // The mode the scale buttons store: the next opening keeps this scale. At 5 inches it is 1,
    // with which the next opening takes the saved scaling and the saved offset.
    w.horizontalViewScaleMode = scale == 5 ? 1 : ScaleMode();
    if (w.quickViewBar)
        w.quickViewBar->UpdateCaptions(w.horizontalViewScaleMode);

    return settings.saveAsImageFile == 0 ? 1 : SaveViewImageFile();
}
