// The print setup dialog: its resource, the set-up from the window and the well's settings, and
// Print, which hands the choices to the run.
#include "print/printSetupDlg.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "common/OneOf.h"
#include "common/TypedNumbers.h"
#include "horizontal/HorzDlg.h"
#include "platform/print/Printer.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "print/PRINTOPTIONS.h"
#include "print/PrintDepths.h"
#include "paint/layout/PrinterTraits.h"
#include "wellfile/records/FormatText.h"

namespace {

using ui::ControlKind;
using D = printSetupDlg;

// Controls with id -1 are captions and frames that the code never addresses. The first button of
// each line style pair carries ui::Group, which starts a new radio set, so choosing a gas style
// leaves the rate style alone.
constexpr ui::ControlResource kPrintSetupControls[] = {
    {-1, ControlKind::Static, "Start Depth", 8, 6, 60, 8},
    {D::kStartEdit, ControlKind::Edit, "", 8, 16, 60, 12},
    {-1, ControlKind::Static, "End Depth", 78, 6, 60, 8},
    {D::kEndEdit, ControlKind::Edit, "", 78, 16, 60, 12},
    {-1, ControlKind::GroupBox, "Scale", 4, 32, 200, 92},
    {D::kOneFoot, ControlKind::RadioButton, "One Foot ( 5 in. /100ft )", 10, 42, 190, 12},
    {D::kTwoFoot, ControlKind::RadioButton, "Two Foot ( 5 in. /100 ft )", 10, 55, 190, 12},
    {D::kTenFoot, ControlKind::RadioButton, "Ten Foot  ( 1 in. /100 ft  10 Ft Rates)", 10, 68, 190,
     12},
    {D::kTenFootFiveFootRates, ControlKind::RadioButton, "Ten Foot  ( 1 in. /100 ft  5 Ft Rates)",
     10, 81, 190, 12},
    {D::kFiveFoot, ControlKind::RadioButton, "Five Foot ( 2 in. /100ft )", 10, 94, 190, 12},
    {D::kTenFootOneFootRates, ControlKind::RadioButton, "Ten Foot (1 in. /100 ft 1 Ft Rates)", 10,
     107, 190, 12},
    {-1, ControlKind::GroupBox, "Rate Line Style", 210, 32, 110, 40},
    {D::kRatePointToPoint, ControlKind::RadioButton, "Point to Point", 216, 42, 100, 12,
     ui::Group},
    {D::kRateBlocked, ControlKind::RadioButton, "Blocked", 216, 55, 100, 12},
    {-1, ControlKind::GroupBox, "Gas Line Style", 210, 76, 110, 40},
    {D::kGasPointToPoint, ControlKind::RadioButton, "Point to Point", 216, 86, 100, 12, ui::Group},
    {D::kGasBlocked, ControlKind::RadioButton, "Blocked", 216, 99, 100, 12},
    {-1, ControlKind::GroupBox, "Header", 4, 128, 110, 40},
    {D::kFullHeader, ControlKind::CheckBox, "Full Header", 10, 138, 100, 12},
    {D::kShortHeader, ControlKind::CheckBox, "Short Header", 10, 151, 100, 12},
    {D::kFeetPerHour, ControlKind::CheckBox, "FT/HR", 120, 132, 90, 12},
    {D::kHalfScale, ControlKind::CheckBox, "2.5 in. / 100 ft", 120, 145, 90, 12},
    {D::kColour, ControlKind::CheckBox, "Color", 120, 158, 90, 12},
    {D::kNarrowFormat, ControlKind::CheckBox, "Narrow Format", 216, 120, 104, 12},
    {D::kDataAsText, ControlKind::CheckBox, "Data As Text", 216, 133, 104, 12},
    {D::kTopsLine, ControlKind::CheckBox, "Tops Line", 216, 146, 104, 12},
    {D::kPrintAll, ControlKind::CheckBox, "Print All", 216, 159, 104, 12},
    {D::kCoarseDescriptions, ControlKind::CheckBox, "Print descriptions on 1 in. log", 4, 172,
     200, 12},
    {D::kDstPages, ControlKind::CheckBox, "Print Shows at end of log", 4, 185, 200, 12},
    {D::kTypeLabel, ControlKind::CheckBox, "Print Type label In Header", 4, 198, 200, 12},
    {D::kPictures, ControlKind::CheckBox, "Print Lithology Pictures", 4, 211, 200, 12},
    {D::kSetupPrinter, ControlKind::PushButton, "Setup printer", 216, 176, 70, 14},
    {D::kResolution, ControlKind::Static, "", 216, 194, 104, 8},
    {-1, ControlKind::Static, "Length ", 150, 6, 70, 8},
    {D::kLength, ControlKind::Edit, "", 150, 16, 70, 12, ui::ReadOnly},
    {-1, ControlKind::Static, "Recommended Width ", 230, 6, 90, 8},
    {D::kRecommendedWidth, ControlKind::Edit, "", 230, 16, 60, 12, ui::ReadOnly},
    {D::kPdfNote, ControlKind::Static,
     "To get the best quality PDF, set the paper width to value shown or greater. (Select "
     "Postscript Custom Page Size)",
     4, 226, 316, 18},
    {D::kUnusedCombo, ControlKind::ComboBox, "", 216, 206, 104, 60, ui::Hidden},
    {ui::IDOK, ControlKind::DefPushButton, "Print", 96, 250, 50, 14},
    {ui::IDCANCEL, ControlKind::PushButton, "Cancel", 176, 250, 50, 14},
};

constexpr ui::DialogResource kPrintSetupDialog = {"DREVANO PRINT SETUP", "MS Sans Serif", 8, 326,
                                                  270, kPrintSetupControls};

constexpr int kPrintSetupDepthLimit = 10;

} // namespace

