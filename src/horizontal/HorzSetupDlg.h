#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/companions/HORZSTATE.h"

class HORZBLOCKDLG;
class HorzDlg;
class LogWindow;

// The horizontal setup dialog (dialog 50): edits a whole image of the well's ".hor" and writes it
// back; opened from the main menu with no view, or from the open view's SETUP button. Its saved
// views are whole copies of the ".hor" in the data folder's views folder.
class HorzSetupDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 50;

    // Paths and their Browse buttons.
    static constexpr int kAnchorGammaFile = 101;
    static constexpr int kTargetGammaFile = 102;
    static constexpr int kTargetHorizontalFile = 113;
    static constexpr int kBrowseAnchorGamma = 104;
    static constexpr int kBrowseTargetGamma = 105;
    static constexpr int kBrowseTargetFile = 114;
    // Number edits.
    static constexpr int kAnchorOffsetKb = 115;
    static constexpr int kTargetOffsetKb = 116;
    static constexpr int kDrawFrom = 106;
    static constexpr int kUnusedEdit = 108;
    static constexpr int kRegionalDip = 103;
    static constexpr int kHighliteTargetGamma = 145;
    static constexpr int kNumberOfGases = 119;
    static constexpr int kNumberOfTextBlocks = 154;
    // Lists.
    static constexpr int kRateScale = 131;
    static constexpr int kGasScale = 109;
    static constexpr int kGammaScale = 110;
    static constexpr int kSaveAsImageFile = 128;
    static constexpr int kSelectView = 152;
    // "Scaling".
    static constexpr int kOneInch = 124;
    static constexpr int kTwoInch = 125;
    static constexpr int kFiveInch = 130;
    // Check boxes.
    static constexpr int kDrawRates = 112;
    static constexpr int kDrawGas = 117;
    static constexpr int kDrawGamma = 118;
    static constexpr int kDrawWrtGamma = 142;
    static constexpr int kDrawDescriptions = 120;
    static constexpr int kDrawMemos = 132;
    static constexpr int kSecondDrawMemos = 121;
    static constexpr int kDrawShows = 133;
    static constexpr int kDrawHeader = 134;
    static constexpr int kDrawTextInOwnTrack = 150;
    static constexpr int kDrawLithPics = 149;
    static constexpr int kHidePForPictures = 155;
    static constexpr int kFillBehindGas = 129;
    static constexpr int kBlockedRop = 111;
    static constexpr int kGammaOnWellTrack = 122;
    static constexpr int kLithologyOnWellTrack = 135;
    static constexpr int kLogrithmicGas = 139;
    static constexpr int kLogarithmicRop = 140;
    static constexpr int kLogarithmicGamma = 141;
    static constexpr int kFillBehindTargetGamma = 143;
    static constexpr int kDrawCustomTracks = 146;
    static constexpr int kUseVerticalGasScales = 147;
    static constexpr int kDrawLithInOrderEntered = 144;
    static constexpr int kUseMultipleTargetGammas = 148;
    static constexpr int kDrawLithologyOverlay = 127;
    // Buttons.
    static constexpr int kAssignTopsLithology = 126;
    static constexpr int kEditSections = 138;
    static constexpr int kChangeStartDepth = 156;
    static constexpr int kSaveViewAs = 151;
    static constexpr int kSave = 153;
    static constexpr int kUseFieldSettings = 137;
    static constexpr int kSetupColors = 136;
    static constexpr int kEnterData = 107;

    // view: the open view, or null from the main menu.
    HorzSetupDlg(LogWindow& owner, HorzDlg* view, int resourceId);
    ~HorzSetupDlg() override;

    // Runs the dialog modally (ui::Dialog::Execute): 1 after its CLOSE button, else 2.
    // Ends the dialog's run with the result, as its window closing would; a section editor
    // still open ends with it.
    void Destroy(int result);
    // Brings the dialog to the front with the keyboard focus.
    using ui::Dialog::SetFocus;
    void SetFocus();

    // ---- The state file.
    // Zeroes record and reads the file into it, moving the legacy sections into the table; 1
    // when a file of the right size was read. A file of another size stays where it is.
    int ReadState(HORZSTATE& record);
    // Settles which folder keeps the file, then replaces the file whole with record; 1 when
    // written, 0 when the write failed (reported).
    int WriteState(const HORZSTATE& record);
    // Fills the image with the dialog's defaults and writes it; what WriteState answers.
    int SetDefaults();
    // The same without the write.
    void FillDefaults();

    // ---- Saved views.
    // Asks for a name in the data folder's views folder and copies the well's ".hor" there; the
    // name becomes the well settings' current view. False when cancelled.
    bool CmSaveViewAs();
    // Lists the saved views: the current view's name first, then every saved view sorted without
    // regard to case; the first entry is the one selected ("Select View" shows the list).
    void FillViewList();
    // Copies the saved view `name` over the well's ".hor" after making it the current view; 1
    // when copied, 0 (reported) when not.
    int LoadSavedView(const std::string& name);
    std::vector<std::string> viewList;

    // ---- The controls and their commands.
    // Reads the file into the image (defaults when it cannot be read) and shows it.
    void LoadControls();
    // Stores every control into the image and writes it; the dialog stays open.
    void CmSave();
    void CmScaling();
    void CmBrowseAnchorGamma();
    void CmBrowseTargetGamma();
    void CmBrowseTargetFile();
    void CbnSelectView();
    void CmAssignTopsLithology();
    // Runs the section editor on the file's sections; "Done" stores them. The dialog closes
    // after every run of the editor.
    void CmEditSections();
    void CmChangeStartDepth();
    void CmUseFieldSettings();
    // The dated copies of the well's curve file in the well folder, the first name listed
    // aside; 0 when the folder holds fewer than two curve files.
    int CountDatedCurveFiles();
    // Sorts the first count sections by their whole-foot Start MD; equal ones keep their order.
    static void SortSections(std::span<HORZSECTION> sections, int count);

    LogWindow& owner;
    HorzDlg* const view;
    // The only copy of the settings that the dialog writes.
    std::unique_ptr<HORZSTATE> image;
    // The section editor while it runs.
    HORZBLOCKDLG* sectionEditor = nullptr;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void ShowPath(int id, char (&path)[260]);
    void StorePath(int id, char (&path)[260]);
    void ChooseFile(int id, const char* filter);
    // Set while a saved view is loaded: "Draw From (depth)" then shows 0.
    bool loadSavedView_ = false;
};
