// The short report dialog: its resource, its copy of the well's short report file, showing a
// report (or the latest morning report for a well's first one), storing the controls, the
// journal lines and the close.
#include "reports/shortreports/QREPORTDLG.h"

#include <algorithm>
#include <new>

#include "common/TypedNumbers.h"
#include "dialogs/ColourText.h"
#include "dialogs/DVEdit.h"
#include "paint/LogPainter.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/files/ShortReportPath.h"
#include "reports/shortreports/ShortReportPlacement.h"
#include "services/EditState.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace short_report_dialog {
namespace {

using ui::ControlKind;
using D = QREPORTDLG;

// An id of -1 marks a control that no code addresses: the constructor skips it when it wires SAVE.
// The four numbers are left, top, width and height, so the mud box ends at 20 + 194 = 214, inside
// the dialog's height of 218, and the colour texts end at 368 + 98 = 466 of 470. An edit added
// here for a report text also needs a line in ForEachTextField, or it is neither shown nor stored.
constexpr ui::ControlResource kControls[] = {
    {-1, ControlKind::Static, "Report Depth", 8, 6, 48, 9},
    {D::kDepthEdit, ControlKind::Edit, "", 58, 4, 50, 11},
    {-1, ControlKind::Static, "No.", 148, 6, 20, 9},
    {D::kNumberEdit, ControlKind::Edit, "", 168, 4, 30, 11, ui::ReadOnly},

    {-1, ControlKind::GroupBox, "MECHANICAL DATA", 4, 20, 136, 146},
    {-1, ControlKind::Static, "WOB", 8, 32, 38, 9},
    {D::kWobEdit, ControlKind::Edit, "", 48, 30, 60, 11},
    {-1, ControlKind::Static, "RPM", 8, 44, 38, 9},
    {D::kRpmEdit, ControlKind::Edit, "", 48, 42, 60, 11},
    {-1, ControlKind::Static, "MMRPM", 8, 56, 38, 9},
    {D::kMotorRpmEdit, ControlKind::Edit, "", 48, 54, 60, 11},
    {-1, ControlKind::Static, "PP", 8, 68, 38, 9},
    {D::kPpEdit, ControlKind::Edit, "", 48, 66, 60, 11},
    {-1, ControlKind::Static, "SPM", 8, 80, 38, 9},
    {D::kSpmEdit, ControlKind::Edit, "", 48, 78, 60, 11},
    {-1, ControlKind::Static, "CUSTOM", 8, 92, 38, 9},
    {D::kMechanicalLine1Edit, ControlKind::Edit, "", 48, 90, 60, 11},
    {-1, ControlKind::Static, "CUSTOM", 8, 104, 38, 9},
    {D::kMechanicalLine2Edit, ControlKind::Edit, "", 48, 102, 60, 11},
    {-1, ControlKind::Static, "POSITION", 8, 116, 38, 9},
    {D::kMechanicalSlotEdit, ControlKind::Edit, "", 48, 114, 60, 11},
    {D::kMechanicalFrameCheck, ControlKind::CheckBox, "Draw Rectangle around Mech Data", 8, 130,
     130, 10},
    {D::kMechanicalCoarseCheck, ControlKind::CheckBox, "Draw On One Inch  Log", 8, 141, 130, 10},
    {D::kMechanicalHorizontalCheck, ControlKind::CheckBox, "Draw On Horizontal", 8, 152, 130, 10},

    {-1, ControlKind::GroupBox, "MUD DATA", 144, 20, 120, 194},
    {-1, ControlKind::Static, "WT IN", 148, 32, 38, 9},
    {D::kWtInEdit, ControlKind::Edit, "", 188, 30, 72, 11},
    {-1, ControlKind::Static, "WT OUT", 148, 44, 38, 9},
    {D::kWtOutEdit, ControlKind::Edit, "", 188, 42, 72, 11},
    {-1, ControlKind::Static, "VIS", 148, 56, 38, 9},
    {D::kVisEdit, ControlKind::Edit, "", 188, 54, 72, 11},
    {-1, ControlKind::Static, "PH", 148, 68, 38, 9},
    {D::kPhEdit, ControlKind::Edit, "", 188, 66, 72, 11},
    {-1, ControlKind::Static, "CHL", 148, 80, 38, 9},
    {D::kChlEdit, ControlKind::Edit, "", 188, 78, 72, 11},
    {-1, ControlKind::Static, "FIL", 148, 92, 38, 9},
    {D::kFilEdit, ControlKind::Edit, "", 188, 90, 72, 11},
    {-1, ControlKind::Static, "FIL CK", 148, 104, 38, 9},
    {D::kFilCkEdit, ControlKind::Edit, "", 188, 102, 72, 11},
    {-1, ControlKind::Static, "SOL", 148, 116, 38, 9},
    {D::kSolEdit, ControlKind::Edit, "", 188, 114, 72, 11},
    {-1, ControlKind::Static, "PV", 148, 128, 38, 9},
    {D::kPvEdit, ControlKind::Edit, "", 188, 126, 72, 11},
    {-1, ControlKind::Static, "YP", 148, 140, 38, 9},
    {D::kYpEdit, ControlKind::Edit, "", 188, 138, 72, 11},
    {-1, ControlKind::Static, "CUSTOM", 148, 152, 38, 9},
    {D::kMudLine1Edit, ControlKind::Edit, "", 188, 150, 72, 11},
    {-1, ControlKind::Static, "CUSTOM", 148, 164, 38, 9},
    {D::kMudLine2Edit, ControlKind::Edit, "", 188, 162, 72, 11},
    {D::kMudLine3Label, ControlKind::Static, "CUSTOM", 148, 176, 38, 9},
    {D::kMudLine3Edit, ControlKind::Edit, "", 188, 174, 72, 11},
    {D::kMudLine4Label, ControlKind::Static, "CUSTOM", 148, 188, 38, 9},
    {D::kMudLine4Edit, ControlKind::Edit, "", 188, 186, 72, 11},
    {-1, ControlKind::Static, "Position", 148, 200, 38, 9},
    {D::kMudSlotEdit, ControlKind::Edit, "", 188, 198, 72, 11},

    {-1, ControlKind::GroupBox, "TYPE", 268, 20, 146, 44},
    {D::kMechanicalOnlyRadio, ControlKind::RadioButton, "Mechanical Data Only", 274, 30, 136, 10,
     ui::Group},
    {D::kMudOnlyRadio, ControlKind::RadioButton, "Mud Data Only", 274, 41, 136, 10},
    {D::kBothBlocksRadio, ControlKind::RadioButton, "Mechanical  And Mud Data", 274, 52, 136,
     10},
    {D::kMudFrameCheck, ControlKind::CheckBox, "Draw Rectangle Around Mud Data", 268, 68, 146,
     10},
    {D::kMudCoarseCheck, ControlKind::CheckBox, "Draw On One Inch Log", 268, 79, 146, 10},
    {D::kMudHorizontalCheck, ControlKind::CheckBox, "Draw On Horizontal", 268, 90, 146, 10},
    {D::kMechanicalTextColourButton, ControlKind::PushButton, "Mech Text Color", 268, 104, 96,
     12},
    {D::kMechanicalTextColourShown, ControlKind::Edit, "", 368, 104, 98, 12, ui::ReadOnly},
    {D::kMudTextColourButton, ControlKind::PushButton, "Mud Text Color", 268, 118, 96, 12},
    {D::kMudTextColourShown, ControlKind::Edit, "", 368, 118, 98, 12, ui::ReadOnly},
    {D::kMechanicalBackgroundButton, ControlKind::PushButton, "Mech Background Color", 268, 132,
     96, 12},
    {D::kMechanicalBackgroundShown, ControlKind::Edit, "", 368, 132, 98, 12, ui::ReadOnly},
    {D::kMudBackgroundButton, ControlKind::PushButton, "Mud Background Color", 268, 146, 96, 12},
    {D::kMudBackgroundShown, ControlKind::Edit, "", 368, 146, 98, 12, ui::ReadOnly},

    {D::kSaveButton, ControlKind::PushButton, "SAVE", 268, 166, 46, 14},
    {D::kNewButton, ControlKind::PushButton, "NEW", 318, 166, 46, 14},
    {D::kPrevButton, ControlKind::PushButton, "PREV", 368, 166, 46, 14},
    {D::kNextButton, ControlKind::PushButton, "NEXT", 268, 184, 46, 14},
    {D::kDeleteButton, ControlKind::PushButton, "DELETE", 318, 184, 46, 14},
    {D::kCloseButton, ControlKind::PushButton, "CLOSE", 368, 184, 46, 14},
};

// The colour texts beside their buttons are as wide as the whitest colour's "RD=255  GN=255
// BL=255", so none is cut.
constexpr ui::DialogResource kDialog = {"DREVANO SHORT REPORT", "Arial Unicode MS", 10, 470, 218,
                                        kControls};

// The text of a white colour runs past 20 characters, so the colour texts get the larger limit
// below.
constexpr int kEditLimit = 20;
constexpr int kColourTextLimit = 50;
// The copy holds this many spare records, room for the one NEW between two saves.
constexpr std::size_t kSpareRecords = 10;
// A report deeper than the well's current depth is brought to this far above it: with the well at
// 5000, a report at 5200 is shown at 4980.
constexpr int32_t kDeepestShownAboveCurrent = 20;
// Without a morning report the suggested depth is this far below the top of the log: a top of 1000
// gives 1020.
constexpr int32_t kDepthBelowTopWithoutReport = 20;
// SetupWindow hides both text colour buttons and their texts for this profile; the background
// colours stay.
constexpr uint16_t kNoTextColourProfile = 68;
// A file this long gets a fresh backup copy whenever the dialog opens.
constexpr int32_t kReportsBeforeBackup = 5;

// These ids also stand in kQuietControls, because filling them is not an edit by the user. A
// further colour text belongs in both lists.
constexpr int kColourTexts[] = {D::kMechanicalTextColourShown, D::kMudTextColourShown,
                                D::kMechanicalBackgroundShown, D::kMudBackgroundShown};
// The controls whose commands leave SAVE as it is: the colour texts and the two labels.
constexpr int kQuietControls[] = {D::kMechanicalTextColourShown, D::kMudTextColourShown,
                                  D::kMechanicalBackgroundShown, D::kMudBackgroundShown,
                                  D::kMudLine3Label, D::kMudLine4Label};

// Taking the array by reference keeps its size N in the type, so FixedText receives the field with
// its length and not a bare pointer.
template <std::size_t N>
void SetEdit(ui::Dialog& d, int id, const char (&field)[N])
{
    d.SetText(id, FixedText(field));
}

// Each text edit of the dialog with the report field it shows and stores.
template <class Report, class Visit>
void ForEachTextField(Report& report, Visit visit)
{
    // This one list serves three passes: the constructor uses the ids to make the edits,
    // ShowReport reads the fields, and StoreControls writes them. The fields are passed by
    // reference, which is what lets the storing pass change them. Depth and the two positions are
    // numbers, so they are converted apart from this list.
    visit(D::kWobEdit, report.weightOnBit);
    visit(D::kRpmEdit, report.rotarySpeed);
    visit(D::kMotorRpmEdit, report.motorRpm);
    visit(D::kPpEdit, report.pumpPressure);
    visit(D::kSpmEdit, report.pumpStrokes);
    visit(D::kMechanicalLine1Edit, report.mechanicalLines[0]);
    visit(D::kMechanicalLine2Edit, report.mechanicalLines[1]);
    visit(D::kWtInEdit, report.mudWeightIn);
    visit(D::kWtOutEdit, report.mudWeightOut);
    visit(D::kVisEdit, report.viscosity);
    visit(D::kPhEdit, report.ph);
    visit(D::kChlEdit, report.chlorides);
    visit(D::kFilEdit, report.filtrate);
    visit(D::kFilCkEdit, report.filterCake);
    visit(D::kSolEdit, report.solids);
    visit(D::kPvEdit, report.plasticViscosity);
    visit(D::kYpEdit, report.yieldPoint);
    visit(D::kMudLine1Edit, report.mudLines[0]);
    visit(D::kMudLine2Edit, report.mudLines[1]);
    // The four custom mud lines lie in two arrays of the record: edits 1 and 2 use mudLines, edits
    // 3 and 4 start again at index 0 of moreMudLines.
    visit(D::kMudLine3Edit, report.moreMudLines[0]);
    visit(D::kMudLine4Edit, report.moreMudLines[1]);
}

// The values both forms of the morning report hold for a short report.
template <class MorningReport>
void ShowMorningValues(ui::Dialog& d, const MorningReport& morning, int32_t depth)
{
    // The depth comes as an argument because the two morning records hold it differently, and each
    // caller converts its own. Only the controls are filled here; the report in the copy gets
    // these values when StoreControls runs at SAVE.
    d.SetText(D::kDepthEdit, std::to_string(depth));
    SetEdit(d, D::kWobEdit, morning.weightOnBit);
    // The morning report holds the rotary speed, pump pressure and strokes as numbers, while the
    // short report keeps them as text, hence the conversion for these three.
    d.SetText(D::kRpmEdit, std::to_string(morning.rotarySpeed));
    d.SetText(D::kPpEdit, std::to_string(morning.pumpPressure));
    d.SetText(D::kSpmEdit, std::to_string(morning.pumpStrokes));
    SetEdit(d, D::kWtOutEdit, morning.mudWeightOut);
    SetEdit(d, D::kVisEdit, morning.viscosity);
    SetEdit(d, D::kPhEdit, morning.ph);
    SetEdit(d, D::kFilEdit, morning.filtrate);
    SetEdit(d, D::kChlEdit, morning.chlorides);
    SetEdit(d, D::kSolEdit, morning.solids);
    SetEdit(d, D::kFilCkEdit, morning.filterCake);
}

} // namespace
} // namespace short_report_dialog

