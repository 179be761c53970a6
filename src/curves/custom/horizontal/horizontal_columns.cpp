// The special bands of the horizontal view: square cuttings pictures, survey stations, the "~"
// description blocks and the memos marked for the view.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomRows.h"
#include "wellfile/companions/StoredFont.h"
#include "paint/layout/COLORITEM.h"
#include "platform/image/Picture.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"

namespace {

// The pictures start left of the view, so the first one slides in from its margin.
constexpr int32_t kHorizontalPictureLead = 70;
// Lets the survey band look through enough records when a coarse row stands for several of them.
constexpr int32_t kHorizontalRecordsInCoarseRow = 5;
// Lines past this limit are dropped without notice.
constexpr std::size_t kHorizontalMemoLines = 50;

// A memo's lines: stored texts end their lines in CR LF, older ones in LF CR; either pair, or a
// lone CR or LF, is one break.
std::vector<std::string_view> MemoLines(std::string_view text)
{
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size() && lines.size() < kHorizontalMemoLines) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            // Text that ends in a break adds no empty last line: "a" followed by CR LF gives one
            // line, not two.
            if (start < text.size())
                lines.push_back(text.substr(start));
            break;
        }
        // An empty line between two breaks is kept as an empty view, so blank lines still take up
        // height in the memo.
        lines.push_back(text.substr(start, end - start));
        std::size_t next = end + 1;
        // The second character is swallowed only when it differs from the first: CR LF is one
        // break, while LF LF is two and leaves a blank line between.
        if (next < text.size() && (text[next] == '\r' || text[next] == '\n') &&
            text[next] != text[end])
            ++next;
        start = next;
    }
    return lines;
}

} // namespace

// Each picture is drawn as a square as high as the band. Any failure to load or scale ends the
// loop, so one paint shows at most one message box however many files are missing.
void CUSTOMDATA::DrawHorizontalPictures(gfx::Canvas& dc, const HorizontalView& view, int track)
{
    LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const int32_t side = t.xLeft - t.xRight;
    if (side <= 0)
        return;
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    int32_t found = 0;
    int32_t x = view.x0 - kHorizontalPictureLead;
    // x moves with the record, two feet at a time, whether or not a picture is found. At 5 pixels
    // a foot the 70-pixel lead is used up after seven steps, so record 10 is the first that can be
    // drawn.
    for (std::size_t k = 2; k < view.records.size(); ++k, x += 2 * view.s) {
        const int32_t depth = view.records[k].depth;
        if (depth == 0 || depth > w.currentDepth)
            break;
        const int index = w.FindPictureAtDepth(depth, found);
        if (index >= 0) {
            // Kept even for a picture left of the view, since the next lookup is given this index.
            found = index;
            if (x > view.x0) {
                const std::string path =
                    w.pictureFolder + w.wellPictures[static_cast<std::size_t>(index)].fileName;
                image::LoadedPicture picture = image::LoadPicture(path, {side, side});
                if (picture.failure == image::LoadFailure::NoMemory) {
                    ui::MessageBox("Memory allocation failed", "");
                    break;
                }
                if (picture.failure != image::LoadFailure::None || picture.bitmap.IsNull()) {
                    ui::MessageBox("Not Loaded", "");
                    break;
                }
                // Scales only when the loader did not already return the exact size asked for.
                gfx::Bitmap square = picture.bitmap.Width() == side && picture.bitmap.Height() == side
                                         ? std::move(picture.bitmap)
                                         : image::ScaledBitmap(picture.bitmap, {side, side});
                if (square.IsNull()) {
                    ui::MessageBox("Memory allocation failed", "");
                    break;
                }
                dc.BitBlt(x, t.xRight, side, side, square, 0, 0, gfx::BlitOp::SrcCopy);
            }
        }
        // The test at the top lets the record at the current depth through, so this one makes it
        // the last.
        if (depth >= w.currentDepth)
            break;
    }
    dc.Restore();
}

