// The New Well File dialog: its resource, the lists of scales by site profile and the checks of
// Create.
#include "app/shell/NewFileDlg.h"

#include <algorithm>
#include <initializer_list>

#include "app/LogWindow.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "common/OneOf.h"
#include "common/TypedNumbers.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

using K = ui::ControlKind;

// The full layout before mode and profile are known; SetupWindow then hides, disables and fills
// controls by their ids. A row gives id, kind and text, then left, top, width and height. The
// captions with id -1 are never addressed again, so a caption whose text must change, such as the
// depth label, needs an id of its own.
constexpr ui::ControlResource kNewFileControls[] = {
    {NewFileDlg::kInstructions, K::Static, "", 8, 6, 330, 80},
    {-1, K::Static, "File Name", 8, 92, 60, 8},
    {NewFileDlg::kNameEdit, K::Edit, "", 8, 102, 200, 12},
    {NewFileDlg::kDepthLabel, K::Static, "Start Depth", 220, 92, 60, 8},
    {NewFileDlg::kDepthEdit, K::Edit, "", 220, 102, 60, 12},
    {-1, K::Static, "ROP Scale", 8, 122, 60, 8},
    {NewFileDlg::kRopScaleCombo, K::ComboBox, "", 8, 132, 90, 100, ui::DropList},
    {-1, K::Static, "Gas Scale", 110, 122, 60, 8},
    {NewFileDlg::kGasScaleCombo, K::ComboBox, "", 110, 132, 90, 100, ui::DropList},
    {NewFileDlg::kKeepCopyCheck, K::CheckBox,
     "Check to keep a copy  in Drevano Folder after archiving", 8, 152, 240, 10},
    {NewFileDlg::kDualGasGridCheck, K::CheckBox, "Dual GasGrid", 8, 164, 80, 10},
    {NewFileDlg::kSandShaleOnlyCheck, K::CheckBox, "Sand  and Shale Only", 100, 164, 100, 10,
     ui::Hidden},
    {NewFileDlg::kLatOrStGroup, K::GroupBox, "LAT or ST", 250, 122, 88, 40},
    {NewFileDlg::kLateralRadio, K::RadioButton, "Lateral", 258, 134, 60, 10},
    {NewFileDlg::kSidetrackRadio, K::RadioButton, "Sidetrack", 258, 146, 60, 10},
    {NewFileDlg::kArchiveNotice, K::Static, "", 8, 178, 330, 34},
    {ui::IDOK, K::DefPushButton, "Create", 100, 218, 50, 14},
    {ui::IDCANCEL, K::PushButton, "Cancel", 190, 218, 50, 14},
};

constexpr ui::DialogResource kNewFileDialog = {"DREVANO..New Well File", "MS Sans Serif", 8, 346,
                                               238, kNewFileControls};

constexpr const char* kNewWellText =
    "Do not use spaces or # sign in file names as this can cause problems with emails\nwith some "
    "email clients. Do not use periods ( . ) except before the extension  ( .dvw)\nDrevano will "
    "replace any spaces with an underscore, ( _ ) and will replace the # sign\nwith a dash ( - ). "
    "Maximum length is 40 characters\nFile will start 50 feet above the depth you enter.";
constexpr const char* kPlugBackText =
    "Enter the plug back depth for the horizontal section or sidetrack. A new file will be\n"
    "created and the depth will be adjusted to the depth you enter. All reports, header,tops\n"
    "etc will be copied to the new name, and adjusted appropriatly."
    " Your original file\nwill remain unchanged. The new file name will have a '-H'added to the "
    "original name,\nYOU SHOULD EDIT THE NAME NOW IF NECESSARY,USING -ST OR -ST2 ETC IF A "
    "SIDETRACK  \nOR -H2 OR -H3 OR -LAT or -LAT2 ETC IF A NEW LATERAL";
constexpr const char* kLagReminder =
    "\nIF USING WITS STROKES, BE SURE TO UPDATE THE LAG CALCULATOR INFORMATION";

// A shallower start is raised to this in CanClose, not refused: 40 becomes 60. With the 50 ft a
// new well begins above its start depth, 60 puts the first record at 10, the least
// NewWellFirstDepth gives.
constexpr int32_t kShallowestStart = 60;
constexpr int32_t kDeepestTypedStart = 99999;
// Counted from the open well's start depth: for a well that runs from 5000 to 9000, kick-offs of
// 5050 and 9000 pass, while 5049 and 9001 are refused.
constexpr int32_t kLeastKickOffBelowStart = 50;
// A longer name is cut to this length without a message. The cut is made on the text as typed, so
// an extension typed with the name counts too.
constexpr std::size_t kLongestTypedName = 50;

