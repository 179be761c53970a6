// The lines-and-scales setup's close check: the boxes stored into the settings copy and the
// window's live values, by mode, link and site profile, then the copy written.
#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "common/TypedNumbers.h"
#include "drilling/Driller.h"
#include "drilling/status/TOOLBAR.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "settings/SetupDlg.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

namespace {

using SU = SetupDlg;

// The scale mode each radio stands for; set-up and close check read the same table, so a mode
// comes back as it was shown.
struct SetupScaleRadio {
    int radio;
    int32_t mode;
};
// Mode numbers do not follow the size of the scale: ten feet is 3 and five feet is 4.
constexpr SetupScaleRadio kSetupScaleModeRadios[] = {
    {SU::kOneFoot, 1}, {SU::kTwoFoot, 2}, {SU::kTenFoot, 3}, {SU::kFiveFoot, 4}};

uint8_t SetupBoxByte(const SetupDlg& dialog, int id) { return dialog.IsChecked(id) ? 1 : 0; }

// The status toolbar stands at the depth track's left edge, just below the log's top.
constexpr int32_t kSetupToolbarBelowLogTop = 10;
constexpr int32_t kSetupToolbarWidth = 132;
constexpr int32_t kSetupToolbarHeight = 50;
// "Create Memo On Conn Click" needs the memo notes shown.
constexpr int kSetupMemoNotesSwitch = 20;

// The number boxes the close check reads; a box the profile or mode hides is not read. An empty
// box stands for 0: a setting left blank is stored as no value.
constexpr NumberBox kSetupNumberBoxes[] = {
    {SU::kHighlight, "High light rates below (x min/ft)", 0, 1000, false, true},
    {SU::kDelay, "Delay (anti-bounce)", 0, 3600, true, true},
    {SU::kMaxRpm, "Max RPM", 0, 1000, true, true},
    {SU::kAutoDrillRate, "Auto Drill Min/Ft", 0, 1000, false, true},
    {SU::kResistivityLag, "RT Res Lag ( Ft from Bit)", 0, 1000, false, true},
    {SU::kMaxWobScale, "Max WOB Scale", 0, 1000, true, true},
};

} // namespace

