// The formation tops editor: its controls, showing and storing a top, paging, new tops, Save
// and Delete with the writing of the tops file, and the label colour.
#include "entry/tops/TopsDlg.h"

#include <QLineEdit>
#include <algorithm>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "common/TypedNumbers.h"
#include "entry/tops/TopsList.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

using ui::ControlKind;

// Labels that the code does not address share the id -1. The TVD box starts disabled because its
// value is computed, not typed.
constexpr ui::ControlResource kTopsControls[] = {
    {-1, ControlKind::Static, "No.", 8, 8, 20, 8},
    {TopsDlg::kNumber, ControlKind::Static, "", 32, 8, 30, 8},
    {-1, ControlKind::Static, "Depth", 8, 24, 40, 8},
    {TopsDlg::kDepth, ControlKind::Edit, "", 60, 22, 50, 12},
    {-1, ControlKind::Static, "Menu Name ", 8, 40, 50, 8},
    {TopsDlg::kMenuName, ControlKind::Edit, "", 60, 38, 130, 12},
    {-1, ControlKind::Static, "Text ", 8, 56, 50, 8},
    {TopsDlg::kText, ControlKind::Edit, "", 60, 54, 170, 12},
    {-1, ControlKind::Static, "Location", 8, 72, 50, 8},
    {TopsDlg::kLabelSlot, ControlKind::Edit, "", 60, 70, 40, 12},
    {-1, ControlKind::Static, "TVD", 120, 24, 20, 8},
    {TopsDlg::kTvd, ControlKind::Edit, "", 145, 22, 50, 12, ui::Disabled},
    {TopsDlg::kTargetZoneLabel, ControlKind::Static, "Define Target Zone Width", 110, 72, 90, 8},
    {TopsDlg::kTargetZone, ControlKind::Edit, "", 200, 70, 30, 12},
    {TopsDlg::kAppendSubSea, ControlKind::CheckBox, "Append Sub Sea to Text", 8, 90, 100, 10},
    {TopsDlg::kVerbose, ControlKind::CheckBox, "Verbose Text", 8, 102, 100, 10},
    {TopsDlg::kOnHorizontal, ControlKind::CheckBox, "Draw on Horizontal", 8, 114, 100, 10},
    {TopsDlg::kRectangle, ControlKind::CheckBox, "Draw Rectangle", 120, 90, 100, 10},
    {TopsDlg::kTransparent, ControlKind::CheckBox, "Draw Trasnparent", 120, 102, 100, 10},
    {TopsDlg::kPrintBox, ControlKind::CheckBox, "Print", 120, 114, 50, 10, ui::Disabled},
    {TopsDlg::kPrintToFile, ControlKind::CheckBox, "Print To File", 170, 114, 60, 10},
    {TopsDlg::kSave, ControlKind::PushButton, "Save", 8, 132, 40, 14},
    {TopsDlg::kNext, ControlKind::PushButton, "Next", 52, 132, 40, 14},
    {TopsDlg::kPrevious, ControlKind::PushButton, "Previous", 96, 132, 40, 14},
    {TopsDlg::kNewTop, ControlKind::PushButton, "New Top", 140, 132, 40, 14},
    {TopsDlg::kDelete, ControlKind::PushButton, "Delete", 184, 132, 40, 14},
    {TopsDlg::kImport, ControlKind::PushButton, "Import", 8, 150, 40, 14},
    {TopsDlg::kPrint, ControlKind::PushButton, "Print", 52, 150, 40, 14},
    {TopsDlg::kColour, ControlKind::PushButton, "Color", 96, 150, 40, 14},
    {TopsDlg::kFieldTops, ControlKind::PushButton, "Use Field Tops", 140, 150, 84, 14},
    {ui::IDOK, ControlKind::DefPushButton, "Close", 96, 170, 50, 14},
};

constexpr ui::DialogResource kTopsDialogResource = {
    "DREVANO EDIT TOPS", "MS Sans Serif", 8, 240, 192, kTopsControls};

