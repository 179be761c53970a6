// The sand and shale track: the shale share of each row as a boundary across the lithology
// column, shale to its left and sand to its right.
#include "paint/tracks/SndShale.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "paint/LogRenderer.h"
#include "wellfile/records/LithologyText.h"
#include "paint/page/CoarseRows.h"
#include "wellfile/records/FixedText.h"

namespace {

// Paints a column where a slanting boundary splits each row into shale and sand. Paint takes the
// starting boundary from the lithology text of the record before the first row, then asks RowShale
// for each row's share and hands it to PaintRow. The boundary's x passes from row to row by
// reference, while currentY_ and rowCounter_ carry the row's place and its pattern, so rows must
// be painted in order from the top.
constexpr int32_t kNoSample = -1;
constexpr int32_t kTrackUnits = 10;
// The shale fill starts two pixels inside the track, clear of its left line.
constexpr int32_t kFillInset = 2;
constexpr gfx::Color kShaleGrey = gfx::Rgb(192, 192, 192);
constexpr gfx::Color kSandYellow = gfx::Rgb(255, 255, 0);

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Only the first two characters count and case is ignored, so two has to be given in lower case.
bool CodeIs(std::string_view code, std::string_view two)
{
    return code.size() >= 2 && std::tolower(static_cast<unsigned char>(code[0])) == two[0] &&
           std::tolower(static_cast<unsigned char>(code[1])) == two[1];
}

// substr throws when the position lies past the end; a text that is too short gives an empty view
// here, which matches no code.
std::string_view From(std::string_view text, std::size_t pos)
{
    return text.substr(std::min(pos, text.size()));
}

} // namespace

SndShale::SndShale(LogPainter& painter, const RECORD*, gfx::Canvas&)
    : owner_(painter), scaleMode_(painter.Request().scaleMode), currentY_(painter.logTopY),
      printing_(painter.Printing()), fills_(!printing_ || painter.PrintInColour())
{
    trackX_ = printing_ ? painter.printLithologyTrackX : painter.lithologyTrackX;
    rowHeight_ = printing_ ? painter.printRowHeight : painter.rowHeight;
    charWidth_ = printing_ ? painter.printUnitWidth : painter.charWidth;
}

int32_t SndShale::ShalePercentFromText(std::string_view text)
{
    // A text without a separator holds one kind, with its code from the fourth character on: "sh"
    // is all shale, "bl" no sample, anything else no shale. An empty text also comes this way and
    // gives 0.
    if (std::none_of(text.begin(), text.end(), IsLithologySeparator)) {
        const std::string_view code = From(text, 3);
        if (CodeIs(code, "bl"))
            return kNoSample;
        return CodeIs(code, "sh") ? kFullShare : 0;
    }
    // With a separator, the text leads with a share of one or two digits and the code follows at
    // once. A start of "40sh" gives 40, while 40 of another kind leaves kFullShare - 40 for the
    // shale.
    const bool twoDigits = text.size() > 1 && IsDigit(text[1]);
    const int32_t share = twoDigits ? (text[0] - '0') * 10 + (text[1] - '0')
                                    : (IsDigit(text[0]) ? text[0] - '0' : 0);
    const std::string_view code = From(text, twoDigits ? 2 : 1);
    return CodeIs(code, "sh") ? share : kFullShare - share;
}

int32_t SndShale::RowShale(const RECORD* record) const
{
    const auto shaleOf = [](const RECORD& r) {
        // A stored value outside the track would throw the row off the log.
        return std::clamp(r.fileFlagOrSandShale, kNoSample, kFullShare);
    };
    if (scaleMode_ != 3 && scaleMode_ != 4)
        return shaleOf(*record);
    // The size of a row's group comes from the record before it. Paint steps on by the same call,
    // so the two must stay alike or rows would skip or repeat records.
    const int32_t size = RecordsInRow(scaleMode_, record[-1]);
    int32_t sum = 0;
    for (int32_t i = 0; i < size; ++i)
        sum += shaleOf(record[i]);
    return sum / size;
}

