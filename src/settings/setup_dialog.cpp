// "DREVANO SETUP": the resource of the lines-and-scales setup, its message table and the
// helpers its set-up and close check share.
#include <QWidget>

#include "settings/SetupDlg.h"

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "platform/sys/RegistryFile.h"

namespace {

using ui::ControlKind;
using SU = SetupDlg;

// Four columns: scales and lists, display options, drilling options, sending and LAS.
constexpr int kSetupScaleColumn = 6;
// The display, drilling and sending columns start 140 units apart. A standard box is 136 wide, so
// one at 150 ends at 286 and leaves 4 units before the next column at 290.
constexpr int kSetupDisplayColumn = 150;
constexpr int kSetupDrillingColumn = 290;
constexpr int kSetupSendColumn = 430;

// Turns a row number into a top edge, with rows 11 units apart below a margin of 6. Row 0 starts
// at 6, row 12 at 138 and row 27, the last one used, at 303.
constexpr int SetupRow(int n) { return 6 + 11 * n; }

// Places a check box on the shared row grid. Its height of 10 leaves one unit free before the next
// row. The flags default to none; an option that should start out of view passes Hidden here and
// has to be shown later by code.
constexpr ui::ControlResource SetupBox(int id, const char* text, int x, int row,
                                       uint32_t flags = 0)
{
    return {id, ControlKind::CheckBox, text, x, SetupRow(row), 136, 10, flags};
}

// The text starts 2 units below the row's top and is 8 high, so it sits centred beside an edit on
// the same row: in row 26 the edit covers 292 to 303 and the label 294 to 302.
constexpr ui::ControlResource SetupLabel(int id, const char* text, int x, int row, int w,
                                         uint32_t flags = 0)
{
    return {id, ControlKind::Static, text, x, SetupRow(row) + 2, w, 8, flags};
}

// An edit takes the full 11 units of its row, so edits on neighbouring rows touch without
// overlapping: row 26 ends at 303, where row 27 begins.
constexpr ui::ControlResource SetupEdit(int id, int x, int row, int w, uint32_t flags = 0)
{
    return {id, ControlKind::Edit, "", x, SetupRow(row), w, 11, flags};
}

// The row argument, not the order of the entries, decides where a control stands: the box for
// storing all WITS readings is listed between rows 11 and 13 but sits in row 21. Check that a row
// is free in its column before using it. The id -1 is shared by captions and frames, so it can't
// be used to find one of them. Each of the four runs of radio buttons carries the Group flag on
// its first button, and a button added to a run belongs after that one.
constexpr ui::ControlResource kSetupControls[] = {
    // Log scale and line styles.
    {-1, ControlKind::GroupBox, "Log Scale", kSetupScaleColumn, 2, 136, 56},
    {SU::kOneFoot, ControlKind::RadioButton, "One Foot ( 5 in./100ft )", kSetupScaleColumn + 6, 12,
     124, 10, ui::Group},
    {SU::kTwoFoot, ControlKind::RadioButton, "Two Foot ( 5 in. /100ft )", kSetupScaleColumn + 6, 22,
     124, 10},
    {SU::kTenFoot, ControlKind::RadioButton, "Ten Foot ( 1 in./100ft  10Ft rates)",
     kSetupScaleColumn + 6, 32, 124, 10},
    {SU::kFiveFoot, ControlKind::RadioButton, "Five Foot ( 2 in./100ft )  ", kSetupScaleColumn + 6, 42,
     124, 10},
    {-1, ControlKind::GroupBox, "ROP Line Style", kSetupScaleColumn, 60, 66, 34},
    {SU::kRopPointToPoint, ControlKind::RadioButton, "Point to Point", kSetupScaleColumn + 4, 70, 60,
     10, ui::Group},
    {SU::kRopBlocked, ControlKind::RadioButton, "Blocked", kSetupScaleColumn + 4, 80, 60, 10},
    {-1, ControlKind::GroupBox, "Gas Line Style", kSetupScaleColumn + 70, 60, 66, 34},
    {SU::kGasPointToPoint, ControlKind::RadioButton, "Point to Point", kSetupScaleColumn + 74, 70, 60,
     10, ui::Group},
    {SU::kGasBlocked, ControlKind::RadioButton, "Blocked", kSetupScaleColumn + 74, 80, 60, 10},
    {SU::kFeetPerHour, ControlKind::CheckBox, "Ft Per Hr", kSetupScaleColumn, 98, 60, 10},
    {SU::kUnits, ControlKind::RadioButton, "Units", kSetupScaleColumn + 70, 98, 30, 10, ui::Group},
    {SU::kPercent, ControlKind::RadioButton, "Percent", kSetupScaleColumn + 100, 98, 36, 10},
    // The scale lists.
    {-1, ControlKind::Static, "Rate Scale", kSetupScaleColumn, 112, 66, 8},
    {SU::kRateScales, ControlKind::ListBox, "", kSetupScaleColumn, 121, 66, 60, ui::VScroll},
    {-1, ControlKind::Static, "Gas Scale", kSetupScaleColumn + 70, 112, 66, 8},
    {SU::kGasScales, ControlKind::ListBox, "", kSetupScaleColumn + 70, 121, 66, 60, ui::VScroll},
    {-1, ControlKind::Static, "Gas Percent Scale", kSetupScaleColumn, 185, 66, 8},
    {SU::kGasPercentScales, ControlKind::ListBox, "", kSetupScaleColumn, 194, 66, 50,
     ui::VScroll | ui::Disabled},
    {SU::kCo2Label, ControlKind::Static, "CO2 Scale", kSetupScaleColumn + 70, 185, 66, 8},
    {SU::kCo2Scales, ControlKind::ListBox, "", kSetupScaleColumn + 70, 194, 66, 50,
     ui::VScroll | ui::Disabled},
    // Display options.
    SetupBox(SU::kLogGasScales, "Logarithmic Gas Scales", kSetupDisplayColumn, 0),
    SetupBox(SU::kLinearGasScales, "Linear Gas Scales", kSetupDisplayColumn, 1),
    SetupBox(SU::kLogRateScale, "Logarithmic Rate Scale", kSetupDisplayColumn, 2),
    SetupBox(SU::kReverseRop, "Reverse ROP", kSetupDisplayColumn, 3),
    SetupBox(SU::kTopsLine, "Draw Tops Line", kSetupDisplayColumn, 4),
    SetupBox(SU::kFiveFootRates, "5 Ft Rates On 1 Inch", kSetupDisplayColumn, 5),
    SetupBox(SU::kAlternateFormat, "Alternate Format", kSetupDisplayColumn, 6),
    SetupBox(SU::kAltFormatB, "Alt Format B", kSetupDisplayColumn, 7),
    SetupBox(SU::kTotalGasAsPercent, "Draw TG as %", kSetupDisplayColumn, 8),
    SetupBox(SU::kSendTotalGasAsPercent, "Send Total Gas As %", kSetupDisplayColumn, 9),
    SetupBox(SU::kDrawPpmScale, "Draw PPM Scale", kSetupDisplayColumn, 10),
    SetupBox(SU::kShowSurveyData, "Show Survey Data on Log", kSetupDisplayColumn, 11),
    // The longest caption of the set-up runs on over the drilling column, whose row it keeps free.
    {SU::kDescriptionColumnSurveys, ControlKind::CheckBox,
     "Use Description Column For Surveys on One Inch Log ", kSetupDisplayColumn, SetupRow(12),
     kSetupSendColumn - kSetupDisplayColumn - 4, 10},
    SetupBox(SU::kAltSurveyPosition, "Use Alternate Survey Position", kSetupDisplayColumn, 13),
    SetupBox(SU::kSandShaleOnly, "Sand and Shale Only", kSetupDisplayColumn, 14),
    SetupBox(SU::kShaleOnLeft, "Shale On Left", kSetupDisplayColumn, 15),
    SetupBox(SU::kCombineIc4Nc4, "Combine IC4 And NC4", kSetupDisplayColumn, 16),
    SetupBox(SU::kReverseCo2, "Reverse Co2 Curve", kSetupDisplayColumn, 17),
    SetupBox(SU::kCustomTracks, "Enable Custom Tracks", kSetupDisplayColumn, 18),
    SetupBox(SU::kHideShortReports, "Hide Short Reports", kSetupDisplayColumn, 19),
    SetupBox(SU::kSurveysAsMemos, "Display Surveys As Memos", kSetupDisplayColumn, 20),
    SetupBox(SU::kSmoothC4, "Smooth C4's", kSetupDisplayColumn, 21),
    SetupBox(SU::kSmoothC5, "Smooth C5's", kSetupDisplayColumn, 22),
    SetupBox(SU::kC5Plus, "C5_PLUS", kSetupDisplayColumn, 23, ui::Hidden),
    SetupLabel(SU::kHighlightLabel, "High light rates below (x min/ft)", kSetupDisplayColumn, 24, 110),
    SetupEdit(SU::kHighlight, kSetupDisplayColumn, 25, 30),
    {SU::kHighlightUpDown, ControlKind::UpDown, "", kSetupDisplayColumn + 31, SetupRow(25), 10, 11},
    SetupLabel(-1, "RT Res Lag ( Ft from Bit)", kSetupDisplayColumn, 26, 90),
    SetupEdit(SU::kResistivityLag, kSetupDisplayColumn + 92, 26, 30),
    SetupLabel(-1, "Max WOB Scale", kSetupDisplayColumn, 27, 90),
    SetupEdit(SU::kMaxWobScale, kSetupDisplayColumn + 92, 27, 30),
    // Drilling options.
    SetupBox(SU::kUseWitsDepth, "Use Wits Depth", kSetupDrillingColumn, 0, ui::Hidden),
    SetupBox(SU::kUseWitsGas, "Use Wits Gas", kSetupDrillingColumn, 1, ui::Hidden),
    SetupBox(SU::kDepthFromDongle, "Wits Depth From Dongle", kSetupDrillingColumn, 2, ui::Hidden),
    SetupBox(SU::kUnmanned, "Unmanned ( Auto Correct Depth)", kSetupDrillingColumn, 3),
    SetupBox(SU::kAirDrilling, "Air Drilling", kSetupDrillingColumn, 4),
    SetupBox(SU::kMarkLagDepth, "Mark Lag Depth On Log", kSetupDrillingColumn, 5),
    SetupBox(SU::kDisableAutoSlide, "Disable Auto Slide", kSetupDrillingColumn, 6),
    SetupBox(SU::kDowntimeOnZeroPp, "Enable Down Time On 0 PP", kSetupDrillingColumn, 7),
    SetupBox(SU::kVeryFastRop, "Very Fast ROP", kSetupDrillingColumn, 8, ui::Hidden),
    SetupBox(SU::kMemoOnConnClick, "Create Memo On Conn Click", kSetupDrillingColumn, 9),
    SetupBox(SU::kMonitorWitsErrors, "Monitor Wits Errors", kSetupDrillingColumn, 10),
    SetupBox(SU::kShowWitsErrors, "Show Wits Error Msg", kSetupDrillingColumn, 11),
    SetupBox(SU::kStoreAllWits, "Store All Wits  Readings", kSetupDrillingColumn, 21),
    SetupBox(SU::kSendTotalGasToEdr, "Send  Total Gas To EDR", kSetupDrillingColumn, 13, ui::Hidden),
    SetupBox(SU::kSendChromatToEdr, "Send Chromat GasTo EDR", kSetupDrillingColumn, 14),
    SetupBox(SU::kSendLithToEdr, "Send Lith To EDR", kSetupDrillingColumn, 15, ui::Hidden),
    SetupBox(SU::kSendXrfToEdr, "Send XRF To EDR", kSetupDrillingColumn, 16, ui::Hidden),
    SetupBox(SU::kSpanishHeader, "Use Spanish Header", kSetupDrillingColumn, 17),
    SetupBox(SU::kAutoDrill, "Auto Drill", kSetupDrillingColumn, 18, ui::Hidden),
    SetupLabel(SU::kAutoDrillLabel, "Min/Ft", kSetupDrillingColumn + 60, 18, 30, ui::Hidden),
    SetupEdit(SU::kAutoDrillRate, kSetupDrillingColumn + 92, 18, 30, ui::Hidden),
    SetupLabel(SU::kDelayLabel, "Delay (anti-bounce)", kSetupDrillingColumn, 19, 80, ui::Hidden),
    SetupEdit(SU::kDelay, kSetupDrillingColumn + 82, 19, 30, ui::Hidden),
    {SU::kDelayUpDown, ControlKind::UpDown, "", kSetupDrillingColumn + 113, SetupRow(19), 10, 11,
     ui::Hidden},
    SetupLabel(SU::kMaxRpmLabel, "Max RPM", kSetupDrillingColumn, 20, 80, ui::Hidden),
    SetupEdit(SU::kMaxRpm, kSetupDrillingColumn + 82, 20, 30, ui::Hidden),
    SetupLabel(-1, "Horizontal Resolution", kSetupDrillingColumn, 22, 80),
    SetupEdit(SU::kScreenWidth, kSetupDrillingColumn + 82, 22, 30, ui::Disabled),
    SetupLabel(-1, "Vertical Resolution", kSetupDrillingColumn, 23, 80),
    SetupEdit(SU::kScreenHeight, kSetupDrillingColumn + 82, 23, 30, ui::Disabled),
    SetupLabel(-1, "Number of Monitors", kSetupDrillingColumn, 24, 80),
    SetupEdit(SU::kMonitorCount, kSetupDrillingColumn + 82, 24, 30, ui::Disabled),
    SetupLabel(SU::kTimeZoneLabel, "Time Zone Adjust", kSetupDrillingColumn, 25, 80),
    SetupEdit(SU::kTimeZone, kSetupDrillingColumn + 82, 25, 30, ui::ReadOnly),
    // Sending and LAS.
    SetupBox(SU::kSendTopsFile, "Send Tops File", kSetupSendColumn, 0),
    SetupBox(SU::kSendConfigFile, "Send Config File", kSetupSendColumn, 1),
    SetupBox(SU::kSendHorzConfigFile, "Send Horz Config File", kSetupSendColumn, 2),
    SetupBox(SU::kSendColourFile, "Send Color File", kSetupSendColumn, 3),
    SetupBox(SU::kSendLasFile, "Send LAS File", kSetupSendColumn, 4, ui::Hidden),
    SetupBox(SU::kSendPictures, "Send  Pictures", kSetupSendColumn, 5),
    SetupBox(SU::kSendSupportFiles, "Send support files to Drevano", kSetupSendColumn, 6),
    SetupBox(SU::kCustomLas, "Custom LAS", kSetupSendColumn, 7),
    SetupBox(SU::kLasGasPpm, "LAS Gas Is PPM In Send File", kSetupSendColumn, 8),
    SetupBox(SU::kInterpolateTvd, "Interpolate TVD in LAS File", kSetupSendColumn, 9),
    SetupBox(SU::kCombineShales, "Combine Shales In LAS File", kSetupSendColumn, 10),
    {SU::kConfigureLas, ControlKind::PushButton, "Configure LAS ", kSetupSendColumn, SetupRow(12), 64,
     14},
    {SU::kPictureInterval, ControlKind::PushButton, "Picture Interval", kSetupSendColumn + 68,
     SetupRow(12), 64, 14},
    {SU::kResetDialogs, ControlKind::PushButton, "Reset Dialogs", kSetupSendColumn, SetupRow(14), 64,
     14},
    {SU::kFieldSettings, ControlKind::PushButton, "Use Field Settings", kSetupSendColumn + 68,
     SetupRow(14), 64, 14},
    {SU::kExportMsData, ControlKind::PushButton, "Export MS Data", kSetupSendColumn, SetupRow(16), 64,
     14},
    {SU::kSmoothMsData, ControlKind::PushButton, "Smooth MS Data", kSetupSendColumn + 68, SetupRow(16),
     64, 14},
    {SU::kExportNotes, ControlKind::PushButton, "Export Notes", kSetupSendColumn, SetupRow(18), 64,
     14},
    {ui::IDOK, ControlKind::DefPushButton, "Save and Close", kSetupSendColumn, SetupRow(24), 64, 14},
    {ui::IDCANCEL, ControlKind::PushButton, "Cancel", kSetupSendColumn + 68, SetupRow(24), 64, 14},
};

// The size has to cover the farthest controls. The sending column's boxes end at 430 + 136 = 566
// of the 570 units across, and the edit in row 27 ends at 303 + 11 = 314 of the 320 down. One more
// row would need a taller dialog.
constexpr ui::DialogResource kSetupDialog = {"DREVANO SETUP", "MS Sans Serif", 8, 570, 320,
                                             kSetupControls};

constexpr std::string_view kSetupSiteKey = "SOFTWARE\\DREVANO\\SITE";

// An option counts as on only when its stored number is exactly 1. A missing value becomes 0 and
// reads as off, and so does any other number, such as 2.
bool SetupOptionOn(const sys::RegistryFile& registry, std::string_view name)
{
    return registry.GetInt(kSetupSiteKey, name).value_or(0) == 1;
}

// The one-byte options that a box shows from the settings copy and the close check stores back,
// into the copy and the window's live settings alike.
struct SetupByteBox {
    // The control id must belong to a check box in the table above, since the two loops over these
    // entries check it and ask for its state.
    int box;
    // A pointer to a member names the field without naming a record, so one entry serves both the
    // settings copy and the window's live settings. The type admits only one-byte fields; a wider
    // one will not compile here.
    uint8_t WELLSETTINGS::*field;
};
// One new entry is enough to have an option both shown and stored, provided that nothing else
// writes the same field from another control afterwards.
constexpr SetupByteBox kSetupByteBoxes[] = {
    {SU::kSendTopsFile, &WELLSETTINGS::sendTopsFile},
    {SU::kSendLasFile, &WELLSETTINGS::sendLasFile},
    {SU::kCombineShales, &WELLSETTINGS::combineShalesInLas},
    {SU::kCustomLas, &WELLSETTINGS::customLas},
    {SU::kInterpolateTvd, &WELLSETTINGS::interpolateTvdInLas},
    {SU::kLasGasPpm, &WELLSETTINGS::lasGasPpmInSendFile},
    {SU::kAltSurveyPosition, &WELLSETTINGS::alternateSurveyPosition},
    {SU::kDescriptionColumnSurveys, &WELLSETTINGS::descriptionColumnSurveys},
};

} // namespace

