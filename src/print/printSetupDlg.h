#pragma once

#include <cstdint>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/settings/WELLSETTINGS.h"

class DVEdit;
class HorzDlg;
class LogWindow;
struct PRINTOPTIONS;

// The print setup (dialog 4): depth range, scale and rate resolution, line styles, header,
// colour and the pages that follow the log, with the printer's resolution and the length and
// paper width the printout will take. Print writes the choices into the run's options, the
// window's print flags and the well's settings; Cancel leaves the window as it was.
class printSetupDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 4;
    static constexpr int kFullHeader = 101;
    static constexpr int kOneFoot = 102;
    static constexpr int kTwoFoot = 103;
    static constexpr int kTenFoot = 104;
    static constexpr int kRatePointToPoint = 106;
    static constexpr int kRateBlocked = 107;
    static constexpr int kGasPointToPoint = 109;
    static constexpr int kGasBlocked = 110;
    static constexpr int kStartEdit = 111;
    static constexpr int kEndEdit = 112;
    static constexpr int kColour = 113;
    static constexpr int kShortHeader = 115;
    static constexpr int kFiveFoot = 116;
    static constexpr int kFeetPerHour = 117;
    static constexpr int kHalfScale = 118;
    static constexpr int kDataAsText = 119;
    static constexpr int kCoarseDescriptions = 120;
    static constexpr int kSetupPrinter = 121;
    static constexpr int kTopsLine = 122;
    static constexpr int kTenFootFiveFootRates = 123;
    static constexpr int kDstPages = 125;
    static constexpr int kPrintAll = 126;
    static constexpr int kTypeLabel = 127;
    static constexpr int kTenFootOneFootRates = 128;
    static constexpr int kPictures = 129;
    static constexpr int kLength = 130;
    static constexpr int kRecommendedWidth = 131;
    static constexpr int kPdfNote = 134;
    static constexpr int kResolution = 200;
    static constexpr int kNarrowFormat = 201;
    static constexpr int kUnusedCombo = 2166;

    printSetupDlg(LogWindow& owner, PRINTOPTIONS& options);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    // Set-up steps, in the order they run.
    int32_t ProposeStart(HorzDlg* view);
    void LockForHorizontalView(HorzDlg& view);
    void CheckWindowChoices();
    void ApplyLayoutRules();
    void TakeStoredSettings(int32_t proposal);

    // The length of the printout and the paper width it needs, from the choices made.
    void Recompute();
    void ShowResolution();
    // Checking one header box unchecks the other.
    void HeaderClicked(int clicked, int other);
    // A scale radio or "FT/HR": radio 128 follows the rate unit; the pictures and the coarse
    // descriptions follow the scale.
    void ScaleChosen();
    void OneFootRatesClicked();
    void PrintAllClicked();
    void SetupPrinterClicked();
    // Enables the coarse-descriptions box under its label, checked when check is true.
    void OfferCoarseDescriptions(const char* label, bool check);
    bool WellHasPictures() const;
    HorzDlg* OpenHorizontalView() const;
    int32_t EditDepth(int id) const;
    void ShowDepth(int id, int32_t depth);

    LogWindow& owner_;
    PRINTOPTIONS& options_;
    WELLSETTINGS settings_{};
    bool settingsRead_ = false;   // only settings read whole are written back
    DVEdit* startEdit_;
    DVEdit* endEdit_;
};
