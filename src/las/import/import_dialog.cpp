// The import dialog's resource, its set-up from the LAS file's header and curve section, and
// what it hands the import when it closes.
#include "las/import/ImportDlg.h"

#include <algorithm>

#include "common/DialogParent.h"
#include "dialogs/DVEdit.h"
#include "las/LasFrame.h"
#include "las/LasHost.h"
#include "las/import/IMPORTCFG.h"
#include "las/import/ImportDestinations.h"
#include "las/import/ImportSettingsFile.h"
#include "las/reading/LasReading.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "services/InstalledInstruments.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

using K = ui::ControlKind;
using ImportIds = ImportDlg;

// Each row gives the control's id, kind, caption, position and size, then an optional style. Rows
// with id -1 are fixed labels that no code addresses. The table serves both modes; SetupWindow and
// FillDestinationList hide or disable what a mode does not use.
constexpr ui::ControlResource kImportControls[] = {
    {-1, K::Static, "Import Destination file", 0, 1, 132, 14},
    {ImportIds::kDestinationPath, K::Edit, "", 1, 14, 351, 14},
    {ImportIds::kBrowse, K::PushButton, "Browse", 21, 30, 40, 12},
    {ImportIds::kImportAsTvd, K::CheckBox, "Import As TVD", 140, 34, 60, 12},
    {-1, K::Static, "Import As..", 16, 52, 50, 14},
    {ImportIds::kDestinationList, K::ComboBox, "", 17, 67, 125, 80, ui::DropList},
    {-1, K::Static, "Available Curves", 170, 52, 68, 14},
    {ImportIds::kSourceList, K::ComboBox, "", 171, 69, 333, 80},
    {ImportIds::kAdd, K::PushButton, "ADD", 20, 151, 35, 12},
    {ImportIds::kRemove, K::PushButton, "Remove", 68, 151, 35, 12},
    {ImportIds::kPairList, K::ListBox, "", 17, 174, 330, 100, ui::VScroll},
    {-1, K::Static, "Import Source File", 356, 0, 100, 14},
    {ImportIds::kLasPathLabel, K::Static, "", 356, 14, 260, 18},
    {-1, K::Static, "Interval:", 322, 42, 32, 10},
    {ImportIds::kIntervalLabel, K::Static, "", 356, 40, 100, 12},
    {-1, K::Static, "KB", 332, 56, 24, 10},
    {ImportIds::kKbEdit, K::Edit, "", 357, 55, 35, 12},
    {2014, K::Static, "Import From", 419, 58, 44, 8},
    {ImportIds::kFromEdit, K::Edit, "", 459, 55, 35, 12},
    {2015, K::Static, "To", 499, 58, 16, 8},
    {ImportIds::kToEdit, K::Edit, "", 519, 55, 35, 12},
    {ImportIds::kAutoImport, K::PushButton, "Auto Import", 492, 168, 50, 12},
    {ui::IDOK, K::DefPushButton, "Import", 394, 199, 50, 14},
    {ui::IDCANCEL, K::PushButton, "Cancel", 395, 219, 50, 14},
    {ImportIds::kReplaceCheck, K::CheckBox, "Replace Current Gamma File", 396, 248, 104, 12},
    {ImportIds::kStoreConfiguration, K::CheckBox, "Store Configuration", 396, 263, 125, 12},
    {ImportIds::kLoadLasD, K::PushButton, "Load LAS D", 536, 228, 50, 14},
    {ImportIds::kLoadLasA, K::PushButton, "Load LAS A", 536, 244, 50, 14},
    {ImportIds::kDensityNote, K::Static,
     "Sw and BVw are calculated using density porosity if available. This can be changed after "
     "importing the data using the Sw setup dialog",
     20, 280, 300, 20, ui::Hidden},
    {ImportIds::kXrfIntervalLabel, K::Static, "XRF Inport Interval", 528, 263, 70, 10},
    {ImportIds::kXrfIntervalEdit, K::Edit, "", 534, 275, 35, 12},
    {ImportIds::kResendXrf, K::CheckBox, "Resend  XRF DATA ", 492, 187, 80, 12},
};

