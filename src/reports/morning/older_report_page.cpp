// The older morning report's printed page: the title, the well and report lines, the mud and
// drilling parameters, the bit line, the four gas rows and the comments, in rows of the page unit.
#include "reports/morning/OlderReportPage.h"

#include <string_view>

#include "platform/gfx/Canvas.h"
#include "wellfile/companions/REPORT.h"
#include "reports/morning/DailyReportPage.h"
#include "reports/morning/FullGasCell.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace older_report_page {
namespace {

// Height and width come in already multiplied by u, so the type grows with the printer's
// resolution.
gfx::Font ArialOf(int32_t height, int32_t width)
{
    gfx::Font font;
    font.face = "Arial";
    font.height = height;
    font.width = width;
    font.weight = 400;
    return font;
}

gfx::Pen PagePen(int32_t u)
{
    // The line width follows the page unit in steps, so rules keep some weight on finer printers:
    // a u of 30 gives 3, 60 gives 6 and 120 gives 10.
    const int32_t width = u < 60 ? 3 : (u < 100 ? 6 : 10);
    return {gfx::PenStyle::Solid, width, gfx::kBlack};
}

// All six titles are one string drawn from the left margin, and only its spaces place them over
// the gas columns. The values are placed on their own at fixed positions, so changing a space here
// shifts titles but not numbers. hotwire chooses TG over TOT; combined chooses C4 and C5 over IC4
// and NC4.
std::string GasTitleText(bool hotwire, bool combined)
{
    if (hotwire && combined)
        return "                                              TG              C1               "
               "C2                C3              C4               C5";
    if (combined)
        return "                                             TOT              C1               "
               "C2                C3             C4                C5";
    if (hotwire)
        return "                                              TG              C1               "
               "C2                C3              IC4               NC4";
    return "                                             TOT              C1               "
           "C2                C3             IC4                NC4";
}

// A cursor down the page: y is the current row, and x positions are given in page units. It
// borrows the canvas, so it must not outlive the PaintPage call that makes it.
struct OlderLayout {
    gfx::Canvas& dc;
    int32_t u;
    int32_t y = 0;
    // The result is cut to whole dots: 0.25 at a u of 30 gives 7.
    int32_t U(double k) const { return static_cast<int32_t>(k * u); }
    // Moves down k line steps of 2u.
    void Down(double k) { y += static_cast<int32_t>(k * 2 * u); }
    // Drawing leaves y alone, so several texts share a row until Down is called. dy shifts this
    // one text only.
    void Text(std::string_view text, const gfx::Font& font, double x, int32_t dy = 0) const
    {
        daily_report_page::DrawFieldText(dc, u, text, font, U(x), y + dy, false, 0);
    }
};

} // namespace