// Only the wanted index is remembered here. The file is read in SetupWindow, which can still end
// the dialog if the copy does not fit in memory.
QREPORTDLG::QREPORTDLG(ReportHost& host, int32_t reportIndex)
    : ui::Dialog(host.Frame().ReportParent(), short_report_dialog::kDialog), host_(host),
      requestedIndex_(reportIndex)
{
    using namespace short_report_dialog;
    // The edits of the report's texts, then those of its numbers.
    QREPORT fields;
    // The blank report is there only to walk the list; its values are ignored and just the ids are
    // used.
    ForEachTextField(fields, [this](int id, auto&) { new DVEdit(*this, id, kEditLimit); });
    for (int id : {kDepthEdit, kMechanicalSlotEdit, kMudSlotEdit, kNumberEdit})
        new DVEdit(*this, id, kEditLimit);
    // These four are not in ForEachTextField, since their text is made from a colour number and is
    // never read back.
    for (int id : kColourTexts)
        new DVEdit(*this, id, kColourTextLimit);

    // Anything the user does in the dialog offers SAVE, before the control's own handling.
    for (const ui::ControlResource& control : kControls) {
        const int id = control.id;
        // Labels and group boxes without an id of their own have nothing to listen to, and the
        // quiet controls must not turn SAVE on when the program fills them.
        if (id < 0 || std::find(std::begin(kQuietControls), std::end(kQuietControls), id) !=
                          std::end(kQuietControls))
            continue;
        // Edits report typing through Changed; buttons, check boxes and radio buttons report
        // through Clicked. Paging buttons are included, so their handlers turn SAVE off again once
        // the other report is shown.
        const bool edit = control.kind == ControlKind::Edit;
        On(id, edit ? ui::Notify::Changed : ui::Notify::Clicked, [this] { EnableSave(); });
    }
    On(kNewButton, ui::Notify::Clicked, [this] { CmNew(); });
    On(kPrevButton, ui::Notify::Clicked, [this] { CmPrevious(); });
    On(kNextButton, ui::Notify::Clicked, [this] { CmNext(); });
    On(kDeleteButton, ui::Notify::Clicked, [this] { CmDelete(); });
    // The button is captured by value, so one handler serves all four and knows which colour to
    // change.
    for (int button : {kMechanicalTextColourButton, kMudTextColourButton,
                       kMechanicalBackgroundButton, kMudBackgroundButton})
        On(button, ui::Notify::Clicked, [this, button] { ChooseColour(button); });
    // Leaving the depth box matters for a report made with NEW, whose motor speed depends on the
    // depth.
    On(kDepthEdit, ui::Notify::KillFocus, [this] { DepthLeft(); });
}

