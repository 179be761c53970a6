// The short report dialog's paging, NEW, DELETE, the colour buttons and the motor speed of a new
// report's depth.
#include "reports/shortreports/QREPORTDLG.h"

#include <QLineEdit>

#include "common/TypedNumbers.h"
#include "dialogs/RecordPaging.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportHost.h"
#include "reports/shortreports/ShortReportPlacement.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace short_report_dialog_commands {
namespace {

// Selecting the depth lets the first key typed replace the number copied from the earlier report.
constexpr int kSelectedDepthCharacters = 6;

// Each colour button keeps the custom colours the user mixed for as long as the program runs.
ui::CustomColours mechanicalTextCustomColours{};
ui::CustomColours mudTextCustomColours{};
ui::CustomColours mechanicalBackgroundCustomColours{};
ui::CustomColours mudBackgroundCustomColours{};

} // namespace
} // namespace short_report_dialog_commands

void QREPORTDLG::CmPrevious()
{
    using namespace short_report_dialog_commands;
    // The step of -1 goes back one report, and the Ctrl key is passed on as a modifier of the
    // paging. An empty result means there is nowhere to go, and the dialog keeps its report.
    const std::optional<int32_t> shown = PagedRecord(current_, count_, -1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    ShowReport();
    // The click on PREV has itself turned SAVE on, and so may refilling the edits. It goes off
    // last, as the report now shown has no changes.
    Enable(kSaveButton, false);
}

void QREPORTDLG::CmNext()
{
    using namespace short_report_dialog_commands;
    const std::optional<int32_t> shown = PagedRecord(current_, count_, 1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    ShowReport();
    // As in CmPrevious, this has to come after ShowReport.
    Enable(kSaveButton, false);
}

void QREPORTDLG::CmNew()
{
    using namespace short_report_dialog_commands;
    // The flag stays set until a successful SAVE, and DepthLeft looks up a motor speed only while
    // it is set.
    newReport_ = true;
    SetPagingEnabled(false);
    EnableSave();
    shownBeforeNew_ = current_;
    // This is a copy, not a reference, because the resize below may move the records.
    const QREPORT shown = Current();
    // The new report goes after the last one: with 3 reports it gets index 3, count_ becomes 4 and
    // the number box reads "4". SAVE sorts it into its place.
    current_ = count_;
    ++count_;
    if (reports_.size() < static_cast<std::size_t>(count_))
        reports_.resize(static_cast<std::size_t>(count_));
    // The reference is taken only after the resize and the new current_, both of which decide
    // where it points.
    QREPORT& added = Current();
    added = shown;
    // The stored number starts at 0, while the box below shows it from 1.
    added.reportNumber = current_;
    SetText(kNumberEdit, std::to_string(current_ + 1));
    // A new report is not on the horizontal view yet, whatever the one it copies was.
    alreadyOnHorizontal_ = {false, false};
    // The added record still carries the old flags. Clearing the boxes is enough, since
    // StoreControls overwrites the flags from them.
    for (int id : {kMechanicalHorizontalCheck, kMudHorizontalCheck}) {
        Check(id, false);
        Enable(id, true);
    }
    Enable(kDepthEdit, true);
    if (auto* edit = qobject_cast<QLineEdit*>(Control(kDepthEdit)))
        edit->setSelection(0, kSelectedDepthCharacters);
    SetFocus(kDepthEdit);
}

void QREPORTDLG::CmDelete()
{
    using namespace short_report_dialog_commands;
    if (ui::MessageBox("Report will be permanently deleted when you press Save.\nClick OK to "
                       "continue and then press save to delete,\nor Click CANCEL to return "
                       "unchanged",
                       "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
        return;
    // The last report stays: SAVE would write it again.
    if (count_ <= 1) {
        // The click on DELETE turned SAVE on through the general handler, and here there is
        // nothing to save.
        Enable(kSaveButton, false);
        return;
    }
    const auto at = static_cast<std::size_t>(current_);
    reports_.erase(reports_.begin() + static_cast<std::ptrdiff_t>(at));
    // A blank record at the end keeps the size of the copy, so the spare room is not used up by
    // deleting.
    reports_.push_back(QREPORT{});
    // Counting down first keeps the renumbering to the real reports. Deleting index 1 of 4 moves
    // the old 2 and 3 to 1 and 2, and their numbers follow.
    --count_;
    for (std::size_t i = at; i < static_cast<std::size_t>(count_); ++i)
        reports_[i].reportNumber = reports_[i].reportNumber - 1;
    // If the last report was deleted, the new last one is shown. SAVE is left on afterwards,
    // unlike when paging, because the file still holds the deleted report.
    current_ = std::min(current_, count_ - 1);
    ShowReport();
}

void QREPORTDLG::ChooseColour(int button)
{
    using namespace short_report_dialog_commands;
    QREPORT& report = Current();
    struct Choice {
        uint32_t colour;
        ui::CustomColours* custom;
    };
    // The report's present colour opens the colour dialog, along with the custom colours belonging
    // to that button.
    Choice choice{};
    switch (button) {
    case kMechanicalTextColourButton:
        choice = {report.mechanicalTextColour, &mechanicalTextCustomColours};
        break;
    case kMudTextColourButton:
        choice = {report.mudTextColour, &mudTextCustomColours};
        break;
    case kMechanicalBackgroundButton:
        choice = {report.mechanicalBackground, &mechanicalBackgroundCustomColours};
        break;
    default:
        choice = {report.mudBackground, &mudBackgroundCustomColours};
        break;
    }
    const std::optional<uint32_t> chosen = ui::ChooseColour(choice.colour, *choice.custom);
    if (!chosen)
        return;
    // The colour goes straight into the copy, because StoreControls does not read colours from the
    // dialog. Cancelling returns above with nothing changed.
    switch (button) {
    case kMechanicalTextColourButton:
        report.mechanicalTextColour = *chosen;
        break;
    case kMudTextColourButton:
        report.mudTextColour = *chosen;
        break;
    case kMechanicalBackgroundButton:
        report.mechanicalBackground = *chosen;
        break;
    default:
        report.mudBackground = *chosen;
        break;
    }
    ShowColours(report);
    EnableSave();
}

void QREPORTDLG::DepthLeft()
{
    using namespace short_report_dialog_commands;
    QREPORT& report = Current();
    // An existing report keeps its motor speed, and one with mud data alone has no use for it. The
    // type tested is the one in the copy, not a radio button changed since.
    if (!newReport_ || report.blockType == kShortReportMudOnly)
        return;
    WellStore& store = host_.Store();
    // The depth must pass its range check before it is used for the lookup or put in the copy.
    if (!NumberBoxHolds(*this, short_report_placement::ReportDepthBox(store, kDepthEdit)))
        return;
    const int32_t depth = TypedInteger(GetText(kDepthEdit));
    report.depth = depth;
    const ReportDrilling& drilling = host_.Drilling();
    // The lookup needs drilling mode and lag data; without either, the speed already in the report
    // stays.
    if (host_.Mode().RunsDrillingMode() && drilling.LagData()) {
        motorRpm_ = host_.MotorRpmAtDepth(drilling.LagData(), drilling.LiveSample(), depth);
        // Only a positive speed replaces the text, rounded to a whole number, so 123.6 is stored
        // as "124".
        if (motorRpm_ > 0)
            SetFixedText(report.motorRpm, FormatText("%.0f", static_cast<double>(motorRpm_)));
    }
    // The box is refilled in both cases, so without a new speed it returns to the text held in the
    // report.
    SetText(kMotorRpmEdit, FixedText(report.motorRpm));
}