// Only the click and focus handlers are wired here; the boxes get their starting state in
// SetupWindow.
printSetupDlg::printSetupDlg(LogWindow& owner, PRINTOPTIONS& options)
    : ui::Dialog(DialogParent(owner.surface), kPrintSetupDialog), owner_(owner), options_(options),
      startEdit_(new DVEdit(*this, kStartEdit, kPrintSetupDepthLimit)),
      endEdit_(new DVEdit(*this, kEndEdit, kPrintSetupDepthLimit))
{
    On(kFullHeader, ui::Notify::Clicked, [this] { HeaderClicked(kFullHeader, kShortHeader); });
    On(kShortHeader, ui::Notify::Clicked, [this] { HeaderClicked(kShortHeader, kFullHeader); });
    // This choice, the DST pages and the pictures are written to the options at the click.
    // CanClose reads the same three boxes again on Print, so both places must keep the same 1 and
    // 0 meaning.
    On(kDataAsText, ui::Notify::Clicked,
       [this] { options_.dataAsText = IsChecked(kDataAsText) ? 1 : 0; });
    On(kDstPages, ui::Notify::Clicked,
       [this] { options_.dstPages = IsChecked(kDstPages) ? 1 : 0; });
    On(kPictures, ui::Notify::Clicked,
       [this] { options_.lithologyPictures = IsChecked(kPictures) ? 1 : 0; });
    // FT/HR shares the handler of the scale buttons, while the one-foot rates button has a handler
    // of its own.
    for (const int id : {kOneFoot, kTwoFoot, kFiveFoot, kTenFoot, kTenFootFiveFootRates,
                         kFeetPerHour})
        On(id, ui::Notify::Clicked, [this] { ScaleChosen(); });
    On(kTenFootOneFootRates, ui::Notify::Clicked, [this] { OneFootRatesClicked(); });
    On(kSetupPrinter, ui::Notify::Clicked, [this] { SetupPrinterClicked(); });
    On(kPrintAll, ui::Notify::Clicked, [this] { PrintAllClicked(); });
    // The figures are worked out again when a depth box loses the focus, not at each keystroke.
    On(kStartEdit, ui::Notify::KillFocus, [this] { Recompute(); });
    On(kEndEdit, ui::Notify::KillFocus, [this] { Recompute(); });
}

// A view that exists but is hidden counts as no view. Callers ask again each time instead of
// keeping the pointer, so the answer follows the view's present state.
HorzDlg* printSetupDlg::OpenHorizontalView() const
{
    HorzDlg* view = owner_.horizontalView.get();
    return view && view->IsVisible() ? view : nullptr;
}

bool printSetupDlg::WellHasPictures() const
{
    return !owner_.wellPictures.empty();
}

// The typed number is held between minus and plus the deepest record depth, so later sums such as
// the 50 ft CanClose adds start from a bounded value. An id other than kStartEdit reads the end
// box.
int32_t printSetupDlg::EditDepth(int id) const
{
    const int32_t deepest = LogWindow::kDeepestRecordDepth;
    return std::clamp(TypedInteger(id == kStartEdit ? startEdit_->GetText() : endEdit_->GetText()),
                      -deepest, deepest);
}

void printSetupDlg::ShowDepth(int id, int32_t depth)
{
    (id == kStartEdit ? startEdit_ : endEdit_)->SetText(FormatText("%d", depth));
}

