// The horizontal setup dialog's window: its resource, which controls this well and installation
// offer, its lists, and its run.
#include "horizontal/HorzSetupDlg.h"

#include <QWidget>

#include "app/LogWindow.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/setup/HORZBLOCKDLG.h"
#include "horizontal/setup/SetupConditions.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

namespace {

using HorzSetupKind = ui::ControlKind;
using HorzSetupIds = HorzSetupDlg;

// Each row gives id, kind, text, x, y, width and height, then optional style flags. Labels use -1
// because no code addresses them. ui::Group on the first scaling button starts the set that the
// other two radio buttons belong to, so these three rows must stay together and in this order.
constexpr ui::ControlResource kHorzSetupControls[] = {
    {-1, HorzSetupKind::Static, "Anchor Gamma File (tvd)", 6, 4, 150, 9},
    {HorzSetupIds::kAnchorGammaFile, HorzSetupKind::Edit, "", 6, 14, 150, 12},
    {HorzSetupIds::kBrowseAnchorGamma, HorzSetupKind::PushButton, "Browse", 160, 13, 40, 14},
    {-1, HorzSetupKind::Static, "Target Gamma File (tvd)", 6, 30, 150, 9},
    {HorzSetupIds::kTargetGammaFile, HorzSetupKind::Edit, "", 6, 40, 150, 12},
    {HorzSetupIds::kBrowseTargetGamma, HorzSetupKind::PushButton, "Browse", 160, 39, 40, 14},
    {-1, HorzSetupKind::Static, "Target Horizontal File", 6, 56, 150, 9},
    {HorzSetupIds::kTargetHorizontalFile, HorzSetupKind::Edit, "", 6, 66, 150, 12},
    {HorzSetupIds::kBrowseTargetFile, HorzSetupKind::PushButton, "Browse", 160, 65, 40, 14},
    {-1, HorzSetupKind::Static, "Anchor  Offset KB", 6, 84, 66, 9},
    {HorzSetupIds::kAnchorOffsetKb, HorzSetupKind::Edit, "", 6, 94, 60, 12},
    {-1, HorzSetupKind::Static, "Target Offset Kb", 76, 84, 66, 9},
    {HorzSetupIds::kTargetOffsetKb, HorzSetupKind::Edit, "", 76, 94, 60, 12},
    {-1, HorzSetupKind::Static, "Draw From (depth)", 146, 84, 60, 9},
    {HorzSetupIds::kDrawFrom, HorzSetupKind::Edit, "", 146, 94, 54, 12},
    {HorzSetupIds::kUnusedEdit, HorzSetupKind::Edit, "", 146, 122, 54, 12},
    {-1, HorzSetupKind::Static, "Regional Dip ( ft/mile or degrees (less than 20) )", 6, 112, 194,
     9},
    {HorzSetupIds::kRegionalDip, HorzSetupKind::Edit, " ", 6, 122, 60, 12},
    {-1, HorzSetupKind::Static, "Highlite Target Gamma Below", 6, 138, 100, 9},
    {HorzSetupIds::kHighliteTargetGamma, HorzSetupKind::Edit, "", 6, 148, 60, 12},
    {-1, HorzSetupKind::Static, "Number of Gases", 110, 138, 90, 9},
    {HorzSetupIds::kNumberOfGases, HorzSetupKind::Edit, "", 110, 148, 40, 12},
    {-1, HorzSetupKind::Static, "Number of Text Blocks", 6, 164, 100, 9},
    {HorzSetupIds::kNumberOfTextBlocks, HorzSetupKind::Edit, "", 6, 174, 40, 12},
    {-1, HorzSetupKind::Static, "Rate Scale", 6, 190, 60, 9},
    {HorzSetupIds::kRateScale, HorzSetupKind::ComboBox, "Rate Scale", 6, 200, 60, 80,
     ui::DropList | ui::VScroll},
    {-1, HorzSetupKind::Static, "Gas Scale", 72, 190, 60, 9},
    {HorzSetupIds::kGasScale, HorzSetupKind::ComboBox, "", 72, 200, 60, 90,
     ui::DropList | ui::VScroll},
    {-1, HorzSetupKind::Static, "Gamma Scale", 138, 190, 62, 9},
    {HorzSetupIds::kGammaScale, HorzSetupKind::ComboBox, "", 138, 200, 62, 90,
     ui::DropList | ui::VScroll},
    {-1, HorzSetupKind::Static, "Save as Image File", 6, 218, 80, 9},
    {HorzSetupIds::kSaveAsImageFile, HorzSetupKind::ComboBox, "", 6, 228, 70, 70,
     ui::DropList | ui::VScroll},
    {-1, HorzSetupKind::Static, "Select View", 90, 218, 110, 9},
    {HorzSetupIds::kSelectView, HorzSetupKind::ComboBox, "ComboBox5", 90, 228, 110, 80,
     ui::DropList | ui::VScroll},
    {123, HorzSetupKind::GroupBox, "Scaling", 6, 246, 194, 26},
    {HorzSetupIds::kOneInch, HorzSetupKind::RadioButton, "1 In. per 100 ft", 12, 257, 62, 10,
     ui::Group},
    {HorzSetupIds::kTwoInch, HorzSetupKind::RadioButton, "2 In per 100 Ft", 76, 257, 60, 10},
    {HorzSetupIds::kFiveInch, HorzSetupKind::RadioButton, "5 In per 100ft", 138, 257, 60, 10},

    {HorzSetupIds::kDrawRates, HorzSetupKind::CheckBox, "Draw Rates", 210, 4, 104, 10},
    {HorzSetupIds::kDrawGas, HorzSetupKind::CheckBox, "Draw Gas", 210, 16, 104, 10},
    {HorzSetupIds::kDrawGamma, HorzSetupKind::CheckBox, "Draw Gamma", 210, 28, 104, 10},
    {HorzSetupIds::kDrawWrtGamma, HorzSetupKind::CheckBox, "Draw WRT Gamma", 210, 40, 104, 10},
    {HorzSetupIds::kDrawDescriptions, HorzSetupKind::CheckBox, "Draw Descriptions", 210, 52, 104,
     10},
    {HorzSetupIds::kDrawMemos, HorzSetupKind::CheckBox, "Draw Memos", 210, 64, 104, 10},
    {HorzSetupIds::kSecondDrawMemos, HorzSetupKind::CheckBox, "Draw Memos", 210, 64, 104, 10,
     ui::Hidden},
    {HorzSetupIds::kDrawShows, HorzSetupKind::CheckBox, "Draw Shows", 210, 76, 104, 10},
    {HorzSetupIds::kDrawHeader, HorzSetupKind::CheckBox, "Draw Header", 210, 88, 104, 10},
    {HorzSetupIds::kDrawTextInOwnTrack, HorzSetupKind::CheckBox, "Draw Text in Own Track", 210, 100,
     104, 10},
    {HorzSetupIds::kDrawLithPics, HorzSetupKind::CheckBox, "Draw Lith Pics", 210, 112, 104, 10},
    {HorzSetupIds::kHidePForPictures, HorzSetupKind::CheckBox, "Hide 'P' for Pictures", 210, 124,
     104, 10},
    {HorzSetupIds::kFillBehindGas, HorzSetupKind::CheckBox, "Fill Behind Gas", 210, 136, 104, 10},
    {HorzSetupIds::kBlockedRop, HorzSetupKind::CheckBox, "Blocked ROP", 210, 148, 104, 10},
    {HorzSetupIds::kGammaOnWellTrack, HorzSetupKind::CheckBox, "Draw Gamma  On Well Track", 320, 4,
     110, 10},
    {HorzSetupIds::kLithologyOnWellTrack, HorzSetupKind::CheckBox, "Draw Lithology on Well Track",
     320, 16, 110, 10},
    {HorzSetupIds::kLogrithmicGas, HorzSetupKind::CheckBox, "Logrithmic Gas", 320, 28, 110, 10},
    {HorzSetupIds::kLogarithmicRop, HorzSetupKind::CheckBox, "Logarithmic ROP", 320, 40, 110, 10},
    {HorzSetupIds::kLogarithmicGamma, HorzSetupKind::CheckBox, "Logarithmic Gamma", 320, 52, 110,
     10},
    {HorzSetupIds::kFillBehindTargetGamma, HorzSetupKind::CheckBox, "Fill Behind Target Gamma", 320,
     64, 110, 10},
    {HorzSetupIds::kDrawCustomTracks, HorzSetupKind::CheckBox, "Draw Custom Tracks", 320, 76, 110,
     10},
    {HorzSetupIds::kUseVerticalGasScales, HorzSetupKind::CheckBox, "Use Vertical Gas Scales", 320,
     88, 110, 10},
    {HorzSetupIds::kDrawLithInOrderEntered, HorzSetupKind::CheckBox, "Draw Lith In Order Entered",
     320, 100, 110, 10},
    {HorzSetupIds::kUseMultipleTargetGammas, HorzSetupKind::CheckBox, "Use Multiple Target Gamma's",
     320, 112, 110, 10},
    {HorzSetupIds::kDrawLithologyOverlay, HorzSetupKind::CheckBox, "Draw Lithology Overlay", 320,
     124, 110, 10},

    {HorzSetupIds::kAssignTopsLithology, HorzSetupKind::PushButton, "Assign Tops Lithology", 210,
     170, 104, 14},
    {HorzSetupIds::kEditSections, HorzSetupKind::PushButton, "Edit Horizontal Section's", 320, 170,
     110, 14},
    {HorzSetupIds::kChangeStartDepth, HorzSetupKind::PushButton, "Change File Start Depth", 210,
     188, 104, 14},
    {HorzSetupIds::kSaveViewAs, HorzSetupKind::PushButton, "Save View As", 320, 188, 110, 14},
    {HorzSetupIds::kUseFieldSettings, HorzSetupKind::PushButton, "UseField Settings", 210, 206, 104,
     14, ui::Hidden},
    {HorzSetupIds::kSetupColors, HorzSetupKind::PushButton, "Setup Colors", 320, 206, 110, 14,
     ui::Hidden},
    {HorzSetupIds::kEnterData, HorzSetupKind::PushButton, "Enter Data", 210, 224, 104, 14,
     ui::Hidden},
    {HorzSetupIds::kSave, HorzSetupKind::PushButton, "SAVE", 210, 256, 104, 14},
    {ui::IDOK, HorzSetupKind::DefPushButton, "CLOSE", 320, 256, 110, 14},
};

// The size must hold the outermost controls: the right column ends at 320 + 110 = 430 and the
// Scaling box at 246 + 26 = 272, so 436 by 278 leaves 6 units on both sides. A control placed
// further out needs a larger dialog.
constexpr ui::DialogResource kHorzSetupDialog = {
    "Drevano Horizontal Setup", "MS Sans Serif", 8, 436, 278, kHorzSetupControls};

// Pairs an edit's control id with the limit its DVEdit is constructed with.
struct SetupEditLimit {
    int id;
    int limit;
};
// Every Edit row of the control table has an entry here, the hidden kUnusedEdit included. An edit
// added to the resource needs one too, or the constructor makes no DVEdit for it.
constexpr SetupEditLimit kSetupEditLimits[] = {
    {HorzSetupIds::kAnchorGammaFile, 260},
    {HorzSetupIds::kTargetGammaFile, 260},
    {HorzSetupIds::kTargetHorizontalFile, 260},
    {HorzSetupIds::kAnchorOffsetKb, 20},
    {HorzSetupIds::kTargetOffsetKb, 20},
    {HorzSetupIds::kDrawFrom, 10},
    {HorzSetupIds::kUnusedEdit, 20},
    {HorzSetupIds::kRegionalDip, 10},
    {HorzSetupIds::kHighliteTargetGamma, 10},
    {HorzSetupIds::kNumberOfGases, 10},
    {HorzSetupIds::kNumberOfTextBlocks, 10},
};

// The order fixes the list indices: SetupWindow selects index 0, so "None" has to stay first.
constexpr const char* kImageTypeNames[] = {"None", "BMP", "JPG", "TIF", "PNG"};
// The state record counts these from 1 while the array counts from 0: the setup defaults store
// rateScale 2 for "1-5", which is kRateScaleNames[1]. Inserting or reordering names would change
// what stored files mean.
constexpr const char* kRateScaleNames[] = {"1-2.5", "1-5", "1-10", "1-15", "1-20", "1-50"};
// Numbered from 1 in the state record as the rate scales are: the default gasScale of 2 stands for
// "1-250", the entry at index 1.
constexpr const char* kGasScaleNames[] = {"1-100",  "1-250",  "1-500",  "1-1000", "1-1500",
                                          "1-2000", "1-2500", "1-5000", "1-10000"};
constexpr const char* kGammaScaleNames[] = {"1-25",  "1-50",  "1-100", "1-150", "1-200",
                                            "1-300", "1-500", "1-800", "1-1500"};

} // namespace

