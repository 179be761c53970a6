// The live update configuration: the command that opens it, its resource, set-up, Update Now
// and Save And Close.
#include "transfer/live/LUCFGDLG.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "services/Installation.h"
#include "transfer/DayFiles.h"
#include "transfer/FollowedLog.h"
#include "transfer/LiveUpdateSwitch.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// Places of the file switches in the live-update block's kinds (block offset - 9).
constexpr std::size_t kLiveChartKind = 1;
constexpr std::size_t kLiveWitsKind = 4;
constexpr uint16_t kAlwaysLiveProfile = 21;
constexpr uint16_t kChartAlwaysSentProfile = 62;

constexpr ui::ControlResource kLiveUpdateControls[] = {
    {LUCFGDLG::kLiveUpdateOn, ui::ControlKind::CheckBox, "Live Update On", 10, 8, 90, 10},
    {-1, ui::ControlKind::Static, "Update Interval (FT)", 10, 24, 70, 8},
    {LUCFGDLG::kInterval, ui::ControlKind::Edit, "", 82, 22, 30, 12},
    {-1, ui::ControlKind::Static, "Files To Send (if available)", 10, 42, 110, 8},
    // The two file kinds offered stand in one row; the kinds always sent stay hidden behind
    // them, so the dialog has no empty rows.
    {LUCFGDLG::kWits, ui::ControlKind::CheckBox, ".wit", 10, 54, 40, 10},
    {LUCFGDLG::kChart, ui::ControlKind::CheckBox, ".cht", 55, 54, 40, 10},
    {LUCFGDLG::kDvx, ui::ControlKind::CheckBox, ".dvx", 10, 54, 40, 10, ui::Hidden},
    {LUCFGDLG::kDvc, ui::ControlKind::CheckBox, ".dvc", 100, 54, 40, 10, ui::Hidden},
    {LUCFGDLG::kTop, ui::ControlKind::CheckBox, ".top", 10, 54, 40, 10, ui::Hidden},
    {LUCFGDLG::kHor, ui::ControlKind::CheckBox, ".hor", 55, 54, 40, 10, ui::Hidden},
    {LUCFGDLG::kCfg, ui::ControlKind::CheckBox, ".cfg", 100, 54, 40, 10, ui::Hidden},
    {LUCFGDLG::kSch, ui::ControlKind::CheckBox, ".sch", 55, 54, 40, 10, ui::Hidden},
    {LUCFGDLG::kRpt, ui::ControlKind::CheckBox, ".rpt", 100, 54, 40, 10, ui::Hidden},
    {LUCFGDLG::kGrdx, ui::ControlKind::CheckBox, ".grdx", 10, 54, 40, 10, ui::Hidden},
    {LUCFGDLG::kUpdateNow, ui::ControlKind::PushButton, "Update Now", 10, 72, 55, 14},
    {ui::IDOK, ui::ControlKind::DefPushButton, "Save And Close", 70, 72, 60, 14},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Close", 135, 72, 45, 14},
};

constexpr ui::DialogResource kLiveUpdateDialog = {"Drevano Live Update Configuration",
                                                  "MS Sans Serif", 8, 190, 94,
                                                  kLiveUpdateControls};

constexpr const char* kResponsibilityWarning =
    "Live updates are enabled. It is the\nloggers responsibility to verify that\nthe shared "
    "folders are assigned to the correct\ncompanies and/or geologist's.\nIF ANY DOUBT LEAVE "
    "THEM OFF and verify\nwith your supervisor";

// Intervals below the least are raised to it; a mile between updates is no live well.
constexpr NumberBox kIntervalBox = {LUCFGDLG::kInterval, "Update Interval (FT)", 0, 5280, true};

} // namespace

LUCFGDLG::LUCFGDLG(WellTransfer& transfer, WELLSETTINGS& settings)
    : ui::Dialog(transfer.Log().DialogParent(), kLiveUpdateDialog), transfer_(transfer),
      settings_(settings)
{
    On(kUpdateNow, ui::Notify::Clicked, [this] { UpdateNow(); });
}

