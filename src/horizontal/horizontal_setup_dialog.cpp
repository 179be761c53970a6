// The horizontal setup dialog's window: its resource, which controls this well and installation
// offer, its lists, and its run.
#include "horizontal/HorzSetupDlg.h"

#include <QWidget>

#include "app/LogWindow.h"
#include "app/dialogs/DVEdit.h"
#include "app/dialogs/DialogParent.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/setup/HORZBLOCKDLG.h"
#include "horizontal/setup/SetupConditions.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

namespace {

using Kind = ui::ControlKind;
using D = HorzSetupDlg;

constexpr ui::ControlResource kSetupControls[] = {
    {-1, Kind::Static, "Anchor Gamma File (tvd)", 6, 4, 150, 9},
    {D::kAnchorGammaFile, Kind::Edit, "", 6, 14, 150, 12},
    {D::kBrowseAnchorGamma, Kind::PushButton, "Browse", 160, 13, 40, 14},
    {-1, Kind::Static, "Target Gamma File (tvd)", 6, 30, 150, 9},
    {D::kTargetGammaFile, Kind::Edit, "", 6, 40, 150, 12},
    {D::kBrowseTargetGamma, Kind::PushButton, "Browse", 160, 39, 40, 14},
    {-1, Kind::Static, "Target Horizontal File", 6, 56, 150, 9},
    {D::kTargetHorizontalFile, Kind::Edit, "", 6, 66, 150, 12},
    {D::kBrowseTargetFile, Kind::PushButton, "Browse", 160, 65, 40, 14},
    {-1, Kind::Static, "Anchor  Offset KB", 6, 84, 66, 9},
    {D::kAnchorOffsetKb, Kind::Edit, "", 6, 94, 60, 12},
    {-1, Kind::Static, "Target Offset Kb", 76, 84, 66, 9},
    {D::kTargetOffsetKb, Kind::Edit, "", 76, 94, 60, 12},
    {-1, Kind::Static, "Draw From (depth)", 146, 84, 60, 9},
    {D::kDrawFrom, Kind::Edit, "", 146, 94, 54, 12},
    {D::kUnusedEdit, Kind::Edit, "", 146, 122, 54, 12},
    {-1, Kind::Static, "Regional Dip ( ft/mile or degrees (less than 20) )", 6, 112, 194, 9},
    {D::kRegionalDip, Kind::Edit, " ", 6, 122, 60, 12},
    {-1, Kind::Static, "Highlite Target Gamma Below", 6, 138, 100, 9},
    {D::kHighliteTargetGamma, Kind::Edit, "", 6, 148, 60, 12},
    {-1, Kind::Static, "Number of Gases", 110, 138, 90, 9},
    {D::kNumberOfGases, Kind::Edit, "", 110, 148, 40, 12},
    {-1, Kind::Static, "Number of Text Blocks", 6, 164, 100, 9},
    {D::kNumberOfTextBlocks, Kind::Edit, "", 6, 174, 40, 12},
    {-1, Kind::Static, "Rate Scale", 6, 190, 60, 9},
    {D::kRateScale, Kind::ComboBox, "Rate Scale", 6, 200, 60, 80, ui::DropList | ui::VScroll},
    {-1, Kind::Static, "Gas Scale", 72, 190, 60, 9},
    {D::kGasScale, Kind::ComboBox, "", 72, 200, 60, 90, ui::DropList | ui::VScroll},
    {-1, Kind::Static, "Gamma Scale", 138, 190, 62, 9},
    {D::kGammaScale, Kind::ComboBox, "", 138, 200, 62, 90, ui::DropList | ui::VScroll},
    {-1, Kind::Static, "Save as Image File", 6, 218, 80, 9},
    {D::kSaveAsImageFile, Kind::ComboBox, "", 6, 228, 70, 70, ui::DropList | ui::VScroll},
    {-1, Kind::Static, "Select View", 90, 218, 110, 9},
    {D::kSelectView, Kind::ComboBox, "ComboBox5", 90, 228, 110, 80, ui::DropList | ui::VScroll},
    {123, Kind::GroupBox, "Scaling", 6, 246, 194, 26},
    {D::kOneInch, Kind::RadioButton, "1 In. per 100 ft", 12, 257, 62, 10, ui::Group},
    {D::kTwoInch, Kind::RadioButton, "2 In per 100 Ft", 76, 257, 60, 10},
    {D::kFiveInch, Kind::RadioButton, "5 In per 100ft", 138, 257, 60, 10},

    {D::kDrawRates, Kind::CheckBox, "Draw Rates", 210, 4, 104, 10},
    {D::kDrawGas, Kind::CheckBox, "Draw Gas", 210, 16, 104, 10},
    {D::kDrawGamma, Kind::CheckBox, "Draw Gamma", 210, 28, 104, 10},
    {D::kDrawWrtGamma, Kind::CheckBox, "Draw WRT Gamma", 210, 40, 104, 10},
    {D::kDrawDescriptions, Kind::CheckBox, "Draw Descriptions", 210, 52, 104, 10},
    {D::kDrawMemos, Kind::CheckBox, "Draw Memos", 210, 64, 104, 10},
    {D::kSecondDrawMemos, Kind::CheckBox, "Draw Memos", 210, 64, 104, 10, ui::Hidden},
    {D::kDrawShows, Kind::CheckBox, "Draw Shows", 210, 76, 104, 10},
    {D::kDrawHeader, Kind::CheckBox, "Draw Header", 210, 88, 104, 10},
    {D::kDrawTextInOwnTrack, Kind::CheckBox, "Draw Text in Own Track", 210, 100, 104, 10},
    {D::kDrawLithPics, Kind::CheckBox, "Draw Lith Pics", 210, 112, 104, 10},
    {D::kHidePForPictures, Kind::CheckBox, "Hide 'P' for Pictures", 210, 124, 104, 10},
    {D::kFillBehindGas, Kind::CheckBox, "Fill Behind Gas", 210, 136, 104, 10},
    {D::kBlockedRop, Kind::CheckBox, "Blocked ROP", 210, 148, 104, 10},
    {D::kGammaOnWellTrack, Kind::CheckBox, "Draw Gamma  On Well Track", 320, 4, 110, 10},
    {D::kLithologyOnWellTrack, Kind::CheckBox, "Draw Lithology on Well Track", 320, 16, 110,
     10},
    {D::kLogrithmicGas, Kind::CheckBox, "Logrithmic Gas", 320, 28, 110, 10},
    {D::kLogarithmicRop, Kind::CheckBox, "Logarithmic ROP", 320, 40, 110, 10},
    {D::kLogarithmicGamma, Kind::CheckBox, "Logarithmic Gamma", 320, 52, 110, 10},
    {D::kFillBehindTargetGamma, Kind::CheckBox, "Fill Behind Target Gamma", 320, 64, 110, 10},
    {D::kDrawCustomTracks, Kind::CheckBox, "Draw Custom Tracks", 320, 76, 110, 10},
    {D::kUseVerticalGasScales, Kind::CheckBox, "Use Vertical Gas Scales", 320, 88, 110, 10},
    {D::kDrawLithInOrderEntered, Kind::CheckBox, "Draw Lith In Order Entered", 320, 100, 110,
     10},
    {D::kUseMultipleTargetGammas, Kind::CheckBox, "Use Multiple Target Gamma's", 320, 112, 110,
     10},
    {D::kDrawLithologyOverlay, Kind::CheckBox, "Draw Lithology Overlay", 320, 124, 110, 10},

    {D::kAssignTopsLithology, Kind::PushButton, "Assign Tops Lithology", 210, 170, 104, 14},
    {D::kEditSections, Kind::PushButton, "Edit Horizontal Section's", 320, 170, 110, 14},
    {D::kChangeStartDepth, Kind::PushButton, "Change File Start Depth", 210, 188, 104, 14},
    {D::kSaveViewAs, Kind::PushButton, "Save View As", 320, 188, 110, 14},
    {D::kUseFieldSettings, Kind::PushButton, "UseField Settings", 210, 206, 104, 14,
     ui::Hidden},
    {D::kSetupColors, Kind::PushButton, "Setup Colors", 320, 206, 110, 14, ui::Hidden},
    {D::kEnterData, Kind::PushButton, "Enter Data", 210, 224, 104, 14, ui::Hidden},
    {D::kSave, Kind::PushButton, "SAVE", 210, 256, 104, 14},
    {ui::IDOK, Kind::DefPushButton, "CLOSE", 320, 256, 110, 14},
};

constexpr ui::DialogResource kSetupDialog = {"Drevano Horizontal Setup", "MS Sans Serif", 8, 436,
                                             278, kSetupControls};

struct SetupEditLimit {
    int id;
    int limit;
};
constexpr SetupEditLimit kSetupEditLimits[] = {
    {D::kAnchorGammaFile, 260},  {D::kTargetGammaFile, 260},     {D::kTargetHorizontalFile, 260},
    {D::kAnchorOffsetKb, 20},    {D::kTargetOffsetKb, 20},       {D::kDrawFrom, 10},
    {D::kUnusedEdit, 20},        {D::kRegionalDip, 10},          {D::kHighliteTargetGamma, 10},
    {D::kNumberOfGases, 10},     {D::kNumberOfTextBlocks, 10},
};

constexpr const char* kImageTypeNames[] = {"None", "BMP", "JPG", "TIF", "PNG"};
constexpr const char* kRateScaleNames[] = {"1-2.5", "1-5", "1-10", "1-15", "1-20", "1-50"};
constexpr const char* kGasScaleNames[] = {"1-100",  "1-250",  "1-500",  "1-1000", "1-1500",
                                          "1-2000", "1-2500", "1-5000", "1-10000"};
constexpr const char* kGammaScaleNames[] = {"1-25",  "1-50",  "1-100", "1-150", "1-200",
                                            "1-300", "1-500", "1-800", "1-1500"};

} // namespace