// Over the main window even when the view opens it: the view may go while the dialog lives.
HorzSetupDlg::HorzSetupDlg(LogWindow& w, HorzDlg* openView, int /*resourceId*/)
    : ui::Dialog(DialogParent(w.surface), kHorzSetupDialog), owner(w), view(openView),
      image(std::make_unique<HORZSTATE>())
{
    // The loop keeps no pointer to the new DVEdit; the dialog reference passed in is what ties it
    // to its control.
    for (const SetupEditLimit& edit : kSetupEditLimits)
        new DVEdit(*this, edit.id, edit.limit);
    On(kBrowseAnchorGamma, ui::Notify::Clicked, [this] { CmBrowseAnchorGamma(); });
    On(kBrowseTargetGamma, ui::Notify::Clicked, [this] { CmBrowseTargetGamma(); });
    On(kBrowseTargetFile, ui::Notify::Clicked, [this] { CmBrowseTargetFile(); });
    // CmSaveViewAs returns a result, which is dropped here because a button click has no caller to
    // hand it to.
    On(kSaveViewAs, ui::Notify::Clicked, [this] { (void)CmSaveViewAs(); });
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
    // The view list acts on a change of selection, not on a click, so merely opening the list does
    // not run the handler.
    On(kSelectView, ui::Notify::SelChange, [this] { CbnSelectView(); });
    On(kAssignTopsLithology, ui::Notify::Clicked, [this] { CmAssignTopsLithology(); });
    // The three scale buttons and Blocked ROP share one handler. The id is not captured, so
    // CmScaling is not told which of them was clicked and has to work from the state of the
    // controls.
    for (int id : {kFiveInch, kTwoInch, kOneInch, kBlockedRop})
        On(id, ui::Notify::Clicked, [this] { CmScaling(); });
    On(kUseFieldSettings, ui::Notify::Clicked, [this] { CmUseFieldSettings(); });
    On(kEditSections, ui::Notify::Clicked, [this] { CmEditSections(); });
    On(kChangeStartDepth, ui::Notify::Clicked, [this] { CmChangeStartDepth(); });
}

