// The remote monitor set-up dialog: its resource, set-up and buttons.
#include "transfer/remote/dLoadDlg.h"

#include <utility>

#include "dialogs/DVEdit.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "services/Installation.h"
#include "transfer/FollowedLog.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"

namespace {

// The WITS switch appears only when this profile is installed and the dialog is in its web update
// form.
constexpr uint16_t kProfileWithWitsUpdate = 25;
// The edits' buffers, their closing zero included.
constexpr int kFolderBuffer = 260;
constexpr int kDestinationBuffer = 250;
// Leaves room for nine characters besides the closing zero.
constexpr int kNumberBuffer = 10;

// This form has no feet box, Update Now button or WITS switch, and the web update form has no
// start-up box or receive folder. Code shared by the two forms has to allow for the controls one
// of them lacks.
constexpr ui::ControlResource kRemoteMonitorControls[] = {
    {dLoadDlg::kStartOnStartup, ui::ControlKind::CheckBox, "Start Remote Monitor On Startup", 10,
     8, 140, 10},
    {dLoadDlg::kReceiveLabel, ui::ControlKind::Static, "Receive Directory:", 10, 24, 80, 8},
    {dLoadDlg::kReceiveFolder, ui::ControlKind::Edit, "", 10, 34, 200, 12},
    {dLoadDlg::kCopyToDestination, ui::ControlKind::CheckBox, "Copy Files To Destination", 10, 52,
     120, 10},
    {-1, ui::ControlKind::Static, "Destination Directory:", 10, 66, 90, 8},
    {dLoadDlg::kDestination, ui::ControlKind::Edit, "", 10, 76, 160, 12},
    {dLoadDlg::kBrowseDestination, ui::ControlKind::PushButton, "Browse", 175, 75, 35, 14},
    {dLoadDlg::kIntervalLabel, ui::ControlKind::Static, "Update Interval (sec)", 10, 96, 90, 8},
    {dLoadDlg::kInterval, ui::ControlKind::Edit, "", 105, 94, 40, 12},
    {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 50, 116, 50, 14},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 120, 116, 50, 14},
};

constexpr ui::DialogResource kRemoteMonitorDialog = {"DREVANO REMOTE MONITOR SETUP",
                                                     "MS Sans Serif", 8, 220, 138,
                                                     kRemoteMonitorControls};

// While drilling the dialog sets up the web update instead: the packages' feet, Update Now and,
// under one profile, the WITS update switch take the monitor's boxes' place.
constexpr ui::ControlResource kWebUpdateControls[] = {
    {dLoadDlg::kCopyToDestination, ui::ControlKind::CheckBox, "Copy Files To Destination", 10, 8,
     120, 10},
    {-1, ui::ControlKind::Static, "Destination Directory:", 10, 22, 90, 8},
    {dLoadDlg::kDestination, ui::ControlKind::Edit, "", 10, 32, 160, 12},
    {dLoadDlg::kBrowseDestination, ui::ControlKind::PushButton, "Browse", 175, 31, 35, 14},
    {dLoadDlg::kIntervalLabel, ui::ControlKind::Static, "Update Interval (feet)", 10, 52, 90, 8},
    {dLoadDlg::kInterval, ui::ControlKind::Edit, "", 105, 50, 40, 12},
    {dLoadDlg::kUpdateNow, ui::ControlKind::PushButton, "Update Now", 155, 49, 55, 14},
    {dLoadDlg::kFeetLabel, ui::ControlKind::Static, "Number of feet to send", 10, 68, 90, 8},
    {dLoadDlg::kFeetToSend, ui::ControlKind::Edit, "", 105, 66, 40, 12},
    {dLoadDlg::kWitsUpdateGroup, ui::ControlKind::GroupBox, "Wits Update", 155, 64, 57, 26,
     ui::Hidden},
    {dLoadDlg::kWitsUpdateOn, ui::ControlKind::RadioButton, "On", 160, 76, 22, 10,
     ui::Hidden | ui::Group},
    {dLoadDlg::kWitsUpdateOff, ui::ControlKind::RadioButton, "OFF", 184, 76, 26, 10, ui::Hidden},
    {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 50, 96, 50, 14},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 120, 96, 50, 14},
};

// Shorter than the monitor's form by 20 units, as its button row is: the buttons start at 96
// instead of 116 and end at 110 of 118.
constexpr ui::DialogResource kWebUpdateDialog = {"Web Update", "MS Sans Serif", 8, 220, 118,
                                                 kWebUpdateControls};

// Intervals and feet below the least are raised to it when stored; a day between updates and a
// mile of well in one package are the most that make sense.
// Update Now sends only with the switch saved by OK: a box checked since is not in use yet.
constexpr const char* kSendingOffText =
    "No Update Sent: Copy Files To Destination is off\nCheck it and save the setup with OK to "
    "send updates";