// Over the main window even when the view opens it: the view may go while the dialog lives.
HorzSetupDlg::HorzSetupDlg(LogWindow& w, HorzDlg* openView, int /*resourceId*/)
    : ui::Dialog(DialogParent(w), kSetupDialog), owner(w), view(openView),
      image(std::make_unique<HORZSTATE>())
{
    for (const SetupEditLimit& edit : kSetupEditLimits)
        new DVEdit(*this, edit.id, edit.limit);
    On(kBrowseAnchorGamma, ui::Notify::Clicked, [this] { CmBrowseAnchorGamma(); });
    On(kBrowseTargetGamma, ui::Notify::Clicked, [this] { CmBrowseTargetGamma(); });
    On(kBrowseTargetFile, ui::Notify::Clicked, [this] { CmBrowseTargetFile(); });
    On(kSaveViewAs, ui::Notify::Clicked, [this] { (void)CmSaveViewAs(); });
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
    On(kSelectView, ui::Notify::SelChange, [this] { CbnSelectView(); });
    On(kAssignTopsLithology, ui::Notify::Clicked, [this] { CmAssignTopsLithology(); });
    for (int id : {kFiveInch, kTwoInch, kOneInch, kBlockedRop})
        On(id, ui::Notify::Clicked, [this] { CmScaling(); });
    On(kUseFieldSettings, ui::Notify::Clicked, [this] { CmUseFieldSettings(); });
    On(kEditSections, ui::Notify::Clicked, [this] { CmEditSections(); });
    On(kChangeStartDepth, ui::Notify::Clicked, [this] { CmChangeStartDepth(); });
}

