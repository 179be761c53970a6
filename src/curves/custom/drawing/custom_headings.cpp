// The headings of the custom tracks: the titles over the log on screen, the printed heading
// block with its curve captions, and the colour legend of stacked tracks.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomScaleText.h"
#include "curves/custom/drawing/CustomTrackKinds.h"
#include "paint/depth/VerticalText.h"
#include "paint/image/LogImageGeometry.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kElogLithSuffix = "Elog Lith";
// A vertical title's box grows 1.5 rows a character up to this many rows.
constexpr double kVerticalTitleRowsPerChar = 1.5;
constexpr double kVerticalTitleMostRows = 15;
// Distance from one letter of a vertical title to the next, in rows.
constexpr double kVerticalTitleStep = 1.25;
constexpr int32_t kPrintedHeadingFontBelow = 31; // print units below this take the small font
// The kStackedScreen values place the legend on screen; DrawStackedLegend replaces them with the
// printer's measures on paper.
constexpr int32_t kStackedScreenUnit = 10;
constexpr int32_t kStackedScreenFont = 15;
constexpr int32_t kStackedScreenAnchorX = 400;
// Printed tracks up to this width take a legend font of half the row height.
constexpr int32_t kStackedNarrowTrack = 600;
const gfx::Pen kHeadingBoxPen{gfx::PenStyle::Solid, 1, gfx::kBlack};
const gfx::Pen kPrintedSeparatorPen{gfx::PenStyle::Solid, 10, gfx::kBlack};

gfx::Font HeadingFontOf(const char* face, int32_t height)
{
    return gfx::Font{face, height, 0, 0, 400};
}

// Tracks that carry no printed captions: the reserve, picture, text and show columns.
bool UncaptionedKind(int32_t kind)
{
    using namespace custom_kind;
    return kind == kReserve || kind == kPictures || kind == kText || kind == kFluorescence ||
           kind == kCut || kind == kShowPorosity;
}

// The box of a vertical title: 1.5 rows a character, at most 15 rows.
int32_t VerticalTitleHeight(std::size_t length, int32_t unit)
{
    // With a unit of 20, a title of 6 characters gets 9 rows, or 180. One of 12 characters would
    // need 18 rows and is held to 15, or 300.
    return Trunc(std::min(static_cast<double>(length) * kVerticalTitleRowsPerChar,
                          kVerticalTitleMostRows) *
                 unit);
}

// Measured from the blocks, not from xRight, so the centre agrees with the grids that span blks *
// wd.
int32_t TrackCentre(const CUSTOMTRACKENTRY& t) { return t.xLeft + t.blks * t.wd / 2; }

// The e-log option's suffix joined to the title in place, cut where the field ends; a title
// that fills its field stays as it is.
void AppendElogLithSuffix(CUSTOMTRACKENTRY& t)
{
    const std::size_t used = TrackTitle(t).size();
    if (used + 1 >= CUSTOMTRACKENTRY::kTitleBytes)
        return;
    // One byte is held back for the terminator, so a long title receives only the beginning of the
    // suffix.
    const std::size_t added =
        std::min(CUSTOMTRACKENTRY::kTitleBytes - 1 - used, std::strlen(kElogLithSuffix));
    std::memcpy(t.title + used, kElogLithSuffix, added);
    t.title[used + added] = '\0';
}

} // namespace