// The caption is the e-log one; FillDestinationList replaces it in mud-log mode.
constexpr ui::DialogResource kImportDialog = {"DREVANO ELOG IMPORT", "MS Sans Serif", 8, 622, 313,
                                              kImportControls};

// The depth and KB fields hold 9 characters and the zero.
constexpr int kNumberTextLimit = 10;
// A LAS file reaching this far below the log's depth is probably the wrong file.
constexpr int32_t kDepthWarningFeet = 20;

constexpr const char* kDeeperFileWarning =
    "The  depth in the LAS file is greater than the log depth\nIf this is an MWD gamma file, "
    "this is an error. \nYou are probably importing from the wrong LAS file\nCheck to be sure "
    "you are importing from the correct LAS file ";

// A curve line names no depth unless it holds "DEP"; a date curve needs its time curve too.
// Lines marked with "#" near their start are not judged.
bool MisplacedDepthTrack(std::string_view line)
{
    // Looks at the first two characters only, so a "#" further along, in a curve's description,
    // does not exempt the line.
    if (line.substr(0, 2).find('#') != std::string_view::npos)
        return false;
    if (!sys::ContainsNoCase(line, "DEP"))
        return true;
    // Reached only by lines that hold "DEP". One that also holds "DATE" passes only if "TIME" is
    // there too; a plain "DEPT.FT" line passes because it holds no "DATE".
    return sys::ContainsNoCase(line, "DATE") && !sys::ContainsNoCase(line, "TIME");
}

} // namespace

// Keeps references and views to the caller's path, header, curve section and column map, and a
// copy of the LAS path alone. Edits therefore reach the caller directly, with no step that copies
// results back.
ImportDlg::ImportDlg(LasHost& owner, std::string lasPath, std::string& destinationPath,
                     LASHEADER& header, std::string_view curveSection,
                     std::span<int32_t> columnMap, Mode mode)
    : ui::Dialog(DialogParent(owner.Frame().Surface()), kImportDialog), owner_(owner), mode_(mode),
      lasPath_(std::move(lasPath)), destinationPath_(destinationPath), header_(header),
      curveSection_(curveSection), columnMap_(columnMap),
      fromEdit_(new DVEdit(*this, kFromEdit, kNumberTextLimit)),
      toEdit_(new DVEdit(*this, kToEdit, kNumberTextLimit))
{
    // The limit constant counts the terminating zero, while this one is given in characters, hence
    // 9.
    SetTextLimit(kKbEdit, kNumberTextLimit - 1);
    On(kSourceList, ui::Notify::SelChange, [this] { CmSourceCurveChanged(); });
    On(kDestinationList, ui::Notify::SelChange, [this] { CmDestinationChanged(); });
    On(kPairList, ui::Notify::SelChange, [this] { CmPairSelected(); });
    On(kAdd, ui::Notify::Clicked, [this] { CmAdd(); });
    On(kRemove, ui::Notify::Clicked, [this] { CmRemove(); });
    On(kBrowse, ui::Notify::Clicked, [this] { CmBrowse(); });
    On(kImportAsTvd, ui::Notify::Clicked, [this] { CmImportAsTvd(); });
    On(kAutoImport, ui::Notify::Clicked, [this] { CmAutoImport(); });
}

