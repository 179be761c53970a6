// The lines-and-scales setup's set-up: which boxes the site profile, the mode and the links
// offer, and each box from the settings copy or from the window's live value.
#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "wellfile/settings/ProfileTraits.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "settings/SetupDlg.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/SettingsFileKind.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

namespace {

using SU = SetupDlg;

// Gas instruments whose readings the WITS feed itself carries.
bool SetupWitsGasInstrument(int gasSystem) { return OneOf(gasSystem, {6, 10, 11}); }

// Profiles that offer the Sand/Shale Only box. SetupStoredBoxes asks twice: once to hide the box
// for other profiles and once to check it from the settings copy.
bool SetupSandShaleProfile(int p) { return OneOf(p, {4, 11, 20, 64}); }

} // namespace

// Fills the dialog in an order the steps depend on, since a later step may overrule an earlier
// one. SetupLinkBoxes hides the EDR boxes that SetupDrillingBoxes may show again, and
// FillScaleLists needs both the codes from ReadLastRecordCodes and the boxes that SetupStoredBoxes
// has checked.
void SetupDlg::SetupWindow()
{
    LogWindow& w = owner_;
    std::string time;
    (void)w.FormatTimeOfDay(time, w.localTime.hour, w.localTime.minute, 0);
    w.AppendJournal(FormatText("Open Setup Dialog  at %d  %s", w.currentDepth, time.c_str()), 0);

    SetupProfileBoxes();
    ReadLastRecordCodes();
    SetupLinkBoxes();
    SetupFieldSettingsButton();
    SetupStoredBoxes();
    // SetupDrillingBoxes dereferences the driller, so it runs in drilling mode only. Otherwise the
    // three boxes that make sense only while drilling are hidden.
    if (w.drillingMode)
        SetupDrillingBoxes();
    else
        for (int id : {kMarkLagDepth, kDisableAutoSlide, kDowntimeOnZeroPp})
            Show(id, false);

    highlightThreshold_ = w.wellSettings.rateHighlightBelow;
    SetText(kHighlight, FormatText("%3.1f", static_cast<double>(highlightThreshold_)));
    const int p = w.siteProfile;
    // The alternate gas grid brings its own percent scales. The CO2 list is enabled with it,
    // except for the listed profiles.
    if (w.wellSettings.alternateGasGrid != 0) {
        Enable(kGasPercentScales, true);
        if (!OneOf(p, {17, 20, 78, 88, 136}))
            Enable(kCo2Scales, true);
    }
    // The CO2 switch enables the list for any profile. With the switch off, FillScaleLists hides
    // the list and its label, whatever was enabled here.
    if (geometry_.SwitchOn(LogPainter::kSwitchCo2))
        Enable(kCo2Scales, true);
    // Reads the feet-per-hour, linear and percent boxes to choose its texts, so it has to follow
    // SetupStoredBoxes.
    FillScaleLists();
    // SetupStoredBoxes has already set this box from the settings copy; the window's live value
    // replaces that here.
    Check(kTopsLine, w.wellSettings.drawTopsLine != 0);
    Check(kDrawPpmScale, settings_.drawPpmScale != 0);
    CheckChromatGasMode();
    if (p == 2)
        Show(kShaleOnLeft, false);
    else
        Check(kShaleOnLeft, w.wellSettings.shaleOnLeft != 0);
    SetupReadOuts();
}

// Hides the boxes the site profile does not offer and gives two of them another label. Where a
// hidden box stands for a stored option, that option is cleared too, so that it cannot stay on
// without a box to turn it off.
void SetupDlg::SetupProfileBoxes()
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    if (ProfileHas(p, ProfileTrait::SpanishHeader)) {
        Check(kSpanishHeader, settings_.spanishHeader != 0);
    } else {
        Show(kSpanishHeader, false);
        // Both the dialog's copy and the live settings are cleared. SetupDrillingBoxes checks this
        // box again from the copy, which is then 0 for these profiles.
        settings_.spanishHeader = 0;
        w.wellSettings.spanishHeader = 0;
    }
    Show(kSendTotalGasAsPercent, false);
    for (int id : {kSmoothC4, kSmoothC5}) {
        Check(id, false);
        Show(id, false);
    }
    // Interpolation belongs to profile 136; opening the dialog under another profile turns it off
    // in the live settings.
    if (p != 136) {
        Show(kInterpolateTvd, false);
        w.wellSettings.interpolateTvdInLas = 0;
    }
    Show(kExportNotes, p == 15 && !w.drillingMode);
    // Without a mass spectrometer both MS boxes go, but profile 19 keeps the export box because it
    // is relabelled below for the ten-foot lithology export.
    if (!w.features.massSpectrometer) {
        Show(kSmoothMsData, false);
        if (p != 19)
            Show(kExportMsData, false);
    }
    if (p == 19)
        SetText(kExportMsData, "Export Ten Ft Lith");
    Show(kAltFormatB, false);
    if (p == 136)
        SetText(kFiveFootRates, "2 Ft Rates on 1 Inch");
}