QREPORT& QREPORTDLG::Current()
{
    // An index outside the copy gives its nearest record. The limit is the size of the copy, spare
    // records included, not count_. The copy must hold at least one record, as the clamp has no
    // valid range otherwise. The reference dies when reports_ is resized or replaced, so take it
    // again after either.
    return reports_[static_cast<std::size_t>(std::clamp<int32_t>(
        current_, 0, static_cast<int32_t>(reports_.size()) - 1))];
}

QREPORTDLG::Copy QREPORTDLG::LoadCopy()
{
    using namespace short_report_dialog;
    const RecordFile file =
        RecordFile::Open(ShortReportPath(host_.Store()), RecordFile::Mode::Read);
    // A file that did not open counts as zero records and falls through to the first report below.
    const int64_t whole = file ? file.WholeRecords<QREPORT>() : 0;
    if (whole > 0) {
        try {
            // The copy is built in a local vector, so running out of memory leaves reports_ and
            // count_ as they were.
            std::vector<QREPORT> copy(static_cast<std::size_t>(whole) + kSpareRecords);
            const int32_t read =
                file.Read(std::span<QREPORT>(copy.data(), static_cast<std::size_t>(whole)), 0);
            if (read > 0) {
                // Fewer records may arrive than were asked for. With 7 in the file the vector has
                // 17; if 5 are read, records 5 to 16 are made blank and count_ becomes 5.
                std::fill(copy.begin() + read, copy.end(), QREPORT{});
                reports_ = std::move(copy);
                count_ = read;
                return Copy::Reports;
            }
        } catch (const std::bad_alloc&) {
            // NoMemory is kept apart from NoReports because the callers must not treat a well with
            // reports as an empty one.
            ui::MessageBox("QREPORT ALLOCATION FAILED", "Report info");
            return Copy::NoMemory;
        }
    }
    // A missing file and one without a whole report start the well's first report alike.
    reports_.assign(1, QREPORT{});
    // The single blank record counts as a report, so count_ - 1 is a valid index and Current() has
    // something to return.
    count_ = 1;
    return Copy::NoReports;
}

