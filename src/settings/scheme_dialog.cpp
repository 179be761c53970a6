// The scheme editor: its resource, the set-up, and showing and storing one scheme.
#include "settings/SchemeDlg.h"

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "common/OneOf.h"
#include "curves/elog/Curves.h"
#include "wellfile/settings/ProfileTraits.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"
#include "common/TypedNumbers.h"

namespace {

using ui::ControlKind;
using SD = SchemeDlg;

// The left edges of the three columns of boxes.
constexpr int kMudLogColumn = 8;
constexpr int kElogColumn = 122;
constexpr int kLiveColumn = 258;

// Rows are 12 units apart, starting at 26. Row 14, the last one used, lies at 194 and its box ends
// at 204, just above the note at 208.
constexpr int SchemeRow(int n) { return 26 + 12 * n; }

// All boxes made here are 110 wide. The density porosity box is written out in full in the table
// because its longer text needs 132.
constexpr ui::ControlResource SchemeBox(int id, const char* text, int x, int row,
                                        uint32_t flags = 0)
{
    return {id, ControlKind::CheckBox, text, x, SchemeRow(row), 110, 10, flags};
}

// Density Porosity starts disabled and is opened by SetupWindow only when its curve is drawn.
// Boxes with a bare number as id are there to be seen: they have no entry in kSchemeSwitchBoxes,
// so they neither show nor store a switch.
constexpr ui::ControlResource kSchemeControls[] = {
    {-1, ControlKind::Static, "Scheme Name", kMudLogColumn, 8, 50, 8},
    {SD::kSchemeName, ControlKind::Edit, "", 60, 6, 90, 12, ui::Disabled},
    {-1, ControlKind::Static, "Scheme Number", 170, 8, 55, 8},
    {SD::kSchemeNumber, ControlKind::Static, "", 228, 8, 20, 8},
    // The mud-log tracks.
    SchemeBox(SD::kLithology, "Lithology", kMudLogColumn, 0),
    SchemeBox(SD::kGas, "Gas", kMudLogColumn, 1),
    SchemeBox(SD::kDescriptions, "Descriptions", kMudLogColumn, 2),
    SchemeBox(SD::kMemoDescriptions, "Memo Descriptions", kMudLogColumn, 3),
    SchemeBox(SD::kShows, "Shows", kMudLogColumn, 4),
    SchemeBox(SD::kMemoNotes, "Memo Notes", kMudLogColumn, 5),
    SchemeBox(SD::kOutLines, "Out Lines", kMudLogColumn, 6),
    SchemeBox(SD::kRop, "ROP", kMudLogColumn, 7, ui::Hidden),
    SchemeBox(SD::kSlide, "Slide", kMudLogColumn, 8),
    SchemeBox(SD::kLagTime, "Lag Time", kMudLogColumn, 9),
    SchemeBox(SD::kWob, "WOB", kMudLogColumn, 10),
    SchemeBox(SD::kMudWeight, "Mud Wt", kMudLogColumn, 11),
    SchemeBox(SD::kCo2, "CO2", kMudLogColumn, 12),
    SchemeBox(SD::kFlare, "Flare", kMudLogColumn, 13),
    SchemeBox(SD::kMudGainLoss, "Mud Gain/Loss", kMudLogColumn, 14),
    // The e-log curves; only the first three have switches the editor sets.
    SchemeBox(SD::kGammaRay, "Gamma Ray", kElogColumn, 0),
    {SD::kDensityPorosity, ControlKind::CheckBox, "Draw Density Porosity on Rate Track",
     kElogColumn, SchemeRow(1), 132, 10, ui::Disabled},
    SchemeBox(SD::kXrfGamma, "XRF Gamma", kElogColumn, 2),
    SchemeBox(103, "Neutron Porosity", kElogColumn, 3, ui::Disabled),
    SchemeBox(104, "Crossplot Porosity", kElogColumn, 4, ui::Disabled),
    SchemeBox(105, "Sonic", kElogColumn, 5, ui::Disabled),
    SchemeBox(106, "PE", kElogColumn, 6, ui::Disabled),
    SchemeBox(107, "RES 10", kElogColumn, 7, ui::Disabled),
    SchemeBox(109, "RES 39", kElogColumn, 8, ui::Disabled),
    SchemeBox(110, "RES 60 ", kElogColumn, 9, ui::Disabled),
    SchemeBox(111, "RES 90 ", kElogColumn, 10, ui::Disabled),
    SchemeBox(124, "RES 120", kElogColumn, 11, ui::Disabled),
    SchemeBox(125, "Sw", kElogColumn, 12, ui::Disabled),
    SchemeBox(126, "Bulk Volume Water", kElogColumn, 13, ui::Disabled),
    SchemeBox(139, "Caliper", kElogColumn, 14, ui::Disabled),
    // Real-time gamma, the calcimeter and hardness track, and boxes kept hidden.
    SchemeBox(SD::kRealTimeGamma, "Real Time Gamma", kLiveColumn, 0),
    {SD::kGammaLagLabel, ControlKind::Static, "Gamma Lag", kLiveColumn, SchemeRow(1) + 2, 40, 8},
    {SD::kGammaLag, ControlKind::Edit, "", kLiveColumn + 42, SchemeRow(1), 50, 12},
    SchemeBox(SD::kCalcimeterHardness, "Calcimeter/Hardness", kLiveColumn, 2),
    SchemeBox(SD::kHardnessLabel, "Use Hardness Label", kLiveColumn, 3),
    SchemeBox(SD::kOffsetGamma, "Offset Gamma", kLiveColumn, 4, ui::Hidden),
    SchemeBox(SD::kTotalGasOnly, "Total gas ( HW) only", kLiveColumn, 5, ui::Hidden),
    SchemeBox(129, "Wrap", kLiveColumn, 6, ui::Hidden),
    SchemeBox(SD::kLinearResScale, "Use Linear Res Scale", kLiveColumn, 7, ui::Hidden),
    SchemeBox(SD::kTemperature, "Temperature", kLiveColumn, 8, ui::Hidden),
    SchemeBox(SD::kNormalizeChromat, "Normalize Chromat Readings", kLiveColumn, 9, ui::Hidden),
    {138, ControlKind::Static, "Highlight Sw below (x perc)", kLiveColumn, SchemeRow(10) + 2,
     100, 8, ui::Hidden},
    {SD::kThreshold, ControlKind::Edit, "", kLiveColumn, SchemeRow(11), 50, 12, ui::Hidden},
    SchemeBox(SD::kOlderBoxes, "Older check boxes hidden at bottom of dialog", kLiveColumn, 13,
              ui::Hidden),
    {SD::kCustomTrackNote, ControlKind::Static,
     "GRAYED ITEMS ARE CONTROLLED IN CUSTOM TRACK DIALOG", kMudLogColumn, 208, 250, 8, ui::Hidden},
    {SD::kPrevious, ControlKind::PushButton, "Previous", kMudLogColumn, 224, 44, 14},
    {SD::kNext, ControlKind::PushButton, "Next", 56, 224, 44, 14},
    {SD::kSave, ControlKind::PushButton, "Save", 104, 224, 44, 14},
    {ui::IDOK, ControlKind::DefPushButton, "Close", 152, 224, 44, 14},
    {SD::kLocalSettings, ControlKind::PushButton, "Restore Field Settings", 258, 224, 100, 14,
     ui::Hidden},
};

constexpr ui::DialogResource kSchemeDialog = {"Edit Log Schemes", "MS Sans Serif", 8, 370, 246,
                                              kSchemeControls};

constexpr int kSchemeNameChars = 20;
constexpr int kGammaLagChars = 20;

// The boxes that show and store one switch of the scheme each.
struct SchemeSwitchBox {
    // The control id of the check box.
    int box;
    // The index into the switches of a SCHEME.
    int switchNumber;
};

// ShowScheme and StoreScheme both walk this table, so a switch added here is shown and stored
// together. Descriptions and Calcimeter/Hardness are left out because those two methods give them
// rules of their own.
constexpr SchemeSwitchBox kSchemeSwitchBoxes[] = {
    {SD::kGammaRay, 1},     {SD::kDensityPorosity, 2},   {SD::kXrfGamma, 9},  {SD::kLithology, 16},
    {SD::kGas, 17},         {SD::kShows, 19},            {SD::kMemoNotes, 20}, {SD::kOutLines, 21},
    {SD::kRop, 22},         {SD::kSlide, 23},            {SD::kLagTime, 26},  {SD::kWob, 27},
    {SD::kMudWeight, 29},   {SD::kCo2, 31},              {SD::kMemoDescriptions, 33},
    {SD::kFlare, 36},       {SD::kRealTimeGamma, 37},
};

// No box of the editor sets this e-log switch; a stored scheme never keeps it.
constexpr int kClearedElogSwitch = 6;
// The operator flag (taken from the well header) whose wells never show the calcimeter and
// hardness track.
constexpr std::size_t kNoHardnessOperatorFlag = 11;

// Two decimals, so 12.5 shows as 12.50. StoreScheme reads the gamma lag back from this text: an
// offset of 12.346 is shown as 12.35, and that is the value stored.
std::string SchemeValueText(float value) { return FormatText("%1.2f", static_cast<double>(value)); }

} // namespace