void CUSTOMDATA::DrawHorizontalSurveys(gfx::Canvas& dc, const HorizontalView& view, int track)
{
    // Five lines of a station need five pixels a foot.
    if (view.s != 5)
        return;
    LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    // Leaves room for five lines above the band's bottom: with a row height of 20 and a bottom at
    // 600, the text starts at 455, and five lines of 23 end at 570.
    const int32_t top = Trunc(t.xLeft + 5 - 7.5 * geometry_.RowHeight());
    const int32_t lineHeight = geometry_.RowHeight() + 3;
    // Multiplied in 64 bits so that a large view cannot overflow, then cut to the records on hand.
    // A coarse view of 200 looks at up to 1000 records.
    const int64_t wanted = custom_rows::CoarseScale(geometry_.Request().scaleMode)
                               ? int64_t{kHorizontalRecordsInCoarseRow} * view.n
                               : view.n;
    const auto count =
        static_cast<std::size_t>(std::min<int64_t>(wanted, static_cast<int64_t>(view.records.size())));
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetFont(w.dataFont);
    dc.SetTextColor(w.colourTable[colour_item::kSurveyData].colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    for (std::size_t k = 0; k < count; ++k) {
        const RECORD& r = view.records[k];
        if (r.depth == 0 || r.depth > w.currentDepth)
            break;
        // A positive true depth marks a station; one at or above the survey start depth is left
        // out.
        if (r.surveyTvd > 0 && r.depth > w.surveyStartDepth) {
            // Placed by depth: at 5 pixels a foot, a station 100 feet below the first depth stands
            // 505 pixels from the view's start.
            const int32_t x = view.x0 + view.s * (r.depth - view.firstDepth) + view.s;
            std::vector<std::string> lines{
                FormatText("MD %5d'", r.depth),
                FormatText("TVD %5.1f'", static_cast<double>(r.surveyTvd))};
            // A station without inclination shows only its two depth lines, leaving out azimuth
            // and vertical section as well.
            if (r.surveyInclination > 0) {
                lines.push_back(FormatText("INC %3.2f\xB0", static_cast<double>(r.surveyInclination)));
                lines.push_back(FormatText("AZM %3.2f\xB0", static_cast<double>(r.surveyAzimuth)));
                lines.push_back(FormatText("VS %4.2f'", static_cast<double>(r.verticalSection)));
            }
            int32_t y = top;
            for (const std::string& line : lines) {
                dc.TextOut(x, y, line);
                y += lineHeight;
            }
        }
        if (r.depth >= w.currentDepth)
            break;
    }
    dc.Restore();
}

void CUSTOMDATA::DrawHorizontalDescriptions(gfx::Canvas& dc, const HorizontalView& view,
                                            int track)
{
    const LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const std::span<const RECORD> records = view.records;
    // Caps the number of blocks, not of records; a view of ten feet or fewer shows none.
    const int32_t mostBlocks = view.n - 10;
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetFont(screenFont);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    int32_t blocks = 0;
    std::size_t k = 0;
    while (k < records.size() && blocks < mostBlocks) {
        const RECORD& r = records[k];
        if (r.depth == 0 || r.depth > w.currentDepth)
            break;
        // The mark may stand anywhere in the line, and it is drawn along with the text.
        if (FixedText(r.description).find('~') == std::string_view::npos) {
            ++k;
            continue;
        }
        // The block runs from the marked line to the first empty one.
        const int32_t x = view.x0 + view.s * (r.depth - view.firstDepth) + view.s;
        int32_t y = t.xRight + 10;
        std::size_t j = k;
        for (; j < records.size() && records[j].depth != 0; ++j) {
            const std::string_view line = FixedText(records[j].description);
            if (line.empty())
                break;
            dc.TextOut(x, y, line);
            y += geometry_.RowHeight();
        }
        ++blocks;
        // Resumes after the block, so a second mark inside it does not start another one over the
        // same lines. Taking at least k + 1 guarantees progress.
        k = std::max(j, k + 1);
    }
    dc.Restore();
}

void CUSTOMDATA::DrawHorizontalMemos(gfx::Canvas& dc, const HorizontalView& view, int track)
{
    LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    for (const DVMEMO& memo : w.MemosInUse()) {
        // Stopping here instead of skipping relies on the memos coming in depth order; a deeper
        // one placed early would hide those after it.
        if (memo.depth > w.currentDepth)
            break;
        if (!memo.onHorizontal)
            continue;
        // Must come before the metrics and extents below, which measure the selected font. A memo
        // without a face name of its own uses the window's memo font.
        dc.SetFont(memo.font.faceName[0] != '\0' ? ToFont(memo.font) : w.memoFont);
        const std::vector<std::string_view> lines = MemoLines(FixedText(memo.text));
        const int32_t lineHeight = Trunc(0.95 * dc.GetTextMetrics().height);
        int32_t widest = 0;
        for (const std::string_view line : lines)
            widest = std::max(widest, dc.TextExtent(line).cx);
        const int32_t x = view.x0 + view.s * (memo.depth - view.firstDepth) + view.s;
        // One or two lines get a box sized to the text; more lines stretch it to the foot of the
        // band.
        const int32_t boxBottom =
            lines.size() <= 2 ? t.xRight + 1 + 2 * lineHeight : t.xLeft - 1;
        // Colour 0 means no fill, so a memo cannot have a solid black box.
        dc.SetBrush(memo.backColor != 0 ? gfx::Brush::Solid(memo.backColor) : gfx::Brush::Null());
        // The box is drawn before the text so that its fill does not cover the lines. It starts
        // half a foot left of x and ends a quarter foot past the widest line.
        dc.Rectangle({Trunc(x - 0.5 * view.s), t.xRight + 1, x + widest + Trunc(0.25 * view.s),
                      boxBottom});
        dc.SetTextColor(memo.textColor);
        int32_t y = t.xRight + 10;
        for (const std::string_view line : lines) {
            dc.TextOut(x, y, line);
            y += lineHeight;
        }
    }
    dc.Restore();
}