void QREPORTDLG::SetupWindow()
{
    using namespace short_report_dialog;
    WellStore& store = host_.Store();
    newReport_ = false;
    // The number follows from the report's place in the copy, so it is never typed. The depth box
    // opens only for a new report or a well's first one, and SAVE closes it again.
    Enable(kNumberEdit, false);
    Enable(kDepthEdit, false);
    if (host_.Mode().InstalledSiteProfile() == kNoTextColourProfile)
        for (int id : {kMudTextColourButton, kMechanicalTextColourButton,
                       kMechanicalTextColourShown, kMudTextColourShown})
            Show(id, false);

    const Copy copy = LoadCopy();
    if (copy == Copy::NoMemory) {
        // Without its copy the dialog could only write an empty file over the well's reports.
        EndDialog(ui::IDCANCEL);
        // Leaving here keeps the rest of the setup away from an empty reports_, where Current()
        // has no record to give.
        return;
    }
    // ShowReport looks at this flag to choose between the report in the copy and the latest
    // morning report, so it must be set before that call.
    noFileYet_ = copy == Copy::NoReports;
    // The last report is the default; the search below replaces it only if an earlier one fits.
    current_ = count_ - 1;
    if (requestedIndex_ < 1) {
        // With no particular report asked for (an index below 1), the first one at or below the
        // top of the visible log is taken. For depths 1000, 2000 and 3000 and a log top of 1500
        // that is index 1. The last report is not tested, being the default already.
        for (int32_t i = 0; i < count_ - 1; ++i)
            if (reports_[static_cast<std::size_t>(i)].depth >= host_.Frame().LogTopDepth()) {
                current_ = i;
                break;
            }
    } else {
        // An index past the end, perhaps from a list longer than the file now is, gives the last
        // report.
        current_ = std::min(requestedIndex_, count_ - 1);
    }
    // This comes before ShowReport, so the journal names the depth as it was read, not one
    // corrected for display.
    Journal("Open Short Report at %d Report Depth=%d %s");
    if (current_ > 0)
        ReportHost::SortShortReports(
            std::span<QREPORT>(reports_.data(), static_cast<std::size_t>(count_)));

    if (noFileYet_) {
        // With nothing saved yet there is no report to page to, copy or delete. The first
        // successful SAVE turns these buttons on and closes the depth box.
        SetPagingEnabled(false);
        Enable(kDepthEdit, true);
    } else if (count_ > kReportsBeforeBackup) {
        // The well's own file, wherever the program was started from.
        const std::string backup =
            DataSubfolder(store.dataFolder, kBackupFolderName) + store.wellBaseName + ".qpt";
        (void)sys::CopyFile(ShortReportPath(store), backup, true);
    }
    ShowReport();
    host_.Frame().ShowNoteRuler();
    // This must follow ShowReport: a Changed notification from filling the edits would turn SAVE
    // on before the user has done anything.
    Enable(kSaveButton, false);
}

