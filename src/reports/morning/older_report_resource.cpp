// The older morning report dialog's resource (dialog 5): the header texts, the report's controls
// flowed into rows as their labels start them, the gas column titles, the bit text and the
// buttons in a column on the right; the form is as tall as what it holds.
#include "reports/morning/OlderReportResource.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "reports/morning/OldReportControls.h"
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

// The "AT" depth of a gas row follows the row's last cell, whatever its place in the table.
struct RowDepth {
    int lastCell;
    int depth;
};
constexpr RowDepth kRowDepths[] = {{156, 152}, {157, 161}, {158, 162}};
// Each gas row is a row of the form, and the survey starts the one below them.
constexpr int kRowStarters[] = {134, 139, 144, 113};

// The table's controls in the order the form shows them.
std::vector<const OldReportControl*> ShownOrder()
{
    const auto depthOf = [](int id) {
        for (const RowDepth& row : kRowDepths)
            if (row.depth == id)
                return true;
        return false;
    };
    const auto find = [](int id) -> const OldReportControl* {
        for (const OldReportControl& c : kOldReportControls)
            if (c.id == id)
                return &c;
        return nullptr;
    };
    std::vector<const OldReportControl*> order;
    for (const OldReportControl& c : kOldReportControls) {
        if (depthOf(c.id))
            continue;
        order.push_back(&c);
        for (const RowDepth& row : kRowDepths)
            if (row.lastCell == c.id)
                order.push_back(find(row.depth));
    }
    return order;
}

std::vector<ui::ControlResource> MakeOlderControls()
{
    std::vector<ui::ControlResource> controls;
    int y = 6;
    controls.push_back({D::kCompanyText, ControlKind::Static, "", 6, y, 250, 9});
    controls.push_back({D::kWellText, ControlKind::Static, "", 270, y, 250, 9});
    int x = kRightEdge;
    for (const OldReportControl* shown : ShownOrder()) {
        const OldReportControl& c = *shown;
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
        // The gas titles take a row of their own above the first gas row.
        if (c.id == D::kBackgroundTotalEdit) {
            if (x > kLeftEdge)
                y += kRowStep;
            controls.push_back({D::kGasTitles, ControlKind::Static, "", 96, y, 400, 9});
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