// Defined here, where HORZSTATE is a complete type, because destroying the unique_ptr that holds
// the image needs the full definition.
HorzSetupDlg::~HorzSetupDlg() = default;

// Closes the dialog from code. The horizontal view command calls it with IDCANCEL when it is given
// while this dialog is open, and then leaves the view itself open.
void HorzSetupDlg::Destroy(int result)
{
    // The section editor is ended first, as cancelled, so that it does not outlast the dialog it
    // was opened from.
    if (sectionEditor)
        sectionEditor->EndDialog(ui::IDCANCEL);
    // A dialog that has already ended is left alone, so a second call cannot end it twice or
    // replace its first result.
    if (!Ended())
        EndDialog(result);
}

// Brings the dialog to the front when the view refuses to close because setup is still open.
// Raising only changes the stacking order; activating is what asks for the keyboard.
void HorzSetupDlg::SetFocus()
{
    QWidget* window = Window();
    window->raise();
    window->activateWindow();
}

// Runs in a fixed order: first the controls are shown, hidden or disabled for this well and
// installation, then the fixed lists are filled, and only then are the stored values loaded.
void HorzSetupDlg::SetupWindow()
{
    using namespace horizontal_setup;
    const LogWindow& w = owner;
    Show(kChangeStartDepth, true);
    // The rate scale can be chosen only while rates are not shown in feet per hour.
    Enable(kRateScale, !w.Options().rateFeetPerHour);
    Enable(kDrawLithPics, HasPictures(w));

    Show(kUseFieldSettings, false);
    // Hidden first and shown again below, so the button appears only if one of the two conditions
    // grants it.
    Show(kEditSections, false);
    const bool editing = HorizontalEditing(w);
    // The developer switch reveals the button even without horizontal editing.
    if (editing || w.developerSwitch)
        Show(kEditSections, true);
    // Only horizontal editing ties the button to a found horizontal section. When the developer
    // switch alone shows it, its enabled state is not touched here.
    if (editing)
        Enable(kEditSections, w.horizontalSectionFound);

    if (!HasCustomTracks(w)) {
        Check(kDrawCustomTracks, false);
        Show(kDrawCustomTracks, false);
    }
    // The second "Draw Memos" box has the same rectangle as the first, 210, 64, 104, 10, so
    // showing it would put one on top of the other.
    for (int id : {kSecondDrawMemos, kSetupColors, kEnterData})
        Show(id, false);
    Show(kUseVerticalGasScales, w.Options().gasLinearScales);
    Enable(kUnusedEdit, false);
    // The resource row of this edit lacks ui::Hidden, so this call is what takes it off the
    // window.
    Show(kUnusedEdit, false);
    if (!ExtendedFeatures(w)) {
        Enable(kAssignTopsLithology, false);
        Show(kAssignTopsLithology, false);
        Check(kDrawLithologyOverlay, false);
        Enable(kDrawLithologyOverlay, false);
        Show(kDrawLithologyOverlay, false);
    }

    // Emptied before filling, so the names cannot appear twice if the list already holds entries.
    ClearList(kSaveAsImageFile);
    for (const char* name : kImageTypeNames)
        AddString(kSaveAsImageFile, name);
    SetSelIndex(kSaveAsImageFile, 0);
    // Spans let arrays of different lengths, six rate scales and nine each for gas and gamma, go
    // through one loop. No entry is selected here, unlike in the image list.
    for (const auto& [id, names] :
         {std::pair{kRateScale, std::span<const char* const>(kRateScaleNames)},
          std::pair{kGasScale, std::span<const char* const>(kGasScaleNames)},
          std::pair{kGammaScale, std::span<const char* const>(kGammaScaleNames)}}) {
        ClearList(id);
        for (const char* name : names)
            AddString(id, name);
    }

    // Multiple target gammas need at least two dated copies to choose from: the well's own file
    // with one copy counts 1 and hides the box, with two copies it counts 2 and shows it.
    Show(kUseMultipleTargetGammas, CountDatedCurveFiles() > 1);

    // Comes after the lists are filled, because a selection can only be set on entries that exist.
    LoadControls();
    FillViewList();
}

