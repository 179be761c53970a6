// The per-track dispatcher of the custom tracks: each drawn track's grid or special column by its
// kind, then the survey lines and mud-weight bars.
#include <algorithm>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomRows.h"
#include "curves/custom/drawing/CustomTrackKinds.h"

namespace {

// The band of the default grid bitmap a new row's custom grid is restored from (a plain cell
// band: the POR column's).
constexpr int kCustomRowBackgroundBand = 4;
const gfx::Pen kCustomTrackEdgePen{gfx::PenStyle::Solid, 1, gfx::kBlack};

// The log's own lithology column is drawn by the same row painter: the custom track's
// override and switches hold only around its rows, whatever way the drawing ends.
class LithologyOverride {
public:
    // The constructor places only the column; DrawTracks sets the elog or first-item switch
    // afterwards, while the object lives. Nothing is saved beforehand, so two overrides must not
    // overlap: the first to end would clear the other's position.
    LithologyOverride(LogWindow& w, const CUSTOMTRACKENTRY& track) : w_(w)
    {
        w_.customLithologyTrackX = track.xLeft;
        w_.customLithologyCellWidth = track.wd;
    }
    // Resets to zero and false, not to earlier values, and clears both switches even when neither
    // was set, so the log's own lithology column never inherits them.
    ~LithologyOverride()
    {
        w_.customLithologyTrackX = 0;
        w_.customLithologyCellWidth = 0;
        w_.customLithologyFirstItemOnly = 0;
        w_.elogLithologyOn = false;
    }
    // A copy would clear the window's fields when it ended, while the original was still drawing.
    LithologyOverride(const LithologyOverride&) = delete;
    LithologyOverride& operator=(const LithologyOverride&) = delete;

private:
    LogWindow& w_;
};

} // namespace

// True only for the plain screen draw: mode 2, a single new row, is not a page even on the screen,
// so BandEnd has to work out its foot from the rows.
bool CUSTOMDATA::ScreenPage() const
{
    return !printing && !geometry_.Request().ForImage() && drawMode == 0;
}

int32_t CUSTOMDATA::ScreenFoot() const
{
    return owner_.ScreenLogFoot();
}

// Gives the y where track edges stop. A screen page runs to the foot of the log; otherwise FootY
// turns the depth range from the top record into a y. Draw passes one row in mode 2, so the
// distance is doubled: with y 100 and a foot at 110, the band ends at 120, or at ScreenLogFoot if
// that is smaller.
int32_t CUSTOMDATA::BandEnd(const RECORD* records, int32_t y, int32_t rows,
                            int32_t rowHeight) const
{
    if (ScreenPage())
        return ScreenFoot();
    const int scaleMode = geometry_.Request().scaleMode;
    const int32_t top = custom_rows::TopFootRecord(records, scaleMode)->depth;
    const int32_t end = FootY(scaleMode, y, top, top + rows, rowHeight);
    if (drawMode != 2)
        return end;
    // A new row's band reaches its full row, never below the log.
    return std::min(y + 2 * (end - y), ScreenFoot());
}

void CUSTOMDATA::DrawBorders(gfx::Canvas& dc, const CUSTOMTRACKENTRY& track, int32_t y,
                             int32_t bandEnd) const
{
    dc.SetPen(kCustomTrackEdgePen);
    for (const int32_t x : {track.xLeft, track.xRight}) {
        dc.MoveTo(x, y);
        dc.LineTo(x, bandEnd);
    }
}

