// The print setup's answers to each choice: the length and paper width, the header boxes, the
// scales, "Print All" and the printer.
#include <algorithm>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "common/TypedNumbers.h"
#include "horizontal/HorzDlg.h"
#include "platform/print/PrintDialog.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "print/PRINTOPTIONS.h"
#include "print/PrintDepths.h"
#include "print/printSetupDlg.h"
#include "wellfile/records/FormatText.h"

void printSetupDlg::Recompute()
{
    LogWindow& w = owner_;
    int32_t inchesPer100 = 5;
    if (IsChecked(kTenFoot) || IsChecked(kTenFootFiveFootRates) || IsChecked(kTenFootOneFootRates))
        inchesPer100 = 1;
    if (IsChecked(kFiveFoot))
        inchesPer100 = 2;

    int32_t start = EditDepth(kStartEdit);
    int32_t end = PrintDepthUpToTen(EditDepth(kEndEdit));
    // A box that holds no number yet is no depth to move the other box by: Print names it.
    const bool bothDepths = TypedNumberOnly(GetText(kStartEdit)).has_value() &&
                            TypedNumberOnly(GetText(kEndEdit)).has_value();
    if (bothDepths && end < start) {
        start = end - 150;
        ShowDepth(kStartEdit, start);
    }
    HorzDlg* const view = OpenHorizontalView();
    if (view) {
        start = view->StartDepth();
        end = w.currentDepth;
        const float scale = view->HorizontalScale();
        inchesPer100 = scale == 2.0f ? 2 : scale == 1.0f ? 1 : 5;
    }
    int32_t inches = inchesPer100 * ((end - start) / 100);
    if (IsChecked(kFullHeader) && !view)
        inches += 12;
    // Letters in a depth box are no range to measure: no length rather than a made-up one.
    SetText(kLength, bothDepths || view ? FormatText("%d inches", inches) : std::string());

    const int32_t unit = std::max(w.printWidthUnit, 1);
    // The run prints in the format the narrow box shows: the width needed is laid out in it.
    const bool narrowBefore = w.narrowFormat;
    w.narrowFormat = IsChecked(kNarrowFormat);
    const int32_t logRight = w.SetPrintLayout(w.printRowHeight, static_cast<float>(unit), 0);
    w.narrowFormat = narrowBefore;
    SetText(kRecommendedWidth, FormatText("%.1f ", logRight / (unit * 10.0) + 0.3));
}

void printSetupDlg::HeaderClicked(int clicked, int other)
{
    if (IsChecked(clicked))
        Check(other, false);
    Recompute();
}

void printSetupDlg::OfferCoarseDescriptions(const char* label, bool check)
{
    Enable(kCoarseDescriptions, true);
    SetText(kCoarseDescriptions, label);
    if (check)
        Check(kCoarseDescriptions);
}

void printSetupDlg::ScaleChosen()
{
    const bool feetPerHour = IsChecked(kFeetPerHour);
    if (feetPerHour && IsChecked(kTenFootOneFootRates)) {
        // One-foot rates are minutes per foot only; the same scale with ten-foot rates stays
        // chosen rather than none at all.
        Check(kTenFootOneFootRates, false);
        Check(kTenFoot);
    }
    Enable(kTenFootOneFootRates, !feetPerHour);

    const bool described = owner_.depthFacts.descriptionsPresent;
    if (IsChecked(kTenFoot)) {
        Enable(kPictures, false);
        OfferCoarseDescriptions("Print descriptions on 1 in. log", described);
    } else if (IsChecked(kTenFootFiveFootRates)) {
        OfferCoarseDescriptions("Print descriptions on 1 in. log", described);
    } else if (IsChecked(kFiveFoot)) {
        Enable(kPictures, false);
        OfferCoarseDescriptions("Print descriptions on 2 in. log", described);
    } else if (IsChecked(kOneFoot) || IsChecked(kTwoFoot)) {
        Enable(kPictures, WellHasPictures() && !OpenHorizontalView());
        Check(kCoarseDescriptions, false);
        Enable(kCoarseDescriptions, false);
    }
    Recompute();
}

void printSetupDlg::OneFootRatesClicked()
{
    const bool chosen = IsChecked(kTenFootOneFootRates);
    options_.oneFootRates = chosen ? 1 : 0;
    if (chosen) {
        const bool check = OneOf(owner_.siteProfile, {4, 11, 17, 20, 64, 88, 136}) ||
                           owner_.secondHeaderStyle;
        OfferCoarseDescriptions("Print descriptions on 1 in. log", check);
    }
    Recompute();
}

void printSetupDlg::PrintAllClicked()
{
    LogWindow& w = owner_;
    if (IsChecked(kPrintAll)) {
        ShowDepth(kStartEdit, w.startDepth);
        ShowDepth(kEndEdit, PrintDepthUpToTen(w.currentDepth));
        settings_.printAll = 1;
        Check(kFullHeader);
        Check(kShortHeader, false);
    } else {
        settings_.printAll = 0;
    }
    // The choice is remembered for the well at once, whether this run prints or not.
    if (settingsRead_)
        (void)w.SaveWellSettings(settings_);
    Recompute();
}

void printSetupDlg::SetupPrinterClicked()
{
    LogWindow& w = owner_;
    if (!w.printer) {
        ui::MessageBox("No printer in print CMSetup", "DREVANO PRINT SETUP");
        return;
    }
    if (!print::RunPrintDialog(*w.printer))
        return;
    (void)w.ProbePrinter();
    ShowResolution();
    if (w.colourPrinter) {
        Enable(kColour, true);
        Check(kColour);
    }
    Recompute();
}