// Puts the dialog and the caller's data into their starting state. The order matters: the stored
// start depth is settled before the depth fields are filled, and the source list is read before
// the TVD check box is judged, because reading it finds the TVD column.
void ImportDlg::SetupWindow()
{
    WellStore& well = owner_.Store();
    const bool mudlog = mode_ == Mode::Mudlog;
    sourceColumn_ = 0;
    slot_ = 0;
    startOverride_ = 0;
    tvdColumn_ = 0;
    // The options live in the owner and outlast the dialog. CanClose sets only some of them and
    // reads the TVD column, so values from an earlier import must not remain.
    owner_.importOptions = {};
    for (const int id : {kXrfIntervalLabel, kXrfIntervalEdit, kAutoImport, kResendXrf})
        Show(id, false);

    // Only a mud-log import resumes where an earlier one began. Without a readable settings file
    // the start stays at the LAS file's own and Auto Import stays hidden.
    if (mudlog) {
        const bool xrfFileExists = !well.xrfPath.empty() && well.FileExists(well.xrfPath);
        startOverride_ = header_.startDepth;
        IMPORTCFG stored;
        if (ReadImportCfg(well, stored) == 1) {
            SetText(kAutoImport, "Auto Import");
            Show(kAutoImport, true);
            // Data already sent or imported from there on is not imported again.
            WELLSETTINGS settings;
            // The settings are loaded before their depth is compared, and the depth can only move
            // the start down the hole. With a LAS file from 5000 and a stored depth of 7200, the
            // start becomes 7200; a stored 4000 leaves it at 5000.
            if (well.LoadWellSettings(settings) == 1 && xrfFileExists &&
                settings.lastImportStartDepth > startOverride_)
                startOverride_ = settings.lastImportStartDepth;
        }
    }
    Show(kStoreConfiguration, true);
    Show(kLoadLasD, false);
    Show(kLoadLasA, false);

    // Written before the start depth is replaced below, so the label shows the interval of the LAS
    // file itself while the "Import From" field may show a later start.
    SetText(kIntervalLabel, FormatText("%d  to  %d", header_.startDepth, header_.stopDepth));
    // Cleared in the caller's header at each set-up, so anything that sets these flags has to run
    // after this point.
    header_.ppmFlag = 0;
    header_.ropFeetPerHourFlag = 0;
    header_.percentFlag = 0;
    if (mudlog && startOverride_ > 0)
        header_.startDepth = startOverride_;
    fromEdit_->SetText(FormatText("%d", header_.startDepth));
    toEdit_->SetText(FormatText("%d", header_.stopDepth));
    if (mudlog) {
        SetText(kKbEdit, "");
        Enable(kKbEdit, false);
    } else {
        // CanClose reads the elevation back from this text, so the header ends up with one
        // decimal: 1234.56 is shown and returned as 1234.6.
        SetText(kKbEdit, FormatText("%5.1f", static_cast<double>(header_.kbElevation)));
    }
    SetText(kLasPathLabel, lasPath_);
    SetPathText(kDestinationPath, destinationPath_);

    // Columns count from 1, so 0 marks a slot that no curve feeds. The map and the slots of the
    // pair list are emptied together because they describe the same pairs.
    std::fill(columnMap_.begin(), columnMap_.end(), 0);
    pairSlots_.clear();
    destinationName_.clear();
    sourceLine_.clear();
    // No curve, channel or pair is chosen yet, and slot_ is still 0, which names no destination;
    // these controls would have nothing valid to work on.
    Enable(kAdd, false);
    Enable(kRemove, false);
    Enable(kDestinationList, false);
    // The lists scroll sideways to their longest line by themselves.

    FillDestinationList();
    // The dialog has already been told to end, so the depth warning must not appear on top of it.
    if (!FillSourceList())
        return;
    // Only a warning; the import may go on. With the log at 10000 feet, a file ending at 10020
    // passes silently and one ending at 10021 is questioned. The subtraction is done in 64 bits so
    // that extreme header depths cannot overflow it.
    if (int64_t{header_.stopDepth} - well.currentDepth > kDepthWarningFeet)
        ui::MessageBox(kDeeperFileWarning, "File Depth Error");
    if (tvdColumn_ == 0)
        Enable(kImportAsTvd, false);
}

// Fills the list whose index plus 1 becomes the slot, so names are added in table order with none
// left out. E-log mode leaves the controls as they are; mud-log mode also removes those that
// concern a curve file.
void ImportDlg::FillDestinationList()
{
    if (mode_ == Mode::Elog) {
        for (const std::string_view name : ElogDestinations())
            AddString(kDestinationList, name);
        return;
    }
    const InstalledInstruments& instruments = owner_.Instruments();
    Show(kImportAsTvd, false);
    Show(kReplaceCheck, false);
    const MudlogListOptions options{owner_.Mode().InstalledSiteProfile(),
                                    owner_.Frame().PrefixedChannelNames(),
                                    instruments.HasMassSpectrometer(), instruments.HasXrf()};
    for (const std::string_view name : MudlogDestinations(options))
        AddString(kDestinationList, name);
    SetCaption("IMPORT LAS LOG DATA");
    // A mud-log import writes into the well's own records, so there is no destination file to
    // choose.
    Enable(kDestinationPath, false);
    Show(kDensityNote, false);
    Enable(kBrowse, false);
    Show(kBrowse, false);
}

