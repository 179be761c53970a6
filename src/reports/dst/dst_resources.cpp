// The DST report's texts and the dialog's resource: the number and interval on the first row,
// pressures and times in two columns under their titles, recoveries and comments below, the
// buttons in a column on the right.
#include "reports/dst/DstFields.h"
#include "reports/dst/DstResources.h"

#include <algorithm>
#include <vector>

#include "reports/dst/dstDlg.h"

namespace dst_fields {

// Takes offset and size from the member itself, so a row follows any change of the structure. It
// fits members that are one field as a whole; the two-line arrays need a row for each 81-byte line
// and are written out below.
#define DST_FIELD(id, member, label) \
    DstField{id, offsetof(DSTREPORT, member), sizeof(DSTREPORT::member), label}
// The order is a contract with MakeDstControls, which picks rows by index: 0 to 2 for the first
// row, 3 for the formation, 4 to 13 for pressures with each time right after its pressure, 14 to
// 17 for recoveries in pairs and 18 to 20 for comments. A row inserted or moved here shifts the
// dialog's controls. An empty label marks a field that shares the label of the one before it.
const std::array<DstField, 21> kDstFields = {{
    DST_FIELD(104, number, "DST NO.:"),
    DST_FIELD(105, fromDepth, "FROM"),
    DST_FIELD(106, toDepth, "To"),
    DST_FIELD(124, formation, "FORMATION:"),
    DST_FIELD(107, initialHydrostatic, "INITIAL HYD:"),
    DST_FIELD(108, initialFlowPressure, "INITIAL FLOW:"),
    DST_FIELD(109, initialFlowTime, ""),
    DST_FIELD(110, initialShutInPressure, "INITIAL SHUT IN:"),
    DST_FIELD(111, initialShutInTime, ""),
    DST_FIELD(112, finalFlowPressure, "FINAL FLOW:"),
    DST_FIELD(113, finalFlowTime, ""),
    DST_FIELD(114, finalShutInPressure, "FINAL SHUT IN:"),
    DST_FIELD(115, finalShutInTime, ""),
    DST_FIELD(116, finalHydrostatic, "FINAL HYD:"),
    {117, offsetof(DSTREPORT, drillPipeRecovery), 81, "DRILL PIPE RECOVERY:"},
    {125, offsetof(DSTREPORT, drillPipeRecovery) + 81, 81, ""},
    {118, offsetof(DSTREPORT, samplerRecovery), 81, "SAMPLER RECOVERY:"},
    {126, offsetof(DSTREPORT, samplerRecovery) + 81, 81, ""},
    DST_FIELD(119, comment1, "COMMENTS:"),
    {120, offsetof(DSTREPORT, comments23), 81, ""},
    {121, offsetof(DSTREPORT, comments23) + 81, 81, ""},
}};
#undef DST_FIELD

} // namespace dst_fields

namespace dst_resources {
namespace {

using D = dstDlg;
using ui::ControlKind;
using ui::ControlResource;

// Builds the controls from the top down with a running y, taking ids and labels from kDstFields,
// then adds the button column with its own y.
std::vector<ControlResource> MakeDstControls()
{
    std::vector<ControlResource> c;
    const auto& f = dst_fields::kDstFields;
    const auto edit = [&](std::size_t k, int x, int y, int w) {
        c.push_back({f[k].id, ControlKind::Edit, "", x, y, w, 12});
    };
    // Set 2 lower than the edit of the same row, and 9 high against 12, to bring the text level
    // with the box. Labels share the id -1, while each edit carries its field's own id.
    const auto label = [&](std::size_t k, int x, int y, int w) {
        c.push_back({-1, ControlKind::Static, f[k].label, x, y + 2, w, 9});
    };
    int y = 8;
    label(0, 8, y, 40);
    edit(0, 50, y, 40);
    label(1, 100, y, 24);
    edit(1, 126, y, 60);
    label(2, 196, y, 14);
    edit(2, 212, y, 60);
    y += 18;
    label(3, 8, y, 50);
    edit(3, 60, y, 260);
    y += 20;
    c.push_back({-1, ControlKind::Static, "PRESSURE: (PSI)", 90, y, 70, 9});
    c.push_back({-1, ControlKind::Static, "TIME: (min.)", 200, y, 60, 9});
    y += 12;
    // Hydrostatic, flow and shut-in pressures, each flow and shut-in with its time beside it.
    for (std::size_t k = 4; k <= 13;) {
        label(k, 8, y, 78);
        edit(k, 90, y, 100);
        // Fields 4 and 13 are the hydrostatic pressures, which have no time. For the others field
        // k + 1 is the time, and k must skip it or it would get a row of its own.
        const bool timed = k != 4 && k != 13;
        if (timed)
            edit(k + 1, 200, y, 100);
        k += timed ? 2 : 1;
        y += 16;
    }
    y += 6;
    // Each pass takes two fields, the two lines of one recovery, under a single label. The rows
    // start at 160 and 194.
    for (std::size_t k = 14; k <= 17; k += 2) {
        label(k, 8, y, 90);
        edit(k, 100, y, 300);
        edit(k + 1, 100, y + 14, 300);
        y += 34;
    }
    // One label serves all three comment lines, which lie at 228, 242 and 256.
    label(18, 8, y, 50);
    for (std::size_t k = 18; k <= 20; ++k) {
        edit(k, 60, y, 340);
        y += 14;
    }
    struct Button {
        int id;
        const char* text;
        std::uint32_t flags;
    };
    const Button buttons[] = {{D::kPreviousButton, "PREVIOUS", 0},
                              {D::kNextButton, "NEXT", 0},
                              {D::kPrintButton, "PRINT", 0},
                              {D::kNewButton, "NEW", 0},
                              {D::kSaveButton, "SAVE", 0},
                              {D::kDeleteButton, "DELETE", 0},
                              {D::kPrinterSetupButton, "Printer Setup", 0},
                              {D::kSaveAsTextButton, "SAVE AS TEXT", ui::Hidden},
                              {D::kCloseButton, "CLOSE", 0}};
    int buttonY = 8;
    // A hidden button still takes its 18 units, so CLOSE stands at 152, with a gap at 134 where
    // SAVE AS TEXT lies.
    for (const Button& b : buttons) {
        c.push_back({b.id, ControlKind::PushButton, b.text, 420, buttonY, 60, 14, b.flags});
        buttonY += 18;
    }
    return c;
}

// The dialog ends a margin below its lowest control: no empty band under the comments.
int HeightFor(const std::vector<ControlResource>& controls)
{
    constexpr int kMargin = 8;
    // Starting from 0, an empty list gives just the margin. For the DST dialog the last comment
    // line ends lowest, at 256 + 12 = 268, so the height is 276; the buttons end at 166.
    int bottom = 0;
    for (const ControlResource& control : controls)
        bottom = std::max(bottom, control.y + control.h);
    return bottom + kMargin;
}

} // namespace

// Both statics are built on the first call and live until the program ends, so callers may keep
// the reference. The controls come first because the resource takes its height and its list from
// them. The width of 490 leaves 10 beyond the buttons, which end at 480.
const ui::DialogResource& DstDialog()
{
    static const std::vector<ControlResource> controls = MakeDstControls();
    static const ui::DialogResource resource = {"DREVANO DST REPORT", "MS Sans Serif", 8, 490,
                                                HeightFor(controls), controls};
    return resource;
}

} // namespace dst_resources
