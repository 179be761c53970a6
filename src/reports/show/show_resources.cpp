// The show report dialog's controls in rows above the band its picture strip takes, the buttons
// in a column on the right; and the two edits of the interval dialog.
#include "reports/show/ShowResources.h"

#include <vector>

#include "reports/show/newShowDlg.h"
#include "reports/show/showDlg.h"

namespace show_resources {
namespace {

using S = showDlg;
using ui::ControlKind;
using ui::ControlResource;

// The step between rows: an edit is 11 units high, so 3 units stay free before the next row.
constexpr int kRow = 14;

// Adds a label with id -1 and the edit to its right, the label 2 units lower than the edit. The
// edit starts 2 units past the label's width: COMPANY at x 6 with a label of 40 has its edit from
// 48 to 248, short of the WELL label at 260. A wider label pushes the edit towards its neighbour
// in the row.
void Labelled(std::vector<ControlResource>& c, const char* label, int id, int x, int y, int labelW,
              int editW)
{
    c.push_back({-1, ControlKind::Static, label, x, y + 2, labelW, 9});
    c.push_back({id, ControlKind::Edit, "", x + labelW + 2, y, editW, 11});
}

// Lays the controls out from the top down with one running y, so a changed step moves everything
// placed after it. With the present steps the gas headings land at y 100, the POR row at 153 and
// the picture row at 231.
std::vector<ControlResource> MakeShowControls()
{
    std::vector<ControlResource> c;
    int y = 6;
    Labelled(c, "COMPANY:", S::kCompanyEdit, 6, y, 40, 200);
    Labelled(c, "WELL:", S::kWellEdit, 260, y, 24, 200);
    y += kRow;
    Labelled(c, "SHOW NO.:", S::kNumberEdit, 6, y, 40, 30);
    Labelled(c, "SHOW INTERVAL:", S::kIntervalEdit, 90, y, 60, 110);
    y += kRow;
    Labelled(c, "FORMATION:", S::kFormationEdit, 6, y, 46, 200);
    Labelled(c, "LITHOLOGY:", S::kLithologyEdit, 260, y, 44, 150);
    y += kRow;
    c.push_back({-1, ControlKind::Static, "DESCRIPTION:", 6, y + 2, 50, 9});
    // The ids are counted up from kDescriptionEdit1, so the four description ids must be
    // consecutive in showDlg. These edits end at x 258, which leaves room for the ROP labels at
    // 270.
    for (int line = 0; line < 4; ++line)
        c.push_back(
            {S::kDescriptionEdit1 + line, ControlKind::Edit, "", 58, y + line * 12, 200, 11});
    Labelled(c, "ROP ABOVE:", S::kRopAboveEdit, 270, y, 50, 110);
    Labelled(c, "ROP DURING:", S::kRopDuringEdit, 270, y + 12, 50, 110);
    Labelled(c, "ROP AFTER:", S::kRopAfterEdit, 270, y + 24, 50, 110);
    // Steps past four lines of 12 and a gap of 4, from y 48 to 100.
    y += 4 * 12 + 4;
    // The headings and the gas edits below them both use 58 + column * 42, so a change to one must
    // be made to the other. The eighth column runs from 352 to 392.
    for (std::size_t column = 0; column < 8; ++column)
        c.push_back({S::kGasHeadings[column], ControlKind::Static, "",
                     58 + static_cast<int>(column) * 42, y, 40, 9, ui::AlignCenter});
    y += 11;
    const char* rowLabels[3] = {"GAS ABOVE:", "GAS DURING:", "GAS AFTER:"};
    for (std::size_t row = 0; row < 3; ++row) {
        c.push_back({-1, ControlKind::Static, rowLabels[row], 6, y + 2, 50, 9});
        for (std::size_t column = 0; column < 8; ++column)
            c.push_back({S::kGasEdits[row][column], ControlKind::Edit, "",
                         58 + static_cast<int>(column) * 42, y, 40, 11});
        y += kRow;
    }
    Labelled(c, "POR:", S::kPorosityEdit, 6, y, 30, 400);
    y += kRow;
    Labelled(c, "FLU:", S::kFluorescenceEdit, 6, y, 30, 400);
    y += kRow;
    Labelled(c, "CUT:", S::kCutEdit, 6, y, 30, 400);
    y += kRow;
    c.push_back({-1, ControlKind::Static, "COMMENTS:", 6, y + 2, 44, 9});
    // These ids are listed one by one, so unlike the description ids they need not be consecutive.
    for (int id : {S::kCommentEdit1, S::kCommentEdit2, S::kCommentEdit3}) {
        c.push_back({id, ControlKind::Edit, "", 58, y, 400, 11});
        y += 12;
    }
    // The label, edit and button of the picture file share one row and all start hidden.
    c.push_back({S::kPictureFileLabel, ControlKind::Static, "Picture File", 6, y + 2, 50, 9,
                 ui::Hidden});
    c.push_back({S::kPictureFileEdit, ControlKind::Edit, "", 58, y, 300, 11, ui::Hidden});
    c.push_back({S::kBrowseButton, ControlKind::PushButton, "Browse", 362, y, 40, 12, ui::Hidden});

    struct Button {
        int id;
        const char* text;
        std::uint32_t flags;
    };
    // A hidden button still takes its 18 units, so the others keep their places: Printer Setup,
    // the seventh, stands at 6 + 6 * 18 = 114 whether or not the ones above it are shown.
    const Button buttons[] = {{S::kPreviousButton, "PREVIOUS", 0},
                              {S::kNextButton, "NEXT", 0},
                              {S::kPrintButton, "PRINT", 0},
                              {S::kNewButton, "NEW", ui::Hidden},
                              {S::kSaveButton, "SAVE", ui::Hidden},
                              {S::kDeleteButton, "DELETE", ui::Hidden},
                              {S::kPrinterSetupButton, "Printer Setup", 0},
                              {S::kSaveAsTextButton, "SAVE AS TEXT", ui::Hidden},
                              {S::kCloseButton, "CLOSE", 0}};
    int buttonY = 6;
    for (const Button& b : buttons) {
        c.push_back({b.id, ControlKind::PushButton, b.text, 490, buttonY, 60, 14, b.flags});
        buttonY += 18;
    }
    return c;
}

const std::vector<ControlResource> kIntervalControls = {
    {-1, ControlKind::Static, "Top of Interval", 8, 10, 60, 9},
    {newShowDlg::kTopEdit, ControlKind::Edit, "", 72, 8, 40, 12},
    {-1, ControlKind::Static, "Bottom of Interval", 8, 28, 60, 9},
    {newShowDlg::kBottomEdit, ControlKind::Edit, "", 72, 26, 40, 12},
    {ui::IDOK, ControlKind::DefPushButton, "OK", 8, 48, 44, 14},
    {ui::IDCANCEL, ControlKind::PushButton, "Cancel", 68, 48, 44, 14},
};

} // namespace

const ui::DialogResource& ShowDialog()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The controls must be declared before the resource that is initialised from them.
    static const std::vector<ControlResource> controls = MakeShowControls();
    static const ui::DialogResource resource = {"DREVANO SHOW REPORT", "MS Sans Serif", 8, 560,
                                                508, controls};
    return resource;
}

const ui::DialogResource& IntervalDialog()
{
    static const ui::DialogResource resource = {"Show Interval", "MS Sans Serif", 8, 124, 70,
                                                kIntervalControls};
    return resource;
}

} // namespace show_resources