// Takes the starting scale codes from the well's last depth record, so that the lists open at the
// scales in force at the bottom of the log. With no record to read, the codes keep the values they
// had.
void SetupDlg::ReadLastRecordCodes()
{
    LogWindow& w = owner_;
    const std::optional<RECORD> last = w.ReadLastDepthRecord(w.dvwPath);
    if (!last)
        return;
    const float c1TestFactor = last->gasTestFactors[0];
    // Test gas counts as valid once the last record has a first factor above 10 and lies more than
    // 50 below the start. With a start of 1000, a record at 1050 is not deep enough and one at
    // 1060 is. The flag is only raised here, not lowered.
    if (c1TestFactor > 10.0f && last->depth > w.startDepth + 50)
        w.acquisition.testGasValid = true;
    // Each unit has its own code: FillScaleLists picks the minutes-per-foot or the feet-per-hour
    // one by the state of the Feet Per Hour box.
    rateCode_ = ScaleCode(*last, ScaleCodeField::RateMinutesPerFoot);
    gasCode_ = ScaleCode(*last, ScaleCodeField::Gas);
    feetPerHourCode_ = ScaleCode(*last, ScaleCodeField::RateFeetPerHour);
    gasPercentCode_ = ScaleCode(*last, ScaleCodeField::GasPercent);
}

// Hides the boxes whose link, chart or mode is absent. The EDR boxes hidden here are shown again
// by SetupDrillingBoxes when the WITS link is open, so this must run before it.
void SetupDlg::SetupLinkBoxes()
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    const bool anyWitsLink = w.acquisition.witsLink || w.acquisition.customWits;
    if (!anyWitsLink)
        Show(kDowntimeOnZeroPp, false);
    Show(kSendChromatToEdr, false);
    // Reset Dialogs stays if at least one of the four is present: the WITS link, the gas monitor,
    // custom WITS or the WITS chart.
    if (!w.acquisition.witsLink && !w.acquisition.gasMonitor && !w.acquisition.customWits &&
        !w.charts.witsChart)
        Show(kResetDialogs, false);
    // The alternate survey position is held in three places: the settings copy, the live settings
    // and the display options. These profiles clear it in each, and the display part reaches the
    // window only through TakeOptions.
    if (OneOf(p, {11, 12, 16, 17, 20, 21, 35, 37, 88, 136, 140})) {
        Show(kAltSurveyPosition, false);
        settings_.alternateSurveyPosition = 0;
        w.wellSettings.alternateSurveyPosition = 0;
        paint::DisplayOptions display = w.Options();
        display.altSurveyPosition = false;
        w.TakeOptions(display);
    }
    if (!w.drillingMode)
        for (int id : {kUnmanned, kSendSupportFiles, kSendLithToEdr, kSendXrfToEdr, kMaxRpmLabel,
                       kMaxRpm})
            Show(id, false);
    if (p != 23)
        Show(kSendXrfToEdr, false);
    // The box shows whether traffic is being logged now, which is the acquisition's state and not
    // a stored setting.
    if (w.drillingMode && anyWitsLink)
        Check(kStoreAllWits, w.acquisition.witsTrafficLog);
    else
        Show(kStoreAllWits, false);
    if (p == 15) {
        Check(kMonitorWitsErrors, w.wellSettings.monitorWitsErrors != 0);
    } else {
        Check(kMonitorWitsErrors, false);
        Show(kMonitorWitsErrors, false);
    }
    Check(kShowWitsErrors, false);
    Show(kShowWitsErrors, false);
    Show(kSurveysAsMemos, false);
}

