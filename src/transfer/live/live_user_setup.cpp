// The live user setup dialog: its resource, the users and clients, and the profile of the user
// chosen.
#include "transfer/live/LIVEUSERDLG.h"

#include <algorithm>

#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "transfer/FollowedLog.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr ui::ControlResource kLiveUserControls[] = {
    {-1, ui::ControlKind::Static, "USER NAME", 10, 8, 60, 8},
    {LIVEUSERDLG::kUsers, ui::ControlKind::ComboBox, "", 10, 18, 110, 120, ui::DropList},
    {-1, ui::ControlKind::Static, "SELECT CLIENT ", 130, 8, 60, 8},
    {LIVEUSERDLG::kClients, ui::ControlKind::ComboBox, "", 130, 18, 110, 120, ui::DropList},
    {-1, ui::ControlKind::Static, "FILE LIST", 10, 38, 60, 8},
    {LIVEUSERDLG::kFileList, ui::ControlKind::ComboBox, "", 10, 48, 230, 120, ui::DropList},
    {LIVEUSERDLG::kAdd, ui::ControlKind::PushButton, "ADD ", 10, 66, 45, 14},
    {LIVEUSERDLG::kRemove, ui::ControlKind::PushButton, "REMOVE", 60, 66, 45, 14},
    {LIVEUSERDLG::kSave, ui::ControlKind::PushButton, "SAVE", 110, 66, 45, 14},
    {-1, ui::ControlKind::Static, "Last File Viewed", 10, 88, 70, 8},
    {LIVEUSERDLG::kLastFile, ui::ControlKind::Edit, "", 10, 98, 230, 12, ui::ReadOnly},
    {-1, ui::ControlKind::Static, "Times Logged  In", 10, 116, 70, 8},
    {LIVEUSERDLG::kTimesLoggedIn, ui::ControlKind::Edit, "", 80, 114, 40, 12, ui::ReadOnly},
    {LIVEUSERDLG::kGasChart, ui::ControlKind::CheckBox, "Allow Viewing of Gas Chart ", 10, 132,
     120, 10},
    {LIVEUSERDLG::kViewActivity, ui::ControlKind::PushButton, "View Activity", 140, 130, 55, 14},
    {ui::IDOK, ui::ControlKind::DefPushButton, "Close", 195, 150, 45, 14},
};

constexpr ui::DialogResource kLiveUserDialog = {"Drevano Live User Setup", "MS Sans Serif", 8,
                                                250, 170, kLiveUserControls};

// Clients after the first 14 are not put in the list, so a profile naming one of them shows no
// client selected.
constexpr std::size_t kOfferedClients = 14;
// Taken from the record's own array, so the limit on the list and the slots written by SaveUser
// cannot drift apart.
constexpr std::size_t kFollowedWellsMost = std::size(USERPROFILE{}.recentWells);

// The short name of a client: the first word of its name.
std::string ClientShortName(const std::string& name)
{
    // Without a space, find gives npos and the whole name is kept: "Acme Oil" becomes "Acme",
    // "Acme" stays. This short form is also what the profile stores and what LoadUser compares.
    return name.substr(0, name.find(' '));
}

} // namespace

LIVEUSERDLG::LIVEUSERDLG(WellTransfer& transfer, int)
    : ui::Dialog(transfer.Log().DialogParent(), kLiveUserDialog), transfer_(transfer)
{
    On(kUsers, ui::Notify::SelChange, [this] { UserChosen(); });
    On(kClients, ui::Notify::SelChange, [this] { ClientChosen(); });
    On(kSave, ui::Notify::Clicked, [this] { (void)SaveUser(); });
    On(kAdd, ui::Notify::Clicked, [this] { AddWell(); });
    On(kRemove, ui::Notify::Clicked, [this] { RemoveWell(); });
    On(kViewActivity, ui::Notify::Clicked, [this] { ViewActivity(); });
}