HorzSetupDlg::~HorzSetupDlg() = default;

void HorzSetupDlg::Destroy(int result)
{
    if (sectionEditor)
        sectionEditor->EndDialog(ui::IDCANCEL);
    if (!Ended())
        EndDialog(result);
}

void HorzSetupDlg::SetFocus()
{
    QWidget* window = Window();
    window->raise();
    window->activateWindow();
}

void HorzSetupDlg::SetupWindow()
{
    using namespace horizontal_setup;
    const LogWindow& w = owner;
    Show(kChangeStartDepth, true);
    Enable(kRateScale, !w.rateFeetPerHour);
    Enable(kDrawLithPics, HasPictures(w));

    Show(kUseFieldSettings, false);
    Show(kEditSections, false);
    const bool editing = HorizontalEditing(w);
    if (editing || w.developerSwitch)
        Show(kEditSections, true);
    if (editing)
        Enable(kEditSections, w.horizontalSectionFound);

    if (!HasCustomTracks(w)) {
        Check(kDrawCustomTracks, false);
        Show(kDrawCustomTracks, false);
    }
    for (int id : {kSecondDrawMemos, kSetupColors, kEnterData})
        Show(id, false);
    Show(kUseVerticalGasScales, w.gasLinearScales);
    Enable(kUnusedEdit, false);
    Show(kUnusedEdit, false);
    if (!ExtendedFeatures(w)) {
        Enable(kAssignTopsLithology, false);
        Show(kAssignTopsLithology, false);
        Check(kDrawLithologyOverlay, false);
        Enable(kDrawLithologyOverlay, false);
        Show(kDrawLithologyOverlay, false);
    }

    ClearList(kSaveAsImageFile);
    for (const char* name : kImageTypeNames)
        AddString(kSaveAsImageFile, name);
    SetSelIndex(kSaveAsImageFile, 0);
    for (const auto& [id, names] : {std::pair{kRateScale, std::span<const char* const>(kRateScaleNames)},
                                    std::pair{kGasScale, std::span<const char* const>(kGasScaleNames)},
                                    std::pair{kGammaScale, std::span<const char* const>(kGammaScaleNames)}}) {
        ClearList(id);
        for (const char* name : names)
            AddString(id, name);
    }

    Show(kUseMultipleTargetGammas, CountDatedCurveFiles() > 1);

    LoadControls();
    FillViewList();
}

bool HorzSetupDlg::CanClose()
{
    if (sectionEditor)
        sectionEditor->EndDialog(ui::IDCANCEL);
    return true;
}

int HorzSetupDlg::CountDatedCurveFiles()
{
    const LogWindow& w = owner;
    const std::string pattern = sys::JoinPath(w.wellFolder, "*.dvc");
    std::vector<std::string> names;
    (void)w.ListMatchingNames(names, w.CountMatchingFiles(pattern), pattern);
    if (names.size() < 2)
        return 0;
    // Sorted as the original file system listed them, the well's own curve file comes before its
    // dated copies ('.' sorts before '@') and is the one left aside.
    LogWindow::SortNames(names, static_cast<int>(names.size()));
    int dated = 0;
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (sys::ContainsNoCase(names[i], w.wellBaseName) &&
            names[i].find('@') != std::string::npos)
            ++dated;
    }
    return dated;
}