// Has three outcomes: no ".cfg" for the well hides the button alone; profile 23 outside the
// office, with the well away from the data folder, gets a labelled button; anything else hides the
// button and the time zone boxes.
void SetupDlg::SetupFieldSettingsButton()
{
    LogWindow& w = owner_;
    // The path is joined without a separator, so wellFolder has to end in one.
    if (!sys::Exists(w.wellFolder + w.wellBaseName + ".cfg")) {
        Show(kFieldSettings, false);
        return;
    }
    // Folders are compared without regard to case, so two spellings that differ only in case count
    // as the same folder and leave no choice to offer.
    if (!w.officeInstallation && w.siteProfile == 23 &&
        !sys::EqualsNoCase(w.wellFolder, w.dataFolder)) {
        SetText(kFieldSettings, w.filesInDataFolder[kSettingsKind] != 0 ? "Use Field Settings"
                                                                        : "Use Local Settings");
        return;
    }
    // SetupReadOuts shows the two time zone boxes again when the developer switch is on.
    for (int id : {kFieldSettings, kTimeZoneLabel, kTimeZone})
        Show(id, false);
}

// Boxes shown from the settings copy or the window, with the rules that clear them.
void SetupDlg::SetupStoredBoxes()
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    const bool gasGrid = w.wellSettings.alternateGasGrid != 0;
    // One copy of the display options is changed throughout this method and handed back at its
    // end; until then the window still holds the old ones.
    paint::DisplayOptions display = w.Options();
    // A logarithmic rate scale excludes feet per hour and a reversed rate curve, so the live
    // values of both are cleared along with their boxes.
    if (display.rateLogScale) {
        Check(kReverseRop, false);
        w.wellSettings.reverseRop = 0;
        Enable(kReverseRop, false);
        Check(kFeetPerHour, false);
        Enable(kFeetPerHour, false);
        display.rateFeetPerHour = false;
        w.wellSettings.ratesInFeetPerHour = 0;
    }
    if (!CustomTracksOffered()) {
        Show(kCustomTracks, false);
        display.customTracksOn = false;
    }
    // The alternate gas grid has no logarithmic scales. It also fixes the choice between units and
    // percent, except for profile 136, which has texts for both.
    if (gasGrid) {
        Check(kLogGasScales, false);
        Enable(kLogGasScales, false);
        display.gasLogScale = false;
        w.wellSettings.logarithmicGasScales = 0;
        if (p != 136) {
            Enable(kUnits, false);
            Enable(kPercent, false);
        }
    }
    // Set to 1 in both copies at each opening, so a stored 0 does not outlast the dialog being
    // opened.
    settings_.displayOption3976 = 1;
    w.wellSettings.displayOption3976 = 1;
    if (!SetupSandShaleProfile(p)) {
        Enable(kSandShaleOnly, false);
        Show(kSandShaleOnly, false);
    }

    // Values outside the range show as the first choice.
    Check(RadioOfScaleMode(settings_.scaleMode));
    // Only the value 1 checks the box; another non-zero value, such as 2, shows as unchecked.
    const int32_t fiveFootRates = settings_.fiveFootRatesOnOneInch;
    Check(kFiveFootRates, fiveFootRates == 1);
    // Provisional: the display option decides this box further down, after the rule for
    // logarithmic rates has been applied.
    Check(kFeetPerHour, settings_.ratesInFeetPerHour != 0);
    Check(settings_.rateLineStyle == 1 ? kRopPointToPoint : kRopBlocked);
    Check(settings_.gasLineStyle == 1 ? kGasPointToPoint : kGasBlocked);
    Check(kTopsLine, settings_.drawTopsLine != 0);

    // Profiles outside this list lose the combined iC4/nC4 option in both copies, not only the
    // box.
    if (OneOf(p, {9, 21, 62, 91})) {
        Check(kCombineIc4Nc4, w.wellSettings.combineIc4Nc4 != 0);
    } else {
        settings_.combineIc4Nc4 = 0;
        w.wellSettings.combineIc4Nc4 = 0;
        Show(kCombineIc4Nc4, false);
    }
    if (p == 21) {
        Check(kAlternateFormat, false);
        Enable(kAlternateFormat, false);
        Show(kAlternateFormat, false);
        settings_.alternateFormat = 0;
        w.wellSettings.alternateFormat = 0;
        display.alternateFormat = false;
    } else {
        Check(kAlternateFormat, settings_.alternateFormat != 0);
    }
    // Only the box is cleared and greyed here; the stored alternate format keeps its value.
    if (w.wellSettings.secondAlternateFormat != 0 || (options_.alternateGrid && gasGrid)) {
        Check(kAlternateFormat, false);
        Enable(kAlternateFormat, false);
    }
    if (SetupSandShaleProfile(p))
        Check(kSandShaleOnly, settings_.sandShaleOnly != 0);

    // The up-down starts at 0 whatever the threshold is; SetupWindow writes the threshold itself
    // into the text box afterwards.
    SetUpDownRange(kHighlightUpDown, 0, 100);
    SetUpDownPosition(kHighlightUpDown, 0);
    // Feet per hour and the logarithmic rate scale exclude each other from this side too. The
    // highlight threshold is offered with minutes per foot only, so its boxes go.
    if (display.rateFeetPerHour) {
        for (int id : {kHighlightUpDown, kHighlight, kHighlightLabel}) {
            Enable(id, false);
            Show(id, false);
        }
        Check(kLogRateScale, false);
        display.rateLogScale = false;
        w.wellSettings.logarithmicRateScale = 0;
        Enable(kLogRateScale, false);
        Show(kLogRateScale, false);
        Check(kFeetPerHour, true);
    } else {
        Check(kFeetPerHour, false);
    }
    // Percent is forced and greyed here. Profile 20 with the gas grid on shows Percent whatever is
    // stored, while profile 136 with the same grid follows the stored choice.
    if (OneOf(p, {17, 88}) || (gasGrid && p != 136)) {
        Check(kPercent, true);
        Check(kUnits, false);
        Enable(kPercent, false);
        Enable(kUnits, false);
    } else {
        const bool percent = w.wellSettings.chromatographPercent != 0;
        Check(kPercent, percent);
        Check(kUnits, !percent);
    }
    Check(kShowSurveyData, settings_.showSurveyData != 0);
    Check(kHideShortReports, w.wellSettings.hideShortReports != 0);
    if (geometry_.SwitchOn(LogPainter::kSwitchCo2))
        Check(kReverseCo2, settings_.reverseCo2Curve != 0);
    else
        Show(kReverseCo2, false);
    // Comes after the CO2 switch test so that a logarithmic gas scale hides the reverse box even
    // when the switch is on.
    if (display.gasLogScale) {
        Check(kReverseCo2, false);
        Show(kReverseCo2, false);
    }
    if (CustomTracksOffered()) {
        // Only the boxes start unchecked; display.customTracksOn is left as it was.
        if (settings_.customTracksStartUnchecked != 0) {
            Check(kAlternateFormat, false);
            Check(kCustomTracks, false);
        } else {
            Check(kCustomTracks, display.customTracksOn);
        }
    } else {
        display.customTracksOn = false;
        Check(kCustomTracks, false);
        Enable(kCustomTracks, false);
        Show(kCustomTracks, false);
    }
    Check(kLinearGasScales, settings_.linearGasScales != 0);
    Check(kSendConfigFile, settings_.sendConfigFile != 0);
    Check(kSendColourFile, settings_.sendColourFile != 0);
    Check(kSendHorzConfigFile, settings_.sendHorizontalConfigFile != 0);
    Show(kSendLasFile, true);
    ShowByteBoxes();
    Check(kReverseRop, settings_.reverseRop != 0);
    // Hands over the changes together. FillScaleLists starts from the window's options, so they
    // must be in place before it runs.
    w.TakeOptions(display);
}