void QREPORTDLG::SetPagingEnabled(bool enabled)
{
    using namespace short_report_dialog;
    // The four buttons go off together while a new report is unsaved, so a second NEW cannot start
    // before SAVE. That is why a few spare records are enough.
    for (int id : {kNewButton, kPrevButton, kNextButton, kDeleteButton})
        Enable(id, enabled);
}

void QREPORTDLG::EnableSave()
{
    using namespace short_report_dialog;
    Enable(kSaveButton, true);
}

void QREPORTDLG::Journal(const char* format)
{
    using namespace short_report_dialog;
    WellStore& store = host_.Store();
    const std::string time = store.TimeOfDayNow();
    // A dialog that could not read its copy has no report to name.
    const int32_t depth = reports_.empty() ? 0 : Current().depth;
    // Each format passed in must take two whole numbers and then a string, in this order: the
    // well's current depth, the report's depth and the time of day.
    store.AppendJournal(FormatText(format, store.currentDepth, depth, time.c_str()), 0);
}

void QREPORTDLG::ShowReport()
{
    using namespace short_report_dialog;
    // Without a file the copy holds just a blank report, so the controls are filled from the
    // morning report instead.
    if (noFileYet_) {
        ShowFromMorningReport();
        return;
    }
    const WellStore& store = host_.Store();
    // The reference is not const because the limits below correct the depth in the copy itself.
    // SAVE writes the whole copy, so a corrected depth reaches the file even when another report
    // is on show by then.
    QREPORT& report = Current();
    if (report.depth > store.currentDepth)
        report.depth = store.currentDepth - kDeepestShownAboveCurrent;
    // The upper limit is tested after the lower one, so in a well too shallow for both, this
    // shallowest depth wins.
    const int32_t shallowest = store.startDepth + short_report_placement::kShallowestBelowStart;
    if (report.depth < shallowest)
        report.depth = shallowest;

    SetText(kDepthEdit, std::to_string(report.depth));
    // Indexes start at 0 and the shown number at 1, so the report at index 0 reads "1".
    SetText(kNumberEdit, std::to_string(current_ + 1));
    ForEachTextField(report,
                     [this](int id, const auto& field) { SetText(id, FixedText(field)); });
    // The positions as shown are kept so that StoreControls can tell whether the user moved a
    // block.
    shownMechanicalSlot_ = report.mechanicalSlot;
    shownMudSlot_ = report.mudSlot;
    SetText(kMechanicalSlotEdit, std::to_string(shownMechanicalSlot_));
    SetText(kMudSlotEdit, std::to_string(shownMudSlot_));
    const int32_t type = report.blockType;
    Check(kMechanicalOnlyRadio, type == kShortReportMechanicalOnly);
    Check(kMudOnlyRadio, type == kShortReportMudOnly);
    // Any other stored type counts as both blocks, matching the fallback in StoreControls, so one
    // radio button is always checked here.
    Check(kBothBlocksRadio, type != kShortReportMechanicalOnly && type != kShortReportMudOnly);
    Check(kMechanicalFrameCheck, report.mechanicalFramed != 0);
    Check(kMudFrameCheck, report.mudFramed != 0);
    Check(kMechanicalCoarseCheck, report.mechanicalOnCoarseLogs != 0);
    Check(kMudCoarseCheck, report.mudOnCoarseLogs != 0);
    ShowColours(report);
    ShowHorizontalMarks(report);
}

