// The setup's scale lists: what each offers by site profile and option, and choosing a scale,
// which rewrites the scale code of the depth records of an interval.
#include <span>
#include <string>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "common/TypedNumbers.h"
#include "platform/ui/MessageHost.h"
#include "settings/SetupDlg.h"

namespace {

using SetupScaleTexts = std::span<const char* const>;

// The order is part of the stored data: a text's position + 1 is the code written to depth
// records. "0 to 50" is code 5, so sorting or inserting would change the meaning of existing
// records.
constexpr const char* kSetupFeetPerHourScales[] = {"0 to 125", "0 to 300", "0 to 450",  "0 to 600",
                                              "0 to 50",  "0 to 800", "0 to 2000"};
constexpr const char* kSetupMinutesPerFootScales[] = {"0 to 5",  "0 to 7.5", "0 to 15",  "0 to 25",
                                                 "0 to 50", "0 to 10",  "0 to 2.5", "0 to 1.25"};
// The first two texts are alike, but codes 1 and 2 both need a place; dropping one would shift "0
// to 800" from code 3 to code 2.
constexpr const char* kSetupGasGridScales[] = {"0 to 400",  "0 to 400",  "0 to 800",
                                          "0 to 1000", "0 to 2000", "0 to 200"};
// Codes 1 to 4; profile 136 gets "20 to 80" appended as code 5.
constexpr const char* kSetupGasPercentScaleTexts[] = {" 2.5 to 10.0", " 5.0  to 20.0", " 10.0 to 40.0",
                                             " 0.5 to 2.0"};
constexpr const char* kSetupProfile136UnitScales[] = {"0  to 200",    "0 to 400",    "0 to 800",
                                                 "0 to 2000.0", "0 to 4000.0", "0 to 8000.0"};
constexpr const char* kSetupProfile4GasScales[] = {"50 to 400", "100 to 400", "100 to 800"};
constexpr const char* kSetupWideGasScales[] = {"50 to 400",   "100 to 800",  "200 to 1600",
                                          "500 to 4000", "100 to 2000", "250 to 5000",
                                          "500 to 10000", "50 to 10000"};
// In each text the upper end is seven times the lower one, as in 25 to 175.
constexpr const char* kSetupLinearGasScaleTexts[] = {"25 to 175",   "50 to 350",    "100 to 700",
                                            "250 to 1750", "500 to 3500",  "1000 to 7000",
                                            "1500 to 10500", "2000 to 14000"};
// Codes 1 to 8; profile 16 gets two more appended, as codes 9 and 10.
constexpr const char* kSetupStandardGasScales[] = {"25 to 175",   "25 to 250",   "25 to 500",
                                              "50 to 1000",  "100 to 2000", "250 to 5000",
                                              "500 to 10000", "50 to 10000"};
constexpr const char* kSetupCo2ScaleTexts[] = {"0 to 3.5 %", "0 to 7 %", "0 to 17.5 %", "0 to 35 %",
                                          "0 to 70 %"};
// Equals the length of the longest percent list, the six unit scales of profile 136.
constexpr int kSetupLargestGasPercentCode = 6;

} // namespace

// Rebuilds the lists from the boxes as they stand, and writes the rate unit and the linear choice
// back to the display options and live settings. The boxes must therefore be set before the call.
void SetupDlg::FillScaleLists()
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    const auto fill = [this](int list, SetupScaleTexts texts) {
        for (const char* text : texts)
            AddString(list, text);
    };
    // A list item's code is its position + 1.
    const auto select = [this](int list, int code) { SetSelIndex(list, code - 1); };

    paint::DisplayOptions display = w.Options();
    ClearList(kRateScales);
    if (IsChecked(kFeetPerHour)) {
        fill(kRateScales, kSetupFeetPerHourScales);
        display.rateFeetPerHour = true;
        w.wellSettings.ratesInFeetPerHour = 1;
        display.rateLogScale = false;
        w.wellSettings.logarithmicRateScale = 0;
        Check(kLogRateScale, false);
        // Code 5 selects index 4, "0 to 50".
        select(kRateScales, feetPerHourCode_);
    } else {
        fill(kRateScales, kSetupMinutesPerFootScales);
        display.rateFeetPerHour = false;
        w.wellSettings.ratesInFeetPerHour = 0;
        select(kRateScales, rateCode_);
    }
    // SetupStoredBoxes sets Reverse ROP from the settings copy as one of its last steps, so the
    // logarithmic rule is applied once more here.
    if (display.rateLogScale) {
        Check(kFeetPerHour, false);
        Check(kReverseRop, false);
        Enable(kReverseRop, false);
        w.wellSettings.reverseRop = 0;
        Check(kLogRateScale, true);
    }

    ClearList(kGasScales);
    const bool linear = IsChecked(kLinearGasScales);
    settings_.linearGasScales = linear ? 1 : 0;
    w.wellSettings.linearGasScales = settings_.linearGasScales;
    display.gasLinearScales = linear;
    // The options go back before the gas lists are filled, because the logarithmic test below
    // reads them from the window again.
    w.TakeOptions(display);
    // The first match wins: the gas grid comes before the profile lists, and those before the
    // linear choice, which is stored even when its texts are not used.
    if (w.wellSettings.alternateGasGrid != 0) {
        fill(kGasScales, kSetupGasGridScales);
        // The added texts continue the codes: "0 to 4000" is 7 and, for profile 136, "0 to 8000"
        // is 8.
        if (OneOf(p, {17, 136}))
            AddString(kGasScales, "0 to 4000");
        if (p == 136)
            AddString(kGasScales, "0 to 8000");
        ClearList(kGasPercentScales);
        const bool unitsMode = !IsChecked(kPercent);
        if (p == 136 && unitsMode) {
            fill(kGasPercentScales, kSetupProfile136UnitScales);
        } else {
            fill(kGasPercentScales, kSetupGasPercentScaleTexts);
            if (p == 136)
                AddString(kGasPercentScales, "20 to 80");
        }
        select(kGasPercentScales, gasPercentCode_);
    } else if (p == 4) {
        fill(kGasScales, kSetupProfile4GasScales);
        Check(kLogGasScales, false);
        Enable(kLogGasScales, false);
    } else if (OneOf(p, {8, 31})) {
        fill(kGasScales, kSetupWideGasScales);
    } else if (linear) {
        fill(kGasScales, kSetupLinearGasScaleTexts);
    } else {
        fill(kGasScales, kSetupStandardGasScales);
        if (p == 16) {
            AddString(kGasScales, "10 to 1000");
            AddString(kGasScales, "100 to 10000");
        }
    }
    if (w.Options().gasLogScale)
        Check(kLogGasScales, true);
    // The same code means another range in each list: 3 is "0 to 800" on the grid, "100 to 700"
    // when linear and "25 to 500" in the standard list.
    select(kGasScales, gasCode_);

    // Kept at the end because a log without the CO2 curve returns here.
    if (!geometry_.SwitchOn(LogPainter::kSwitchCo2)) {
        Show(kCo2Scales, false);
        Show(kCo2Label, false);
        return;
    }
    Enable(kCo2Scales, true);
    SetText(kCo2Label, "CO2 Scale");
    ClearList(kCo2Scales);
    fill(kCo2Scales, kSetupCo2ScaleTexts);
    select(kCo2Scales, w.openedSettings.co2ScaleCode);
}