// StoreTop cuts the name and text to these lengths, which are shorter than the 30 and 45
// characters their boxes accept.
constexpr int kMenuNameChars = 28;
constexpr int kTextChars = 29;
// Used where no next top with a TVD exists to measure down to.
constexpr float kLastTopThickness = 40;
// The low byte holds red: 0xFF is 255, and each 0x20 above it is 32.
constexpr uint32_t kFirstTopColour = 0x002020FF; // RGB 255, 32, 32

// The depth's own limits (the well's first fifty feet, its total depth) are checked after it
// reads as a number; a label goes to one of the 50 position slots across the log.
constexpr NumberBox kTopDepthBox{TopsDlg::kDepth, "Depth", 0, 99999, true};
constexpr NumberBox kTopLocationBox{TopsDlg::kLabelSlot, "Location", 0, 49, true};
// The upper limit matches the 16 bits that StoreTop keeps of the width.
constexpr NumberBox kTopTargetZoneBox{TopsDlg::kTargetZone, "Target Zone Width", 0, 65535, true};

} // namespace

ui::CustomColours TopsDlg::customColours_{};

// The window's list is held by reference, so it must outlive the dialog. It is copied only in
// SetupWindow, and the resource number is not used.
TopsDlg::TopsDlg(LogWindow& owner, int, std::vector<TOPSEX>& tops)
    : ui::Dialog(DialogParent(owner.surface), kTopsDialogResource),
      owner_(owner), windowTops_(tops),
      currentColour_(kFirstTopColour)
{
    SetTextLimit(kDepth, 10);
    SetTextLimit(kMenuName, 30);
    SetTextLimit(kText, 45);
    SetTextLimit(kLabelSlot, 10);
    SetTextLimit(kTvd, 10);
    SetTextLimit(kTargetZone, 10);
    On(kSave, ui::Notify::Clicked, [this] { SaveClicked(); });
    On(kNext, ui::Notify::Clicked, [this] { NextClicked(); });
    On(kPrevious, ui::Notify::Clicked, [this] { PreviousClicked(); });
    On(kNewTop, ui::Notify::Clicked, [this] { NewTopClicked(); });
    On(kDelete, ui::Notify::Clicked, [this] { DeleteClicked(); });
    On(kImport, ui::Notify::Clicked, [this] { ImportClicked(); });
    On(kPrint, ui::Notify::Clicked, [this] { PrintClicked(); });
    On(kColour, ui::Notify::Clicked, [this] { ColourClicked(); });
    On(kFieldTops, ui::Notify::Clicked, [this] { FieldTopsClicked(); });
    On(kMenuName, ui::Notify::KillFocus, [this] { MenuNameLeft(); });
    // A change typed into a box offers Save at once, not only after paging to another top.
    for (const int id : {kDepth, kMenuName, kText, kLabelSlot, kTargetZone})
        On(id, ui::Notify::Changed, [this] { Enable(kSave, count_ > 0); });
}

void TopsDlg::SetupWindow()
{
    LogWindow& w = owner_;
    current_ = 0;
    Enable(kImport, w.FileExists(w.wellFolder + "*.topx"));
    Enable(kPrintBox, false);

    const bool wellHasTopsFile = w.FileExists(w.wellFolder + w.wellBaseName + ".topx");
    // The switch between field and local tops is offered only in a shared live well that has a
    // tops file in its own folder.
    Show(kFieldTops, wellHasTopsFile && w.sharedLiveWellView);
    if (w.sharedLiveWellView)
        SetText(kFieldTops, w.filesInDataFolder[LogWindow::kTopsKind] ? "Use Local Tops"
                                                                       : "Use Field Tops");
    if (!w.horizontalSectionFound) {
        Check(kOnHorizontal, false);
        Enable(kOnHorizontal, false);
    }
    Show(kVerbose, w.depthFacts.maxSurveyDepth > 0);

    // From here on edits touch only the copy; the window's list changes when HandBack runs after a
    // write.
    tops_ = windowTops_;
    count_ = static_cast<int>(tops_.size());
    if (count_ > 0) {
        SortTops(tops_);
        ShowTop();
    } else {
        // One blank record stands in for an empty list while count_ stays 0, so that
        // tops_[current_] is valid for the colour button and the first Save.
        tops_.assign(1, TOPSEX{});
        SetText(kNumber, "1");
    }
    // Filling the boxes is no change of the user's: Save waits for one.
    Enable(kSave, false);
    // The slot numbers across the heading help to choose a label's location.
    w.DrawNoteRuler(0);
}