// Fills the boxes from the settings copy, and has to run before StoreByteBoxes: that method takes
// whatever the boxes hold, so boxes never filled would overwrite the stored choices. Any nonzero
// byte shows as checked.
void SetupDlg::ShowByteBoxes()
{
    for (const SetupByteBox& entry : kSetupByteBoxes)
        Check(entry.box, settings_.*entry.field != 0);
}

void SetupDlg::StoreByteBoxes()
{
    // Visibility plays no part in this loop. The box for sending the LAS file starts hidden, yet
    // its state is stored like the others, which keeps the option's value as long as the box was
    // filled first.
    for (const SetupByteBox& entry : kSetupByteBoxes) {
        // The byte is brought down to 0 or 1. A field that held 2 is shown checked and, left
        // untouched, goes back as 1.
        settings_.*entry.field = IsChecked(entry.box) ? 1 : 0;
        // The live value is taken from the copy just written, so the two records agree on these
        // fields. Code that reads the window's settings sees the choice at once; nothing is
        // written to a file here.
        owner_.wellSettings.*entry.field = settings_.*entry.field;
    }
}

// Runs a second dialog for a From and To range on top of this one and hands back its answer
// unchanged, so the caller has to tell OK from Cancel before using the range. The two texts are
// passed on by reference, and lowest and highest go along as the limits.
int SetupDlg::AskInterval(std::string& fromText, std::string& toText, const char* prompt,
                          int32_t lowest, int32_t highest)
{
    // These three start at -1 and are handed over by address. They are declared before the range
    // dialog so that they outlive it, and their values are not read again once it closes.
    int32_t noLas3 = -1;
    int32_t noTab = -1;
    int32_t noPpm = -1;
    RangeDlg range(DialogParent(owner_.surface), owner_, owner_.gasSystem, fromText, toText,
                   "From", "", "To", prompt, lowest, highest, &noLas3, &noTab, &noPpm);
    // The flag is true exactly while the inner dialog runs, so other methods of this class can
    // tell that a range is being asked for. It is set before the window is disabled and cleared
    // after the window is enabled again.
    rangeDialogOpen_ = true;
    // The range dialog gets its parent from the owner's surface, not from this window, so setup is
    // disabled by hand. Otherwise its buttons could be clicked while the range is still open.
    Window()->setEnabled(false);
    const int answer = range.Execute();
    // Enabling comes before the return on either answer; a return added between the two calls
    // would leave setup unable to take input.
    Window()->setEnabled(true);
    rangeDialogOpen_ = false;
    return answer;
}