void QREPORTDLG::ShowFromMorningReport()
{
    using namespace short_report_dialog;
    WellStore& store = host_.Store();
    // This is the blank record LoadCopy made. It supplies what a morning report does not hold,
    // such as the colours and the motor speed.
    const QREPORT& report = Current();
    bool found = false;
    // The renderer's setting decides which of the two record forms is read. Both reads answer 1
    // when a report was found.
    if (host_.Renderer().extendedMorningReports) {
        REPORTEX morning;
        found = store.ReadLastReportEx(morning, store.wellBaseName) == 1;
        if (found) {
            ShowMorningValues(*this, morning, StoredWholeOr(morning.depth, 0));
            // The extended record also holds the weight in, yield point and plastic viscosity. The
            // plain branch blanks these three boxes instead.
            SetEdit(*this, kWtInEdit, morning.mudWeightIn);
            SetText(kYpEdit, std::to_string(morning.yieldPoint));
            SetText(kPvEdit, std::to_string(morning.plasticViscosity));
        }
    } else {
        REPORT morning;
        found = store.ReadLastReport(morning, store.wellBaseName) == 1;
        if (found) {
            ShowMorningValues(*this, morning, morning.depth);
            for (int id : {kWtInEdit, kYpEdit, kPvEdit})
                SetText(id, "");
        }
    }
    if (!found) {
        // Just a depth and the number 1 are offered here, and the slots and type are left alone.
        // StoreControls reads a dialog without a checked type as both blocks.
        SetText(kDepthEdit,
                std::to_string(host_.Frame().LogTopDepth() + kDepthBelowTopWithoutReport));
        SetText(kNumberEdit, "1");
        ui::MessageBox("No morning report file found", "");
        if (host_.Renderer().extendedMorningReports)
            SetPagingEnabled(false);
        return;
    }
    SetText(kNumberEdit, std::to_string(current_ + 1));
    // The remembered slots match the zeros put in the boxes, so an untouched box does not count as
    // a moved block at SAVE.
    shownMechanicalSlot_ = 0;
    shownMudSlot_ = 0;
    SetText(kMechanicalSlotEdit, "0");
    SetText(kMudSlotEdit, "0");
    // ShowMorningValues has no motor speed to give, so this box takes the blank report's text.
    SetEdit(*this, kMotorRpmEdit, report.motorRpm);
    for (int id : {kMechanicalFrameCheck, kMudFrameCheck, kMechanicalCoarseCheck, kMudCoarseCheck})
        Check(id, false);
    Check(kMechanicalOnlyRadio, false);
    Check(kMudOnlyRadio, false);
    Check(kBothBlocksRadio, true);
    ShowColours(report);
    ShowHorizontalMarks(report);
}