void LUCFGDLG::SetupWindow()
{
    if (transfer_.Installed().InstalledSiteProfile() == kAlwaysLiveProfile) {
        Check(kLiveUpdateOn);
        Enable(kLiveUpdateOn, false);
        Show(kLiveUpdateOn, false);
        settings_.liveUpdate = 1;
        Show(kUpdateNow, false);
    }
    switchedOnNow_ = settings_.liveUpdate == 0;
    Check(kLiveUpdateOn, settings_.liveUpdate != 0);
    Check(kChart, settings_.liveUpdateKinds[kLiveChartKind] != 0);
    Check(kWits, settings_.liveUpdateKinds[kLiveWitsKind] != 0);
    for (int hidden : {kDvx, kTop, kSch, kDvc, kRpt, kHor, kCfg, kGrdx})
        Show(hidden, false);
    if (transfer_.DayFileOwners().GasWithoutOwnCharts()) {
        Check(kChart, false);
        Enable(kChart, false);
        Show(kChart, false);
    }
    const int32_t interval = settings_.liveUpdateIntervalFt;
    settings_.liveUpdateIntervalFt = std::max(interval, kLeastIntervalFt);
    SetTextLimit(kInterval, 10);
    SetText(kInterval, FormatText("%d", std::max(interval, kLeastIntervalFt)));
    if (transfer_.Installed().InstalledSiteProfile() == kChartAlwaysSentProfile) {
        Check(kChart);
        Enable(kChart, false);
    }
}

bool LUCFGDLG::CanClose()
{
    if (!NumberBoxHolds(*this, kIntervalBox))
        return false;
    settings_.liveUpdate = IsChecked(kLiveUpdateOn) ? 1 : 0;
    if (settings_.liveUpdate != 0 && switchedOnNow_) {
        settings_.liveUpdateKinds[kLiveWitsKind] = 1;
        Check(kWits);
        ui::MessageBox(kResponsibilityWarning, "");
        UpdateNow();
    } else {
        settings_.liveUpdateKinds[kLiveWitsKind] = IsChecked(kWits) ? 1 : 0;
    }
    settings_.liveUpdateKinds[kLiveChartKind] = IsChecked(kChart) ? 1 : 0;
    const auto typed = static_cast<int32_t>(*NumberInBox(GetText(kInterval), kIntervalBox));
    settings_.liveUpdateIntervalFt = std::max(typed, kLeastIntervalFt);
    return true;
}

void LUCFGDLG::UpdateNow()
{
    const bool on = IsChecked(kLiveUpdateOn);
    transfer_.LiveUpdates().SwitchLiveUpdates(on);
    if (on)
        transfer_.UpdateLiveFolderNow(IsChecked(kWits));
}

void WellTransfer::CmLiveUpdateSetup()
{
    WellStore& w = Store();
    WELLSETTINGS settings;
    // A record that could not be read is not written back: it would replace the well's settings
    // with zeros.
    const bool settingsRead = w.LoadWellSettings(settings) != 0;
    if (!settingsRead)
        settings = w.wellSettings;
    LUCFGDLG dialog(*this, settings);
    (void)dialog.Execute();
    if (settingsRead)
        (void)w.SaveWellSettings(settings);
    // The window keeps its own copy of the 56-byte live-update block.
    constexpr std::size_t blockStart = offsetof(WELLSETTINGS, liveUpdateIntervalFt);
    constexpr std::size_t blockBytes = 56;
    std::memcpy(reinterpret_cast<uint8_t*>(&w.wellSettings) + blockStart,
                reinterpret_cast<const uint8_t*>(&settings) + blockStart, blockBytes);
    LiveUpdates().SwitchLiveUpdates(settings.liveUpdate != 0);
    // The interval chosen takes effect when the settings are next read; until then every
    // second foot is copied.
    w.wellSettings.liveUpdateIntervalFt = LUCFGDLG::kLeastIntervalFt;
    LiveUpdates().SetLiveUpdateStepFt(LUCFGDLG::kLeastIntervalFt);
}