// Rows are drawn from top to bottom, each placed relative to the one before, so a changed step
// moves everything below it. Save and Restore bracket the drawing so that the caller gets its
// canvas state back.
void PaintPage(gfx::Canvas& dc, const Page& page)
{
    const REPORT& r = *page.report;
    const int32_t u = page.u;
    dc.Save();
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetPen(PagePen(u));
    const gfx::Font title = ArialOf(-2 * u, -static_cast<int32_t>(1.3 * u));
    const gfx::Font large = ArialOf(-static_cast<int32_t>(1.7 * u), 0);
    const gfx::Font text = ArialOf(static_cast<int32_t>(1.6 * u), 0);
    OlderLayout l{dc, u};
    const auto f = [](const char* format, auto... values) { return FormatText(format, values...); };

    l.y = 13 * u;
    // The title font must be set before the caption is measured, or the centring would use another
    // font's width.
    dc.SetFont(title);
    const std::string_view caption = "MORNING REPORT";
    // The caption is centred on 40.5 units. At a u of 30 the centre is 1215, so a caption 300 dots
    // wide starts at 1065.
    dc.TextOut(81 * u / 2 - dc.TextExtent(caption).cx / 2, l.y, caption);

    // The well lines start at a fixed height again, so the caption's size does not move them. From
    // here on y changes only through Down.
    l.y = 17 * u;
    l.Text("COMPANY:", text, 2);
    l.Text(page.company, text, 12);
    l.Down(1.2);
    l.Text("WELL:", text, 2);
    l.Text(page.well, text, 12);
    l.Down(1.2);
    l.Text("COUNTY:", text, 2);
    l.Text(page.county, text, 12);
    l.Text("STATE:", text, 33);
    l.Text(page.state, text, 39);
    l.Down(1.2);
    l.Text("DATE:", text, 2);
    l.Text(FixedText(r.date), text, 12);
    l.Text("REPORT NO.:", text, 33);
    l.Text(f("%d", r.reportNumber), text, 45);
    l.Text("REPORT TIME:", text, 51);
    l.Text(FixedText(r.time), text, 64);

    l.Down(2);
    l.Text("DEPTH:", large, 2);
    l.Text(f("%d", r.depth), large, 12);
    l.Down(1.3);
    l.Text("FOOTAGE SINCE LAST REPORT:", large, 2);
    l.Text(f("%d", r.footage), large, 30);
    l.Text("CUR AVG ROP:", large, 45);
    l.Text(FixedText(r.averageRop), large, 58);
    l.Down(1.3);
    l.Text("PRESENT OPERATIONS:", large, 2);
    // The operations are in the smaller font, so they are dropped a quarter unit against their
    // larger label.
    l.Text(FixedText(r.operations), text, 24, l.U(0.25));

    l.Down(2);
    l.Text("LAG TIME/STROKES:", text, 2);
    l.Text(page.lagText, text, 17);
    l.Text("SURVEY:", text, 33);
    l.Text(FixedText(r.survey), text, 42);
    l.Down(1.3);
    l.Text("FORMATION:", text, 2);
    l.Text(FixedText(r.formation), text, 13);
    l.Text("NEXT TOP:", text, 45);
    l.Text(FixedText(r.nextTop), text, 55);
    l.Down(1.2);
    l.Text("LITHOLOGY:", text, 2);
    l.Text(FixedText(r.lithology1), text, 14);
    l.Down(1.2);
    l.Text(FixedText(r.lithology2), text, 14);
    l.Down(1.3);
    l.Text("MUD PROPERTIES:", text, 2);
    struct MudItem {
        const char* label;
        std::string_view value;
        double at;
    };
    const MudItem mud[] = {{"WT OUT:", FixedText(r.mudWeightOut), 16},
                           {"WT IN:", FixedText(r.mudWeightIn), 26},
                           {"VIS:", FixedText(r.viscosity), 35},
                           {"FIL:", FixedText(r.filtrate), 41},
                           {"CK:", FixedText(r.filterCake), 47},
                           {"PH:", FixedText(r.ph), 54},
                           {"CHL:", FixedText(r.chlorides), 60}};
    for (const MudItem& item : mud)
        l.Text(std::string(item.label) + "  " + std::string(item.value), text, item.at);
    l.Down(1.3);
    l.Text("DRILLING PARAMETERS:", text, 2);
    // %s needs a terminated string, so the field is copied into a std::string that lives until the
    // call is done.
    l.Text(f("WOB: %s", std::string(FixedText(r.weightOnBit)).c_str()), text, 20);
    l.Text(f("RPM: %d", r.rotarySpeed), text, 30);
    l.Text(f("PP: %d", r.pumpPressure), text, 40);
    l.Text(f("SPM: %d", r.pumpStrokes), text, 50);

    l.Down(1.5);
    // Without a bit line its row is left out and the gas table moves up by 1.5 steps, 90 dots at a
    // u of 30. A line that is present but empty still keeps the space.
    if (page.bitLine) {
        l.Text(*page.bitLine, text, 2);
        l.Down(1.5);
    }
    l.Text(GasTitleText(page.hotwire, page.combinedButanes), text, 2);
    const char* rowLabels[4] = {"Background Gas:", "Max Formation Gas:", "Max Cg/Dt/SG Gas:",
                                "Trip Gas:"};
    // The entries run parallel to the row labels. The first is a placeholder, since the background
    // row prints no depth.
    const uint16_t depths[4] = {0, r.formationGasDepth, r.connectionGasDepth, r.tripGasDepth};
    for (int row = 0; row < 4; ++row) {
        l.Down(1.2);
        l.Text(rowLabels[row], text, 2);
        for (int column = 0; column < 6; ++column) {
            const uint16_t value = r.gasRows[row][column];
            const double factor = page.gasFactors[static_cast<std::size_t>(column)];
            // Total gas, column 0, stays in whole units even in percent mode. For the others a
            // stored 1500 with a factor of 100 prints as 15.00.
            const std::string cell = page.percent && column > 0
                                         ? f(row == 0 ? "%3.2f " : "%3.2f", value / factor)
                                         : f("%d", value);
            // The raw value goes along with the finished text because, once divided by its factor,
            // the cell no longer shows the stored number. The columns stand at 20, 28 and so on to
            // 60, which leaves 68 for the depth.
            l.Text(MarkedGasText(value, cell), text, 20 + 8 * column);
        }
        if (row > 0)
            l.Text(f("AT: %d", depths[row]), text, 68);
    }
    l.Down(1.5);
    l.Text("COMMENTS:", text, 2);
    // Every comment line takes its row, a blank one too, so the others keep their places.
    for (const auto& comment : r.comments) {
        l.Down(1.2);
        l.Text(FixedText(comment), text, 2);
    }
    dc.Restore();
}

} // namespace older_report_page
