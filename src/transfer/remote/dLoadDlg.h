#pragma once

#include <string>

#include "platform/ui/dialogs/Dialog.h"

class WellTransfer;

// What "DREVANO REMOTE MONITOR SETUP" shows and hands back, in the order of its controls.
struct RemoteMonitorSetupData {
    bool startOnStartup = false;          // 101
    std::string receiveFolder;            // 102
    bool copyToDestination = false;       // 103: received wells, or packages while drilling
    std::string destination;              // 104
    std::string interval;                 // 105: seconds, or feet while drilling
    std::string feetToSend;               // 106
    bool witsUpdateOn = false;            // 114
    bool witsUpdateOff = false;           // 115
};

// Dialog 9: the remote monitor's folders, interval and feet to send. While drilling it is the
// "Web Update" set-up: the receive folder gives way to "Update Now" and, under site profile 25,
// the WITS-update switch, which is written to the well settings at once.
class dLoadDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 9;
    static constexpr int kStartOnStartup = 101;
    static constexpr int kReceiveFolder = 102;
    static constexpr int kCopyToDestination = 103;
    static constexpr int kDestination = 104;
    static constexpr int kInterval = 105;
    static constexpr int kFeetToSend = 106;
    static constexpr int kFeetLabel = 107;
    static constexpr int kReceiveLabel = 110;
    static constexpr int kUpdateNow = 111;
    static constexpr int kIntervalLabel = 112;
    static constexpr int kWitsUpdateGroup = 113;
    static constexpr int kWitsUpdateOn = 114;
    static constexpr int kWitsUpdateOff = 115;
    static constexpr int kBrowseDestination = 116;

    dLoadDlg(WellTransfer& transfer, RemoteMonitorSetupData& data, bool webUpdate);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    // True when the folder typed in `box` is there, or names none; a receive folder may also be
    // one level below one that is, as OK makes it. Otherwise the folder is named and refused.
    bool FolderIsThere(int box, const char* role, bool madeAtOneLevel);
    void EvWitsUpdate();
    void CmUpdateNow();
    void CmBrowseDestination();

    WellTransfer& transfer_;
    RemoteMonitorSetupData& data_;
    bool webUpdate_;
};