// Fills every box from the record at current_ and overwrites whatever was typed there, so edits
// that were not saved are lost when another top is shown.
void TopsDlg::ShowTop()
{
    const LogWindow& w = owner_;
    const TOPSEX& top = tops_[static_cast<std::size_t>(current_)];
    const std::string_view text = FixedText(top.text);
    SetText(kNumber, FormatText("%d", current_ + 1));
    SetText(kMenuName, FixedText(top.menuName));
    SetText(kDepth, FormatText("%d", top.depth));
    SetText(kLabelSlot, FormatText("%d", top.labelSlot));
    SetText(kTvd, FormatText("%.2f", static_cast<double>(top.tvd)));
    Enable(kTvd, false);
    SetText(kTargetZone, FormatText("%d", top.targetZoneWidth));
    // Shows whether the text starts with '<', which clears the box; an empty text leaves it
    // checked. The box is disabled and StoreTop does not read it.
    Check(kPrintBox, text.empty() || text.front() != '<');
    SetText(kText, text);
    Check(kAppendSubSea, top.appendSubsea != 0);
    Check(kVerbose, w.depthFacts.maxSurveyDepth > 0 && top.verboseText != 0);
    Check(kRectangle, top.drawRectangle != 0);
    Check(kTransparent, top.transparentBackground != 0);
    // The flag counts only with a TVD deeper than the start depth, the same rule StoreTop applies,
    // so a top whose TVD is still 0 shows unchecked in a well starting at 0.
    const bool onHorizontal = top.onHorizontal == 1 && top.tvd > static_cast<float>(w.startDepth);
    Check(kOnHorizontal, onHorizontal);
    Show(kTargetZone, onHorizontal);
    Show(kTargetZoneLabel, onHorizontal);
}

// Copies the boxes into the record at current_, in memory only. SaveClicked calls it twice: first
// so that ComputeTvd finds the new depth in the record, then to take up the TVD that ComputeTvd
// put in its box.
void TopsDlg::StoreTop()
{
    const LogWindow& w = owner_;
    TOPSEX& top = tops_[static_cast<std::size_t>(current_)];
    top.number = current_ + 1;
    // Colour 0 means none was chosen; a colour the top already has is kept.
    if (top.colour == 0)
        top.colour = currentColour_;
    SetFixedText(top.menuName, GetText(kMenuName).substr(0, kMenuNameChars));
    // A depth too near the start is raised to the minimum here, so the record can differ from what
    // the box shows.
    top.depth = std::max(TypedInteger(GetText(kDepth)), w.startDepth + kShallowFeet);
    top.labelSlot = TypedInteger(GetText(kLabelSlot));
    const auto tvd = static_cast<float>(TypedNumber(GetText(kTvd)));
    top.tvd = tvd;
    SetFixedText(top.text, GetText(kText).substr(0, kTextChars));
    top.appendSubsea = IsChecked(kAppendSubSea) ? 1 : 0;
    top.drawRectangle = IsChecked(kRectangle) ? 1 : 0;
    top.transparentBackground = IsChecked(kTransparent) ? 1 : 0;
    if (w.depthFacts.maxSurveyDepth > 0)
        top.verboseText = IsChecked(kVerbose) ? 1 : 0;
    // For a new top the first pass still reads a TVD of 0 and drops the flag and the zone width;
    // the second pass, after ComputeTvd, can set both from the controls.
    const bool onHorizontal = IsChecked(kOnHorizontal) && tvd > static_cast<float>(w.startDepth);
    top.onHorizontal = onHorizontal ? 1 : 0;
    top.targetZoneWidth = onHorizontal ? (TypedInteger(GetText(kTargetZone)) & 0xFFFF) : 0;
    StoreThickness(tvd);
}

