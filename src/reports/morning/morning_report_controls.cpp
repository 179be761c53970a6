// The morning report dialog's resource (dialog 51) laid out in rows as its labels read, and the
// table of the controls bound to one field of the report each.
#include "reports/morning/MorningReportControls.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "wellfile/companions/REPORTEX.h"
#include "reports/morning/ReportDlgEx.h"

namespace morning_report_controls {
namespace {

using D = ReportDlgEx;
using ui::ControlKind;

// Builds the static tables behind the morning report dialog: which control shows which REPORTEX
// field, and where each control sits. MakeFieldControls pairs control ids with byte offsets into
// the report, while MakeControls uses Rows to place the same ids on the form and then adds a
// column of buttons. The two are joined only by id, so a changed id has to change in both. The
// public functions build their table on first use and return the same one afterwards; the preview
// resource starts from the normal one and hides everything but its push buttons.
constexpr std::size_t Gas(std::size_t row, std::size_t column)
{
    return offsetof(REPORTEX, gasRows) + sizeof(float) * (row * 8 + column);
}
// The step of 10 is the size of one flare text in the record, nine characters and a terminator,
// matching the limit of 9 given in the field table.
constexpr std::size_t Flare(std::size_t k) { return offsetof(REPORTEX, flareLengths) + 10 * k; }
constexpr std::size_t Choke(std::size_t k) { return offsetof(REPORTEX, chokePressures) + 10 * k; }
// Steps by 100 bytes per comment line, one more than the 99 characters its box accepts.
constexpr std::size_t Comment(std::size_t k) { return offsetof(REPORTEX, comments) + 100 * k; }

// Rows run background, formation, connection, trip and columns total to NC5, as in gasRows. The
// ids of the last three columns follow no sequence, so they must be looked up here and not counted
// on from the first.
constexpr int kGasIds[4][8] = {{129, 130, 131, 132, 133, 300, 202, 204},
                               {134, 135, 136, 137, 138, 303, 205, 206},
                               {139, 140, 141, 142, 143, 301, 207, 208},
                               {144, 145, 146, 147, 148, 302, 209, 210}};
constexpr int kFlareIds[4] = {196, 197, 198, 199};
// The second id breaks the sequence, so these too are looked up by row.
constexpr int kChokeIds[4] = {200, 221, 201, 203};

// An offset carries no type, so the Shown kind of an entry must agree with the type of the field
// it points at. Text entries give a length limit; number entries give 0 there and a name instead,
// and float entries also a printf format.
std::vector<FieldControl> MakeFieldControls()
{
    using S = Shown;
    // Not every box on the form is here: the report number, spud, start logging, day number, days
    // logging, depth, average ROP, lag and bit boxes have no entry. A new box bound to one field
    // needs a line here as well as a place in MakeControls.
    std::vector<FieldControl> c = {
        {D::kDateEdit, offsetof(REPORTEX, date), S::Text, 29},
        {D::kTimeEdit, offsetof(REPORTEX, time), S::Text, 19},
        {D::kOperationsEdit, offsetof(REPORTEX, operations), S::Text, 39},
        {D::kFootageEdit, offsetof(REPORTEX, footage), S::Float, 0, "%5.0f",
         "FOOTAGE SINCE LAST REPORT"},
        {D::kSurveyEdit, offsetof(REPORTEX, survey), S::Text, 79},
        {114, offsetof(REPORTEX, formation), S::Text, 39},
        {117, offsetof(REPORTEX, nextTop), S::Text, 39},
        {186, offsetof(REPORTEX, estimatedTotalDepth), S::Int32, 0, nullptr, "EST TD"},
        {188, offsetof(REPORTEX, unitPhone), S::Text, 19},
        {D::kHoursEdit, offsetof(REPORTEX, hoursOnBottom), S::Float, 0, "%2.2f", "HRS ON BOT"},
        {152, offsetof(REPORTEX, formationGasDepth), S::Int32, 0, nullptr,
         "MAX FORMATION GAS DEPTH"},
        {226, offsetof(REPORTEX, connectionGasDepth), S::Int32, 0, nullptr,
         "MAX CONNECTION GAS DEPTH"},
        {D::kLithology1Edit, offsetof(REPORTEX, lithology1), S::Text, 79},
        {116, offsetof(REPORTEX, lithology2), S::Text, 79},
        {161, offsetof(REPORTEX, mudCheckDepth), S::Int32, 0, nullptr, "MUD PROPERTIES DEPTH"},
        {D::kWtOutEdit, offsetof(REPORTEX, mudWeightOut), S::Text, 5},
        {D::kWtInEdit, offsetof(REPORTEX, mudWeightIn), S::Text, 5},
        {121, offsetof(REPORTEX, viscosity), S::Text, 5},
        {162, offsetof(REPORTEX, plasticViscosity), S::Int32, 0, nullptr, "PV"},
        {163, offsetof(REPORTEX, yieldPoint), S::Int32, 0, nullptr, "YP"},
        {D::kGelsEdit, offsetof(REPORTEX, gels), S::Text, 19},
        {122, offsetof(REPORTEX, ph), S::Text, 5},
        {153, offsetof(REPORTEX, filtrate), S::Text, 5},
        {165, offsetof(REPORTEX, hthpFiltrate), S::Text, 19},
        {123, offsetof(REPORTEX, filterCake), S::Text, 9},
        {166, offsetof(REPORTEX, pm), S::Float, 0, "%3.2f", "PM"},
        {167, offsetof(REPORTEX, pf), S::Float, 0, "%3.2f", "PF"},
        {184, offsetof(REPORTEX, mf), S::Float, 0, "%3.2f", "MF"},
        {124, offsetof(REPORTEX, chlorides), S::Text, 9},
        {168, offsetof(REPORTEX, calcium), S::Text, 9},
        {169, offsetof(REPORTEX, sandPercent), S::Float, 0, "%3.2f", "SD"},
        {170, offsetof(REPORTEX, solids), S::Text, 5},
        {171, offsetof(REPORTEX, oilPercent), S::Float, 0, "%3.2f", "OIL"},
        {172, offsetof(REPORTEX, waterPercent), S::Float, 0, "%3.2f", "H20"},
        {174, offsetof(REPORTEX, oilWaterRatio), S::Text, 9},
        {175, offsetof(REPORTEX, electricalStability), S::Float, 0, "%3.2f", "ELEC STAB"},
        {176, offsetof(REPORTEX, calciumChloride), S::Float, 0, "%3.2f", "CACL"},
        {177, offsetof(REPORTEX, salt), S::Float, 0, "%3.2f", "SALT"},
        {178, offsetof(REPORTEX, excessLime), S::Float, 0, "%3.2f", "XL.LM"},
        {179, offsetof(REPORTEX, lostCirculationMaterial), S::Float, 0, "%3.2f", "LCM"},
        {180, offsetof(REPORTEX, dailyMudCost), S::Float, 0, "%5.2f", "DAILY COST"},
        {181, offsetof(REPORTEX, totalMudCost), S::Float, 0, "%6.2f", "TOTAL COST"},
        {125, offsetof(REPORTEX, weightOnBit), S::Text, 9},
        {126, offsetof(REPORTEX, rotarySpeed), S::Uint16, 0, nullptr, "RPM"},
        {D::kSpmEdit, offsetof(REPORTEX, pumpStrokes), S::Uint16, 0, nullptr, "SPM"},
        {127, offsetof(REPORTEX, pumpPressure), S::Uint16, 0, nullptr, "PP"},
        {D::kDownDaysEdit, offsetof(REPORTEX, downDays), S::Uint16, 0, nullptr, "DOWN DAYS"},
        {D::kAverageGasEdit, offsetof(REPORTEX, averageTotalGas), S::Int32, 0, nullptr,
         "24 Hr Avg TG"},
    };
    // The gas grid's boxes are named by their row and column.
    static const std::vector<std::string> gasNames = [] {
        // These names and the column names below must stay in the order of kGasIds, because a name
        // is found by position alone.
        constexpr const char* kRows[4] = {"BACKGROUND GAS", "MAX FORMATION GAS",
                                          "MAX CONNECTION GAS", "MAX TRIP GAS"};
        constexpr const char* kColumns[8] = {"TOT", "C1", "C2", "C3", "IC4", "NC4", "IC5", "NC5"};
        std::vector<std::string> named;
        // Rows outside and columns inside put the name for a row and column at row * 8 + column,
        // the same formula Gas uses for its offset.
        for (const char* row : kRows)
            for (const char* column : kColumns)
                named.push_back(std::string(row) + " " + column);
        // The list is static and not changed after this, so the pointers taken with c_str() below
        // stay good after the function returns.
        return named;
    }();
    // Each pass adds one gas row with its flare and choke boxes. For row 2, column 3 the id is
    // 142, the offset 19 floats or 76 bytes into gasRows, and the name entry 19, "MAX CONNECTION
    // GAS C3".
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 8; ++column)
            c.push_back({kGasIds[row][column], Gas(row, column), S::Float, 0, "%5.0f",
                         gasNames[row * 8 + column].c_str()});
        c.push_back({kFlareIds[row], Flare(row), S::Text, 9});
        c.push_back({kChokeIds[row], Choke(row), S::Text, 9});
    }
    for (std::size_t k = 0; k < 5; ++k)
        c.push_back({D::kCommentEdits[k], Comment(k), S::Text, 99});
    return c;
}