// Serves the window and images. The boxes take their sides from the header rectangles in the
// window object, while the text is centred on the track's blocks, so the two must describe the
// same layout.
void CUSTOMDATA::DrawHeadings(gfx::Canvas& dc, int32_t rowHeight)
{
    LogWindow& w = owner_;
    // On paper DrawPrintHeadings does this work instead.
    if (printing)
        return;
    const bool image = geometry_.Request().ForImage();
    const int32_t top = geometry_.LogTopY();
    // An image's rows start below its heading strip: the titles stand in the strip, measured
    // from its top.
    const int32_t stripTop = top - kLogImageHeadingRows * rowHeight;
    // On the window with top at 100 and rows of 10, the title stands at 80 in a box from 70 to
    // 100. In an image it stands 234 below the top of the strip.
    const int32_t titleY = image ? stripTop + Trunc(23.4 * rowHeight) : top - 2 * rowHeight;
    dc.Save();
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.SetTextColor(gfx::kBlack);
    dc.SetFont(w.depthColumnFont.value_or(w.labelFont));
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetPen(kHeadingBoxPen);
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    const int count = std::min<int>(drawCount, CUSTCHARTCFGEX::kTracks);
    for (int i = 0; i < count; ++i) {
        CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(i)];
        // The first track without blocks or width ends the list, so tracks after a gap get no
        // heading. The other loops over the tracks in these functions stop in the same way.
        if (t.blks <= 0 || t.wd <= 0)
            break;
        if (t.trackType == custom_kind::kReserve)
            continue;
        if (t.trackType == custom_kind::kInterpretedLithology && t.lithFromElog)
            AppendElogLithSuffix(t);
        // Read only after the suffix has been joined on, since that changes the title's length.
        const std::string_view title = TrackTitle(t);
        if (title.empty())
            continue;
        const gfx::Rect& heading = w.customTrackHeaders[static_cast<std::size_t>(i)];
        if (t.labelVertical) {
            const int32_t h = VerticalTitleHeight(title.size(), rowHeight);
            // Down to the rows' top, in an image as on the window: never over the rows.
            const int32_t boxTop = top - h;
            // The box is filled white, so it has to be drawn before its letters.
            dc.Rectangle({heading.left, boxTop, heading.right, boxTop + h});
            DrawVerticalText(dc, title, TrackCentre(t), boxTop + rowHeight,
                             Trunc(kVerticalTitleStep * rowHeight));
            continue;
        }
        // In an image the box stands two rows high around the title line.
        const gfx::Rect box = image ? gfx::Rect{heading.left, titleY - rowHeight, heading.right,
                                                titleY + rowHeight}
                                    : gfx::Rect{heading.left, top - 3 * rowHeight, heading.right,
                                                top};
        dc.Rectangle(box);
        dc.TextOut(TrackCentre(t), titleY, title);
    }
    dc.Restore();
}