void QREPORTDLG::ShowColours(const QREPORT& report)
{
    using namespace short_report_dialog;
    // The colours live in the report and these texts only mirror them, so every change to a colour
    // must be followed by this call.
    SetText(kMechanicalTextColourShown, ColourText(report.mechanicalTextColour));
    SetText(kMudTextColourShown, ColourText(report.mudTextColour));
    SetText(kMechanicalBackgroundShown, ColourText(report.mechanicalBackground));
    SetText(kMudBackgroundShown, ColourText(report.mudBackground));
}

void QREPORTDLG::ShowHorizontalMarks(const QREPORT& report)
{
    using namespace short_report_dialog;
    // A block copied to the horizontal view once is not offered again.
    alreadyOnHorizontal_ = {report.mechanicalInHorizontalMemos != 0,
                            report.mudInHorizontalMemos != 0};
    // A block already copied is shown checked and locked. The locked box still reads as checked,
    // so StoreControls keeps the flag, and CmSave copies a block only when its box is checked and
    // alreadyOnHorizontal_ is false.
    Check(kMechanicalHorizontalCheck, alreadyOnHorizontal_[0]);
    Enable(kMechanicalHorizontalCheck, !alreadyOnHorizontal_[0]);
    Check(kMudHorizontalCheck, alreadyOnHorizontal_[1]);
    Enable(kMudHorizontalCheck, !alreadyOnHorizontal_[1]);
}