// The thickness of a top is the TVD down to the next one, so a change of this top's TVD
// changes the thickness of the one above as well.
void TopsDlg::StoreThickness(float tvd)
{
    const auto index = static_cast<std::size_t>(current_);
    TOPSEX& top = tops_[index];
    const bool last = current_ + 1 >= count_;
    const float nextTvd = last ? 0.0f : tops_[index + 1].tvd;
    // With neighbours at TVD 5000 and 5200, saving this top at 5080 gives it 5200 - 5080 = 120 and
    // the one above 5080 - 5000 = 80. The last top, or one whose next has no TVD yet, gets 40.
    top.thickness = (!last && nextTvd > 0) ? nextTvd - tvd : kLastTopThickness;
    if (current_ > 0) {
        TOPSEX& previous = tops_[index - 1];
        const float previousTvd = previous.tvd;
        previous.thickness = tvd - previousTvd;
    }
}

// Checks the boxes, stores the top, computes its TVD, stores it again, then writes the file and
// hands the list back. Each refusal returns before HandBack, so the window's list keeps its old
// tops while the dialog's copy may already hold the edit.
void TopsDlg::SaveClicked()
{
    LogWindow& w = owner_;
    // The zone width is checked only for a top drawn on the horizontal, since StoreTop stores 0
    // for the others.
    if (!NumberBoxHolds(*this, kTopDepthBox) || !NumberBoxHolds(*this, kTopLocationBox) ||
        (IsChecked(kOnHorizontal) && !NumberBoxHolds(*this, kTopTargetZoneBox)))
        return;
    if (count_ == 0)
        count_ = 1;
    Enable(kSave, false);
    StoreTop();
    // The limits are tested on the typed depth, because StoreTop has already raised the stored one
    // to the minimum and a shallow entry would go unnoticed.
    const int32_t typed = TypedInteger(GetText(kDepth));
    if (typed < w.startDepth + kShallowFeet) {
        ui::Beep();
        Enable(kNewTop, true);
        return;
    }
    if (typed > w.currentDepth) {
        ui::MessageBox("Top Depth must be less than total depth", "");
        Enable(kNewTop, true);
        return;
    }
    ComputeTvd(typed);
    // Needed a second time: the TVD just computed is so far only in its box, and both thicknesses
    // depend on it.
    StoreTop();
    if (!WriteTopsFile()) {
        Enable(kSave, true);
        Enable(kNewTop, true);
        return;
    }
    CountTopsFile();
    HandBack();
    SelectDepth();
    if (w.wellSettings.sendTopsFile)
        (void)w.transfer.CopyWellFileToFolder(".topx", DataSubfolder(w.dataFolder, kSendFolderName));
    Enable(kNewTop, true);
    if (w.drillingMode)
        w.JournalCommand("SAVE Tops File  at  %d  %s %s");
}

void TopsDlg::MarkTopsInDataFolder()
{
    // A shared live well keeps the tops this computer writes in the data folder.
    LogWindow& w = owner_;
    if (!w.sharedLiveWellView)
        return;
    w.filesInDataFolder[LogWindow::kTopsKind] = 1;
    // The state is loaded before one field is set, because the whole record is saved back and the
    // other fields should keep their values.
    SHAREDWELLSTATE state;
    (void)w.LoadSharedWellState(state);
    state.topsInDataFolder = 1;
    (void)w.SaveSharedWellState(state);
}

// Writes the first count_ records as a whole new file, sorted and renumbered, and moves current_
// along with its top. Both Save and Delete come through here.
bool TopsDlg::WriteTopsFile()
{
    LogWindow& w = owner_;
    MarkTopsInDataFolder();
    const std::string path = w.TopsPath();
    (void)sys::ClearReadOnly(path);
    if (count_ == 0) {
        (void)sys::DeleteFile(path);
        current_ = 0;
        tops_.assign(1, TOPSEX{});
        return true;
    }
    // The edits keep showing the top just stored, wherever the sort puts it.
    const std::span<TOPSEX> list(tops_.data(), static_cast<std::size_t>(count_));
    // SortTops answers -1 when it followed no top; the lower bound of 0 keeps current_ usable as
    // an index.
    current_ = std::max(SortTops(list, current_), 0);
    const sys::Result written = ReplaceRecordFile(path, std::span<const TOPSEX>(list));
    if (!written) {
        w.ReportWriteFailure(path, written);
        return false;
    }
    if (w.drillingMode && w.liveUpdateOn)
        (void)w.transfer.CopyWellFileToFolder(".topx", "");
    return true;
}