// Only sets limits and connects handlers. What the controls show depends on the window and the
// well and is filled in by SetupWindow.
SchemeDlg::SchemeDlg(LogWindow& owner, const paint::LogGeometry& geometry, SchemeSet& schemes)
    : ui::Dialog(DialogParent(owner.surface), kSchemeDialog), owner_(owner), geometry_(geometry),
      schemes_(schemes)
{
    SetTextLimit(kSchemeName, kSchemeNameChars);
    SetTextLimit(kGammaLag, kGammaLagChars);
    On(kPrevious, ui::Notify::Clicked, [this] { CmPrevious(); });
    On(kNext, ui::Notify::Clicked, [this] { CmNext(); });
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
    On(kLocalSettings, ui::Notify::Clicked, [this] { CmToggleLocalSettings(); });
    On(kMemoDescriptions, ui::Notify::Clicked, [this] { EvMemoDescriptionsClicked(); });
    On(kDescriptions, ui::Notify::Clicked, [this] { EvDescriptionsClicked(); });
}

// The scheme is shown first, and the profile, feature and operator rules then correct the boxes.
// In the other order ShowScheme would check boxes again that those rules had cleared.
void SchemeDlg::SetupWindow()
{
    LogWindow& w = owner_;
    const int p = w.siteProfile;
    // A scheme number past the six schemes means the mud-log scheme, as applying it does.
    index_ = w.currentScheme >= 0 && w.currentScheme < kSchemeCount ? w.currentScheme : 0;
    // Direction 1 copies from the scheme to the controls.
    TransferScheme(1);

    // DropBox also clears the check, so a store writes 0 for a track this installation does not
    // have.
    if (!w.features.xrf)
        DropBox(kXrfGamma);
    Show(kOffsetGamma, false);
    // The rate track is always drawn.
    Check(kRop, true);
    // The box stays checked while disabled and hidden, so StoreScheme writes a 1 for the rate
    // track.
    Enable(kRop, false);
    Show(kRop, false);
    DropBox(kTotalGasOnly);

    // Merely disabled, not dropped: the box keeps its check, so a scheme keeps its density
    // porosity setting while curve 2 is not drawn.
    Enable(kDensityPorosity, false);
    Enable(kSchemeName, false);
    if (w.curves && w.curves->CurvePenOn(2))
        Enable(kDensityPorosity, true);

    Show(kCustomTrackNote, false);
    // Scheme 1 is the custom-track view, whose tracks are set in another dialog.
    if (index_ == 1)
        GreyMudLogBoxes(true);
    // StoreScheme writes 0 for the descriptions under this feature, so the box has nothing to
    // offer.
    if (w.features.customFormat)
        Show(kDescriptions, false);
    // Profiles 17 and 88 qualify by themselves, profile 136 only while secondAlternateFormat is 0.
    // With the alternate format off, their CO2 box is cleared and greyed but stays visible.
    const bool alternateFormatProfile =
        OneOf(p, {17, 88}) || (p == 136 && w.wellSettings.secondAlternateFormat == 0);
    if (alternateFormatProfile && !w.Options().alternateFormat) {
        Check(kCo2, false);
        Enable(kCo2, false);
    }
    // kSchemeSwitchBoxes does not fill the descriptions box, so it is set here from the switch as
    // the log geometry reports it. Checking it clears the memo box, since only one of the two may
    // be on.
    if (ProfileHas(p, ProfileTrait::DescriptionsAlwaysOn)) {
        KeepProfileDescriptionColumn();
    } else if (geometry_.SwitchOn(LogPainter::kSwitchDescriptions)) {
        Check(kDescriptions, true);
        Check(kMemoDescriptions, false);
    } else {
        Check(kDescriptions, false);
    }
    // Placed after the block above, which may have checked the box; dropping it earlier would be
    // undone.
    if (p == 142)
        DropBox(kDescriptions);
    // With no memos loaded there is nothing to draw, and the cleared box makes a store write 0.
    if (w.memos.empty())
        DropBox(kMemoDescriptions);
    ShowLocalSettingsButton();
    ShowNumberAndThreshold();
    SetText(kGammaLag, SchemeValueText(w.acquisition.gammaSensorOffsetFt));
    // Only profile 37 keeps the mud gain and loss box.
    if (p != 37)
        DropBox(kMudGainLoss);
    // The operator's wells never draw the calcimeter and hardness track.
    if (w.operatorFlags[kNoHardnessOperatorFlag]) {
        // The live switch goes off as well as the box, so the options change even if the user
        // closes the dialog without storing.
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchCalcimeterHardness, 0));
        DropBox(kCalcimeterHardness);
        DropBox(kHardnessLabel);
    }
    DropBox(kOlderBoxes);
    // Real-time gamma comes from the WITS link: drilling without one has none to lag.
    if (w.drillingMode && !w.acquisition.witsLink) {
        // The lag field and its caption go with the box, as they have no meaning without it.
        // Outside drilling all three stay, whether or not there is a link.
        DropBox(kRealTimeGamma);
        SetText(kGammaLag, "");
        Show(kGammaLag, false);
        Show(kGammaLagLabel, false);
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchRealTimeGamma, 0));
    }
    // None of these has an entry in kSchemeSwitchBoxes, so dropping them changes no switch of a
    // scheme.
    for (int id : {kNormalizeChromat, kTemperature, kLinearResScale})
        DropBox(id);
    Check(kHardnessLabel, w.wellSettings.hardnessLabel != 0);
    Check(kCalcimeterHardness, geometry_.SwitchOn(LogPainter::kSwitchCalcimeterHardness));
    w.JournalCommand(" Open Scheme Dlg %d  %s");
}