void QREPORTDLG::StoreControls(QREPORT& report)
{
    using namespace short_report_dialog;
    // With neither of the first two checked the report gets both blocks, which also covers a first
    // report for which no type was chosen.
    if (IsChecked(kMechanicalOnlyRadio))
        report.blockType = kShortReportMechanicalOnly;
    else if (IsChecked(kMudOnlyRadio))
        report.blockType = kShortReportMudOnly;
    else
        report.blockType = kShortReportBothBlocks;
    // CmSave has checked the depth and both positions before calling, so no range is tested here.
    // The values go straight into the copy, ahead of the write to the file.
    report.depth = TypedInteger(GetText(kDepthEdit));
    ForEachTextField(report, [this](int id, auto& field) { SetFixedText(field, GetText(id)); });
    // A block moved to another slot leaves the place it was dragged to in the old one.
    report.mechanicalSlot = TypedInteger(GetText(kMechanicalSlotEdit));
    // If slot 3 was shown and 5 is typed, the offset returns to 0; if 3 is still there, the
    // dragged place is kept. The same holds for the mud block below.
    if (report.mechanicalSlot != shownMechanicalSlot_)
        report.mechanicalFineOffset = 0;
    report.mudSlot = TypedInteger(GetText(kMudSlotEdit));
    if (report.mudSlot != shownMudSlot_)
        report.mudFineOffset = 0;
    // Zero, as in a record where no background was chosen, becomes white. A black mechanical
    // background therefore cannot be stored, since black is zero too.
    if (report.mechanicalBackground == 0)
        report.mechanicalBackground = gfx::kWhite;
    // These marks and currentSlotNumbering are set on every store, whatever the record held
    // before.
    report.savedByDialog[0] = 1;
    report.savedByDialog[1] = 1;
    report.currentSlotNumbering = 1;
    report.mechanicalFramed = IsChecked(kMechanicalFrameCheck) ? 1 : 0;
    report.mudFramed = IsChecked(kMudFrameCheck) ? 1 : 0;
    report.mechanicalOnCoarseLogs = IsChecked(kMechanicalCoarseCheck) ? 1 : 0;
    report.mudOnCoarseLogs = IsChecked(kMudCoarseCheck) ? 1 : 0;
    // CmSave compares these two flags with alreadyOnHorizontal_ right after this call to find the
    // blocks newly marked for copying.
    report.mechanicalInHorizontalMemos = IsChecked(kMechanicalHorizontalCheck) ? 1 : 0;
    report.mudInHorizontalMemos = IsChecked(kMudHorizontalCheck) ? 1 : 0;
}

void QREPORTDLG::Finished()
{
    using namespace short_report_dialog;
    // This works after a failed load as well, because Journal then gives 0 as the report's depth.
    Journal("Close Short Report at %d Report Depth=%d %s");
    host_.Edits().SetBusyEditing(false);
}