// Lays the controls out row by row: each item follows the one before with a small gap.
class Rows {
public:
    // An item gives only its width; position and height come from Row, so inserting one shifts the
    // rest of its row to the right.
    struct Item {
        int id;
        ControlKind kind;
        const char* text;
        int w;
        std::uint32_t flags = 0;
    };
    // Lets callers write a row as a plain braced list. Building the vector explicitly selects the
    // other overload, so this does not call itself.
    void Row(std::initializer_list<Item> items) { Row(std::vector<Item>(items)); }
    void Row(const std::vector<Item>& items)
    {
        int x = 6;
        // In the first row the 40 wide label stands at x 6, the box after it at 6 + 40 + 3 = 49
        // and the next label at 76. Nothing wraps or checks the right edge, so a row's widths have
        // to be added up by hand.
        for (const Item& item : items) {
            const bool label = item.kind == ControlKind::Static;
            // Labels start 2 lower and are 2 shorter than boxes, so both end on the same line, 11
            // below the top of the row.
            controls.push_back({item.id, item.kind, item.text, x, y_ + (label ? 2 : 0), item.w,
                                label ? 9 : 11, item.flags});
            x += item.w + 3;
        }
        // Boxes are 11 high, so a step of 14 leaves 3 between rows.
        y_ += 14;
    }
    // The default id of -1 suits text that nobody addresses; the average gas, lag and bit number
    // labels pass ids of their own so that code can reach them.
    static Item Label(const char* text, int w, int id = -1) { return {id, ControlKind::Static, text, w}; }
    static Item Heading(const char* text, int w)
    {
        return {-1, ControlKind::Static, text, w, ui::AlignCenter};
    }
    static Item Edit(int id, int w, std::uint32_t flags = 0) { return {id, ControlKind::Edit, "", w, flags}; }
    static Item Box(int id, const char* text, int w, std::uint32_t flags = 0)
    {
        return {id, ControlKind::CheckBox, text, w, flags};
    }
    // Grows in the order of the Row calls, and MakeControls moves it out once the last row is in.
    std::vector<ui::ControlResource> controls;

private:
    int y_ = 6;
};