// Draw must have filled drawTrack, drawMode and the grid pens before this runs. The result is 1 on
// every path, and Draw ignores it.
int CUSTOMDATA::DrawTracks(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                           int32_t rowHeight, int32_t bottomDepth)
{
    using namespace custom_kind;
    LogWindow& w = owner_;
    if (ScreenPage())
        rows = geometry_.VisibleRows();
    const int32_t bandEnd = BandEnd(records, y, rows, rowHeight);
    dc.Save();
    dc.SetBkMode(gfx::BkMode::Opaque);
    // Set before the track loop because DrawSurveyAndMudWeightPass reads the same member to bound
    // its own loop.
    drawCount = DrawnTrackCount();
    // The band's window holds the record before it and one record for every two feet.
    if (printing && y > 0)
        DrawPrintHeadings(dc, std::span<const RECORD>(records, static_cast<std::size_t>(
                                                                   std::max(rows, 0) / 2 + 1)),
                          y);

    for (int i = 0; i < drawCount && i < CUSTCHARTCFGEX::kTracks; ++i) {
        const CUSTOMTRACKENTRY& track = drawTrack[static_cast<std::size_t>(i)];
        // The first track without blocks or width ends the list, even if later ones are filled in.
        // The survey pass applies the same test, so both cover the same tracks.
        if (track.blks <= 0 || track.wd <= 0)
            break;
        const int32_t kind = track.trackType;
        const uint16_t firstId = track.Id[0];
        const int32_t backgroundWidth = track.xRight - track.xLeft - 2;
        // A track shows pictures by its kind or by its first id. Ratio, resistivity and lithology
        // kinds keep their own drawing even when that id comes first, whereas a text or
        // logarithmic track with it becomes a picture track.
        const bool pictureKind = kind == kPictures ||
                                 (firstId == custom_id::kPictures && !RatioTrack(kind) &&
                                  kind != kResistivity && kind != kPercentLithology &&
                                  kind != kInterpretedLithology);
        // The order of the branches matters: ratio and resistivity are tested before isLog, so
        // they get their own grids even when that flag is set.
        if (RatioTrack(kind)) {
            // A new row first gets its plain background back, so that the grid is not laid over
            // whatever the band held before.
            if (drawMode == 2)
                w.BlitGridBand(dc, kCustomRowBackgroundBand, y, track.xLeft + 2, backgroundWidth);
            DrawRatioGrid(dc, records, y, rows, rowHeight, bottomDepth, i);
        } else if (kind == kResistivity) {
            if (drawMode == 0)
                DrawResistivityGrid(dc, records, y, rows, rowHeight, bottomDepth, i);
        } else if (kind == kPercentLithology) {
            // The object needs a name: an unnamed temporary would be destroyed at the end of its
            // own statement, before the track is drawn.
            const LithologyOverride column(w, track);
            DrawLithologyTrack(dc, records, y, rows, rowHeight, bottomDepth, i);
        } else if (kind == kInterpretedLithology) {
            {
                const LithologyOverride column(w, track);
                // Exactly one of the two switches is set for the painter, and the override's
                // destructor clears it when this block closes.
                if (track.lithFromElog)
                    w.elogLithologyOn = true;
                else
                    w.customLithologyFirstItemOnly = 1;
                DrawLithologyTrack(dc, records, y, rows, rowHeight, bottomDepth, i);
            }
            if (!printing) {
                dc.SetPen(kCustomTrackEdgePen);
                // Two lines side by side make a left edge two pixels wide; the right edge is not
                // drawn here.
                for (const int32_t x : {track.xLeft, track.xLeft + 1}) {
                    dc.MoveTo(x, y);
                    dc.LineTo(x, bandEnd);
                }
            }
        } else if (pictureKind) {
            if (w.picturesListed)
                DrawPictureTrack(dc, records, y, rows, rowHeight, bottomDepth, i);
            DrawBorders(dc, track, y, bandEnd);
        } else if (kind == kText) {
            if (firstId == custom_id::kSurvey)
                DrawSurveyColumn(dc, records, y, rows, rowHeight, bottomDepth, i);
            else
                DrawTextColumn(dc, records, y, rows, rowHeight, bottomDepth, i);
            DrawBorders(dc, track, y, bandEnd);
        } else if (kind == kFluorescence || kind == kShowPorosity) {
            DrawShowColumn(dc, records, y, rows, rowHeight, bottomDepth, i);
            DrawBorders(dc, track, y, bandEnd);
        } else if (kind == kCut) {
            DrawBorders(dc, track, y, bandEnd);
            DrawLinearGrid(dc, records, y, rows, rowHeight, bottomDepth, i);
            // A blank first record leaves the cut track with its borders and grid only.
            if (records[0].depth != 0)
                DrawShowColumn(dc, records, y, rows, rowHeight, bottomDepth, i);
        } else if (track.isLog) {
            if (drawMode == 2)
                w.BlitGridBand(dc, kCustomRowBackgroundBand, y, track.xLeft, backgroundWidth);
            DrawLogGrid(dc, records, y, rows, rowHeight, bottomDepth, i);
        } else if (!track.stacked) {
            // A stacked track that matched no kind above is left without a grid.
            DrawLinearGrid(dc, records, y, rows, rowHeight, bottomDepth, i);
        }
    }
    // Runs after the track loop so that survey lines and bars lie over the finished grids,
    // including those of neighbouring tracks.
    DrawSurveyAndMudWeightPass(dc, records, y, rows, rowHeight, bottomDepth);
    dc.Restore();
    return 1;
}

