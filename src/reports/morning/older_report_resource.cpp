// The older morning report dialog's resource (dialog 5): the header texts, the report's controls
// flowed into rows as their labels start them, the gas table laid out in columns, the bit text
// and the buttons in a column on the right; the form is as tall as what it holds.
#include "reports/morning/OlderReportResource.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "reports/morning/OldReportControls.h"
#include "reports/morning/OlderGasTable.h"
#include "reports/morning/reportDlg.h"

namespace older_report_resource {
namespace {

using D = reportDlg;
using ui::ControlKind;

constexpr int kRowStep = 14;
constexpr int kLeftEdge = 6;
constexpr int kRightEdge = 570;

int EditWidth(int limit)
{
    if (limit >= 79)
        return 250;
    if (limit >= 19)
        return 90;
    return 30;
}

int LabelWidth(const char* text)
{
    return static_cast<int>(std::strlen(text)) * 4 + 6;
}

// The label of a control that the dialog renames or hides keeps an id of its own.
int LabelId(int control)
{
    if (control == D::kLagEdit)
        return D::kLagLabel;
    if (control == D::kBitNumberEdit)
        return D::kBitNumberLabel;
    return -1;
}

// The survey starts the row below the gas table.
constexpr int kRowStarters[] = {113};
constexpr int kGasCellWidth = 40;

const char* LabelOf(int id)
{
    for (const OldReportControl& c : kOldReportControls)
        if (c.id == id)
            return c.label;
    return "";
}

// The gas table from y: a row of titles, then a row a gas, the columns' x taken from one place
// so that every title stands centred over its column's boxes. Answers the last row's y.
int AddGasTable(std::vector<ui::ControlResource>& controls, int y)
{
    namespace gas = older_gas_table;
    int labelWidth = 0;
    for (const gas::Row& row : gas::kRows)
        labelWidth = std::max(labelWidth, LabelWidth(LabelOf(row.cells[0])));
    const int atWidth = LabelWidth(LabelOf(gas::kRows[1].depth));
    const auto columnX = [&](int k) {
        const int x = kLeftEdge + labelWidth + 3 + k * (kGasCellWidth + 3);
        return k == gas::kDepthColumn ? x + atWidth + 3 : x;
    };
    for (int k = 0; k < gas::kColumns; ++k)
        controls.push_back({gas::kTitleIds[static_cast<std::size_t>(k)], ControlKind::Static, "",
                            columnX(k), y, kGasCellWidth, 9, ui::AlignCenter});
    for (const gas::Row& row : gas::kRows) {
        y += kRowStep;
        controls.push_back({-1, ControlKind::Static, LabelOf(row.cells[0]), kLeftEdge, y + 2,
                            labelWidth, 9});
        for (int k = 0; k < gas::kDepthColumn; ++k)
            controls.push_back({row.cells[static_cast<std::size_t>(k)], ControlKind::Edit, "",
                                columnX(k), y, kGasCellWidth, 11});
        if (row.depth == 0)
            continue;
        const int depthX = columnX(gas::kDepthColumn);
        controls.push_back({-1, ControlKind::Static, LabelOf(row.depth), depthX - atWidth - 3,
                            y + 2, atWidth, 9});
        controls.push_back({row.depth, ControlKind::Edit, "", depthX, y, kGasCellWidth, 11});
    }
    return y;
}

std::vector<ui::ControlResource> MakeOlderControls()
{
    std::vector<ui::ControlResource> controls;
    int y = 6;
    controls.push_back({D::kCompanyText, ControlKind::Static, "", 6, y, 250, 9});
    controls.push_back({D::kWellText, ControlKind::Static, "", 270, y, 250, 9});
    int x = kRightEdge;
    for (const OldReportControl& c : kOldReportControls) {
        if (c.id == older_gas_table::kRows[0].cells[0]) {
            y = AddGasTable(controls, y + kRowStep);
            x = kRightEdge;
            continue;
        }
        if (older_gas_table::InTable(c.id))
            continue;
        const bool check = c.limit == 0;
        const int width = check ? 70 : EditWidth(c.limit);
        const int labelWidth = *c.label && !check ? LabelWidth(c.label) : 0;
        // A control that would reach the button column starts a row, labelled or not.
        const bool starter = std::find(std::begin(kRowStarters), std::end(kRowStarters), c.id) !=
                             std::end(kRowStarters);
        if (x > kLeftEdge && (starter || x + labelWidth + width > kRightEdge)) {
            y += kRowStep;
            x = kLeftEdge;
        }
        if (labelWidth > 0) {
            controls.push_back({LabelId(c.id), ControlKind::Static, c.label, x, y + 2, labelWidth, 9});
            x += labelWidth + 3;
        }
        controls.push_back({c.id, check ? ControlKind::CheckBox : ControlKind::Edit,
                            check ? c.label : "", x, y, width, 11, c.flags});
        x += width + 3;
        if (c.id == D::kBitNumberEdit) {
            controls.push_back(
                {D::kBitText, ControlKind::Edit, "", x, y, kRightEdge - x, 11, ui::ReadOnly});
            x = kRightEdge;
        }
    }
    struct Button {
        int id;
        const char* text;
        std::uint32_t flags;
    };
    const Button buttons[] = {{D::kPreviousButton, "Previous", 0},
                              {D::kNextButton, "Next", 0},
                              {D::kPrintButton, "Print", 0},
                              {D::kCloseButton, "CLOSE", 0},
                              {D::kNewButton, "New", ui::Hidden},
                              {D::kSaveShortReportButton, "Save Short Report", ui::Hidden},
                              {D::kSaveButton, "Save", ui::Hidden},
                              {D::kPrinterSetupButton, "Printer Setup", 0},
                              {D::kDeleteButton, "Delete", ui::Hidden},
                              {D::kSaveAsTextButton, "Save As Text", ui::Hidden}};
    int buttonY = 6;
    for (const Button& b : buttons) {
        controls.push_back({b.id, ControlKind::PushButton, b.text, 580, buttonY, 60, 14, b.flags});
        buttonY += 18;
    }
    return controls;
}

} // namespace

const ui::DialogResource& Resource()
{
    static const std::vector<ui::ControlResource> controls = MakeOlderControls();
    static const int height = [] {
        int bottom = 0;
        for (const ui::ControlResource& c : controls)
            bottom = std::max(bottom, c.y + c.h);
        return bottom + 6;
    }();
    static const ui::DialogResource resource = {"DREVANO MORNING REPORT", "MS Sans Serif", 8, 645,
                                                height, controls};
    return resource;
}

} // namespace older_report_resource