// Shows the boxes that belong to drilling and brings driller, link and live settings into line
// with them. It needs a driller, which is dereferenced at once.
void SetupDlg::SetupDrillingBoxes()
{
    LogWindow& w = owner_;
    Driller& driller = *w.acquisition.driller;
    const int p = w.siteProfile;
    for (int id : {kAutoDrill, kAutoDrillLabel, kAutoDrillRate})
        Show(id, true);
    // With no rate set, the box and its text are left alone; a rate of 2.5 is shown as "2.50".
    if (driller.autoDrillMinutesPerFoot > 0) {
        Check(kAutoDrill, driller.autoDrill);
        SetText(kAutoDrillRate,
                FormatText("%.2f", static_cast<double>(driller.autoDrillMinutesPerFoot)));
    }
    // When depth comes over WITS, auto drill is switched off in the driller as well as in the box,
    // so that it does not go on behind a greyed control.
    if ((w.acquisition.witsLink && w.acquisition.useWitsDepth != 0) ||
        (w.acquisition.customWits && w.acquisition.customWits->tracksDepth)) {
        Check(kAutoDrill, false);
        Enable(kAutoDrill, false);
        SetText(kAutoDrillRate, "");
        Enable(kAutoDrillRate, false);
        driller.autoDrill = false;
        driller.autoDrillMinutesPerFoot = 0;
    }
    // This list is not the one in SetupWitsGasInstrument: instrument 10 is still offered the fast
    // rate here, 6 and 11 are not.
    const bool fastRopOffered = options_.gasOutput && !OneOf(w.gasSystem, {6, 11});
    if (w.acquisition.witsLink) {
        Show(kSendLithToEdr, true);
        Check(kSendLithToEdr, settings_.sendLithologyToEdr != 0);
        if (p == 23) {
            Show(kSendXrfToEdr, true);
            Check(kSendXrfToEdr, settings_.sendXrfToEdr != 0);
        }
        // The open link keeps its own flag, so it is given the setting directly.
        w.acquisition.witsLink->sendLithology = settings_.sendLithologyToEdr != 0;
        Show(kMaxRpmLabel, true);
        Show(kMaxRpm, true);
        Show(kUseWitsDepth, true);
        Check(kUseWitsDepth, w.acquisition.useWitsDepth != 0);
        Show(kUseWitsGas, true);
        Show(kSendTotalGasToEdr, true);
        Show(kSendChromatToEdr, true);
        Check(kSendChromatToEdr, settings_.sendChromatographToEdr != 0);
        if (fastRopOffered) {
            Show(kVeryFastRop, true);
            Check(kVeryFastRop, settings_.veryFastRop != 0);
        } else {
            settings_.veryFastRop = 0;
            Check(kVeryFastRop, false);
            Show(kVeryFastRop, false);
        }
    }
    // Follows the block above because it greys or unchecks EDR boxes that block has just shown.
    SetupEdrBoxes();
    // Received WITS data rules out air drilling. The live setting is cleared first, so the check
    // below reads 0.
    if (w.acquisition.witsDataReceived) {
        settings_.airDrilling = 0;
        w.wellSettings.airDrilling = 0;
        Check(kAirDrilling, false);
        Enable(kAirDrilling, false);
    }
    Check(kAirDrilling, w.wellSettings.airDrilling != 0);
    if ((w.acquisition.witsLink || w.acquisition.customWits) && w.features.unmannedMode) {
        Check(kUnmanned, settings_.unmannedMode != 0);
    } else {
        // Unmanned mode needs both a link and the feature; without either, the running mode is
        // stopped too.
        Check(kUnmanned, false);
        Show(kUnmanned, false);
        w.acquisition.unmannedMode = false;
        w.wellSettings.unmannedMode = 0;
    }
    settings_.secondVeryFastRop = 0;
    w.wellSettings.secondVeryFastRop = 0;
    if (fastRopOffered) {
        Show(kVeryFastRop, true);
        // Here the value goes from the settings copy to the live settings, after the block above
        // may have cleared the copy.
        w.wellSettings.veryFastRop = settings_.veryFastRop;
    }
    Check(kMarkLagDepth, settings_.markLagDepth != 0);
    Check(kDisableAutoSlide, settings_.disableAutoSlide != 0);
    Check(kSpanishHeader, settings_.spanishHeader != 0);
    if (p == 23)
        Check(kSendXrfToEdr, settings_.sendXrfToEdr != 0);
    SetText(kMaxRpm, FormatText("%d", settings_.slideRpmThreshold));
    if (w.acquisition.witsLink)
        Check(kDowntimeOnZeroPp, settings_.downtimeOnZeroPumpPressure != 0);
    Check(kMemoOnConnClick, settings_.memoOnConnectionClick != 0);
    for (int id : {kDelayLabel, kDelay, kDelayUpDown})
        Show(id, true);
    SetUpDownRange(kDelayUpDown, 0, kLongestDelay);
    SetUpDownPosition(kDelayUpDown, settings_.depthSwitchDelay);
    SetText(kDelay, FormatText("%d", settings_.depthSwitchDelay));
}