// Ends an open section editor and lets the close go ahead, whereas the horizontal view's own
// CanClose refuses while a child dialog is open.
bool HorzSetupDlg::CanClose()
{
    if (sectionEditor)
        sectionEditor->EndDialog(ui::IDCANCEL);
    return true;
}

int HorzSetupDlg::CountDatedCurveFiles()
{
    const LogWindow& w = owner;
    // The pattern takes in every .dvc file in the well folder, whichever well it is named for; the
    // name test in the loop narrows them down.
    const std::string pattern = sys::JoinPath(w.wellFolder, "*.dvc");
    std::vector<std::string> names;
    (void)w.ListMatchingNames(names, w.CountMatchingFiles(pattern), pattern);
    // One name is always left aside, so fewer than two leave nothing to count. This also covers a
    // listing that returned no names.
    if (names.size() < 2)
        return 0;
    // Sorted as the original file system listed them, the well's own curve file comes before its
    // dated copies ('.' sorts before '@') and is the one left aside.
    LogWindow::SortNames(names, static_cast<int>(names.size()));
    int dated = 0;
    for (std::size_t i = 1; i < names.size(); ++i) {
        // Both tests must pass: the name contains the well's base name in any letter case, and it
        // has an '@'. If another well's file such as A.dvc sorts first, W1.dvc is reached by the
        // loop but fails the '@' test, so the count stays right.
        if (sys::ContainsNoCase(names[i], w.wellBaseName) &&
            names[i].find('@') != std::string::npos)
            ++dated;
    }
    return dated;
}
