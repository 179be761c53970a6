#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialogs/Dialog.h"

class QWidget;
class WellTransfer;
struct WELLSETTINGS;

// "Backup ": the drive a backup goes to, whether it is zipped and which day files go along.
// Done writes the chosen drive into the settings copy and the switches into transfer.
class BackupDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 34;
    static constexpr int kDriveList = 101;
    static constexpr int kGasCharts = 102;
    static constexpr int kCompress = 103;
    static constexpr int kWitsCharts = 104;
    static constexpr int kCreatePackage = 105;
    static constexpr int kLastBackupDepth = 107;
    static constexpr int kLastBackupLabel = 108;

    BackupDlg(WellTransfer& transfer, QWidget* parent, WELLSETTINGS& settings);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    WellTransfer& transfer_;
    WELLSETTINGS& settings_;
    std::vector<std::string> offered_; // the drive of each entry of the list, as stored
};
