// The daily drilling report page: its boxes, header blocks, gas rows with their sources, mud,
// rig functions, bit run, remarks and survey list, laid out in tenths of the page unit.
#include "reports/morning/DailyReportPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gfx/Canvas.h"
#include "wellfile/companions/REPORTEX.h"
#include "reports/morning/MorningReportTexts.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/settings/WELLHEADER.h"

namespace daily_report_page {
namespace {

// The site whose background gas shows the formation gas beside it.
constexpr uint16_t kGasRangeProfile = 37;
// Rows of one survey column when no comment is filled; each filled comment takes one row away, so
// five comments leave 11.
constexpr int32_t kSurveyLinesPerColumn = 16;

// What the section painters share: the canvas, the page data, the unit u, the left margin m and
// the body font. It holds references, so it must not outlive the PaintPage call that builds it.
struct Layout {
    gfx::Canvas& dc;
    const Page& page;
    int32_t u;
    int32_t m;
    gfx::Font body;
    // k units of u, truncated where computed.
    int32_t U(double k) const { return static_cast<int32_t>(k * u); }
    // Counts in text rows of two units each: L(1.2) is U(2.4), which is 72 at u = 30.
    int32_t L(double k) const { return U(2 * k); }
    bool Printing() const { return page.printing; }

    void Label(std::string_view text, int32_t x, int32_t y) const
    {
        DrawFieldText(dc, u, text, body, x, y, false, 0);
    }
    // right is an absolute x where the underline ends, not a width. It does not clip the text: a
    // long value runs on past it, so the room up to the next label has to be enough.
    void Value(std::string_view text, int32_t x, int32_t right, int32_t y) const
    {
        DrawFieldText(dc, u, text, body, x, y, true, right);
    }
};

std::string Int(int32_t v) { return FormatText("%d", v); }
std::string Fixed2(float v) { return FormatText("%3.2f", static_cast<double>(v)); }
// Pads to five places and adds a blank, so 7 becomes "    7 ".
std::string Cell(float v) { return FormatText("%5d ", Whole(v)); }

// The thick pen draws the section boxes only; the thin one stays selected for the source squares
// and their crosses.
struct Pens {
    gfx::Pen thin;
    gfx::Pen thick;
};

// Pen widths are in device dots, so they grow with the printer's resolution to look alike on
// paper. As u is a tenth of the dots per inch, 300 dpi (u = 30) gets 3 and 8, 600 dpi (u = 60)
// gets 6 and 8, and 1000 dpi or more gets 10 and 12.
Pens PensFor(const Page& page)
{
    if (!page.printing)
        return {{gfx::PenStyle::Solid, 2, gfx::kBlack}, {gfx::PenStyle::Solid, 3, gfx::kBlack}};
    if (page.u < 60)
        return {{gfx::PenStyle::Solid, 3, gfx::kBlack}, {gfx::PenStyle::Solid, 8, gfx::kBlack}};
    if (page.u < 100)
        return {{gfx::PenStyle::Solid, 6, gfx::kBlack}, {gfx::PenStyle::Solid, 8, gfx::kBlack}};
    return {{gfx::PenStyle::Solid, 10, gfx::kBlack}, {gfx::PenStyle::Solid, 12, gfx::kBlack}};
}

// Both sizes are stored negated, the height after its fraction is dropped: 1.6 * 31 = 49.6 becomes
// -49. A width of 0 stays 0, as the preview fonts pass it.
gfx::Font FontOf(const char* face, double height, int32_t width)
{
    gfx::Font font;
    font.face = face;
    font.height = -static_cast<int32_t>(height);
    font.width = -width;
    font.weight = 400;
    return font;
}

// The boxes stand at fixed distances from top, while the text inside them is placed row by row
// from the section before. Nothing ties the two together, so a changed row spacing or an added row
// needs the box edges changed as well. In print, top is 10u and the first header row 11.5u; the
// sixth row is at 21.5u, within the header box that ends at 23.5u.
void Boxes(const Layout& l, int32_t top)
{
    const int32_t left = l.m - l.u;
    const int32_t right = l.m + l.U(68);
    // From the top down: the two header blocks side by side, gas, lithology, mud, rig functions
    // with the bit, and remarks with surveys.
    const gfx::Rect boxes[] = {
        {left, top, l.m + l.U(27.5), top + l.U(13.5)},
        {l.m + l.U(28.5), top, right, top + l.U(13.5)},
        {left, top + l.U(14), right, top + l.U(32.5)},
        {left, top + l.U(33), right, top + l.U(38)},
        {left, top + l.U(38.5), right, top + l.U(52)},
        {left, top + l.U(52.5), right, top + l.U(60)},
        {left, top + l.U(63), right, top + l.U(84)},
    };
    for (const gfx::Rect& box : boxes)
        l.dc.Rectangle(box);
}

// Six rows, one L(1) apart. RightHeader uses the same start and pitch, and PaintPage takes y0 +
// L(5) as the last row of both, so a row added to either has to be counted there too.
void LeftHeader(const Layout& l, const REPORTEX& r, const WELLHEADER& h, int32_t y0)
{
    const int32_t m = l.m;
    int32_t y = y0;
    l.Label("DATE:", m, y);
    l.Value(std::string(FixedText(r.date)) + "  " + std::string(FixedText(r.time)),
            m + l.U(3.5), m + l.U(15), y);
    l.Label("SPUD:", m + l.U(18), y);
    l.Value(FixedText(h.spudDate), m + l.U(21.5), m + l.U(26), y);
    y += l.L(1);
    l.Label("START LOGGING:", m, y);
    l.Value(FixedText(h.startDate), m + l.U(10), m + l.U(18), y);
    y += l.L(1);
    l.Label("DAY NO:", m, y);
    l.Value(Int(r.dayNumber), m + l.U(5), m + l.U(8), y);
    l.Label("Days Logging:", m + l.U(14), y);
    l.Value(Int(r.daysLogging), m + l.U(22.5), m + l.U(25), y);
    y += l.L(1);
    l.Label("DEPTH:", m, y);
    l.Value(Int(Whole(r.depth)), m + l.U(5), m + l.U(10), y);
    l.Label("EST TD:", m + l.U(15), y);
    l.Value(Int(r.estimatedTotalDepth), m + l.U(20), m + l.U(24), y);
    y += l.L(1);
    l.Label("OPERATIONS:", m, y);
    l.Value(FixedText(r.operations), m + l.U(8), m + l.U(26), y);
    y += l.L(1);
    l.Label("FT. MADE:", m, y);
    l.Value(Int(Whole(r.footage)), m + l.U(5.5), m + l.U(9), y);
    l.Label("HRS:", m + l.U(9), y);
    l.Value(Fixed2(r.hoursOnBottom), m + l.U(12), m + l.U(16), y);
    l.Label("ROP:", m + l.U(17), y);
    l.Value(FixedText(r.averageRop), m + l.U(20), m + l.U(23), y);
    l.Label("FT/HR", m + l.U(23), y);
}

// Columns are measured from x, one unit inside the second box. The furthest underline ends at x +
// 37u, which is m + 66.5u and so stays left of the box edge at m + 68u.
void RightHeader(const Layout& l, const REPORTEX& r, const WELLHEADER& h, int32_t y0)
{
    const int32_t b2 = l.m + l.U(28.5);
    const int32_t x = b2 + l.u;
    int32_t y = y0;
    l.Label("OPERATOR:", x, y);
    l.Value(FixedText(h.company), x + l.U(7), x + l.U(37), y);
    y += l.L(1);
    l.Label("WELL NAME:", x, y);
    l.Value(FixedText(h.wellName), x + l.U(7.5), x + l.U(37), y);
    y += l.L(1);
    l.Label("CO. ST:", x, y);
    l.Value(std::string(FixedText(h.county)) + ", " + std::string(FixedText(h.state)),
            x + l.U(5), x + l.U(18), y);
    l.Label("PHONE:", x + l.U(20), y);
    l.Value(FixedText(r.unitPhone), x + l.U(25), x + l.U(37), y);
    y += l.L(1);
    l.Label("LEGAL:", x, y);
    l.Value(FixedText(h.location), x + l.U(5), x + l.U(37), y);
    y += l.L(1);
    l.Label("CONTRACTOR:", x, y);
    l.Value(FixedText(h.rig), b2 + l.U(9.5), x + l.U(30), y);
    y += l.L(1);
    l.Label("LOGGERS:", x, y);
    l.Value(FixedText(h.loggers), x + l.U(6.5), x + l.U(25), y);
    l.Label("UNIT NO:", x + l.U(26), y);
    l.Value(FixedText(h.unitNumber), x + l.U(31.5), x + l.U(37), y);
}

// The four gas rows' flow-line and separator squares; the source's square is crossed. Answers
// the last J, from which the gas texts are placed.
int32_t SourceSquares(const Layout& l, const REPORTEX& r, int32_t top)
{
    // j advances by 2.4, 2 and 2 units while the offsets added to it grow, so the squares start 0,
    // 4.4, 8.9 and 13.4 units below top and are 1.5 units high. The answered j is top + 6.4u, and
    // GasRows counts back from it. These steps have to follow the row spacing in GasRows, or the
    // squares drift away from their labels.
    int32_t j = top + l.U(2.4);
    int32_t tops[4] = {top, j + l.U(2), 0, 0};
    int32_t bottoms[4] = {top + l.U(1.5), j + l.U(3.5), 0, 0};
    j += l.U(2);
    tops[2] = j + l.U(4.5);
    bottoms[2] = j + l.U(6);
    j += l.U(2);
    tops[3] = j + l.U(7);
    bottoms[3] = j + l.U(8.5);
    const int32_t flowLeft = l.m + l.U(29);
    const int32_t flowRight = l.m + l.U(31);
    const int32_t sepLeft = l.m + l.U(36);
    const int32_t sepRight = l.m + l.U(38);
    for (int k = 0; k < 4; ++k) {
        const int32_t t = tops[k];
        const int32_t b = bottoms[k];
        l.dc.Rectangle({flowLeft, t, flowRight, b});
        l.dc.Rectangle({sepLeft, t, sepRight, b});
        const int32_t source = r.gasSources[k];
        // Source 0 is the flow line and 1 the separator; a row with any other value keeps both
        // squares empty.
        if (source != 0 && source != 1)
            continue;
        const int32_t left = source == 1 ? sepLeft : flowLeft;
        const int32_t right = source == 1 ? sepRight : flowRight;
        l.dc.MoveTo(left, t);
        l.dc.LineTo(right, b);
        l.dc.MoveTo(right, t);
        l.dc.LineTo(left, b);
    }
    return j;
}

// The part the four gas rows have in common; k selects the flare length and choke pressure of the
// row. FLOWLINE at 23 and SEP at 33 leave the gaps at 29 to 31 and 36 to 38 for the squares
// SourceSquares has already drawn.
void GasLabelLine(const Layout& l, const REPORTEX& r, int k, const char* label,
                  const std::string& total, double totalAt, int32_t y)
{
    const int32_t m = l.m;
    l.Label(label, m, y);
    l.Value(total, m + l.U(totalAt), m + l.U(15), y);
    l.Label("UNITS", m + l.U(16), y);
    l.Label("FLOWLINE", m + l.U(23), y);
    l.Label("SEP", m + l.U(33), y);
    l.Label("FLARE", m + l.U(41), y);
    l.Value(FixedText(r.flareLengths[k]), m + l.U(46), m + l.U(51), y);
    l.Label("FT", m + l.U(51), y);
    l.Label("CHOKES", m + l.U(55), y);
    l.Value(FixedText(r.chokePressures[k]), m + l.U(60), m + l.U(64), y);
    l.Label("psi", m + l.U(64), y);
}

// C1 to NC4, or to NC5 with the pentanes; ic5At moves the IC5 value.
void Components(const Layout& l, const float (&row)[8], bool pentanes, double ic5At, int32_t y)
{
    struct Column {
        const char* label;
        double at, from, to;
    };
    const Column columns[] = {{"C1", 0, 2, 6},    {"C2", 8, 10, 14},  {"C3", 16, 18, 22},
                              {"IC4", 24, 26, 30}, {"NC4", 32, 35, 38}, {"IC5", 40, ic5At, 46},
                              {"NC5", 48, 51, 54}};
    // Without the pentanes nothing is drawn from 40 units on, and the connection and trip rows put
    // their depth and lag text there.
    const int shown = pentanes ? 7 : 5;
    for (int c = 0; c < shown; ++c) {
        const Column& col = columns[c];
        l.Label(col.label, l.m + l.U(col.at), y);
        // row[0] is the total gas, which GasLabelLine shows, so column c takes the value at c + 1.
        l.Value(Cell(row[c + 1]), l.m + l.U(col.from), l.m + l.U(col.to), y);
    }
}

// The gas rows; answers the y of the trip components line.
int32_t GasRows(const Layout& l, const REPORTEX& r, int32_t lastHeaderRow)
{
    const int32_t h = lastHeaderRow + l.L(l.Printing() ? 1.6 : 1.9);
    const int32_t j = SourceSquares(l, r, h - l.L(0.25));
    const int32_t m = l.m;
    // Undoes all but 0.2 of the 6.4 units SourceSquares added, so the first label line sits 0.2
    // units below the top of its squares.
    int32_t y = j - l.U(6.2);
    const float(&rows)[4][8] = r.gasRows;
    std::string background = Int(Whole(rows[0][0]));
    // At this site the background total reads as a range up to the formation total: 12 and 85 give
    // "12-85".
    if (l.page.siteProfile == kGasRangeProfile)
        background = FormatText("%d-%d", Whole(rows[0][0]), Whole(rows[1][0]));
    GasLabelLine(l, r, 0, "BACKGROUND GAS", background, 11, y);
    y += l.L(1);
    Components(l, rows[0], true, 43, y);
    y += l.L(1.2);
    GasLabelLine(l, r, 1, "MAX FORM GAS", Int(Whole(rows[1][0])), 11, y);
    y += l.L(1.2);
    Components(l, rows[1], true, 42, y);
    // The formation gas depth goes after NC5, where it covers no value.
    l.Label("AT", m + l.U(56), y);
    l.Value(FormatText("%5d ", r.formationGasDepth), m + l.U(58), m + l.U(62), y);
    y += l.L(1.2);
    // The connection and trip totals are rounded by the format itself, unlike the two rows above,
    // which go through Whole.
    GasLabelLine(l, r, 2, "MAX CONN GAS", FormatText("%5.0f", static_cast<double>(rows[2][0])),
                 10.5, y);
    y += l.L(1);
    Components(l, rows[2], false, 43, y);
    // Stands where IC5 would be, which this row leaves out.
    l.Label("AT", m + l.U(40), y);
    l.Value(FormatText("%5d ", r.connectionGasDepth), m + l.U(42), m + l.U(46), y);
    y += l.L(1.2);
    GasLabelLine(l, r, 3, "MAX TRIP GAS", FormatText("%5.0f", static_cast<double>(rows[3][0])),
                 10.5, y);
    y += l.L(1);
    Components(l, rows[3], false, 43, y);
    l.Label("LAG TIME/STROKES : ", m + l.U(41), y);
    // The strokes per minute go along because the lag may be stored in minutes or in strokes, and
    // the text gives both when the rate is known.
    l.Value(morning_report::PageLagText(r.lag, r.pumpStrokes), m + l.U(52), m + l.U(60), y);
    return y;
}

// Lithology, formation and the mud check; answers the y of the fourth mud line.
int32_t LithologyAndMud(const Layout& l, const REPORTEX& r, int32_t tripLine)
{
    const int32_t m = l.m;
    const int32_t b2 = m + l.U(28.5);
    int32_t y = tripLine + l.L(l.Printing() ? 1.8 : 2);
    l.Label(" % LITHOLOGY @", m, y);
    // Both lithology lines share one printed row, as the box has room for only this row and the
    // formation row.
    l.Value(std::string(FixedText(r.lithology1)) + " " + std::string(FixedText(r.lithology2)),
            m + l.U(10), m + l.U(64), y);
    y += l.L(1);
    l.Label(" FORMATION", m, y);
    l.Value(FixedText(r.formation), m + l.U(10), m + l.U(28), y);
    l.Label(" NEXT TOP", b2 + l.u, y);
    l.Value(FixedText(r.nextTop), b2 + l.U(7), b2 + l.U(25), y);
    y += l.L(l.Printing() ? 1.8 : 1.9);
    l.Label("MUD CHECK @", m, y);
    l.Value(FormatText("%5d", r.mudCheckDepth), m + l.U(8), m + l.U(12), y);
    l.Label("FT", m + l.U(12), y);

    // One label and its value, placed in units from the left margin. A to of 0 marks a label
    // without a value, such as the "%" after a number.
    struct Item {
        const char* label;
        double at;
        std::string value;
        double from, to;
    };
    // Moves y down before drawing, so the first call lands below the mud check row and y is left
    // on the last line drawn. The value answered to RigAndBit depends on that.
    const auto line = [&](std::initializer_list<Item> items) {
        y += l.L(1.2);
        for (const Item& item : items) {
            l.Label(item.label, m + l.U(item.at), y);
            // An empty value would still draw its underline, so the bare "%" labels have to skip
            // this call.
            if (item.to > 0)
                l.Value(item.value, m + l.U(item.from), m + l.U(item.to), y);
        }
    };
    const auto text = [](const auto& field) { return std::string(FixedText(field)); };
    line({{"WT", 0, text(r.mudWeightOut), 3, 6},
          {"WT IN", 7, text(r.mudWeightIn), 11, 14},
          {"VIS", 15, text(r.viscosity), 18, 21},
          {"PV", 23, Int(r.plasticViscosity), 26, 29},
          {"YP", 31, Int(r.yieldPoint), 34, 46},
          {"GELS", 39, text(r.gels), 42, 48},
          {"PH", 48, text(r.ph), 51, 53},
          {"FL", 55, text(r.filtrate), 58, 61}});
    line({{"HT.HP.FL", 0, text(r.hthpFiltrate), 6, 9},
          {"FC", 11, text(r.filterCake), 14, 17},
          {"PM", 18, Fixed2(r.pm), 21, 24},
          {"PF", 25, Fixed2(r.pf), 27, 30},
          {"MF", 31, Fixed2(r.mf), 34, 37},
          {"CL", 38, text(r.chlorides), 40, 44},
          {"Ca", 45, text(r.calcium), 47, 51},
          {"SD", 52, Fixed2(r.sandPercent), 54, 57},
          {"%", 57, "", 0, 0},
          {"SOL", 59, text(r.solids), 62, 65},
          {"%", 65, "", 0, 0}});
    line({{"OIL", 0, Fixed2(r.oilPercent), 3, 7},
          {"%", 7, "", 0, 0},
          {"H2O", 9, Fixed2(r.waterPercent), 12, 17},
          {"%", 17, "", 0, 0},
          {"O/W", 19, text(r.oilWaterRatio), 23, 26},
          {"ELEC STAB", 28, Fixed2(r.electricalStability), 35, 38},
          {"CaCl", 44, Fixed2(r.calciumChloride), 48, 51},
          {"SALT", 59, Fixed2(r.salt), 63, 67}});
    line({{"EX.LM", 0, Fixed2(r.excessLime), 5, 8},
          {"LCM", 18, Fixed2(r.lostCirculationMaterial), 21, 24},
          {"DAILY $", 34, FormatText("%5.2f", static_cast<double>(r.dailyMudCost)), 39, 46},
          {"TTL $", 52, FormatText("%5.2f", static_cast<double>(r.totalMudCost)), 56, 67}});
    return y;
}

// Rig functions and the bit run; answers the y of the bit line.
int32_t RigAndBit(const Layout& l, const REPORTEX& r, int32_t mudLine4)
{
    const int32_t m = l.m;
    int32_t y = mudLine4 + l.L(l.Printing() ? 2.5 : 2);
    l.Label("RIG FUNCTIONS:", m, y);
    y += l.L(0.75);
    l.Label("WOB", m, y);
    l.Value(FixedText(r.weightOnBit), m + l.U(3), m + l.U(5), y);
    l.Label("RPM", m + l.U(6), y);
    l.Value(Int(r.rotarySpeed), m + l.U(9), m + l.U(12), y);
    l.Label("PUMP PRESS", m + l.U(14), y);
    l.Value(Int(r.pumpPressure), m + l.U(21), m + l.U(24), y);
    l.Label("SPM", m + l.U(25), y);
    l.Value(Int(r.pumpStrokes), m + l.U(28), m + l.U(31), y);
    l.Label("DEV", m + l.U(32), y);
    l.Value(FixedText(r.survey), m + l.U(35), m + l.U(60), y);
    y += l.L(l.Printing() ? 1.2 : 1.4);
    // Without a bit the line stays blank, but y has already moved, so the remarks keep their
    // place.
    if (const auto& bit = l.page.bit) {
        const std::string line =
            FormatText("BIT # %d %s %s IN AT %d FT. DRILLED %d FT IN %.1f HRS ON BOTTOM",
                       bit->number, bit->brand.c_str(), bit->type.c_str(), bit->depthIn,
                       bit->footage, static_cast<double>(bit->hours));
        l.Value(line, m + l.u, m + l.U(50), y);
    }
    return y;
}

// The five comment rows are walked whether filled or not. The survey list then moves up by one row
// for each empty comment and gains that row in length, so comments and surveys share a fixed
// height.
void RemarksAndSurveys(const Layout& l, const REPORTEX& r, int32_t bitLine)
{
    const int32_t m = l.m;
    int32_t y = bitLine + l.L(l.Printing() ? 2.5 : 2.9);
    l.Label("REMARKS & SURVEYS:", m, y);
    int empty = 0;
    for (int i = 0; i < 5; ++i) {
        y += i == 0 ? l.L(1) : l.L(0.7);
        const std::string_view comment = FixedText(r.comments[i]);
        empty += comment.empty() ? 1 : 0;
        l.Label(comment, m, y);
    }
    const Page& page = l.page;
    if (!page.printSurveys || page.surveys.empty())
        return;
    // y is the fifth comment row here. With three empty comments at u = 30 the list starts at y +
    // 60 - 3 * 42 = y - 66, which is 60 below the second comment row.
    const int32_t start = y + l.L(1) - empty * l.L(0.7);
    // The filled comments come off the column: two of them leave 16 - 2 = 14 lines.
    const int32_t perColumn = kSurveyLinesPerColumn - (5 - empty);
    const int32_t reportDepth = Whole(r.depth);
    int32_t x = m;
    int32_t line = 0;
    int column = 0;
    y = start;
    for (const RECORD& s : page.surveys) {
        // Written as a negated test so that a TVD that is not a number is skipped along with zero
        // and negative ones. Both depth limits are inclusive: a survey exactly at the previous
        // report's depth is listed here as well.
        if (!(s.surveyTvd > 0) || s.depth > reportDepth || s.depth < page.previousReportDepth)
            continue;
        // Tested only once another survey qualifies, so a list that exactly fills a column does
        // not open the next.
        if (line == perColumn) {
            // There are two columns; once both are full the remaining surveys are left off. The
            // list is taken in the order given, so those are the last ones.
            if (++column == 2)
                return;
            line = 0;
            // The second column is placed by multiples of the margin: 6 * 7u = 42u in print, 15 *
            // 2u = 30u in a wide-screen preview. A change to LeftMargin therefore moves it.
            x = page.printing ? 6 * m : 15 * m;
            y = start;
        }
        l.Label(FormatText("MD %d  INCL %3.2f  AZM %3.2f  TVD %.2f VS %.2f     ", s.depth,
                           static_cast<double>(s.surveyInclination),
                           static_cast<double>(s.surveyAzimuth),
                           static_cast<double>(s.surveyTvd),
                           static_cast<double>(s.verticalSection)),
                x, y);
        y += l.L(0.7);
        ++line;
    }
}

} // namespace

// A tenth of an inch in whole dots, the remainder dropped: 600 dpi gives 60 and 203 dpi gives 20.
int32_t PrintUnit(int32_t dotsPerInch)
{
    return dotsPerInch / 10;
}

// Screens higher than 800 get one more pixel per unit, which enlarges the whole preview: a row
// height of 10 stays 10 at 768 and becomes 11 at 1080.
int32_t PreviewUnit(int32_t rowHeight, int32_t screenHeight)
{
    return screenHeight <= 800 ? rowHeight : rowHeight + 1;
}

// Seven units in print and on ordinary screens, two on a wide-screen preview. The boxes and all
// section texts hang from this margin.
int32_t LeftMargin(const Page& page)
{
    return !page.printing && page.wideScreen ? 2 * page.u : 7 * page.u;
}

// Puts the caller's pen back afterwards, so underlined values can be drawn between squares and
// boxes without changing their lines.
void DrawUnderline(gfx::Canvas& dc, int32_t u, int32_t xFrom, int32_t xTo, int32_t y)
{
    const gfx::Pen old = dc.SetPen({gfx::PenStyle::Solid, u <= 12 ? 2 : 4, gfx::kBlack});
    dc.MoveTo(xFrom, y);
    dc.LineTo(xTo, y);
    dc.SetPen(old);
}

void DrawFieldText(gfx::Canvas& dc, int32_t u, std::string_view text, const gfx::Font& font,
                   int32_t x, int32_t y, bool underline, int32_t rightEnd)
{
    dc.SetFont(font);
    const gfx::Size extent = dc.TextExtent(text.empty() ? std::string_view("test") : text);
    const int32_t width = text.empty() ? 0 : extent.cx;
    if (!text.empty())
        dc.TextOut(x, y, text);
    // The line starts half a unit left of the text. A rightEnd below 1 means no fixed end, and the
    // line then stops where the text does.
    if (underline)
        DrawUnderline(dc, u, x - u / 2, rightEnd < 1 ? x + width : rightEnd, y + extent.cy);
}

// page.report and page.header are dereferenced unchecked, so both must be set. Save and Restore
// enclose the painting because pens, brush, fonts and text modes are changed on the caller's
// canvas.
void PaintPage(gfx::Canvas& dc, const Page& page)
{
    dc.Save();
    const int32_t u = page.u;
    const bool printing = page.printing;
    const Pens pens = PensFor(page);
    const char* face = printing && !page.modelPrinter ? "Copperplate Gothic Bold" : "Arial Bold";
    const gfx::Font title = printing ? FontOf(face, 1.6 * u, u / 2) : FontOf(face, 1.25 * u, 0);
    const gfx::Font body = printing ? FontOf(face, 1.3 * u, u / 2) : FontOf(face, u - 1, 0);
    Layout l{dc, page, u, LeftMargin(page), body};
    // Both starts leave 1.5 units between the top of the boxes and the first text row: 10 and 11.5
    // in print, 6 and 7.5 in the preview.
    const int32_t top = printing ? 10 * u : 6 * u;
    const int32_t y0 = l.U(printing ? 11.5 : 7.5);

    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    // The preview's sheet is painted with the brush the canvas came with, so this has to come
    // before the null brush below.
    if (!printing)
        dc.Rectangle({0, 0, page.client.cx - 9 * u, page.client.cy});
    // Keeps the boxes and source squares as outlines; a filled rectangle would cover what lies
    // under it.
    dc.SetBrush(gfx::Brush::Null());
    dc.SetPen(pens.thick);
    Boxes(l, top);
    dc.SetPen(pens.thin);

    dc.SetFont(title);
    const std::string_view caption = "DAILY DRILLING REPORT";
    // The middle of the boxes at a margin of 7 units: they run from 6u to 75u, and half of 81u is
    // 40.5u.
    const int32_t centre = 81 * u / 2;
    dc.TextOut(centre - dc.TextExtent(caption).cx / 2, printing ? 6 * u : 3 * u, caption);

    const REPORTEX& r = *page.report;
    const WELLHEADER& h = *page.header;
    LeftHeader(l, r, h, y0);
    RightHeader(l, r, h, y0);
    // From here each section answers the y of its last row and the next starts from it, so the
    // calls must stay in this order. A spacing changed in one section shifts everything below it.
    const int32_t tripLine = GasRows(l, r, y0 + l.L(5));
    const int32_t mudLine4 = LithologyAndMud(l, r, tripLine);
    const int32_t bitLine = RigAndBit(l, r, mudLine4);
    RemarksAndSurveys(l, r, bitLine);
    dc.Restore();
}

} // namespace daily_report_page