int SndShale::Paint(gfx::Canvas& dc, const RECORD* first, int32_t y, int32_t count)
{
    currentY_ = y;
    rowCounter_ = 0;
    const int32_t startShale = ShalePercentFromText(FixedText(first[-1].lithology));
    int32_t previousX = trackX_ + startShale * charWidth_ / kTrackUnits;
    if (previousX == 0)
        previousX = trackX_ + kFillInset;

    dc.Save();
    const RECORD* record = first;
    for (int32_t row = 0; row < count; ++row) {
        PaintRow(dc, RowShale(record), previousX);
        ++rowCounter_;
        currentY_ += rowHeight_;
        // Tested after painting, so the row whose record is at the current depth is still drawn
        // and is the last one.
        if (record->depth < owner_.View().StartDepth() ||
            record->depth == owner_.View().CurrentDepth())
            break;
        record += RecordsInRow(scaleMode_, record[-1]);
    }
    dc.Restore();
    return 1;
}

void SndShale::PaintRow(gfx::Canvas& dc, int32_t shale, int32_t& previousX)
{
    const int32_t left = trackX_;
    const int32_t right = trackX_ + kTrackUnits * charWidth_;
    const int32_t c = charWidth_;
    const int32_t h = rowHeight_;
    const int32_t y = currentY_;
    // A row without a sample has neither sand nor shale: its boundary runs to the left edge and it
    // gets no dashes, sand fill or circles.
    const int32_t sand = shale == kNoSample ? 0 : kFullShare - shale;
    const int32_t p = std::max(shale, 0);
    // With a charWidth of 8 the track is 80 pixels wide, and a share of 40 puts the boundary 40 *
    // 8 / 10 = 32 pixels in.
    const int32_t x = left + p * c / kTrackUnits;
    int32_t midX = (previousX + x) / 2;

    const gfx::Pen boundaryPen{gfx::PenStyle::Solid, printing_ ? std::max(c / 4, 1) : 1,
                               gfx::kBlack};
    dc.SetPen(boundaryPen);
    dc.MoveTo(previousX, y);
    dc.LineTo(x, y + h);
    // In an all-shale row both ends of the fill's edge move to the right side before the polygon
    // is built, so the grey covers the row instead of slanting in from the row above.
    if (p == kFullShare) {
        previousX = x;
        midX = x;
    }

    if (fills_) {
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, kShaleGrey});
        dc.SetBrush(gfx::Brush::Solid(kShaleGrey));
        const std::array<gfx::Point, 4> shalePart{
            {{left + kFillInset, y}, {previousX, y}, {midX, y + h}, {left + kFillInset, y + h}}};
        dc.Polygon(shalePart);
    }

    // The pattern repeats every four rows: rows 0 and 4 shift their marks by half a unit, rows 2
    // and 6 do not, and odd rows stay bare.
    const bool evenRow = rowCounter_ % 2 == 0;
    const bool fourthRow = rowCounter_ % 4 == 0;
    if (p != 0 && evenRow) {
        dc.SetPen(gfx::Pen{gfx::PenStyle::Dash, 1, gfx::kBlack});
        dc.MoveTo(fourthRow ? left + c / 2 : left, y + h / 2);
        dc.LineTo(fourthRow ? midX : midX - c / 2, y + h / 2);
    }

    if (sand != 0) {
        if (fills_) {
            dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, kSandYellow});
            dc.SetBrush(gfx::Brush::Solid(kSandYellow));
            const std::array<gfx::Point, 4> sandPart{
                {{previousX, y}, {right - 1, y}, {right - 1, y + h}, {midX, y + h}}};
            dc.Polygon(sandPart);
        }
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
        dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
        // Circles go in every second unit from midX, and one that starts in the last unit is left
        // out to keep it inside the track. With c at 8, midX 32 and right 80, they fall in the
        // units at 32, 48 and 64.
        for (int32_t step = 0, at = midX; step < sand && at < right; ++step, at += c) {
            if (!evenRow || step % 2 != 0 || at >= right - c)
                continue;
            const int32_t from = fourthRow ? at + c / 2 + 1 : at;
            const int32_t to = fourthRow ? at + c : at + c / 2;
            dc.Ellipse(gfx::Rect{from, y, to, y + c / 2});
        }
    }
    previousX = x;
}