std::vector<ui::ControlResource> MakeControls()
{
    using R = Rows;
    Rows r;
    // The hidden check box is still created and still takes its place, so showing it later needs
    // no new layout.
    r.Row({R::Label("Report No.:", 40), R::Edit(D::kNumberEdit, 24), R::Label("DATE", 20),
           R::Edit(D::kDateEdit, 60), R::Label("Use format... month-day-year  ( 12-12-04]", 150),
           R::Label("Report Time:", 44), R::Edit(D::kTimeEdit, 50),
           R::Box(D::kTwentyFourHourCheck, "Is 24 HR Report", 70, ui::Hidden)});
    r.Row({R::Label("SPUD", 20), R::Edit(D::kSpudEdit, 50), R::Label("START LOGGING", 52),
           R::Edit(D::kStartLoggingEdit, 50), R::Label("DAY NO", 28), R::Edit(D::kDayNumberEdit, 24),
           R::Label("DAYS LOGGING", 50), R::Edit(D::kDaysLoggingEdit, 24), R::Label("DOWN DAYS", 40),
           R::Edit(D::kDownDaysEdit, 24), R::Label("EST TD", 26), R::Edit(186, 34),
           R::Label("UNIT PHONE", 42), R::Edit(188, 60)});
    r.Row({R::Label("DEPTH:", 26), R::Edit(D::kDepthEdit, 36), R::Label("PRESENT OPERATIONS:", 76),
           R::Edit(D::kOperationsEdit, 200)});
    r.Row({R::Label("FOOTAGE SINCE LAST REPORT:", 100), R::Edit(D::kFootageEdit, 36),
           R::Label("HRS ON BOT", 42), R::Edit(D::kHoursEdit, 36), R::Label("AVG ROP:", 34),
           R::Edit(D::kAverageRopEdit, 40), R::Label("24 Hr Avg TG", 48, D::kAverageGasLabel),
           R::Edit(D::kAverageGasEdit, 36)});
    r.Row({R::Label("LAGTIME:", 50, D::kLagLabel), R::Edit(D::kLagEdit, 70), R::Label("SURVEY:", 30),
           R::Edit(D::kSurveyEdit, 250)});
    r.Row({R::Label("FORMATION:", 42), R::Edit(114, 160), R::Label("NEXT TOP:", 36),
           R::Edit(117, 160)});
    // Each heading is as wide as its column's boxes and centred over them.
    constexpr int kRowLabelWidth = 93;
    // Headings and grid boxes share these widths, and that alone keeps them in line. The first gas
    // column starts at 6 + 93 + 3 = 102 and each further one 33 on, which puts DEPTH at 366.
    constexpr int kGasCellWidth = 30;
    constexpr int kSideCellWidth = 37;
    // The empty first heading takes the width of the row labels; without it every heading would
    // slide left by a column.
    std::vector<R::Item> headings = {R::Label("", kRowLabelWidth)};
    for (const char* column : {"TOT", "C1", "C2", "C3", "IC4", "NC4", "IC5", "NC5", "DEPTH"})
        headings.push_back(R::Heading(column, kGasCellWidth));
    for (const char* column : {"SOURCE", "FLARE", "CHOKES"})
        headings.push_back(R::Heading(column, kSideCellWidth));
    r.Row(headings);
    const char* rowLabels[4] = {"BACKGROUND GAS:", "MAX FORMATION GAS:", "MAX CONNECTION GAS:",
                                "MAX TRIP GAS:"};
    // Only the formation and connection rows have a depth box, bound to formationGasDepth and
    // connectionGasDepth in the field table; -1 marks a row without one.
    const int depthIds[4] = {-1, 152, 226, -1};
    for (int k = 0; k < 4; ++k) {
        std::vector<R::Item> items = {R::Label(rowLabels[k], kRowLabelWidth)};
        for (int c = 0; c < 8; ++c)
            items.push_back(R::Edit(kGasIds[k][c], kGasCellWidth));
        // The blank label fills the depth column where there is no box, so the SEP, flare and
        // choke controls stay under their headings.
        items.push_back(depthIds[k] > 0 ? R::Edit(depthIds[k], kGasCellWidth)
                                        : R::Label("", kGasCellWidth));
        items.push_back(R::Box(D::kSourceChecks[k], "SEP", kSideCellWidth));
        items.push_back(R::Edit(kFlareIds[k], kSideCellWidth));
        items.push_back(R::Edit(kChokeIds[k], kSideCellWidth));
        r.Row(items);
    }
    r.Row({R::Label("LITHOLOGY:", 42), R::Edit(D::kLithology1Edit, 240), R::Edit(116, 240)});
    r.Row({R::Label("MUD PROPERTIES:", 60), R::Edit(161, 36), R::Label("WT OUT", 26),
              R::Edit(D::kWtOutEdit, 26), R::Label("WT IN", 22), R::Edit(D::kWtInEdit, 26),
              R::Label("VIS", 14), R::Edit(121, 26), R::Label("PV", 12), R::Edit(162, 26),
              R::Label("YP", 12), R::Edit(163, 26), R::Label("GELS", 18), R::Edit(D::kGelsEdit, 40),
              R::Label("PH", 12), R::Edit(122, 26), R::Label("FIL", 14), R::Edit(153, 26)});
    r.Row({R::Label("HT.HP.FL", 34), R::Edit(165, 36), R::Label("CAKE", 18), R::Edit(123, 30),
              R::Label("PM", 12), R::Edit(166, 30), R::Label("PF", 12), R::Edit(167, 30),
              R::Label("MF", 12), R::Edit(184, 30), R::Label("CHL", 14), R::Edit(124, 36),
              R::Label("CA", 12), R::Edit(168, 30), R::Label("SD", 12), R::Edit(169, 30),
              R::Label("SOL", 14), R::Edit(170, 26)});
    r.Row({R::Label("OIL", 14), R::Edit(171, 30), R::Label("H20", 14), R::Edit(172, 30),
              R::Label("O/W", 14), R::Edit(174, 30), R::Label("ELEC STAB", 36), R::Edit(175, 30),
              R::Label("CACL", 18), R::Edit(176, 30), R::Label("SALT", 18), R::Edit(177, 30),
              R::Label("XL.LM", 22), R::Edit(178, 30), R::Label("LCM", 16), R::Edit(179, 30),
              R::Label("DAILY COST", 40), R::Edit(180, 36), R::Label("TOTAL COST", 40),
              R::Edit(181, 40)});
    r.Row({R::Label("WOB", 16), R::Edit(125, 30), R::Label("RPM", 16), R::Edit(126, 30),
              R::Label("SPM", 16), R::Edit(D::kSpmEdit, 30), R::Label("PP", 12), R::Edit(127, 30)});
    r.Row({R::Label("BIT NO", 26, D::kBitNumberLabel), R::Edit(D::kBitNumberEdit, 30),
              R::Edit(D::kBitLineEdit, 400, ui::ReadOnly)});
    r.Row({R::Label("COMMENTS:", 40), R::Edit(D::kCommentEdits[0], 500)});
    // The blank label is as wide as "COMMENTS:" above, so all five comment boxes start at x 49.
    for (int k = 1; k < 5; ++k)
        r.Row({R::Label("", 40), R::Edit(D::kCommentEdits[k], 500)});
    r.Row({R::Box(D::kPrintTopsCheck, "Print Tops", 60, ui::Hidden),
              R::Box(D::kPrintSurveysCheck, "Print Surveys", 70, ui::Hidden)});

    // The rows are complete here. The buttons get fixed positions of their own, so they are added
    // to the list directly and not through Row.
    std::vector<ui::ControlResource> controls = std::move(r.controls);
    struct Button {
        int id;
        const char* text;
        std::uint32_t flags;
    };
    // The order here is the order from top to bottom. Hidden buttons keep their slot too: New is
    // fifth, at y 6 + 4 * 18 = 78, and leaves a gap there while hidden.
    const Button buttons[] = {{D::kPreviousButton, "Previous", 0},
                              {D::kNextButton, "Next", 0},
                              {D::kPrintButton, "Print", 0},
                              {D::kCloseButton, "CLOSE", 0},
                              {D::kNewButton, "New", ui::Hidden},
                              {D::kSaveShortReportButton, "Save Short Report", 0},
                              {D::kSaveButton, "Save", ui::Hidden},
                              {D::kDeleteButton, "Delete", 0},
                              {D::kPrinterSetupButton, "Printer Setup", 0},
                              {D::kViewAsTextButton, "View As Text", 0}};
    // The column starts at x 580 and its tenth button ends at y 182, so rows above that must end
    // short of 580; the SPUD row comes closest, at 569. The OIL row runs on to 611, which fits
    // because it starts at y 202, below the last button.
    int y = 6;
    for (const Button& b : buttons) {
        controls.push_back({b.id, ControlKind::PushButton, b.text, 580, y, 60, 14, b.flags});
        y += 18;
    }
    return controls;
}

} // namespace