// Picking a rate scale ends the logarithmic one, even if no item turns out to be selected. The
// unit then decides which of the record's two rate codes is rewritten.
void SetupDlg::EvRateScaleChange()
{
    LogWindow& w = owner_;
    paint::DisplayOptions display = w.Options();
    display.rateLogScale = false;
    w.TakeOptions(display);
    w.wellSettings.logarithmicRateScale = 0;
    settings_.logarithmicRateScale = 0;
    const int selection = GetSelIndex(kRateScales);
    if (selection < 0) {
        ui::MessageBox("Scale set to default", "Info");
        return;
    }
    RewriteChosenScale(w.Options().rateFeetPerHour ? ScaleCodeField::RateFeetPerHour
                                                   : ScaleCodeField::RateMinutesPerFoot,
                       selection);
}

void SetupDlg::EvGasScaleChange()
{
    const int selection = GetSelIndex(kGasScales);
    if (selection < 0) {
        ui::MessageBox("Gas Scale set to default", "Info");
        return;
    }
    RewriteChosenScale(ScaleCodeField::Gas, selection);
}

void SetupDlg::EvGasPercentScaleChange()
{
    const int selection = GetSelIndex(kGasPercentScales);
    if (selection < 0) {
        ui::MessageBox("New Scale Not Selected", "ERROR");
        return;
    }
    RewriteChosenScale(ScaleCodeField::GasPercent, selection);
}

// Shared by the rate, gas and gas percent lists: turns the list position into a code, asks for the
// interval and rewrites that code in its depth records. Cancelling leaves the records as they
// were.
void SetupDlg::RewriteChosenScale(ScaleCodeField field, int selection)
{
    LogWindow& w = owner_;
    int code = selection + 1;
    // A percent code beyond the longest list falls back to 1; index 5 gives 6 and is still
    // accepted.
    if (field == ScaleCodeField::GasPercent && (code < 1 || code > kSetupLargestGasPercentCode))
        code = 1;
    // Proposes the interval from the top of the visible window down to the current depth.
    std::string fromText = std::to_string(w.windowTopDepth);
    std::string toText = std::to_string(w.currentDepth);
    const int answer = AskInterval(fromText, toText, "Enter Interval", w.startDepth, w.currentDepth);
    // Focus returns to the list in use before the answer is looked at, so it does so after a
    // cancel too.
    SetFocus(field == ScaleCodeField::Gas              ? kGasScales
             : field == ScaleCodeField::GasPercent     ? kGasPercentScales
                                                       : kRateScales);
    if (answer != ui::IDOK)
        return;
    const int32_t from = TypedInteger(fromText);
    int32_t to = TypedInteger(toText);
    // Only rate intervals are extended: From 5000 and To 5000 with the well at 8200 rewrites 5000
    // to 8200. Gas intervals are passed on as typed.
    const bool rateList = field == ScaleCodeField::RateFeetPerHour ||
                          field == ScaleCodeField::RateMinutesPerFoot;
    // A rate interval without length runs from its From to the bottom of the well.
    if (rateList && from >= to)
        to = w.currentDepth;
    (void)w.SetRecordScaleCodes(field, from, to, static_cast<uint16_t>(code));
}

// The CO2 scale holds for the whole well, so no interval is asked for and no record changes. Index
// 2 stores code 3, "0 to 17.5 %", in three places; openedSettings is the one FillScaleLists
// selects from.
void SetupDlg::EvCo2ScaleChange()
{
    LogWindow& w = owner_;
    if (!geometry_.SwitchOn(LogPainter::kSwitchCo2))
        return;
    const int selection = GetSelIndex(kCo2Scales);
    if (selection < 0)
        return;
    w.openedSettings.co2ScaleCode = selection + 1;
    w.wellSettings.co2ScaleCode = selection + 1;
    settings_.co2ScaleCode = selection + 1;
}
