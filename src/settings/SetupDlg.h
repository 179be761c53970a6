#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "settings/ScaleCodes.h"

class LogWindow;
namespace paint {
struct DisplayOptions;
class LogGeometry;
}
struct WELLSETTINGS;

// "DREVANO SETUP", the lines-and-scales setup: the well's display, drilling and send options on
// the caller's copy of the settings record, which "Save and Close" stores and writes. The scale
// lists are not settings: choosing one rewrites the scale code of the depth records of an
// interval the user gives. Live values of the window change while the dialog runs.
class SetupDlg final : public ui::Dialog {
public:
    // Scale mode radios.
    static constexpr int kOneFoot = 102;
    static constexpr int kTwoFoot = 103;
    static constexpr int kFiveFoot = 104;
    static constexpr int kTenFoot = 114;
    // Line styles.
    static constexpr int kRopPointToPoint = 106;
    static constexpr int kRopBlocked = 107;
    static constexpr int kGasPointToPoint = 109;
    static constexpr int kGasBlocked = 110;
    // Scale lists.
    static constexpr int kRateScales = 111;
    static constexpr int kGasScales = 112;
    static constexpr int kGasPercentScales = 131;
    static constexpr int kCo2Scales = 139;
    static constexpr int kCo2Label = 144;
    // Rate and gas options.
    static constexpr int kFeetPerHour = 113;
    static constexpr int kAutoDrill = 115;
    static constexpr int kHideShortReports = 116;
    static constexpr int kHighlightUpDown = 117;
    static constexpr int kHighlight = 118;
    static constexpr int kTopsLine = 119;
    static constexpr int kDelay = 120;
    static constexpr int kDelayUpDown = 121;
    static constexpr int kDelayLabel = 122;
    static constexpr int kFiveFootRates = 123;
    static constexpr int kAlternateFormat = 124;
    static constexpr int kHighlightLabel = 125;
    static constexpr int kUnits = 127;
    static constexpr int kMarkLagDepth = 128;
    static constexpr int kPercent = 129;
    static constexpr int kCombineIc4Nc4 = 132;
    static constexpr int kShowSurveyData = 133;
    static constexpr int kDescriptionColumnSurveys = 134;
    static constexpr int kScreenWidth = 135;
    static constexpr int kShaleOnLeft = 136;
    static constexpr int kUseWitsDepth = 137;
    static constexpr int kShowWitsErrors = 138;
    static constexpr int kSandShaleOnly = 140;
    static constexpr int kResistivityLag = 141;
    static constexpr int kUseWitsGas = 142;
    static constexpr int kLinearGasScales = 143;
    static constexpr int kSendTopsFile = 145;
    static constexpr int kReverseRop = 149;
    static constexpr int kSendConfigFile = 150;
    static constexpr int kLogGasScales = 151;
    static constexpr int kLogRateScale = 152;
    static constexpr int kSendLasFile = 153;
    static constexpr int kAutoDrillRate = 154;
    static constexpr int kAutoDrillLabel = 155;
    static constexpr int kCustomTracks = 156;
    static constexpr int kResetDialogs = 157;
    static constexpr int kUnmanned = 158;
    static constexpr int kSendHorzConfigFile = 159;
    static constexpr int kDrawPpmScale = 160;
    static constexpr int kScreenHeight = 161;
    static constexpr int kMonitorCount = 162;
    static constexpr int kSendTotalGasToEdr = 163;
    static constexpr int kReverseCo2 = 164;
    static constexpr int kVeryFastRop = 165;
    static constexpr int kStoreAllWits = 166;
    static constexpr int kAltSurveyPosition = 167;
    static constexpr int kDepthFromDongle = 168;
    static constexpr int kSendColourFile = 169;
    static constexpr int kDisableAutoSlide = 170;
    static constexpr int kSendPictures = 171;
    static constexpr int kCustomLas = 172;
    static constexpr int kSendSupportFiles = 173;
    static constexpr int kSendLithToEdr = 174;
    static constexpr int kAltFormatB = 175;
    static constexpr int kCombineShales = 176;
    static constexpr int kTimeZone = 177;
    static constexpr int kTimeZoneLabel = 178;
    static constexpr int kDowntimeOnZeroPp = 179;
    static constexpr int kMaxRpm = 180;
    static constexpr int kMaxRpmLabel = 181;
    static constexpr int kMonitorWitsErrors = 182;
    static constexpr int kSendChromatToEdr = 183;
    static constexpr int kMemoOnConnClick = 184;
    static constexpr int kC5Plus = 185;
    static constexpr int kAirDrilling = 186;
    static constexpr int kTotalGasAsPercent = 187;
    static constexpr int kSendTotalGasAsPercent = 188;
    static constexpr int kLasGasPpm = 189;
    static constexpr int kConfigureLas = 190;
    static constexpr int kPictureInterval = 191;
    static constexpr int kExportMsData = 192;
    static constexpr int kSurveysAsMemos = 193;
    static constexpr int kInterpolateTvd = 194;
    static constexpr int kSmoothC5 = 195;
    static constexpr int kSmoothC4 = 196;
    static constexpr int kSpanishHeader = 197;
    static constexpr int kSendXrfToEdr = 198;
    static constexpr int kMaxWobScale = 199;
    static constexpr int kSmoothMsData = 200;
    static constexpr int kExportNotes = 201;
    static constexpr int kFieldSettings = 1370;