// The order matters, because later steps override earlier ones. ProposeStart also applies the
// horizontal view's locks, CheckWindowChoices copies the window's state, ApplyLayoutRules corrects
// it for printer and profile, and TakeStoredSettings has the last word on print all and the
// depths.
void printSetupDlg::SetupWindow()
{
    // The note starts hidden; ApplyLayoutRules shows it again when the custom tracks are on.
    Show(kPdfNote, false);
    HorzDlg* const view = OpenHorizontalView();
    const int32_t proposal = ProposeStart(view);
    CheckWindowChoices();
    ApplyLayoutRules();
    TakeStoredSettings(proposal);

    // This overrides whatever CheckWindowChoices took from the box, so pictures start switched off
    // in the options each time the dialog is set up.
    options_.lithologyPictures = 0;
    const int mode = owner_.scaleMode;
    // Pictures need a well that has some, no open horizontal view, and a scale mode other than 3
    // or 4. Otherwise the box is cleared as well as disabled, since CanClose reads it even when it
    // is greyed.
    if (!WellHasPictures() || view || mode == 3 || mode == 4) {
        Check(kPictures, false);
        Enable(kPictures, false);
    }
    // The length shown counts the header the box says will be printed; the horizontal view
    // keeps its own choice.
    if (!view)
        Check(kFullHeader);
    // This comes last so that it works from the final depths and header box.
    Recompute();
}

// Without a view, the proposal is 100 ft above the window's top, unless the options hold an
// earlier start that lies inside the well, more than 100 ft above its current depth and above the
// earlier end. In a well from 1000 to 5000, an earlier start of 4950 is passed over because it is
// not less than 4900.
int32_t printSetupDlg::ProposeStart(HorzDlg* view)
{
    const LogWindow& w = owner_;
    int32_t proposal = w.windowTopDepth - 100;
    if (view) {
        LockForHorizontalView(*view);
        proposal = view->StartDepth();
    } else if (options_.startDepth > w.startDepth && options_.startDepth < w.currentDepth - 100 &&
               options_.startDepth < options_.endDepth) {
        proposal = options_.startDepth;
    }
    // A proposal outside the well goes back to the top on either side; it is not moved to the
    // nearest limit. With a start depth of 1000 and a window top of 1050, the proposal 950 becomes
    // 1002.
    if (proposal < w.startDepth + 2 || proposal > w.currentDepth)
        proposal = w.startDepth + 2;
    return proposal;
}

// Disabling a box only stops the user from changing it. CanClose still reads its check mark, so
// the values set here are the ones that print.
void printSetupDlg::LockForHorizontalView(HorzDlg& view)
{
    for (const int id : {kOneFoot, kTwoFoot, kTenFoot, kFiveFoot, kTenFootFiveFootRates,
                         kTenFootOneFootRates, kShortHeader, kRatePointToPoint, kRateBlocked,
                         kGasPointToPoint, kGasBlocked, kTopsLine, kFeetPerHour})
        Enable(id, false);
    // With the box locked, colour simply follows what the printer can do.
    Check(kColour, owner_.colourPrinter);
    Enable(kColour, false);
    for (const int id : {kDstPages, kHalfScale, kDataAsText}) {
        Check(id, false);
        Enable(id, false);
    }
    Check(kFullHeader, view.FullHeaderChoice());
    Enable(kFullHeader, false);
}

void printSetupDlg::CheckWindowChoices()
{
    const LogWindow& w = owner_;
    Check(kNarrowFormat);
    const bool fiveFootRates = w.wellSettings.fiveFootRatesOnOneInch != 0;
    // In a mode outside 1 to 4 no scale button is checked here, and if none is chosen later
    // CanClose leaves the scale in the options as it was.
    switch (w.scaleMode) {
    case 1:
        Check(kOneFoot);
        break;
    case 2:
        Check(kTwoFoot);
        break;
    case 3:
        // Mode 3 has more than one button, so the stored rate setting decides which of these two
        // is checked.
        Check(fiveFootRates ? kTenFootFiveFootRates : kTenFoot);
        break;
    case 4:
        Check(kFiveFoot);
        break;
    default:
        break;
    }
    Check(w.wellSettings.rateLineStyle != 0 ? kRatePointToPoint : kRateBlocked);
    Check(w.wellSettings.gasLineStyle != 0 ? kGasPointToPoint : kGasBlocked);
    Check(kFeetPerHour, w.Options().rateFeetPerHour);
    if (w.colourPrinter)
        Check(kColour);
    if (IsEnabled(kPictures))
        options_.lithologyPictures = IsChecked(kPictures) ? 1 : 0;
    // One-foot rates are a choice for one run and are not restored from an earlier print. They
    // cannot be chosen while the window shows its rates in feet per hour.
    Check(kTenFootOneFootRates, false);
    if (w.Options().rateFeetPerHour)
        Enable(kTenFootOneFootRates, false);
}