// Boxes that do not apply here are unchecked, so they store nothing, and taken off the dialog.
void SchemeDlg::DropBox(int id)
{
    Check(id, false);
    Enable(id, false);
    Show(id, false);
}

// Offers the button only if the well has a scheme file, the installation is not an office one,
// live wells are shared, and the well lies outside this computer's own data folder. If one
// condition fails, the button is hidden.
void SchemeDlg::ShowLocalSettingsButton()
{
    const LogWindow& w = owner_;
    // The scheme file lies in the well's folder under the well's base name: a well named ABC has
    // ABC.sch.
    const bool schemeFile = sys::Exists(sys::JoinPath(w.wellFolder, w.wellBaseName + ".sch"));
    // Only a rig computer viewing a live well kept in a shared folder chooses between its own
    // schemes and the rig's.
    const bool choice = schemeFile && !w.officeInstallation && w.features.liveWellSharing &&
                        !sys::EqualsNoCase(w.wellFolder, w.dataFolder);
    Show(kLocalSettings, choice);
    // The caption names what a click switches to, not what is in use. It replaces the text from
    // the resource whenever the button is shown.
    if (choice)
        SetText(kLocalSettings, w.filesInDataFolder[LogWindow::kSchemesKind] != 0
                                    ? "Use Field Settings"
                                    : "Use Local Settings");
}