// "Send  Total Gas To EDR" and "Use Wits Gas" by the gas instrument.
void SetupDlg::SetupEdrBoxes()
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    // Total gas that arrives over WITS is not sent back. With instrument 10 sending is cleared and
    // greyed; with instrument 3, profile 5, no EDR option and useWitsGas 0, it is checked, greyed
    // and stored as 1.
    if (SetupWitsGasInstrument(w.gasSystem)) {
        w.wellSettings.sendTotalGasToEdr = 0;
        settings_.sendTotalGasToEdr = 0;
        Check(kSendTotalGasToEdr, false);
        Enable(kSendTotalGasToEdr, false);
    } else if (OneOf(p, {2, 110, 141}) ||
               (options_.edr && w.wellSettings.sendTotalGasToEdr != 0)) {
        Check(kSendTotalGasToEdr, settings_.sendTotalGasToEdr != 0);
    } else if (settings_.useWitsGas == 0) {
        Check(kSendTotalGasToEdr, true);
        Enable(kSendTotalGasToEdr, false);
        w.wellSettings.sendTotalGasToEdr = 1;
        settings_.sendTotalGasToEdr = 1;
    }
    // The instrument alone decides Use Wits Gas, so the box is greyed either way and only reports
    // the result.
    if (SetupWitsGasInstrument(w.gasSystem)) {
        Check(kUseWitsGas, true);
        Enable(kUseWitsGas, false);
        Check(kSendTotalGasToEdr, false);
        Enable(kSendTotalGasToEdr, false);
        settings_.sendTotalGasToEdr = 0;
        Enable(kSendChromatToEdr, false);
        Show(kDepthFromDongle, true);
        Check(kDepthFromDongle, w.wellSettings.witsDepthFromDongle != 0);
    } else {
        Check(kUseWitsGas, false);
        Enable(kUseWitsGas, false);
    }
    // Custom WITS in gas mode overrules the instrument, so this test has to come last.
    if (w.acquisition.customWits && w.acquisition.customWits->mode == CUSTWITS::kModeGas) {
        Check(kUseWitsGas, false);
        Enable(kUseWitsGas, false);
    }
}