// This must follow CheckWindowChoices, because it clears or sets boxes that method has just
// filled, such as colour.
void printSetupDlg::ApplyLayoutRules()
{
    LogWindow& w = owner_;
    const bool view = OpenHorizontalView() != nullptr;
    // Only the caption changes for this profile. The button keeps its id and still sets
    // fiveFootRatesOnOneInch.
    if (w.siteProfile == 136)
        SetText(kTenFootFiveFootRates, "Ten Foot ( 1 inch/100 ft 2ft Rates )");
    if (!w.colourPrinter) {
        Check(kColour, false);
        Enable(kColour, false);
    }
    if (w.scaleMode == 1 || w.scaleMode == 2)
        Enable(kCoarseDescriptions, false);
    if (w.wellSettings.drawTopsLine != 0)
        Check(kTopsLine);

    SetText(kDstPages, " Print DST's at end of log");
    // The horizontal view prints no DST pages: its lock on the box holds.
    Enable(kDstPages,
           !view && w.FileExists(sys::JoinPath(w.wellFolder, w.wellBaseName + ".dst")));
    // DST pages are never preselected, even when the well has a .dst file.
    Check(kDstPages, false);

    if (w.siteProfile == 35 && !view)
        Check(kFullHeader);
    ShowResolution();
    // The fixed width of 8.5 applies only without custom tracks; with them the note appears and
    // the width is not filled in here.
    if (w.Options().customTracksOn)
        Show(kPdfNote, true);
    else
        SetText(kRecommendedWidth, "8.5");
    // Modes 3 and 4 are the compressed scales, where descriptions are offered and checked at
    // first. Modes 1 and 2 had the box disabled above.
    if (w.scaleMode == 3 || w.scaleMode == 4) {
        Enable(kCoarseDescriptions, true);
        Check(kCoarseDescriptions);
    }
    // The narrow format is forced on and locked; CanClose sets it on the window without reading
    // this box.
    Check(kNarrowFormat);
    Enable(kNarrowFormat, false);
}

// The proposal is used only when the stored settings do not ask for print all. In that case the
// range starts 2 ft below the well's start depth and the full header is checked.
void printSetupDlg::TakeStoredSettings(int32_t proposal)
{
    LogWindow& w = owner_;
    // Only an answer of 1 counts as read. CanClose uses this flag to decide whether it may write
    // the settings back.
    settingsRead_ = w.LoadWellSettings(settings_) == 1;
    const int32_t end = PrintDepthUpToTen(w.currentDepth);
    int32_t start = std::max(proposal, w.startDepth + 2);
    if (settings_.printAll != 0) {
        Check(kPrintAll);
        start = w.startDepth + 2;
        Check(kFullHeader);
    } else {
        Check(kPrintAll, false);
    }
    // A start below the end would give an inverted range, so it moves to 150 ft above the end:
    // with a start of 1002 and an end of 1000 the boxes show 850 and 1000.
    if (end < start)
        start = end - 150;
    ShowDepth(kStartEdit, start);
    ShowDepth(kEndEdit, end);

    // For these profiles and the second header style the label is hidden and its stored choice is
    // cleared too, so the hidden box and the settings agree when CanClose saves them.
    if (OneOf(w.siteProfile, {2, 17, 136}) || w.secondHeaderStyle) {
        Check(kTypeLabel, false);
        Show(kTypeLabel, false);
        settings_.headerTypeLabel = 0;
    } else {
        Check(kTypeLabel, settings_.headerTypeLabel != 0);
    }
}

void printSetupDlg::ShowResolution()
{
    // The device's own resolution: the log is laid out at one of its own and scaled to it.
    const int dotsPerInch = owner_.printer ? owner_.printer->DotsPerInch() : kPrintedLogDotsPerInch;
    // With no printer the figures come from the log's default resolution, so the line is never
    // blank.
    SetText(kResolution, FormatText("%d X %d", PrintWidthUnitOf(dotsPerInch) * 10,
                                    PrintRowUnitOf(dotsPerInch) * 10));
}

