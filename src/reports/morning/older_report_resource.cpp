// The older morning report dialog's resource (dialog 5): the header texts, the report's controls
// flowed into rows as their labels start them, the gas column titles, the bit text and the
// buttons in a column on the right.
#include "reports/morning/OlderReportResource.h"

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

std::vector<ui::ControlResource> MakeOlderControls()
{
    std::vector<ui::ControlResource> controls;
    int y = 6;
    controls.push_back({D::kCompanyText, ControlKind::Static, "", 6, y, 250, 9});
    controls.push_back({D::kWellText, ControlKind::Static, "", 270, y, 250, 9});
    int x = kRightEdge;
    for (const OldReportControl& c : kOldReportControls) {
        const bool check = c.limit == 0;
        const int width = check ? 70 : EditWidth(c.limit);
        const int labelWidth = *c.label && !check ? LabelWidth(c.label) : 0;
        // A control that would reach the button column starts a row, labelled or not.
        if (x > kLeftEdge && x + labelWidth + width > kRightEdge) {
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
    static const ui::DialogResource resource = {"DREVANO MORNING REPORT", "MS Sans Serif", 8, 645,
                                                450, controls};
    return resource;
}

} // namespace older_report_resource