// Stops at the first box that fails, in table order. A box that is hidden or disabled passes
// unchecked, so later code cannot count on its range.
bool SetupDlg::NumbersHold()
{
    for (const NumberBox& box : kSetupNumberBoxes) {
        if (IsVisible(box.id) && IsEnabled(box.id) && !NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

// Searches the table from mode to radio, the reverse of what StoreScaleAndGasMode does: 3 gives
// kTenFoot. A mode outside 1 to 4, such as 0, gives kOneFoot.
int SetupDlg::RadioOfScaleMode(int32_t mode)
{
    for (const auto& entry : kSetupScaleModeRadios)
        if (entry.mode == mode)
            return entry.radio;
    return kOneFoot;
}

// Refusals come first, before a single setting is touched, so a refused close leaves the settings
// as they were. After that the Store methods write the boxes into settings_, the live values and a
// display copy; the copy is handed over and settings_ saved once they have all run. The close goes
// ahead even if the save fails.
bool SetupDlg::CanClose()
{
    LogWindow& w = owner_;
    if (rangeDialogOpen_) {
        ui::Beep();
        return false;
    }
    if (!NumbersHold())
        return false;
    settings_.c5PlusOption = w.siteProfile == 21 ? SetupBoxByte(*this, kC5Plus) : 0;
    paint::DisplayOptions display = w.Options();
    StoreScaleAndGasMode(display);
    StoreDisplayOptions(display);
    // StoreDrillingOptions, StoreAutoDrill and PlaceStatusToolbar dereference the driller without
    // a test of their own and rely on this one.
    if (w.drillingMode && w.acquisition.driller)
        StoreDrillingOptions(display);
    if (w.drillingMode && (w.acquisition.witsLink || w.acquisition.customWits))
        w.acquisition.witsTrafficLog = IsChecked(kStoreAllWits);
    StoreSendAndLasOptions(display);
    w.TakeOptions(display);
    (void)w.SaveWellSettings(settings_);
    // Comes after TakeOptions, so the new options are in place when the layout is rebuilt.
    LeaveFourCurveTracks();
    std::string time;
    (void)w.FormatTimeOfDay(time, w.localTime.hour, w.localTime.minute, 0);
    w.AppendJournal(FormatText("Save/Close Setup Dialog  at %d  %s", w.currentDepth, time.c_str()),
                    0);
    return true;
}

// The four curve tracks of the opening give way to the log the setup has just laid out.
void SetupDlg::LeaveFourCurveTracks()
{
    LogWindow& w = owner_;
    if (w.openedSettings.profile25Variant == 0)
        return;
    w.openedSettings.profile25Variant = 0;
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    if (!w.curvePath.empty())
        (void)w.LoadCurveFile(w.curvePath);
}

// Choices go to settings_, which is saved, and to the live settings; those that painting needs
// also go into display.
void SetupDlg::StoreScaleAndGasMode(paint::DisplayOptions& display)
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    // Takes the first ticked radio; if none is ticked, the three mode values stay as they were.
    for (const auto& entry : kSetupScaleModeRadios) {
        if (IsChecked(entry.radio)) {
            settings_.scaleMode = entry.mode;
            w.wellSettings.scaleMode = entry.mode;
            w.scaleMode = entry.mode;
            break;
        }
    }
    settings_.fiveFootRatesOnOneInch = IsChecked(kFiveFootRates) ? 1 : 0;
    settings_.ratesInFeetPerHour = IsChecked(kFeetPerHour) ? 1 : 0;
    settings_.rateLineStyle = IsChecked(kRopPointToPoint) ? 1 : 0;
    settings_.gasLineStyle = IsChecked(kGasPointToPoint) ? 1 : 0;
    w.wellSettings.fiveFootRatesOnOneInch = settings_.fiveFootRatesOnOneInch;
    w.wellSettings.ratesInFeetPerHour = settings_.ratesInFeetPerHour;
    display.rateFeetPerHour = settings_.ratesInFeetPerHour != 0;
    w.wellSettings.rateLineStyle = settings_.rateLineStyle;
    w.wellSettings.gasLineStyle = settings_.gasLineStyle;

    settings_.chromatographPercent = IsChecked(kPercent) ? 1 : 0;
    w.wellSettings.chromatographPercent = settings_.chromatographPercent;
    // Percent mode forces logarithmic gas scales on, whatever the kLogGasScales box says, except
    // under profile 136 or with the alternate gas grid. With percent ticked and the log box clear,
    // profile 21 without that grid stores 1 and profile 136 stores 0.
    if (settings_.chromatographPercent != 0 && p != 136 && w.wellSettings.alternateGasGrid == 0) {
        settings_.logarithmicGasScales = 1;
        settings_.drawPpmScale = SetupBoxByte(*this, kDrawPpmScale);
        settings_.totalGasAsPercent = SetupBoxByte(*this, kTotalGasAsPercent);
        w.wellSettings.drawPpmScale = settings_.drawPpmScale;
        w.wellSettings.totalGasAsPercent = settings_.totalGasAsPercent;
    } else {
        settings_.logarithmicGasScales = IsChecked(kLogGasScales) ? 1 : 0;
    }
    w.wellSettings.logarithmicGasScales = settings_.logarithmicGasScales;
    display.gasLogScale = settings_.logarithmicGasScales != 0;

    // The box has the last word: a typed value replaces the threshold that EvHighlightStep left in
    // the member.
    highlightThreshold_ = TypedFloat(GetText(kHighlight));
    settings_.rateHighlightBelow = highlightThreshold_;
    w.wellSettings.rateHighlightBelow = highlightThreshold_;
}

void SetupDlg::StoreDisplayOptions(paint::DisplayOptions& display)
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    settings_.drawTopsLine = IsChecked(kTopsLine) ? 1 : 0;
    w.wellSettings.drawTopsLine = settings_.drawTopsLine;
    // Unlike sandShaleOnly below, which keeps its old value under other profiles, this setting is
    // forced to 0 when the profile does not offer it.
    if (OneOf(p, {9, 21, 62, 91})) {
        settings_.combineIc4Nc4 = SetupBoxByte(*this, kCombineIc4Nc4);
    } else {
        settings_.combineIc4Nc4 = 0;
        Show(kCombineIc4Nc4, false);
    }
    w.wellSettings.combineIc4Nc4 = settings_.combineIc4Nc4;

    settings_.alternateFormat = IsChecked(kAlternateFormat) ? 1 : 0;
    w.wellSettings.alternateFormat = settings_.alternateFormat;
    display.alternateFormat = settings_.alternateFormat != 0;
    settings_.secondAlternateFormat = 0;
    w.wellSettings.secondAlternateFormat = 0;

    settings_.showSurveyData = IsChecked(kShowSurveyData) ? 1 : 0;
    w.wellSettings.showSurveyData = settings_.showSurveyData;
    w.openedSettings.showSurveyData = settings_.showSurveyData;
    // Under a profile without custom tracks, the stored choice and the display switch are left
    // alone rather than cleared.
    if (CustomTracksOffered()) {
        settings_.customTracksEnabled = IsChecked(kCustomTracks) ? 1 : 0;
        w.wellSettings.customTracksEnabled = settings_.customTracksEnabled;
        display.customTracksOn = settings_.customTracksEnabled != 0;
        // Turning custom tracks on clears the start-unchecked flag; turning them off leaves that
        // flag alone.
        if (settings_.customTracksEnabled != 0) {
            settings_.customTracksStartUnchecked = 0;
            w.wellSettings.customTracksStartUnchecked = 0;
        }
    }

    settings_.sendColourFile = p == 110 ? 1 : SetupBoxByte(*this, kSendColourFile);
    settings_.hideShortReports = SetupBoxByte(*this, kHideShortReports);
    settings_.reverseCo2Curve = SetupBoxByte(*this, kReverseCo2);
    w.wellSettings.sendColourFile = settings_.sendColourFile;
    w.wellSettings.hideShortReports = settings_.hideShortReports;
    w.wellSettings.reverseCo2Curve = settings_.reverseCo2Curve;
    if (OneOf(p, {4, 11, 20, 64})) {
        settings_.sandShaleOnly = SetupBoxByte(*this, kSandShaleOnly);
        w.wellSettings.sandShaleOnly = settings_.sandShaleOnly;
    }
}

// The order matters. The WITS choices are stored first because StoreAutoDrill tests the depth
// source. PlaceStatusToolbar runs near the end because unmanned mode can still switch WITS depth
// on and witsDepthFromDongle is stored in between.
void SetupDlg::StoreDrillingOptions(paint::DisplayOptions& display)
{
    LogWindow& w = owner_;
    Driller& driller = *w.acquisition.driller;
    const int32_t typedDelay = TypedInteger(GetText(kDelay));
    // A negative delay is raised to 0, which also covers a delay box that NumbersHold passed over
    // because it was hidden or disabled.
    settings_.depthSwitchDelay = typedDelay < 0 ? 0 : typedDelay;
    w.wellSettings.depthSwitchDelay = settings_.depthSwitchDelay;
    driller.antiBounceSeconds = settings_.depthSwitchDelay;
    if (w.acquisition.witsLink) {
        StoreWitsLinkOptions();
    } else {
        settings_.secondVeryFastRop = 0;
        w.wellSettings.secondVeryFastRop = 0;
        // With no WITS link the running session stops using WITS depth and gas, but settings_
        // keeps the stored choices. The received flag is left alone if a custom WITS feed exists.
        w.acquisition.useWitsDepth = 0;
        w.acquisition.useWitsGas = false;
        if (!w.acquisition.customWits)
            w.acquisition.witsDataReceived = false;
    }
    StoreAutoDrill();
    settings_.secondVeryFastRop = 0;
    w.wellSettings.secondVeryFastRop = 0;

    const bool unmannedOffered =
        (w.acquisition.witsLink || w.acquisition.customWits) && w.features.unmannedMode;
    settings_.unmannedMode = unmannedOffered ? SetupBoxByte(*this, kUnmanned) : 0;
    w.wellSettings.unmannedMode = settings_.unmannedMode;
    w.acquisition.unmannedMode = settings_.unmannedMode != 0;
    // Unmanned mode on a plain WITS link takes its depth from the feed and overrides the box: an
    // unticked kUseWitsDepth, stored as 0 in StoreWitsLinkOptions, becomes 1 here. With a custom
    // WITS feed present the box's choice stands.
    if (settings_.unmannedMode != 0 && w.acquisition.witsLink && !w.acquisition.customWits) {
        w.acquisition.useWitsDepth = 1;
        settings_.useWitsDepth = 1;
        w.wellSettings.useWitsDepth = 1;
    }

    settings_.witsDepthFromDongle = SetupBoxByte(*this, kDepthFromDongle);
    w.wellSettings.witsDepthFromDongle = settings_.witsDepthFromDongle;
    // Once WITS data has been received, air drilling is stored as 0 even with its box ticked. The
    // flag must be settled first, since the branch above clears it when there is no feed.
    settings_.airDrilling = w.acquisition.witsDataReceived ? 0 : SetupBoxByte(*this, kAirDrilling);
    w.wellSettings.airDrilling = settings_.airDrilling;
    if (w.acquisition.witsLink) {
        settings_.sendLithologyToEdr = SetupBoxByte(*this, kSendLithToEdr);
        w.acquisition.witsLink->sendLithology = settings_.sendLithologyToEdr != 0;
    }
    settings_.memoOnConnectionClick = SetupBoxByte(*this, kMemoOnConnClick);
    w.wellSettings.memoOnConnectionClick = settings_.memoOnConnectionClick;
    // Works one way: unticking the memo box does not turn this track switch off.
    if (settings_.memoOnConnectionClick != 0)
        display.trackSwitches[kSetupMemoNotesSwitch] = 1;
    settings_.disableAutoSlide = SetupBoxByte(*this, kDisableAutoSlide);
    settings_.spanishHeader = SetupBoxByte(*this, kSpanishHeader);
    w.wellSettings.spanishHeader = settings_.spanishHeader;
    if (w.siteProfile == 23) {
        settings_.sendXrfToEdr = SetupBoxByte(*this, kSendXrfToEdr);
    }
    settings_.slideRpmThreshold = TypedInteger(GetText(kMaxRpm));
    settings_.markLagDepth = IsChecked(kMarkLagDepth) ? 1 : 0;
    settings_.downtimeOnZeroPumpPressure =
        w.acquisition.witsLink ? SetupBoxByte(*this, kDowntimeOnZeroPp) : 0;
    PlaceStatusToolbar();
    settings_.displayOption3976 = 1;
    w.wellSettings.displayOption3976 = 1;
}

void SetupDlg::StoreWitsLinkOptions()
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    settings_.useWitsDepth = IsChecked(kUseWitsDepth) ? 1 : 0;
    w.acquisition.useWitsDepth = settings_.useWitsDepth;
    w.wellSettings.useWitsDepth = settings_.useWitsDepth;
    settings_.useWitsGas = SetupBoxByte(*this, kUseWitsGas);
    w.acquisition.useWitsGas = settings_.useWitsGas != 0;
    w.wellSettings.useWitsGas = settings_.useWitsGas;
    // Three cases: gas system 6, 10 or 11, or gas taken from WITS, stores 0 and locks the box;
    // profiles 110 and 141 or the edr option follow the box; the rest store 1. With gas system 3,
    // WITS gas off, profile 21 and no edr option, the result is 1 even if the box is clear.
    if (OneOf(w.gasSystem, {6, 10, 11}) || settings_.useWitsGas != 0) {
        settings_.sendTotalGasToEdr = 0;
        Enable(kSendTotalGasToEdr, false);
    } else if (OneOf(p, {110, 141}) || options_.edr) {
        settings_.sendTotalGasToEdr = SetupBoxByte(*this, kSendTotalGasToEdr);
    } else {
        settings_.sendTotalGasToEdr = 1;
    }
    w.wellSettings.sendTotalGasToEdr = settings_.sendTotalGasToEdr;
    settings_.sendChromatographToEdr = SetupBoxByte(*this, kSendChromatToEdr);
    w.wellSettings.sendChromatographToEdr = settings_.sendChromatographToEdr;
    settings_.veryFastRop = 0;
    w.wellSettings.veryFastRop = 0;
}