// This box and the next describe the same control, kInterval, in different units. CanClose has to
// pick the one for the form on screen: 86400, the seconds of a day, is allowed here but is far
// above the 5280 feet allowed there.
constexpr NumberBox kSecondsBox = {dLoadDlg::kInterval, "Update Interval (sec)", 0, 86400, true};
constexpr NumberBox kFeetIntervalBox = {dLoadDlg::kInterval, "Update Interval (feet)", 0, 5280,
                                        true};
// Only the web update form has this control, so CanClose checks it there alone.
constexpr NumberBox kFeetToSendBox = {dLoadDlg::kFeetToSend, "Number of feet to send", 0, 5280,
                                      true};

} // namespace

// The form is chosen once, here, and webUpdate_ has to agree with it from then on. The data is
// held by reference: the caller's structure must outlive the dialog, and CanClose writes the
// answers straight into it.
dLoadDlg::dLoadDlg(WellTransfer& transfer, RemoteMonitorSetupData& data, bool webUpdate)
    : ui::Dialog(transfer.Log().DialogParent(),
                 webUpdate ? kWebUpdateDialog : kRemoteMonitorDialog),
      transfer_(transfer), data_(data), webUpdate_(webUpdate)
{
    const std::pair<int, int> edits[] = {{kReceiveFolder, kFolderBuffer},
                                         {kDestination, kDestinationBuffer},
                                         {kInterval, kNumberBuffer},
                                         {kFeetToSend, kNumberBuffer}};
    // Each form lacks one of these edits: the web update has no receive folder, the monitor no
    // feet to send. Only a control that exists gets its DVEdit.
    for (const auto& [id, buffer] : edits) {
        if (Control(id))
            new DVEdit(*this, id, buffer);
    }
    // Both buttons share one handler, which reads the state of the switch instead of being told
    // which button was clicked.
    On(kWitsUpdateOn, ui::Notify::Clicked, [this] { EvWitsUpdate(); });
    On(kWitsUpdateOff, ui::Notify::Clicked, [this] { EvWitsUpdate(); });
    On(kUpdateNow, ui::Notify::Clicked, [this] { CmUpdateNow(); });
    On(kBrowseDestination, ui::Notify::Clicked, [this] { CmBrowseDestination(); });
}

// Fills the boxes from the caller's data first, then lets the well settings override the
// destination and, where it is shown, the WITS switch. The order matters: the later values replace
// the earlier ones.
void dLoadDlg::SetupWindow()
{
    Check(kStartOnStartup, data_.startOnStartup);
    SetPathText(kReceiveFolder, data_.receiveFolder);
    Check(kCopyToDestination, data_.copyToDestination);
    SetPathText(kDestination, data_.destination);
    SetText(kInterval, data_.interval);
    SetText(kFeetToSend, data_.feetToSend);
    Check(kWitsUpdateOn, data_.witsUpdateOn);
    Check(kWitsUpdateOff, data_.witsUpdateOff);

    const WellStore& w = transfer_.Store();
    // A folder kept in the well settings, as Browse stores it, goes before the one the caller
    // handed in. When none is kept, the caller's stays in the box.
    if (const std::string_view chosen = FixedText(w.wellSettings.copyToFolder); !chosen.empty())
        SetPathText(kDestination, chosen);
    if (!webUpdate_ || transfer_.Installed().InstalledSiteProfile() != kProfileWithWitsUpdate)
        return;
    // The resource creates these three hidden, so they stay out of sight unless this point is
    // reached.
    for (const int id : {kWitsUpdateGroup, kWitsUpdateOn, kWitsUpdateOff})
        Show(id, true);
    // The well settings decide, not the two flags of the data set above. Any value but zero counts
    // as on, and exactly one of the two buttons ends up checked.
    const bool on = w.wellSettings.witsUpdate != 0;
    Check(kWitsUpdateOn, on);
    Check(kWitsUpdateOff, !on);
}