// Counts the usable tracks first, noting whether a survey heading is due, then walks the rows once
// for each track that shows surveys or mud weights. Records before the band must be readable,
// since each mud weight is compared with the one before it.
void CUSTOMDATA::DrawSurveyAndMudWeightPass(gfx::Canvas& dc, const RECORD* records, int32_t y,
                                            int32_t rows, int32_t rowHeight,
                                            int32_t bottomDepth)
{
    LogWindow& w = owner_;
    const bool coarse = custom_rows::CoarseScale(geometry_.Request().scaleMode);
    // Coarse scales start one record early, and the comparison below then reads one further back,
    // so the caller must supply two records ahead of the band. DrawNewRow does so by passing the
    // third element of its window.
    const RECORD* start = coarse ? records - 1 : records;
    int tracks = 0;
    bool headingPending = false;
    for (; tracks < drawCount && tracks < CUSTCHARTCFGEX::kTracks; ++tracks) {
        const CUSTOMTRACKENTRY& track = drawTrack[static_cast<std::size_t>(tracks)];
        if (track.blks <= 0 || track.wd <= 0)
            break;
        if (track.drawSurveys && !printing)
            headingPending = true;
    }
    for (int i = 0; i < tracks; ++i) {
        const CUSTOMTRACKENTRY& track = drawTrack[static_cast<std::size_t>(i)];
        if (!track.drawSurveys && !track.mudWeight)
            continue;
        const RECORD* cursor = start;
        int32_t rowY = y;
        for (int32_t row = 0; row < rows; ++row) {
            const RECORD& record = *cursor;
            // The row at the current depth itself is not drawn. The break ends this track only;
            // the next one starts again from the top.
            if (record.depth == 0 || record.depth == w.currentDepth || record.depth > bottomDepth)
                break;
            // The heading goes one row below the band's top. The flag is shared by all tracks, so
            // only the first survey track reached carries it.
            if (track.drawSurveys && headingPending && drawMode == 0) {
                DrawSurveyLine(dc, cursor, rowHeight, rowY + rowHeight, track.xLeft, true);
                headingPending = false;
            }
            if (track.drawSurveys && (record.surveyTvd > 0 || coarse)) {
                DrawSurveyLine(dc, cursor, rowHeight, rowY, track.xLeft, headingPending);
                headingPending = false;
            }
            if (track.mudWeight) {
                const RECORD& before = cursor[-1];
                // A bar needs a positive weight that differs from the record just before: 9.2
                // after 9.2 draws nothing, 9.5 after 9.2 does, and a drop to 0 does not.
                const bool outChanged =
                    record.mudWeightOut > 0 && record.mudWeightOut != before.mudWeightOut;
                const bool inChanged =
                    record.mudWeightIn > 0 && record.mudWeightIn != before.mudWeightIn;
                if (outChanged || inChanged)
                    w.DrawMudWeightBars(dc, record, track.blks * track.wd, rowHeight, rowY,
                                        track.xLeft);
            }
            // The step is asked for at each record, so cursor and rowY must advance together to
            // keep records on their rows.
            cursor += custom_rows::RowRecords(geometry_.Request().scaleMode, *cursor);
            rowY += rowHeight;
        }
    }
}