void SetupDlg::StoreAutoDrill()
{
    LogWindow& w = owner_;
    Driller& driller = *w.acquisition.driller;
    // WITS depth rules out auto drill. Unticking the box here sends the test below into its else
    // branch, which turns the driller's flag off too.
    if (w.acquisition.useWitsDepth != 0) {
        Check(kAutoDrill, false);
        driller.autoDrillMinutesPerFoot = 0;
    }
    if (IsChecked(kAutoDrill)) {
        driller.autoDrillMinutesPerFoot = TypedFloat(GetText(kAutoDrillRate));
        if (driller.autoDrillMinutesPerFoot > 0.0f)
            driller.autoDrill = true;
        const int32_t typedDelay = TypedInteger(GetText(kDelay));
        driller.antiBounceSeconds = typedDelay < 0 ? 0 : typedDelay;
    } else {
        driller.autoDrill = false;
        driller.autoDrillMinutesPerFoot = 0;
    }
}

// No status toolbar while the depth comes from a WITS feed; otherwise one is made and shown.
void SetupDlg::PlaceStatusToolbar()
{
    LogWindow& w = owner_;
    Driller& driller = *w.acquisition.driller;
    // WITS depth counts here only while witsDepthFromDongle is 0: useWitsDepth 1 with that setting
    // at 1 still gets a toolbar, unless a custom feed tracks the depth.
    const bool witsDepth =
        w.acquisition.useWitsDepth != 0 && w.wellSettings.witsDepthFromDongle == 0;
    const bool customDepth = w.acquisition.customWits && w.acquisition.customWits->tracksDepth;
    if (witsDepth || customDepth) {
        driller.toolbar.reset();
        return;
    }
    // An existing toolbar is kept where it stands; the position is worked out only when one is
    // created. For left 200 and top 110 the rectangle runs to 332 and 160.
    if (!driller.toolbar) {
        driller.toolbar = std::make_unique<TOOLBAR>(w.acquisition);
        const int32_t left = w.windowLeft + geometry_.Tracks().depthTrackX;
        const int32_t top = w.windowTop + geometry_.LogTopY() + kSetupToolbarBelowLogTop;
        driller.toolbar->Create(
            gfx::Rect{left, top, left + kSetupToolbarWidth, top + kSetupToolbarHeight});
    }
}