// The clients must be listed before a user is chosen, because LoadUser looks for the profile's
// client among them. The gas chart box and the activity button stay disabled until there is a user
// they can apply to.
void LIVEUSERDLG::SetupWindow()
{
    const std::vector<std::string>& clients = transfer_.liveWells.clientNames;
    for (std::size_t i = 0; i < clients.size() && i < kOfferedClients; ++i)
        AddString(kClients, ClientShortName(clients[i]));
    ListWindowsUsers();
    Enable(kGasChart, false);
    Enable(kViewActivity, false);
}

void LIVEUSERDLG::ListWindowsUsers()
{
    for (const std::string& user : transfer_.LiveUserNames())
        AddString(kUsers, user);
}

void LIVEUSERDLG::UserChosen()
{
    const int index = GetSelIndex(kUsers);
    if (index < 0)
        return;
    // The name is set before LoadUser runs, since loading, writing and clearing copies all work on
    // user_. The file list is emptied first because LoadUser only appends to it.
    user_ = GetString(kUsers, index);
    ClearList(kFileList);
    LoadUser();
    Enable(kViewActivity, true);
}

// Fills the dialog from the chosen user's profile. A followed well whose file is gone is left out
// of the list and the user's copy of it is cleared; the slots in the profile itself change only at
// the next SaveUser.
void LIVEUSERDLG::LoadUser()
{
    entryCount_ = 0;
    const bool read = transfer_.LoadUserProfile(user_, profile_) != 0;
    int remembered = 0;
    if (read) {
        // The count comes from a file, so it is held within the slots before it bounds the loop:
        // -3 becomes 0, and a count too large stops at the last slot.
        const auto count = static_cast<std::size_t>(std::clamp<int32_t>(
            profile_.recentCount, 0, static_cast<int32_t>(kFollowedWellsMost)));
        const std::string lastFile(FixedText(profile_.lastWell));
        for (std::size_t i = 0; i < count; ++i) {
            const std::string path(FixedText(profile_.recentWells[i]));
            if (path.empty())
                continue;
            if (!sys::Exists(path)) {
                ClearUserWellCopy(path);
                continue;
            }
            // The list position is remembered, not the slot number, because skipped slots shift
            // the entries: with slot 0 gone, the well of slot 1 stands first in the list.
            const int added = AddString(kFileList, path);
            if (path == lastFile)
                remembered = added;
            ++entryCount_;
        }
    }
    SetSelIndex(kFileList, remembered);
    // Cleared first, so a profile whose client is not offered does not go on showing the previous
    // user's client.
    SetSelIndex(kClients, -1);
    for (int i = 0; i < GetCount(kClients); ++i)
        if (sys::EqualsNoCase(GetString(kClients, i), FixedText(profile_.clientName)))
            SetSelIndex(kClients, i);
    // A profile that could not be read is not written back: a file of the wrong size may be
    // another program's, and a missing one is made by the first change.
    if (read && entryCount_ == 0) {
        // With no well listed, the last file viewed would name a well the user no longer follows,
        // so it is emptied and written at once.
        SetFixedText(profile_.lastWell, "");
        (void)WriteProfile();
    }
    SetText(kLastFile, FixedText(profile_.lastWell));
    SetText(kTimesLoggedIn, FormatText("%d", profile_.timesLoggedIn));
    Enable(kGasChart, true);
    Check(kGasChart, profile_.userOption != 0);
}

// The client is written as soon as it is chosen, without waiting for SAVE. Wells added to the list
// since the last save are not part of this write, as only SaveUser moves them into the profile.
void LIVEUSERDLG::ClientChosen()
{
    const int index = GetSelIndex(kClients);
    if (user_.empty() || index < 0)
        return;
    SetFixedText(profile_.clientName, GetString(kClients, index));
    (void)WriteProfile();
}