void TopsDlg::CountTopsFile()
{
    // An emptied list has no file, and that is no failure.
    if (count_ == 0)
        return;
    const std::optional<std::uint64_t> bytes = sys::FileSize(owner_.TopsPath());
    if (!bytes) {
        ui::MessageBox("Read Tops failed", "");
        return;
    }
    // Whole records only, and no more than the vector holds, because HandBack copies count_
    // elements from it.
    count_ = static_cast<int>(std::min<std::uint64_t>(*bytes / sizeof(TOPSEX), tops_.size()));
}

void TopsDlg::HandBack()
{
    // Only the real tops go back; tops_ can be longer than count_ by a blank record.
    windowTops_.assign(tops_.begin(), tops_.begin() + count_);
}

void TopsDlg::SelectDepth()
{
    // The whole depth is selected so that typing replaces it.
    SetFocus(kDepth);
    if (auto* edit = qobject_cast<QLineEdit*>(Control(kDepth)))
        edit->selectAll();
}

void TopsDlg::NextClicked()
{
    if (count_ == 0) {
        ui::Beep();
        return;
    }
    // Paging goes round with a beep: with three tops, Next at index 2 shows index 0.
    if (current_ + 1 >= count_) {
        current_ = 0;
        ui::Beep();
    } else {
        ++current_;
    }
    ShowTop();
    SelectDepth();
    Enable(kSave, true);
}

void TopsDlg::PreviousClicked()
{
    if (count_ == 0) {
        ui::Beep();
        return;
    }
    // The same turn the other way: with three tops, Previous at index 0 shows index 2.
    if (current_ == 0) {
        current_ = count_ - 1;
        ui::Beep();
    } else {
        --current_;
    }
    ShowTop();
    SelectDepth();
    Enable(kSave, true);
}

// Adds a blank record after the real tops and shows it. It counts at once, but reaches the file
// and the window's list only with a later write.
void TopsDlg::NewTopClicked()
{
    current_ = count_;
    ++count_;
    tops_.resize(std::max(tops_.size() + 1, static_cast<std::size_t>(count_)));
    ShowTop();
    SetText(kDepth, "");
    SetFocus(kDepth);
    Enable(kSave, true);
    // Stays off until SaveClicked gets past its number checks, so repeated clicks do not pile up
    // blank tops.
    Enable(kNewTop, false);
}

// Removes the shown top and writes the file at once, without asking. The window's list follows
// only when the write succeeds.
void TopsDlg::DeleteClicked()
{
    if (count_ == 0) {
        ui::Beep();
        return;
    }
    tops_.erase(tops_.begin() + current_);
    --count_;
    if (tops_.empty())
        tops_.resize(1);
    if (!WriteTopsFile()) {
        Enable(kSave, true);
        return;
    }
    CountTopsFile();
    if (current_ >= count_)
        current_ = 0;
    ShowTop();
    HandBack();
    SelectDepth();
    Enable(kSave, true);
}

void TopsDlg::MenuNameLeft()
{
    const std::string menuName = GetText(kMenuName);
    // An empty text takes over the menu name when the focus leaves that box; a text already there
    // is not replaced.
    if (GetText(kText).empty() && !menuName.empty())
        SetText(kText, menuName.substr(0, kMenuNameChars));
}

void TopsDlg::ColourClicked()
{
    const LogWindow& w = owner_;
    TOPSEX& top = tops_[static_cast<std::size_t>(current_)];
    const uint32_t stored = top.colour;
    const std::optional<uint32_t> chosen =
        ui::ChooseColour(stored != 0 ? stored : currentColour_, customColours_);
    if (!chosen)
        return;
    const uint32_t gamma = w.colourTable[colour_item::kGamma].colour;
    // The adjusted colour, not the one picked, is stored and also becomes the default for later
    // tops without a colour. It changes only the dialog's copy until Save writes it.
    currentColour_ = RuledTopColour(*chosen, w.siteProfile, gamma);
    top.colour = currentColour_;
    Enable(kSave, true);
}