// The span points into a static table, so callers may keep it for the life of the program.
std::span<const FieldControl> FieldControls()
{
    static const std::vector<FieldControl> controls = MakeFieldControls();
    return controls;
}

const ui::DialogResource& Resource()
{
    // Built before the resource, which is initialised from it.
    static const std::vector<ui::ControlResource> controls = MakeControls();
    // The width of 645 leaves 5 to the right of the buttons, which end at 640; wider rows or
    // buttons need a larger figure here.
    static const ui::DialogResource resource = {"DREVANO MORNING REPORT", "MS Sans Serif", 8, 645,
                                                450, controls};
    return resource;
}

const ui::DialogResource& PreviewResource()
{
    static const std::vector<ui::ControlResource> controls = [] {
        // A fresh list from MakeControls, so the flags set below do not touch the normal dialog's
        // controls.
        std::vector<ui::ControlResource> hidden = MakeControls();
        for (ui::ControlResource& c : hidden)
            if (c.kind != ControlKind::PushButton)
                c.flags |= ui::Hidden;
        return hidden;
    }();
    static const ui::DialogResource resource = [] {
        // Title, font and size come from the normal dialog, so a change to them there reaches the
        // preview; only the control list is replaced.
        ui::DialogResource preview = Resource();
        preview.controls = controls;
        return preview;
    }();
    return resource;
}

} // namespace morning_report_controls