void SetupDlg::StoreSendAndLasOptions(paint::DisplayOptions& display)
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    WELLSETTINGS& live = w.wellSettings;
    settings_.shaleOnLeft = p == 2 ? 0 : SetupBoxByte(*this, kShaleOnLeft);
    settings_.linearGasScales = IsChecked(kLinearGasScales) ? 1 : 0;
    StoreByteBoxes();
    // These files always go with the well's packages under this profile.
    settings_.sendConfigFile = p == 110 ? 1 : SetupBoxByte(*this, kSendConfigFile);
    settings_.sendHorizontalConfigFile = p == 110 ? 1 : (IsChecked(kSendHorzConfigFile) ? 1 : 0);
    live.shaleOnLeft = settings_.shaleOnLeft;
    live.linearGasScales = settings_.linearGasScales;
    display.gasLinearScales = settings_.linearGasScales != 0;
    display.altSurveyPosition = settings_.alternateSurveyPosition != 0;
    live.sendConfigFile = settings_.sendConfigFile;
    live.sendHorizontalConfigFile = settings_.sendHorizontalConfigFile;

    settings_.logarithmicRateScale = IsChecked(kLogRateScale) ? 1 : 0;
    live.logarithmicRateScale = settings_.logarithmicRateScale;
    display.rateLogScale = settings_.logarithmicRateScale != 0;
    // Log scale and reversed rate exclude each other, as in EvLogRateScaleClicked, so the live
    // reversal goes off; settings_ keeps its stored reverseRop.
    if (settings_.logarithmicRateScale != 0) {
        live.reverseRop = 0;
    } else {
        settings_.reverseRop = SetupBoxByte(*this, kReverseRop);
        live.reverseRop = settings_.reverseRop;
    }

    // Stored here in every gas mode, while StoreScaleAndGasMode stores it in percent mode alone;
    // this later value is the one that is saved.
    settings_.drawPpmScale = SetupBoxByte(*this, kDrawPpmScale);
    live.drawPpmScale = settings_.drawPpmScale;
    // The live setting follows the box, but the copy to be saved is set to 0 below, so the choice
    // holds for this session and is not written with the well's settings.
    live.sendPictures = SetupBoxByte(*this, kSendPictures);
    settings_.linkSetupOption5010 = 0;
    live.linkSetupOption5010 = 0;
    settings_.sendPictures = 0;

    settings_.monitorWitsErrors = p == 15 ? SetupBoxByte(*this, kMonitorWitsErrors) : 0;
    live.monitorWitsErrors = settings_.monitorWitsErrors;
    if (w.drillingMode)
        w.transfer.sendSupportFiles = IsChecked(kSendSupportFiles);

    settings_.resistivityLagFt = TypedFloat(GetText(kResistivityLag));
    live.resistivityLagFt = settings_.resistivityLagFt;
    // One whole number serves three places: the saved copy, the live settings and the full scale
    // that painting uses for WOB.
    settings_.maxWobScale = TypedInteger(GetText(kMaxWobScale));
    live.maxWobScale = settings_.maxWobScale;
    display.wobFullScale = settings_.maxWobScale;
}