void SetupDlg::SetupReadOuts()
{
    LogWindow& w = owner_;
    SetText(kScreenWidth, FormatText("%d", w.screenWidth));
    SetText(kScreenHeight, FormatText("%d", w.screenHeight));
    SetText(kMonitorCount, FormatText("%d", w.monitorCount));
    for (int id : {kScreenWidth, kScreenHeight, kMonitorCount})
        Enable(id, false);
    SetText(kResistivityLag,
            FormatText("%.1f", static_cast<double>(w.wellSettings.resistivityLagFt)));
    SetText(kMaxWobScale, FormatText("%d", w.Options().wobFullScale));

    // An offset outside -5 to 5 is replaced by the one from the header: 7 is replaced, 0 is kept.
    if (w.sharedWellTimeZone < -5 || w.sharedWellTimeZone > 5)
        w.sharedWellTimeZone = w.HeaderTimeZoneOffset();
    if (!w.developerSwitch) {
        SetText(kTimeZone, FormatText("%d", w.sharedWellTimeZone));
        return;
    }
    // With the developer switch on, the time zone boxes serve as a crash read-out taken from the
    // first record. The cast reads the low 16 bits as signed, so 0xFFFF shows as -1.
    Show(kTimeZone, true);
    Show(kTimeZoneLabel, true);
    SetText(kTimeZoneLabel, "Crashes");
    const std::array<RECORD, 2> leading = w.ReadLeadingRecords(w.dvwPath);
    SetText(kTimeZone, FormatText("%d", static_cast<int16_t>(leading[0].temperatureScaleType)));
}