// Adds to whatever the list already holds, so it should run once for each combo. The order of the
// entries matters more than their text, because CanClose hands on only the position of the chosen
// one.
void FillCombo(ui::Dialog& dialog, int id, std::initializer_list<const char*> entries,
               int selection)
{
    for (const char* entry : entries)
        dialog.AddString(id, entry);
    // The selection names an entry by position, so the entries have to be there first.
    dialog.SetSelIndex(id, selection);
}

} // namespace

// The window and the template settings are held by reference and must outlive the dialog. The
// command that runs it keeps its template as a local until Execute has returned.
NewFileDlg::NewFileDlg(LogWindow& owner, const WELLSETTINGS& templ, int mode)
    : ui::Dialog(DialogParent(owner.surface), kNewFileDialog),
      owner_(owner), templ_(templ), mode_(mode),
      depthEdit_(new DVEdit(*this, kDepthEdit, kDepthLimit))
{
    // The name is read as a file name (GetPathText); its edit object only limits and steps on.
    new DVEdit(*this, kNameEdit, kNameLimit);
}

// Sets the texts of a new well first and lets the plug-back branch overwrite them, so the order of
// the two must stay. The scale lists are filled last, for both modes.
void NewFileDlg::SetupWindow()
{
    const uint16_t profile = owner_.siteProfile;
    SetText(kInstructions, std::string(kNewWellText) + kLagReminder);
    Show(kDualGasGridCheck, false);
    if (profile == 23)
        Check(kDualGasGridCheck, false);
    // The file and folder names keep their case: on this system they are different names.
    const std::string archive = DataSubfolder(owner_.dataFolder, kArchivesFolderName) + owner_.wellBaseName;
    SetText(kArchiveNotice,
            FormatText("THE CURRENT FILE, %s.dvw\nWILL BE ARCHIVED IN THE\n%s FOLDER\n",
                       owner_.wellBaseName.c_str(), archive.c_str()));
    // This is the number of kNoArchiveProfile: no archive is made there, so the offer of a copy
    // "after archiving" is taken away.
    if (profile == 21) {
        Enable(kKeepCopyCheck, false);
        Show(kKeepCopyCheck, false);
    }
    if (mode_ == kPlugBack) {
        SetCaption("DREVANO...Create New Horizontal Or Sidetrack File");
        SetText(kInstructions, std::string(kPlugBackText) + kLagReminder);
        // Records lie 2 ft apart, so an odd current depth is lowered to the even one below: 8451 -
        // 1 gives 8450. This is just the suggested value; the user may type over it.
        depthEdit_->SetText(std::to_string(owner_.currentDepth - owner_.currentDepth % 2));
        SetText(kDepthLabel, "Kick Off Point");
        // The suffix sets the suggestion apart from the open well: RIG7 gives RIG7-H.dvw. Left at
        // the open well's own name, it would be refused by CheckedName as a file that already
        // exists.
        SetPathText(kNameEdit, owner_.wellBaseName + "-H" + ".dvw");
        SetFocus(kDepthEdit);
        // The scale lists are disabled but still filled and given a selection below, so CanClose
        // reads usable codes in this mode too.
        Enable(kRopScaleCombo, false);
        Enable(kGasScaleCombo, false);
        Enable(kKeepCopyCheck, false);
        Show(kKeepCopyCheck, false);
    }
    for (int id : {kLatOrStGroup, kLateralRadio, kSidetrackRadio})
        Show(id, false);
    FillRopScales();
    FillGasScales();
    if (profile == 37)
        Check(kKeepCopyCheck, false);
    SetFocus(kNameEdit);
}

// The creator gets the position plus one, never the text, so inserting or reordering entries
// changes what a code stands for. The first list serves wells whose rate is not in feet per hour;
// the other two are chosen by site profile.
void NewFileDlg::FillRopScales()
{
    const uint16_t profile = owner_.siteProfile;
    if (!owner_.Options().rateFeetPerHour)
        FillCombo(*this, kRopScaleCombo,
                  {"1-5", "1-7.5", "1-15", "1-25", "1-50", "1-10", ".5-2.5", ".25-1.25"}, 0);
    else if (OneOf(profile, {11, 20}))
        FillCombo(*this, kRopScaleCombo,
                  {"0 to 100", "0 to 150", "0 to 150", "0 to 200", "0 to 80"}, 3);
    else
        FillCombo(
            *this, kRopScaleCombo,
            {"0 to 125", "0 to 300", "0 to 450", "0 to 600", "0 to 50", "0 to 800", "0 to 1600"},
            3);
    // Position 6 needs a list of at least seven entries. That holds for this profile: it selects
    // "0 to 1600" in the feet-per-hour list and ".5-2.5" in the other, and the five-entry list
    // belongs to profiles 11 and 20 alone.
    if (profile == 37)
        SetSelIndex(kRopScaleCombo, 6);
}