// Both depth checks run before anything is written, so a refused entry leaves the options, the
// window and the settings file untouched. Returning false keeps the dialog open.
bool printSetupDlg::CanClose()
{
    LogWindow& w = owner_;
    for (const int id : {kStartEdit, kEndEdit}) {
        // The allowed range starts at 0, which is narrower than EditDepth, whose limits also admit
        // negative numbers.
        const NumberBox box{id, id == kStartEdit ? "Start Depth" : "End Depth", 0,
                            LogWindow::kDeepestRecordDepth, true};
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    // A range that starts below the well's last record would print pages of nothing.
    if (!OpenHorizontalView() && EditDepth(kStartEdit) >= w.currentDepth) {
        ui::MessageBox(FormatText("Start Depth %d is below the well, which is logged from %d to "
                                  "%d ft",
                                  EditDepth(kStartEdit), w.startDepth, w.currentDepth),
                       "Invalid Entry");
        // The focus goes back to the box that has to be corrected.
        SetFocus(kStartEdit);
        return false;
    }
    options_.startDepth = EditDepth(kStartEdit);
    // The end is stored 50 ft deeper than typed. CountPageRows flags the last page from 50 ft
    // above the end it is given and stops at that end: a typed 5000 is stored as 5050, so the flag
    // comes at 5000 and rows may run on towards 5050.
    options_.endDepth = EditDepth(kEndEdit) + 50;

    const bool fiveFootRates = IsChecked(kTenFootFiveFootRates);
    const bool oneFootRates = IsChecked(kTenFootOneFootRates);
    if (IsChecked(kOneFoot))
        options_.scale = 1;
    if (IsChecked(kTwoFoot))
        options_.scale = 2;
    // All three ten-foot buttons print at scale 3. They differ only in the rates, which are kept
    // apart: five-foot in the well settings, one-foot in the options.
    if (IsChecked(kTenFoot) || fiveFootRates || oneFootRates)
        options_.scale = 3;
    if (IsChecked(kFiveFoot))
        options_.scale = 4;
    // This goes to the window's own settings, where CheckWindowChoices reads it the next time, so
    // choosing another scale also resets it.
    w.wellSettings.fiveFootRatesOnOneInch = fiveFootRates ? 1 : 0;

    options_.rateLineStyle = IsChecked(kRatePointToPoint) ? 1 : 0;
    options_.gasLineStyle = IsChecked(kGasPointToPoint) ? 1 : 0;
    options_.feetPerHour = IsChecked(kFeetPerHour) ? 1 : 0;
    options_.halfScale = IsChecked(kHalfScale) ? 1 : 0;
    options_.colour = IsChecked(kColour) ? 1 : 0;
    options_.fullHeader = IsChecked(kFullHeader) ? 1 : 0;
    options_.shortHeader = IsChecked(kShortHeader) ? 1 : 0;
    options_.lithologyPictures = IsChecked(kPictures) ? 1 : 0;
    // The run-scoped choices are taken from the boxes as they stand: a radio turned off by
    // another leaves no one-foot rates behind.
    options_.dataAsText = IsChecked(kDataAsText) ? 1 : 0;
    options_.dstPages = IsChecked(kDstPages) ? 1 : 0;
    options_.oneFootRates = oneFootRates ? 1 : 0;

    // From here the choices are copied to the window for the drawing code, which reads many of
    // them there and not from the options.
    w.printTopsShown = IsChecked(kTopsLine);
    w.narrowFormat = true;
    w.printHorizontalView = OpenHorizontalView() != nullptr;
    w.printCoarseDescriptions = IsChecked(kCoarseDescriptions);
    w.printDataAsText = options_.dataAsText != 0;
    w.printDstPages = options_.dstPages != 0;
    w.printOneFootRatesOnOneInch = options_.oneFootRates != 0;
    // The label choice is set in both copies of the settings, so the window agrees with what is
    // saved. The result of the save is ignored, and a failed write does not hold up the print.
    settings_.headerTypeLabel = IsChecked(kTypeLabel) ? 1 : 0;
    w.wellSettings.headerTypeLabel = settings_.headerTypeLabel;

    // A settings file that could not be read is not replaced by one made of nothing.
    if (settingsRead_)
        (void)w.SaveWellSettings(settings_);
    return true;
}

// True means the user chose Print and CanClose accepted the entries; cancelling gives false.
bool PrintHost::RunPrintSetup(PRINTOPTIONS& options)
{
    LogWindow& w = win();
    // DrawFiveInchRows stops before the first record deeper than this limit: with a current depth
    // of 5000, a record at 5001 is not drawn.
    printEndLimit = w.currentDepth;
    // Cleared before the dialog opens, so a choice from an earlier run does not survive a cancel.
    w.printOneFootRatesOnOneInch = false;
    printSetupDlg dialog(w, options);
    return dialog.Execute() == ui::IDOK;
}