// Reads three registry switches once, while the dialog is being constructed, so a value changed
// later is not picked up by the options kept here. The method uses no member of the object, which
// is why it can be called from the constructor's initializer list.
SetupDlg::InstallationOptions SetupDlg::ReadInstallationOptions()
{
    const sys::RegistryFile registry = sys::RegistryFile::User();
    // The values are matched to the fields of InstallationOptions by position, so this order has
    // to follow the order of the struct's fields.
    return {SetupOptionOn(registry, "EDR OPTION"), SetupOptionOn(registry, "GAS OUTPUT OPTION"),
            SetupOptionOn(registry, "ALTERNATE GRID OPTION")};
}

// Only connects controls to their handlers; no control is filled here. The handlers capture this,
// so the dialog must stay at one address while they are connected. Save and Close and Cancel get
// no handler here, and neither do the boxes in the byte table, whose state is read when
// StoreByteBoxes runs.
SetupDlg::SetupDlg(LogWindow& owner, const paint::LogGeometry& geometry, WELLSETTINGS& settings)
    : ui::Dialog(DialogParent(owner.surface), kSetupDialog), owner_(owner), geometry_(geometry),
      settings_(settings), options_(ReadInstallationOptions())
{
    // The scale lists are filled again as soon as the rate unit is clicked, without waiting for
    // the dialog to close.
    On(kFeetPerHour, ui::Notify::Clicked, [this] { FillScaleLists(); });
    On(kRateScales, ui::Notify::SelChange, [this] { EvRateScaleChange(); });
    On(kGasScales, ui::Notify::SelChange, [this] { EvGasScaleChange(); });
    On(kGasPercentScales, ui::Notify::SelChange, [this] { EvGasPercentScaleChange(); });
    On(kCo2Scales, ui::Notify::SelChange, [this] { EvCo2ScaleChange(); });
    // Only the arrows are connected, for this value and for the delay below. Typing in the edit
    // beside them calls nothing registered here, so the typed text has to be read from the edit
    // when it is needed.
    On(kHighlightUpDown, ui::Notify::Changed, [this] { EvHighlightStep(); });
    On(kDelayUpDown, ui::Notify::Changed, [this] { EvDelayStep(); });
    // Both gas unit buttons lead to the same check. It gets no argument saying which was clicked,
    // so it must work for either one.
    On(kUnits, ui::Notify::Clicked, [this] { CheckChromatGasMode(); });
    On(kPercent, ui::Notify::Clicked, [this] { CheckChromatGasMode(); });
    On(kConfigureLas, ui::Notify::Clicked, [this] { CmConfigureLas(); });
    On(kPictureInterval, ui::Notify::Clicked, [this] { CmPictureInterval(); });
    On(kResetDialogs, ui::Notify::Clicked, [this] { CmResetDialogs(); });
    On(kFieldSettings, ui::Notify::Clicked, [this] { CmToggleFieldSettings(); });
    // The logarithmic rate scale and the reversed ROP each have their own click handler, so a
    // change to either is dealt with while the dialog is still open.
    On(kLogRateScale, ui::Notify::Clicked, [this] { EvLogRateScaleClicked(); });
    On(kReverseRop, ui::Notify::Clicked, [this] { EvReverseRopClicked(); });
    // These last three buttons run their commands from inside the open dialog, before the user has
    // chosen between saving and cancelling.
    On(kExportMsData, ui::Notify::Clicked, [this] { CmExportMsData(); });
    On(kSmoothMsData, ui::Notify::Clicked, [this] { CmSmoothMsData(); });
    On(kExportNotes, ui::Notify::Clicked, [this] { CmExportNotes(); });
}