// The same code means a different range under another profile. The third entry, code 3, is "0-700"
// for profile 2, "0 to 1600" for profile 8 and "0-500" in the last list, so a code can be read
// only together with the profile.
void NewFileDlg::FillGasScales()
{
    const uint16_t profile = owner_.siteProfile;
    if (OneOf(profile, {2, 91, 92}))
        FillCombo(*this, kGasScaleCombo,
                  {"0-175", "0-350", "0-700", "0-1750", "0-3500", "0-7000", "0-7000", "0-10500",
                   "0-14000"},
                  1);
    else if (OneOf(profile, {8, 31}))
        FillCombo(*this, kGasScaleCombo,
                  {"0 to 400", "0 to 800", "0 to 1600", "0 to 4000", "0 to 2000", "0 to 5000",
                   "0 to 10000", "0 to 10000"},
                  0);
    else if (OneOf(profile, {4, 64, 11, 20}))
        FillCombo(*this, kGasScaleCombo, {"0 to 400", "0 to 400", "0 to 800"}, 0);
    else
        FillCombo(*this, kGasScaleCombo,
                  {"0-175", "0-250", "0-500", "0-1000", "0-2000", "0-5000", "0-10000"}, 2);
}

std::string NewFileDlg::CheckedName()
{
    const std::string typed = sys::FirstNameCharacters(GetPathText(kNameEdit), kLongestTypedName);
    // Only the last part of the typed path is used, so a folder typed in front of the name does
    // not take the well out of the data folder.
    std::string path = sys::JoinPath(owner_.dataFolder, sys::NameOf(sys::NativePath(typed)));
    // Cleaning rewrites the path in place and must come before the two tests below: they have to
    // judge the name that will be created, not the one typed.
    owner_.CleanWellFileName(path);
    const std::string name = WellStore::FileNameOfPath(path, true);
    // The length is taken without the extension: AB.dvw is refused, ABC.dvw passes.
    if (name.size() <= 2) {
        ui::MessageBox(FormatText("File name %s%s ) is to short ,\nname must be 3 or more "
                                  "characters\nplease select another name",
                                  name.c_str(), ".dvw"),
                       "ERROR");
        return {};
    }
    // While the open well lies in the data folder, this also refuses its own name, so a new well
    // cannot be made over the one being closed.
    if (sys::Exists(path)) {
        ui::MessageBox("File already exists, select another name", "ERROR");
        return {};
    }
    return path;
}

// Returning false keeps the dialog open with what was typed. The order is number, name, then the
// mode's own depth range, and the creator runs only when all have passed.
bool NewFileDlg::CanClose()
{
    // Checked first: naming the well may ask about a file already there.
    const char* depthName = mode_ == kPlugBack ? "Kick Off Point" : "Start Depth";
    if (!NumberBoxHolds(*this, {kDepthEdit, depthName, 0, kDeepestTypedStart, true}))
        return false;
    params_.path = CheckedName();
    if (params_.path.empty())
        return false;
    const int32_t typedDepth = TypedInteger(depthEdit_->GetText());
    // Only the value handed on is raised; typedDepth stays as entered, so the plug-back message
    // below names the number the user sees in the box.
    params_.startDepth = std::max(typedDepth, kShallowestStart);
    // List positions count from 0 and scale codes from 1, so the first entry becomes code 1.
    params_.ropScaleCode = GetSelIndex(kRopScaleCombo) + 1;
    params_.gasScaleCode = GetSelIndex(kGasScaleCombo) + 1;
    params_.keepCopy = IsChecked(kKeepCopyCheck);
    // This program draws no dual gas grid, so the check never counts.
    params_.dualGasGrid = false;

    if (mode_ == kPlugBack) {
        // A kick-off above the file's first 50 ft or below its end cannot be cut to.
        const int32_t shallowest = owner_.startDepth + kLeastKickOffBelowStart;
        // The depth typed is checked and named, before any raise to the shallowest start.
        if (typedDepth < shallowest || typedDepth > owner_.currentDepth) {
            ui::MessageBox(FormatText("Plug back depth ( %d )  must be between %d and the current "
                                      "depth of the file ( %d )",
                                      typedDepth, shallowest, owner_.currentDepth),
                           "Depth out of range");
            return false;
        }
        owner_.CreateDerivedWell(params_, templ_);
        return true;
    }
    // Reached for a new well only, as the plug-back branch has returned by now. The creator runs
    // while the dialog still exists, and the dialog then closes whether it returned 1 or 0.
    owner_.ArchiveAndCreateWellFile(params_, templ_);
    return true;
}