// Works both ways: true greys the boxes and shows the note, false enables them and hides it. The
// checks are left alone, so greyed boxes still store the values the scheme had.
void SchemeDlg::GreyMudLogBoxes(bool grey)
{
    for (int id : {kLithology, kGas, kDescriptions, kShows, kMemoNotes, kMemoDescriptions,
                   kOutLines, kRop, kSlide, kWob})
        Enable(id, !grey);
    // The rate track is drawn in both views; its box never takes a change.
    Check(kRop, true);
    // Has to follow the loop, which enables the rate box along with the others when grey is false.
    Enable(kRop, false);
    Show(kCustomTrackNote, grey);
}

// Fixes both description boxes and turns the column on in the live options. ShowScheme calls it
// too, because showing a scheme fills the memo box from that scheme again.
void SchemeDlg::KeepProfileDescriptionColumn()
{
    Check(kDescriptions, true);
    Enable(kDescriptions, false);
    Enable(kMemoDescriptions, false);
    Check(kMemoDescriptions, false);
    owner_.TakeOptions(owner_.Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
}

// Direction 1 shows the scheme at index_; any other value stores the controls into it.
void SchemeDlg::TransferScheme(int direction)
{
    if (direction == 1)
        ShowScheme();
    else
        StoreScheme();
}

// Fills the controls from the scheme at index_. Since index_ also decides where StoreScheme
// writes, edits have to be stored before index_ changes, or they are lost when the next scheme is
// shown.
void SchemeDlg::ShowScheme()
{
    const LogWindow& w = owner_;
    const SCHEME& scheme = schemes_[static_cast<std::size_t>(index_)];
    SetText(kSchemeName, SchemeName(scheme));
    for (const SchemeSwitchBox& b : kSchemeSwitchBoxes)
        Check(b.box, scheme.switches[b.switchNumber] != 0);
    // Keeps the two description boxes from being checked together when the scheme asks for memo
    // descriptions.
    if (scheme.switches[kSchemeMemoDescriptionsSwitch] != 0)
        Check(kDescriptions, false);
    // The hardness label and the gamma lag belong to the well settings and the acquisition, not to
    // a scheme, so they read the same whichever scheme is shown.
    Check(kHardnessLabel, w.wellSettings.hardnessLabel != 0);
    Check(kCalcimeterHardness, geometry_.SwitchOn(LogPainter::kSwitchCalcimeterHardness));
    SetText(kGammaLag, SchemeValueText(w.acquisition.gammaSensorOffsetFt));
    // Done after the loop over the boxes, which may have checked the memo descriptions that these
    // profiles rule out.
    if (ProfileHas(w.siteProfile, ProfileTrait::DescriptionsAlwaysOn))
        KeepProfileDescriptionColumn();
    ShowNumberAndThreshold();
}

// Copies the controls into the scheme in memory and writes no file itself. The hardness label, the
// gamma lag and the two live description switches change at once in the window, even when the
// scheme being stored is not the one applied.
void SchemeDlg::StoreScheme()
{
    LogWindow& w = owner_;
    SCHEME& scheme = schemes_[static_cast<std::size_t>(index_)];
    for (const SchemeSwitchBox& b : kSchemeSwitchBoxes)
        scheme.switches[b.switchNumber] = IsChecked(b.box) ? 1 : 0;
    scheme.switches[kClearedElogSwitch] = 0;
    // These profiles draw their descriptions in their own way: the column is never the scheme's.
    if (w.features.customFormat) {
        // The box is hidden again here and its check ignored, so the stored switch is 0 whatever
        // the box holds.
        scheme.switches[kSchemeDescriptionsSwitch] = 0;
        Show(kDescriptions, false);
    } else {
        scheme.switches[kSchemeDescriptionsSwitch] = IsChecked(kDescriptions) ? 1 : 0;
    }
    scheme.switches[LogPainter::kSwitchCalcimeterHardness] = IsChecked(kCalcimeterHardness) ? 1 : 0;
    w.wellSettings.hardnessLabel = IsChecked(kHardnessLabel) ? 1 : 0;
    w.acquisition.gammaSensorOffsetFt = TypedFloat(GetText(kGammaLag));

    // The description column and the memo descriptions are never drawn together; the column wins.
    paint::DisplayOptions options = w.Options();
    // Both references point into the local copy of the options. Nothing reaches the window until
    // TakeOptions below.
    int32_t& liveDescriptions = options.trackSwitches[kSchemeDescriptionsSwitch];
    int32_t& liveMemoDescriptions = options.trackSwitches[kSchemeMemoDescriptionsSwitch];
    // With both boxes checked, the column ends as 1 and the memo descriptions as 0, in the live
    // options and in the scheme. With neither checked, no branch runs and the live switches stay
    // as they were.
    if (scheme.switches[kSchemeDescriptionsSwitch] != 0) {
        liveDescriptions = 1;
        liveMemoDescriptions = 0;
        scheme.switches[kSchemeMemoDescriptionsSwitch] = 0;
    } else if (scheme.switches[kSchemeMemoDescriptionsSwitch] != 0) {
        // Reached only when the column is off in the scheme, so here the memo descriptions replace
        // a column that may still be on in the live options.
        liveDescriptions = 0;
        scheme.switches[kSchemeDescriptionsSwitch] = 0;
        liveMemoDescriptions = 1;
    }
    w.TakeOptions(options);
    ShowNumberAndThreshold();
}

// Called on showing and on storing, so that both fields match the scheme at index_.
void SchemeDlg::ShowNumberAndThreshold()
{
    // Schemes count from 0 in the array and from 1 on screen: index 0 shows as 1.
    SetText(kSchemeNumber, FormatText("%d", index_ + 1));
    const SCHEME& scheme = schemes_[static_cast<std::size_t>(index_)];
    // For display only: StoreScheme does not read this field back, so the scheme keeps its
    // threshold at full precision.
    SetText(kThreshold, SchemeValueText(scheme.highlightThreshold));
}