// Lays the tracks out for the page, draws titles and separators, then the Pixler legend, and last
// hands over to DrawPrintCaptions. All heights are derived from y, the printed row height u and
// the block's reference line d.
void CUSTOMDATA::DrawPrintHeadings(gfx::Canvas& dc, std::span<const RECORD> records, int32_t y)
{
    LogWindow& w = owner_;
    const int32_t u = w.printRowHeight;
    // With y at 1000 and u of 40, d is 512. The separators then run from 322 to 1020, half a row
    // past y, and the horizontal titles stand at 332.
    const int32_t d = Trunc(y - 12.2 * u);
    const int32_t separatorEnd = Trunc(d + 12.7 * u);
    const int32_t blockTop = d - 5 * u + 10;
    const bool small = u < kPrintedHeadingFontBelow;
    // At a unit of 30 the small sizes apply: 32 for the PDF printer and 28 otherwise. From 31 on
    // they are 66 and 56.
    const int32_t fontHeight = w.pdfPrinter ? (small ? 32 : 66) : (small ? 28 : 56);
    dc.Save();
    dc.SetFont(HeadingFontOf("Arial Bold", fontHeight));
    dc.SetPen(kPrintedSeparatorPen);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.SetTextColor(gfx::kBlack);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetRop2(gfx::Rop2::Copy);

    // The tracks laid out again on the page, a pixel apart from the custom-track start.
    const int count = std::min<int>(drawCount, CUSTCHARTCFGEX::kTracks);
    // After the layout loop this holds the number of usable tracks, which bounds the drawing loop
    // below.
    int tracks = 0;
    int32_t pixlerLeft = 0;
    int32_t pixlerRight = 0;
    for (; tracks < count; ++tracks) {
        CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(tracks)];
        if (t.blks <= 0 || t.wd <= 0)
            break;
        // Written into the working tracks themselves, so DrawPrintCaptions and later drawing see
        // the page positions. With the area at 200 and a first track 300 wide, that track runs
        // from 210 to 510 and the next starts at 511. The order matters, as a track's left side
        // needs its neighbour's right.
        t.xLeft = tracks == 0 ? w.printCustomAreaX + 10
                              : drawTrack[static_cast<std::size_t>(tracks - 1)].xRight + 1;
        t.xRight = t.xLeft + t.blks * t.wd;
        for (const uint16_t id : t.Id) {
            // The left side comes from the track that holds the first Pixler curve, the right side
            // from the last track that holds any of them. One box can so span several tracks.
            if (id == custom_id::kFirstPixler)
                pixlerLeft = t.xLeft;
            if (custom_id::Pixler(id))
                pixlerRight = t.xRight;
        }
    }
    for (int i = 0; i < tracks; ++i) {
        const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(i)];
        const std::string_view title = TrackTitle(t);
        if (!title.empty()) {
            if (t.labelVertical) {
                const int32_t m = VerticalTitleHeight(title.size(), u);
                // Starts its own height above y, so that the title's space ends at y.
                DrawVerticalText(dc, title, TrackCentre(t), y - m,
                                 Trunc(kVerticalTitleStep * u));
            } else {
                dc.TextOut(TrackCentre(t), Trunc(d - 4.5 * u), title);
            }
        }
        dc.MoveTo(t.xLeft, blockTop);
        dc.LineTo(t.xLeft, separatorEnd);
    }
    // Zero means no track holds a Pixler curve. The white box comes after the titles and
    // separators so that it covers those beneath the legend.
    if (pixlerRight > 0) {
        dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
        dc.Rectangle({pixlerLeft - 10, blockTop, pixlerRight - 2, d + 4 * u});
        w.DrawPixlerLegend(dc, pixlerLeft, d + 10 * u, u, u);
    }
    dc.Restore();
    // Called after Restore because the captions save and set their own drawing state, and after
    // the layout because they use the new track positions.
    DrawPrintCaptions(dc, records, Trunc(d - 1.5 * u), d + 50 * u, u);
}

// Writes one caption a curve: the scale values at the track's sides and the label centred half a
// unit higher. Stacked tracks go to DrawStackedLegend instead.
void CUSTOMDATA::DrawPrintCaptions(gfx::Canvas& dc, std::span<const RECORD> records, int32_t y,
                                   int32_t yLimit, int32_t unit)
{
    const LogWindow& w = owner_;
    int32_t startY = y - 10;
    if (printing)
        startY = std::min(startY, yLimit - 30 * unit);
    const int32_t inset = Trunc(0.2 * unit);
    const bool colour = !printing || w.printInColour;
    dc.Save();
    dc.SetFont(HeadingFontOf("Arial", printing ? unit : 12));
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetRop2(gfx::Rop2::Copy);
    std::size_t record = 0;
    const int count = std::min<int>(drawCount, CUSTCHARTCFGEX::kTracks);
    for (int i = 0; i < count; ++i) {
        CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(i)];
        if (t.blks <= 0 || t.wd <= 0)
            break;
        if (UncaptionedKind(t.trackType) || t.labelVertical)
            continue;
        if (t.stacked) {
            DrawStackedLegend(dc, i, startY);
            continue;
        }
        const bool wide = t.xRight - t.xLeft > custom_text::kWideScaleTrack;
        int32_t captionY = startY;
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            // Such a curve takes up no caption line; the next one moves up into its place.
            if (t.Id[c] == 0 || t.Max[c] == 0)
                continue;
            // The index is shared by all tracks and moves on by one a caption. It stops at a
            // record with depth 0 and never passes the end of the span.
            if (record < records.size()) {
                const RECORD& r = records[record];
                // A full scale in the record overrides the configured one. It is stored in the
                // working track, so later drawing uses the same ends.
                if (r.totalGasFullScale > 0 && t.Id[c] == custom_id::kTotalGas) {
                    t.Max[c] = r.totalGasFullScale;
                    t.Min[c] = 0;
                }
                if (r.depth != 0)
                    ++record;
            }
            dc.SetPen(drawPen[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]);
            dc.SetTextColor(colour ? t.color[c] : gfx::kBlack);
            // With dir set the scale rises to the right. For 0 to 100 the left value is then 0;
            // with dir clear it is 100.
            const double leftValue = t.dir[c] ? t.Min[c] : t.Max[c];
            const double rightValue = t.dir[c] ? t.Max[c] : t.Min[c];
            dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
            dc.TextOut(t.xLeft + inset, captionY - unit,
                       custom_text::ScaleValueText(leftValue, wide, "<", ""));
            dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
            dc.TextOut(TrackCentre(t), Trunc(captionY - 1.5 * unit), CurveLabel(t, c));
            dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
            dc.TextOut(t.xRight - inset, captionY - unit,
                       custom_text::ScaleValueText(rightValue, wide, "", ">"));
            captionY += Trunc(1.4 * unit);
        }
    }
    dc.Restore();
}