void LIVEUSERDLG::AddWell()
{
    const std::optional<std::string> chosen =
        ui::GetOpenFileName({"Drevano Files (*.DVW)|*.dvw|", "dvw", transfer_.Store().dataFolder});
    if (!chosen)
        return;
    // SaveUser stores no more wells than the profile has slots, so a further one is refused here
    // instead of being dropped silently at the save.
    if (GetCount(kFileList) >= static_cast<int>(kFollowedWellsMost)) {
        ui::MessageBox(FormatText("A user follows at most %d wells.",
                                  static_cast<int>(kFollowedWellsMost)),
                       "Drevano Live User Setup");
        return;
    }
    AddString(kFileList, *chosen);
    // Only the list has changed so far; the well reaches the profile with the next SaveUser.
    ++entryCount_;
}

// Takes the selected well off the list and saves at once. That save writes the whole list and the
// gas chart box, so wells added but not yet saved are stored with it.
void LIVEUSERDLG::RemoveWell()
{
    const int index = GetSelIndex(kFileList);
    if (user_.empty() || index < 0)
        return;
    // Read before the entry is deleted, because the last-file check and the clearing of the copy
    // still need the path.
    const std::string path = GetString(kFileList, index);
    DeleteString(kFileList, index);
    entryCount_ = std::max(entryCount_ - 1, 0);
    if (FixedText(profile_.lastWell) == path) {
        SetFixedText(profile_.lastWell, "");
        SetText(kLastFile, "");
    }
    SetSelIndex(kFileList, GetCount(kFileList) > 0 ? 0 : -1);
    (void)SaveUser();
    ClearUserWellCopy(path);
}

// Rebuilds the profile's wells from the list as it stands, then writes the record. Without a
// chosen user it returns 0 and writes nothing.
int LIVEUSERDLG::SaveUser()
{
    if (user_.empty())
        return 0;
    // Every slot is emptied first: when three wells become two, the third path would otherwise
    // stay in the record behind the new count.
    for (char(&slot)[260] : profile_.recentWells)
        SetFixedText(slot, "");
    const int listed = std::min(GetCount(kFileList), static_cast<int>(kFollowedWellsMost));
    for (int i = 0; i < listed; ++i)
        SetFixedText(profile_.recentWells[i], GetString(kFileList, i));
    entryCount_ = listed;
    profile_.recentCount = entryCount_;
    profile_.userOption = IsChecked(kGasChart) ? 1 : 0;
    return WriteProfile();
}

// Returns 1 only when the record was saved. A missing path is reported in a message, while a
// failed save shows only in the returned 0.
int LIVEUSERDLG::WriteProfile()
{
    const std::string path = transfer_.UserProfilePath(user_);
    if (path.empty()) {
        ui::MessageBox("save error", user_ + ".usr", ui::MB_OK | ui::MB_ICONERROR);
        return 0;
    }
    return transfer_.Store().SaveRecordFile(path, profile_) ? 1 : 0;
}

void LIVEUSERDLG::ViewActivity()
{
    const std::string folder = transfer_.UserDocumentsFolder(user_);
    // An unknown documents folder leaves the log name empty, so it ends in the same message as a
    // log that does not exist.
    const std::string log = folder.empty() ? std::string() : folder + "userlogin.txt";
    if (!log.empty() && sys::Exists(log)) {
        (void)sys::OpenDocument(log);
        return;
    }
    ui::MessageBox("No Activity Log Found", "");
}

void LIVEUSERDLG::ClearUserWellCopy(const std::string& path)
{
    // The folder cleared is built from the user's documents folder and the well's base name, not
    // from the folder of the followed path. With no documents folder nothing is cleared, as the
    // base name alone would be a relative path.
    const std::string folder = transfer_.UserDocumentsFolder(user_);
    if (!folder.empty())
        (void)transfer_.ClearWellFilesInFolder(folder + transfer_.Store().BaseNameOfPath(path),
                                               false);
}