// Adds the curve lines in file order, leaving out comments, so that a line's list index plus 1 is
// its column in the data rows. An empty curve section gives an empty list and still returns true.
bool ImportDlg::FillSourceList()
{
    std::vector<std::string_view> lines = LasLines(curveSection_);
    auto first = lines.begin();
    while (first != lines.end() && IsLasComment(*first))
        ++first;
    for (auto line = first; line != lines.end(); ++line) {
        // Only the first line that is no comment is judged, since the first column of a data row
        // is read as its depth.
        if (line == first && MisplacedDepthTrack(*line)) {
            ui::MessageBox(*line, "Depth Track Out Of Place");
            EndDialog(ui::IDCANCEL);
            return false;
        }
        // Comment lines describe no column.
        if (line->substr(0, 3).find('#') != std::string_view::npos)
            continue;
        // With lines for depth, gamma and TVD the indexes are 0, 1 and 2, so the TVD column is 3.
        // If several lines hold "TVD", the last one wins.
        const int index = AddString(kSourceList, *line);
        if (sys::ContainsNoCase(*line, "TVD"))
            tvdColumn_ = index + 1;
    }
    return true;
}

// Checks both depths, then moves the fields into the caller's path and header and the owner's
// options. Returning false keeps the dialog open with nothing changed.
bool ImportDlg::CanClose()
{
    WellStore& well = owner_.Store();
    // Depths are checked before anything is taken, so a refusal keeps the chosen curves; the
    // mud-log import writes into the well's records and so ends at the well's last one.
    const double deepest =
        mode_ == Mode::Mudlog ? well.currentDepth : WellStore::kDeepestRecordDepth;
    if (!NumberBoxHolds(*this, {kFromEdit, "Import From", 0, deepest, false, true}) ||
        !NumberBoxHolds(*this, {kToEdit, "To", 0, deepest, false, true}))
        return false;
    LasImportOptions& options = owner_.importOptions;
    destinationPath_ = GetPathText(kDestinationPath);
    // Only a dot in the file name counts as an extension: "logs.v2/gamma" gains ".dvc", while
    // "gamma.txt" is kept. Without a slash, find_last_of gives npos, and adding 1 wraps it to 0,
    // the start of the text.
    const std::size_t nameStart = destinationPath_.find_last_of('/') + 1;
    if (destinationPath_.find('.', nameStart) == std::string::npos)
        destinationPath_ += ".dvc";
    header_.kbElevation = LasTextFloat(GetText(kKbEdit));
    // When a TVD column supplies the depths, the check box is not consulted and the option keeps
    // the value it had.
    if (options.tvdDepthColumn == 0)
        options.replaceCurveFile = IsChecked(kReplaceCheck);
    options.storeConfiguration = IsChecked(kStoreConfiguration);
    header_.startDepth = Whole(LasTextNumber(fromEdit_->GetText()));

    if (mode_ == Mode::Mudlog) {
        startOverride_ = header_.startDepth;
        IMPORTCFG stored;
        WELLSETTINGS settings;
        // The settings are loaded first so that saving them changes this one depth and keeps the
        // rest. Nothing is stored unless the import settings file can be read, the same condition
        // under which SetupWindow looks the depth up again.
        if (ReadImportCfg(well, stored) == 1 && well.LoadWellSettings(settings) == 1) {
            settings.lastImportStartDepth = startOverride_;
            // The store's copy is saved over the file later: it keeps the same depth.
            if (well.SaveWellSettings(settings) == 1)
                well.wellSettings.lastImportStartDepth = startOverride_;
        }
    }
    header_.stopDepth = Whole(LasTextNumber(toEdit_->GetText()));
    return true;
}