// Draws a coloured box a curve with its label beside it. On screen the track's xLeft and xRight
// serve as heights, as the legend is laid out for a track that runs across the window.
void CUSTOMDATA::DrawStackedLegend(gfx::Canvas& dc, int track, int32_t y)
{
    const LogWindow& w = owner_;
    if (track < 0 || track >= CUSTCHARTCFGEX::kTracks)
        return;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const PenTable& pens = horizontalView ? horzPen : drawPen;
    int32_t p = kStackedScreenUnit;
    int32_t fontHeight = kStackedScreenFont;
    int32_t anchor = kStackedScreenAnchorX;
    int32_t legendY = t.xRight + 10;
    int32_t unitWidth = geometry_.CharWidth();
    int32_t boxLeft = anchor + 4 * unitWidth;
    if (printing) {
        p = w.printRowHeight;
        // A track 500 wide with a row height of 40 gets a font of 20, one 700 wide gets 40.
        fontHeight = std::abs(t.xRight - t.xLeft) <= kStackedNarrowTrack ? p / 2 : p;
        unitWidth = w.printUnitWidth;
        anchor = TrackCentre(t) + unitWidth / 2;
        legendY = y;
        boxLeft = anchor + 2 * unitWidth;
    }
    dc.Save();
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.SetTextColor(gfx::kBlack);
    dc.SetFont(HeadingFontOf("Arial Bold", fontHeight));
    dc.SetRop2(gfx::Rop2::Copy);
    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
        if (t.Id[c] == 0)
            continue;
        dc.SetPen(pens[static_cast<std::size_t>(track)][static_cast<std::size_t>(c)]);
        dc.SetBrush(gfx::Brush::Solid(t.color[c]));
        // The boxes are slightly taller than the step between them: with p at 10 they are 16 high
        // and 15 apart, so they join up without a gap.
        dc.Rectangle({boxLeft, legendY, boxLeft + 4 * unitWidth, legendY + Trunc(1.6 * p)});
        // On screen the labels are left out while stackedLegend is set; on paper they are written
        // regardless.
        if (printing || !stackedLegend)
            dc.TextOut(anchor - 2 * p, legendY, CurveLabel(t, c));
        if (!printing) {
            const int32_t scaleX = anchor + 12 * p;
            dc.TextOut(scaleX, Trunc(t.xLeft - 1.2 * p),
                       FormatText("%d", static_cast<int>(t.Min[c])));
            dc.TextOut(scaleX, t.xRight + 2,
                       FormatText("%d", static_cast<int>(t.Max[c])));
        }
        legendY += Trunc(1.5 * p);
    }
    // The printed stack has one common scale of fixed text, 0 to 100; the curves' own Min and Max
    // are not used for it.
    if (printing) {
        const int32_t belowY = Trunc(y + 12.5 * p);
        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
        dc.TextOut(t.xLeft + 2, belowY, FormatText("< %d ", 0));
        dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
        dc.TextOut(t.xRight, belowY, FormatText("%d >", 100));
    }
    dc.Restore();
}
