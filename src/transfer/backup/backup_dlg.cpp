// The Backup dialog: its resource, set-up and what Backup hands back.
#include "transfer/backup/BackupDlg.h"

#include <cstdio>

#include "platform/sys/NoCase.h"
#include "platform/ui/StandardIds.h"
#include "services/Installation.h"
#include "transfer/DayFiles.h"
#include "transfer/DrillingRun.h"
#include "transfer/WellTransfer.h"
#include "transfer/backup/BackupDrives.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr uint16_t kProfileZippingBackups = 2;
constexpr uint16_t kProfileWithoutLocalBackups = 26;
// Counts positions in the drive list, including a local drive that is left out. ListLogicalDrives
// stops at 9 entries, so its lists fit whole.
constexpr std::size_t kMostDrivesOffered = 10;

// The drive list is wide enough to show the folder each drive stands for.
constexpr ui::ControlResource kBackupControls[] = {
    {-1, ui::ControlKind::Static, "Select Drive", 10, 8, 60, 8},
    {BackupDlg::kDriveList, ui::ControlKind::ComboBox, "", 10, 18, 220, 80, ui::DropList},
    {BackupDlg::kCompress, ui::ControlKind::CheckBox, "Compress", 130, 36, 90, 10},
    {BackupDlg::kGasCharts, ui::ControlKind::CheckBox, "Backup Gas Charts", 130, 48, 90, 10},
    {BackupDlg::kWitsCharts, ui::ControlKind::CheckBox, "Backup Wits Charts", 130, 60, 90, 10},
    {BackupDlg::kCreatePackage, ui::ControlKind::CheckBox, "Create DV_ file on drive", 130, 72,
     100, 10},
    {BackupDlg::kLastBackupLabel, ui::ControlKind::Static, "Last Backed Up At", 10, 38, 70, 8},
    {BackupDlg::kLastBackupDepth, ui::ControlKind::Edit, "", 80, 36, 40, 12},
    {ui::IDOK, ui::ControlKind::DefPushButton, "Backup", 130, 92, 45, 14},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 185, 92, 45, 14},
};

constexpr ui::DialogResource kBackupDialog = {"Backup ", "MS Sans Serif", 8, 240, 115,
                                              kBackupControls};

} // namespace

BackupDlg::BackupDlg(WellTransfer& transfer, QWidget* parent, WELLSETTINGS& settings)
    : ui::Dialog(parent, kBackupDialog), transfer_(transfer), settings_(settings)
{
}

void BackupDlg::SetupWindow()
{
    // Ticked and greyed, the box only informs: CanClose does not read it.
    Check(kCreatePackage);
    Enable(kCreatePackage, false);
    Check(kCompress, false);
    Show(kCompress, false);
    // CanClose accepts compression only from a box that is both enabled and ticked, so disabling
    // it here keeps compressBackup false under the other profiles.
    if (transfer_.Installed().InstalledSiteProfile() == kProfileZippingBackups)
        Check(kGasCharts);
    else
        Enable(kCompress, false);
    // Without the WITS link the box is hidden and also cleared, so CanClose hands back false for
    // it.
    const bool witsLink = settings_.witsLinkOn != 0;
    Show(kWitsCharts, witsLink);
    Check(kWitsCharts, witsLink);
    // Comes after the profile's choice above because it must override the tick set there.
    if (transfer_.DayFileOwners().GasWithoutOwnCharts()) {
        Check(kGasCharts, false);
        Show(kGasCharts, false);
    }
    SetTextLimit(kLastBackupDepth, 10);
    SetText(kLastBackupDepth, FormatText("%d", transfer_.Drilling().LastBackupDepth()));

    const std::vector<std::string>& drives = transfer_.driveList;
    for (std::size_t i = 0; i < drives.size() && i < kMostDrivesOffered; ++i) {
        const std::string& drive = drives[i];
        const bool localLeftOut =
            transfer_.Installed().InstalledSiteProfile() == kProfileWithoutLocalBackups &&
            (drive.front() == 'C' || drive.front() == 'c');
        if (!drive.empty() && !localLeftOut) {
            AddString(kDriveList, transfer::DriveLabel(transfer_.Store(), drive));
            // Grows in step with the list box, so an index in the list is the index of the same
            // drive here; CanClose needs this, as the list shows labels and not stored names.
            offered_.push_back(drive);
        }
    }
    // The first entry is the fallback when the stored drive is not offered. With "C:\" and "E:\"
    // offered, a stored "e:\" matches the second and moves the selection to index 1.
    SetSelIndex(kDriveList, 0);
    const std::string stored(FixedText(settings_.backupDrive));
    for (std::size_t i = 0; i < offered_.size(); ++i)
        if (sys::EqualsNoCase(offered_[i], stored))
            SetSelIndex(kDriveList, static_cast<int>(i));
}

// Does not refuse to close; its work is to hand the choices back, the drive through settings_ and
// the switches through transfer_, where BackupWell reads them.
bool BackupDlg::CanClose()
{
    const int chosen = GetSelIndex(kDriveList);
    // Without a valid selection, as with an empty list, the stored drive stays unchanged.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < offered_.size())
        SetFixedText(settings_.backupDrive, offered_[static_cast<std::size_t>(chosen)]);
    transfer_.compressBackup = IsEnabled(kCompress) && IsChecked(kCompress);
    transfer_.backupGasCharts = IsChecked(kGasCharts);
    transfer_.backupWitsCharts = IsChecked(kWitsCharts);
    return true;
}
