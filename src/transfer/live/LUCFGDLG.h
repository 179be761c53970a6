#pragma once

#include "platform/ui/dialogs/Dialog.h"

class WellTransfer;
struct WELLSETTINGS;

// "Drevano Live Update Configuration": whether the rig keeps the live-update folder of the open
// well up to date while drilling, every how many feet, and which day files go along. Save And
// Close writes the choices into the settings copy; Update Now copies the well's files at once.
class LUCFGDLG final : public ui::Dialog {
public:
    static constexpr int kResourceId = 10;
    static constexpr int kLiveUpdateOn = 101;
    static constexpr int kInterval = 102;
    static constexpr int kUpdateNow = 103;
    static constexpr int kDvx = 104;
    static constexpr int kChart = 105;
    static constexpr int kDvc = 106;
    static constexpr int kTop = 107;
    static constexpr int kHor = 108;
    static constexpr int kCfg = 109;
    static constexpr int kWits = 110;
    static constexpr int kSch = 111;
    static constexpr int kRpt = 112;
    static constexpr int kGrdx = 113;
    // Fewer feet between live copies would copy the record file at every record.
    static constexpr int32_t kLeastIntervalFt = 2;

    LUCFGDLG(WellTransfer& transfer, WELLSETTINGS& settings);

    // The live-update switch follows the box; when on, the well's files are copied at once.
    void UpdateNow();

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    WellTransfer& transfer_;
    WELLSETTINGS& settings_;
    bool switchedOnNow_ = false;          // live update was off when the dialog opened
};