    // The anti-bounce delay's up-down runs from 0 to this many seconds.
    static constexpr int kLongestDelay = 300;

    // Options of the installation (the registry file) that the setup consults.
    struct InstallationOptions {
        bool edr = false;                 // "EDR OPTION": the EDR total-gas send is the user's
        bool gasOutput = false;           // "GAS OUTPUT OPTION": "Very Fast ROP" is offered
        bool alternateGrid = false;       // "ALTERNATE GRID OPTION"
    };
    static InstallationOptions ReadInstallationOptions();

    SetupDlg(LogWindow& owner, const paint::LogGeometry& geometry, WELLSETTINGS& settings);

    // The scale lists of the rate (ft/hr or min/ft), gas and gas-percent scales and the CO2
    // scale, filled for the state of the boxes; also when "Ft Per Hr" is clicked.
    void FillScaleLists();
    // Percent gas needs usable test-gas values; the percent-only boxes follow the radios.
    void CheckChromatGasMode();

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    // The shown number boxes hold numbers in their ranges; the first that does not is refused.
    bool NumbersHold();
    // The scale mode radio of a mode; modes outside 1 to 4 show as the first.
    static int RadioOfScaleMode(int32_t mode);
    // Custom tracks are offered under every site profile but 16.
    bool CustomTracksOffered() const;
    // The one-byte send and LAS options, shown from and stored into the settings copy.
    void ShowByteBoxes();
    void StoreByteBoxes();
    // The range dialog for a From/To interval, the setup disabled while it runs; its answer.
    int AskInterval(std::string& fromText, std::string& toText, const char* prompt,
                    int32_t lowest, int32_t highest);
    // The set-up in its groups.
    void SetupProfileBoxes();
    void ReadLastRecordCodes();
    void SetupLinkBoxes();
    void SetupFieldSettingsButton();
    void SetupStoredBoxes();
    void SetupDrillingBoxes();
    void SetupEdrBoxes();
    void SetupReadOuts();
    // The close check in its groups; the log's display options it sets go into display, which
    // the log takes whole once every group has stored.
    void StoreScaleAndGasMode(paint::DisplayOptions& display);
    void StoreDisplayOptions(paint::DisplayOptions& display);
    void StoreDrillingOptions(paint::DisplayOptions& display);
    void StoreWitsLinkOptions();
    void StoreAutoDrill();
    void PlaceStatusToolbar();
    void StoreSendAndLasOptions(paint::DisplayOptions& display);
    // After the settings are written: an opening's four curve tracks are cleared and the log
    // laid out, its grids and curves made again without them.
    void LeaveFourCurveTracks();

    void EvRateScaleChange();
    void EvGasScaleChange();
    void EvGasPercentScaleChange();
    void EvCo2ScaleChange();
    // Asks the interval and rewrites the records' code for the list's field.
    void RewriteChosenScale(ScaleCodeField field, int selection);
    void EvHighlightStep();
    void EvDelayStep();
    void EvLogRateScaleClicked();
    void EvReverseRopClicked();

    void CmConfigureLas();
    void CmPictureInterval();
    void CmResetDialogs();
    void CmToggleFieldSettings();
    void CmExportMsData();
    void CmSmoothMsData();
    void CmExportNotes();

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    WELLSETTINGS& settings_;
    float highlightThreshold_ = 0;
    // The scale codes of the well's last depth record (1 when it cannot be read).
    int rateCode_ = 1;
    int gasCode_ = 1;
    int feetPerHourCode_ = 1;
    int gasPercentCode_ = 1;
    bool rangeDialogOpen_ = false;
    InstallationOptions options_;
};
