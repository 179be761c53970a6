#pragma once

#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/datafolder/USERPROFILE.h"

class WellTransfer;

// "Drevano Live User Setup": an administrator looks after the profiles of the office's users:
// the client each belongs to, the wells each follows in the live wells bar, whether each may
// view the gas chart, and each user's activity log.
class LIVEUSERDLG final : public ui::Dialog {
public:
    static constexpr int kResourceId = 46;
    static constexpr int kLastFile = 101;
    static constexpr int kTimesLoggedIn = 102;
    static constexpr int kGasChart = 103;
    static constexpr int kViewActivity = 104;
    static constexpr int kAdd = 106;
    static constexpr int kRemove = 107;
    static constexpr int kClients = 110;
    static constexpr int kFileList = 112;
    static constexpr int kSave = 113;
    static constexpr int kUsers = 115;

    LIVEUSERDLG(WellTransfer& transfer, int resourceId);

    // Lists the users whose profiles may be set up.
    void ListWindowsUsers();
    // Reads the chosen user's profile and shows it; wells whose files are gone are left out.
    void LoadUser();
    // Writes the file list, its count and the gas chart permission into the profile; 1 when
    // the profile was written.
    int SaveUser();

protected:
    void SetupWindow() override;

private:
    void UserChosen();
    void ClientChosen();
    void AddWell();
    void RemoveWell();
    void ViewActivity();
    // Writes the profile whole; 0 when it could not be written (shown).
    int WriteProfile();
    // Clears the user's own copy of a well that is no longer followed.
    void ClearUserWellCopy(const std::string& path);

    WellTransfer& transfer_;
    std::string user_;
    USERPROFILE profile_;
    int entryCount_ = 0;
};