// All checks come before the first write to the data, so a refused OK leaves the caller's values
// as they were and the dialog open. The first check that fails ends the round, and those behind it
// are not made.
bool dLoadDlg::CanClose()
{
    // The interval is read as feet in the web update and as seconds in the monitor. When the feet
    // interval fails, the feet to send are not looked at until the next OK.
    const bool numbersHold = webUpdate_ ? NumberBoxHolds(*this, kFeetIntervalBox) &&
                                              NumberBoxHolds(*this, kFeetToSendBox)
                                        : NumberBoxHolds(*this, kSecondsBox);
    if (!numbersHold)
        return false;
    // The monitor watches the receive folder: without one it would watch nothing.
    if (!webUpdate_ && GetPathText(kReceiveFolder).find_first_not_of(' ') == std::string::npos) {
        ui::MessageBox("Receive Directory must name a folder", "Invalid Entry");
        SetFocus(kReceiveFolder);
        return false;
    }
    // A folder that is not there would take packages that never arrive.
    if (!FolderIsThere(kDestination, "destination", false))
        return false;
    if (!webUpdate_ && !FolderIsThere(kReceiveFolder, "receive", true))
        return false;
    // The web update has no monitor boxes: what the monitor had stays.
    if (!webUpdate_) {
        data_.startOnStartup = IsChecked(kStartOnStartup);
        data_.receiveFolder = GetPathText(kReceiveFolder);
    }
    // From here on everything has passed. The numbers are handed back as the text of their boxes,
    // so turning them into values is left to the caller.
    data_.copyToDestination = IsChecked(kCopyToDestination);
    data_.destination = GetPathText(kDestination);
    data_.interval = GetText(kInterval);
    data_.feetToSend = GetText(kFeetToSend);
    data_.witsUpdateOn = IsChecked(kWitsUpdateOn);
    data_.witsUpdateOff = IsChecked(kWitsUpdateOff);
    return true;
}

// The typed text is first resolved against the data folder, and the resolved folder is what gets
// tested and named in the message. With madeAtOneLevel, a missing "in/new" passes when "in"
// exists, but "in/new/more" is refused while "new" is missing too.
bool dLoadDlg::FolderIsThere(int box, const char* role, bool madeAtOneLevel)
{
    const std::string typed = GetText(box);
    // A box that names no folder passes here. CanClose therefore has its own test for a blank
    // receive folder, which has to come before this call.
    if (transfer::NamesNoFolder(typed))
        return true;
    const std::string folder = transfer::FolderInDataFolder(transfer_.Store().dataFolder, typed);
    if (sys::IsFolder(folder) || (madeAtOneLevel && sys::IsFolder(transfer::EnclosingFolder(folder))))
        return true;
    ui::MessageBox(transfer::FolderMissingText("Not Saved", role, folder), "Invalid Entry");
    // Puts the user back in the box that was refused, since either of two folder boxes may be the
    // cause.
    SetFocus(box);
    return false;
}

// Takes effect on the click, in the settings in memory and in the file. Cancel does not undo it,
// because nothing here waits for CanClose.
void dLoadDlg::EvWitsUpdate()
{
    const uint8_t on = IsChecked(kWitsUpdateOn) ? 1 : 0;
    WellStore& w = transfer_.Store();
    // Set before the file is read, so the switch holds in memory even when the saved record cannot
    // be loaded.
    w.wellSettings.witsUpdate = on;
    // The saved record is read afresh and only this one field changed. Writing the settings in
    // memory instead would also save whatever else had been changed there, and could overwrite
    // newer values in the file.
    WELLSETTINGS settings;
    // An unreadable record is not written back: that would replace the file with zeros.
    if (!w.LoadWellSettings(settings))
        return;
    settings.witsUpdate = on;
    (void)w.SaveWellSettings(settings);
}

// Works from what is already stored, not from the boxes: BuildUpdatePackage loads the destination
// from the transfer settings, so a folder typed but not yet confirmed with OK is not used. The 0
// marks the call as not automatic, which makes a missing destination folder be told at every press
// instead of once.
void dLoadDlg::CmUpdateNow()
{
    if (!transfer_.sendInDrillingMode) {
        ui::MessageBox(kSendingOffText, "Update Now");
        return;
    }
    (void)transfer_.BuildUpdatePackage(0);
}

// Picks a folder by way of a save-file dialog that proposes the well's own ".dvw" name. Only the
// folder of the answer is used; no file is written under the chosen name.
void dLoadDlg::CmBrowseDestination()
{
    WellStore& w = transfer_.Store();
    const ui::OpenFileRequest request{"Drevano Files (*.DVW)|*.dvw|", "dvw", ""};
    const std::optional<std::string> chosen =
        ui::GetSaveFileName(request, sys::JoinPath(w.wellFolder, w.wellBaseName + ".dvw"));
    // Leaving the file dialog without a choice changes neither the box nor the settings.
    if (!chosen)
        return;
    const std::string folder = sys::FolderOf(*chosen);
    SetPathText(kDestination, folder);
    // The folder goes into the settings in memory at once, where SetupWindow finds it the next
    // time the dialog opens. Cancelling the set-up does not take it back.
    SetFixedText(w.wellSettings.copyToFolder, folder);
    WELLSETTINGS settings;
    // When the saved record cannot be read, nothing is written back: the choice then stays in the
    // box and in memory only.
    if (!w.LoadWellSettings(settings))
        return;
    // Only this field of the freshly read record changes, so the other saved settings are written
    // back as they were read.
    SetFixedText(settings.copyToFolder, folder);
    (void)w.SaveWellSettings(settings);
}
