// The custom track setup dialog: its controls and handlers, the set-up by track type and the
// installation's options, and showing a track and curve in the controls.
#include "curves/custom/setup/CustCfgDlg.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/LogWindow.h"
#include "dialogs/ColourText.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/setup/CustomSetupResource.h"
#include "curves/custom/setup/PredefinedTracks.h"
#include "curves/custom/setup/TrackSetupEdits.h"
#include "curves/elog/Curves.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

using CC = CustCfgDlg;

constexpr int kSetupScaleChars = 10;
constexpr int kSetupLabelChars = 25;
constexpr int kSetupGasScaleChars = 12;

constexpr int32_t kSetupTextType = 13;
constexpr int32_t kSetupInterpretedLithType = 12;
constexpr int32_t kSetupPicturesType = 8;
constexpr int32_t kSetupFreeType = 0;
constexpr uint16_t kSetupLiveWellProfile = 23;
constexpr uint16_t kSetupGasScaleProfile = 21;

// Types drawn their own way: their grid and scale are not the user's to change.
bool FixedDrawingType(int32_t type)
{
    // These numbers are compared with an entry's trackType. Each type in ColumnNeverOnHorz is
    // listed here too, so those columns also have their grid and scale locked.
    for (const int32_t t : {3, 7, 11, 12, 14, 16, 17, 22, 23, 28, 30, 38})
        if (type == t)
            return true;
    return false;
}

// Columns that have no place in the horizontal view.
bool ColumnNeverOnHorz(int32_t type)
{
    for (const int32_t t : {14, 16, 17, 11, 12})
        if (type == t)
            return true;
    return false;
}

} // namespace

// One set shared by every instance, so it outlives a single dialog.
ui::CustomColours CustCfgDlg::customColours_{};

// The layout is held by reference, so a handler that changes an entry changes the caller's copy at
// once, before any save. The track is clamped because Track() indexes the block with it unchecked.
CustCfgDlg::CustCfgDlg(LogWindow& owner, CUSTCHARTCFGEX& layout, int32_t track)
    : ui::Dialog(DialogParent(owner.surface), CustomSetupResource()), owner_(owner),
      block_(layout), track_(std::clamp<int32_t>(track, 0, CUSTCHARTCFGEX::kTracks - 1))
{
    curveId_ = block_.track[track_].Id[0];
    // The boxes are created on the dialog itself and their pointers are not kept; the handlers
    // reach them by control id.
    for (const int id : {kMinimum, kMaximum, kBlocks, kWidth})
        new DVEdit(*this, id, kSetupScaleChars);
    new DVEdit(*this, kCurveLabel, kSetupLabelChars);
    new DVEdit(*this, kTrackLabel, kSetupLabelChars);
    new DVEdit(*this, kMaxGasScale, kSetupGasScaleChars);

    On(kSave, ui::Notify::Clicked, [this] { Save(); });
    On(kDelete, ui::Notify::Clicked, [this] { DeleteTrack(); });
    On(kPenColour, ui::Notify::Clicked, [this] { PickColor(); });
    // The twelve curve buttons and the chart list share one handler, which reads both the chosen
    // chart and the checked button.
    for (const int id : kCurveButtons)
        On(id, ui::Notify::Clicked, [this] { SelectCurve(); });
    On(kChartNumber, ui::Notify::SelChange, [this] { SelectCurve(); });
    On(kSaveViewAs, ui::Notify::Clicked, [this] { SaveViewAs(); });
    On(kAdvanced, ui::Notify::Clicked, [this] { OpenElogLithSetup(); });
    On(kLogarithmic, ui::Notify::Clicked, [this] { ToggleLog(); });
    On(kMudlogMemoDescriptions, ui::Notify::Clicked, [this] { MemoDescClicked(); });
    On(kMudlogDescriptions, ui::Notify::Clicked, [this] { DescClicked(); });
    On(kPredefined, ui::Notify::SelChange, [this] { SelectPredefinedTrack(); });
    On(kViews, ui::Notify::SelChange, [this] { SelectView(); });
    // The scale and grid boxes are taken up when the focus leaves them, not at each keystroke.
    On(kMaximum, ui::Notify::KillFocus, [this] { MaxChanged(); });
    On(kMinimum, ui::Notify::KillFocus, [this] { MinChanged(); });
    On(kBlocks, ui::Notify::KillFocus, [this] { BlocksChanged(); });
    On(kWidth, ui::Notify::KillFocus, [this] { WidthChanged(); });
    On(kMaxGasScale, ui::Notify::KillFocus, [this] { SetMaxGasScale(); });
    // Everything else is read by "SAVE"; a change only offers it.
    On(kData, ui::Notify::SelChange, [this] { DataChanged(); });
    On(kCurveLabel, ui::Notify::KillFocus, [this] { EnableSave(); });
    On(kTrackLabel, ui::Notify::KillFocus, [this] { EnableSave(); });
    for (const int id : {kReverse, kMudWeight, kFillBehind, kAllowOnHorz, kFillAll,
                         kLabelVertical, kDrawSurveys, kThinLine, kMediumLine, kHeavyLine,
                         kHideDescriptions, kLithFromElog, kMudlogOutline, kMudlogShows,
                         kMudlogLithology, kMudlogGas, kMudlogNotes, kMudlogSlide, kMudlogWob})
        On(id, ui::Notify::Clicked, [this] { EnableSave(); });
}

CUSTOMTRACKENTRY& CustCfgDlg::Track() { return block_.track[track_]; }

int CustCfgDlg::CheckedCurve() const
{
    // The first checked button wins, and with none checked the first curve is assumed, so the
    // result is a valid curve index.
    for (std::size_t c = 0; c < kCurveButtons.size(); ++c)
        if (IsChecked(kCurveButtons[c]))
            return static_cast<int>(c);
    return 0;
}

bool CustCfgDlg::PorosityCurvesLoaded() const
{
    // The curve store may be absent; then no porosity curve counts as loaded.
    const Curves* store = owner_.curves.get();
    return store != nullptr && (store->CurvePenOn(2) || store->CurvePenOn(3));
}

bool CustCfgDlg::MemoDescriptionsProfile() const { return owner_.features.customFormat; }

// Brings the controls into line with the chosen track. Although it mainly shows values, it also
// writes to the block: the plain descriptions switch, the horizontal flag and the line width may
// be corrected on the way. The lists are filled before a row is selected in them, and the type
// locks come last.
void CustCfgDlg::SetupWindow()
{
    LogWindow& w = owner_;
    CUSTOMTRACKENTRY& t = Track();
    if (!PorosityCurvesLoaded()) {
        Check(kLithFromElog, false);
        Enable(kLithFromElog, false);
        Show(kAdvanced, false);
    }
    Check(kMudlogRop, true);
    Enable(kMudlogRop, false);
    Show(kMudlogRop, false);
    Check(kUseCustomScheme, true);
    Enable(kUseCustomScheme, false);

    int32_t* const switches = block_.mudlogTrack;
    Check(kMudlogSlide, switches[mudlog_switch::kSlide] != 0);
    Check(kMudlogOutline, switches[mudlog_switch::kOutlines] != 0);
    Check(kMudlogShows, switches[mudlog_switch::kShows] != 0);
    Check(kMudlogLithology, switches[mudlog_switch::kLithology] != 0);
    Check(kMudlogMemoDescriptions, switches[mudlog_switch::kMemoDescriptions] != 0);
    // Memo and plain descriptions exclude each other. When both are stored the memo wins, and the
    // plain switch is cleared before its box is shown.
    if (switches[mudlog_switch::kMemoDescriptions] != 0)
        switches[mudlog_switch::kDescriptions] = 0;
    // Here the plain descriptions box is only unchecked and hidden; this branch leaves the stored
    // switch as it is.
    if (MemoDescriptionsProfile()) {
        Check(kMudlogDescriptions, false);
        Show(kMudlogDescriptions, false);
    } else {
        Check(kMudlogDescriptions, switches[mudlog_switch::kDescriptions] != 0);
    }
    Check(kMudlogNotes, switches[mudlog_switch::kNotes] != 0);
    Check(kMudlogGas, switches[mudlog_switch::kGas] != 0);
    Check(kMudlogWob, switches[mudlog_switch::kWob] != 0);
    // SAVE stays disabled until a handler reports a change through EnableSave.
    Enable(kSave, false);

    if (t.trackType == predefined_track::kXrfMineralogy)
        for (const int id : {kMaximum, kMinimum, kLogarithmic, kReverse, kFillBehind, kFillAll,
                             kPpm, kMudWeight, kDrawSurveys})
            Enable(id, false);

    if (!w.features.xrf)
        Show(kFillAll, false);
    for (const int id : {kFitDataLabel, kFitData, kPpm, kScaleIntervalLabel, kScaleInterval,
                         kSchemesLabel, kSchemes, kPicturesActualSize, kRestoreFieldSettings})
        Show(id, false);
    if (w.siteProfile != kSetupGasScaleProfile && w.siteProfile != kSetupLiveWellProfile) {
        Show(kMaxGasScaleLabel, false);
        Show(kMaxGasScale, false);
    }
    ShowAllowOnHorz();
    ShowLithFromElog();
    trackCount_ = track_setup::CountTracks(block_);
    curve_ = 0;

    SetCaption("Drevano Custom Tracks");
    // The charts are numbered from 1 on screen while track_ counts from 0, so the list row equals
    // track_.
    for (int i = 1; i <= CUSTCHARTCFGEX::kTracks; ++i)
        AddString(kChartNumber, FormatText("CHART %d", i));
    SetSelIndex(kChartNumber, track_);
    // A row's position serves as the curve id: curveId_ selects the row here, and DataChanged
    // reads the row back as the id. The order of these texts must therefore follow the ids.
    for (const std::string& text : w.CustomCurveListTexts())
        AddString(kData, text);
    // Narrow screens and narrow site profiles have no room for presets and views.
    if (!w.reducedLayout) {
        // Without the mass-spectrometer option only types 0 to 17 are listed. Types are added in
        // ascending order because the row number is used directly as the type.
        const int listed = w.features.massSpectrometer ? predefined_track::kTypes
                                                       : predefined_track::kFirstMassSpecType;
        for (int type = 0; type < listed; ++type)
            AddString(kPredefined, predefined_track::ListEntry(type));
        FillViewList();
    } else {
        for (const int id : {kPredefined, kPredefinedLabel, kViews, kViewsLabel})
            Show(id, false);
    }
    SetSelIndex(kData, curveId_);
    SetSelIndex(kPredefined, t.trackType);

    ShowScaleAndLabels();
    // The dialog opens on the first curve, in step with curve_ being 0.
    for (std::size_t c = 0; c < kCurveButtons.size(); ++c)
        Check(kCurveButtons[c], c == 0);
    ShowHideDescriptions();
    ShowLogAndReverse();
    Check(kMudWeight, t.mudWeight != 0);
    Check(kLabelVertical, t.labelVertical != 0);
    Check(kDrawSurveys, t.drawSurveys != 0);
    Check(kFillBehind, t.fillBehind[0] != 0);
    Check(kFillAll, t.fillAll != 0);
    ShowLineWidth();
    SetText(kColourText, ColourText(t.color[curve_]));
    // Comes after the controls are filled, so that the locks have the last word on what is
    // enabled.
    LockFixedDrawingTypes();
    if (t.trackType == kSetupTextType)
        LockTextTrack();
}

void CustCfgDlg::ShowAllowOnHorz()
{
    CUSTOMTRACKENTRY& t = Track();
    // A picture track is refused only while no pictures are listed; the column types are refused
    // in every case.
    if (ColumnNeverOnHorz(t.trackType) ||
        (t.trackType == kSetupPicturesType && !owner_.picturesListed)) {
        Check(kAllowOnHorz, false);
        Enable(kAllowOnHorz, false);
        // The flag is cleared in the layout itself, so showing such a track is enough to take it
        // off the horizontal view.
        t.onHorz = 0;
        return;
    }
    Enable(kAllowOnHorz, true);
    Check(kAllowOnHorz, t.onHorz != 0);
}

void CustCfgDlg::ShowHideDescriptions()
{
    const CUSTOMTRACKENTRY& t = Track();
    const bool textTrack = t.trackType == kSetupTextType;
    Enable(kHideDescriptions, textTrack);
    // For any other type the box shows unchecked whatever is stored; hideDesc itself is left
    // alone.
    Check(kHideDescriptions, textTrack && t.hideDesc != 0);
}

void CustCfgDlg::ShowLithFromElog()
{
    const CUSTOMTRACKENTRY& t = Track();
    // Both conditions are needed: a track of interpreted lithology, and a porosity curve to work
    // from. The same answer decides whether the advanced button is visible.
    const bool allowed = t.trackType == kSetupInterpretedLithType && PorosityCurvesLoaded();
    Check(kLithFromElog, allowed && t.lithFromElog != 0);
    Enable(kLithFromElog, allowed);
    Show(kAdvanced, allowed);
}

void CustCfgDlg::ShowScaleAndLabels()
{
    const CUSTOMTRACKENTRY& t = Track();
    // The minimum is shown with two decimals and the maximum with one, so a maximum of 12.34
    // appears as 12.3.
    SetText(kMinimum, FormatText("%.2f", static_cast<double>(t.Min[curve_])));
    SetText(kMaximum, FormatText("%.1f", static_cast<double>(t.Max[curve_])));
    SetText(kBlocks, FormatText("%d", t.blks));
    SetText(kWidth, FormatText("%d", t.wd));
    const std::string_view label = CurveLabel(t, curve_);
    // DataChanged recognises this placeholder as no label, so the two texts must stay the same.
    SetText(kCurveLabel, label.empty() ? std::string_view("NO LABEL") : label);
    const std::string_view title = TrackTitle(t);
    // The placeholder uses the index from 0: an untitled track in the row CHART 4 is shown as Grid
    // 3.
    SetText(kTrackLabel, title.empty() ? FormatText("Grid %d", track_) : std::string(title));
}

void CustCfgDlg::ShowLogAndReverse()
{
    const CUSTOMTRACKENTRY& t = Track();
    Check(kLogarithmic, t.isLog != 0);
    // A logarithmic track cannot be reversed. The linear path below does not enable the box again;
    // that is left to SelectCurve and ApplyPresetControls, which run before this.
    if (t.isLog != 0) {
        Check(kReverse, false);
        Enable(kReverse, false);
        return;
    }
    // A dir of 1 is the normal direction; any other value shows as reversed.
    Check(kReverse, t.dir[curve_] != 1);
}

void CustCfgDlg::ShowLineWidth()
{
    CUSTOMTRACKENTRY& t = Track();
    // Held by reference, so the correction is stored: a width of 0 or 5 becomes 2 in the layout,
    // and exactly one of the three buttons is checked.
    int32_t& width = t.penWidth[curve_];
    if (width != 1 && width != 3)
        width = 2;
    Check(kThinLine, width == 1);
    Check(kMediumLine, width == 2);
    Check(kHeavyLine, width == 3);
}

void CustCfgDlg::LockFixedDrawingTypes()
{
    // Only disables. Whoever shows a track of another type has to enable these controls first.
    if (!FixedDrawingType(Track().trackType))
        return;
    for (const int id : {kBlocks, kWidth, kMaximum, kMinimum, kLogarithmic, kReverse})
        Enable(id, false);
}

void CustCfgDlg::LockTextTrack()
{
    for (const int id : {kMaximum, kMinimum, kLogarithmic, kReverse, kFillBehind, kFillAll})
        Enable(id, false);
}

void CustCfgDlg::DataChanged()
{
    EnableSave();
    const int chosen = GetSelIndex(kData);
    // No selection gives a negative index; the label and the current id then stay as they were.
    if (chosen < 0)
        return;
    const auto trimmed = [](std::string text) {
        // For a text of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so
        // the whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    // A label counts as the user's own unless it is empty, the placeholder, or the name of the
    // curve chosen before. That name is cut to 18 characters first, as it was when it was put into
    // the box.
    const std::string label = trimmed(GetText(kCurveLabel));
    const std::string previous =
        trimmed(GetString(kData, curveId_).substr(0, kStoredTextChars));
    if (label.empty() || label == "NO LABEL" || label == previous)
        SetText(kCurveLabel, trimmed(GetString(kData, chosen).substr(0, kStoredTextChars)));
    // Set last, because the comparison above needs the id of the former choice. The track entry is
    // not changed here.
    curveId_ = static_cast<uint16_t>(chosen);
}

void CustCfgDlg::ShowCurve()
{
    EnableSave();
    // Without a selection the id becomes 0, no curve. Callers set the list to the curve they want
    // before they come here.
    curveId_ = static_cast<uint16_t>(std::max(GetSelIndex(kData), 0));
    CUSTOMTRACKENTRY& t = Track();
    // A scale with no end is shown (and kept) as 0 to 100.
    if (t.Max[curve_] == 0)
        t.Max[curve_] = 100;
    ShowScaleAndLabels();
    ShowLogAndReverse();
    ShowLineWidth();
    ShowLithFromElog();
    // Follows ShowLogAndReverse and the label boxes, so a fixed drawing type ends up locked
    // whatever its scale says.
    LockFixedDrawingTypes();
    SetText(kColourText, ColourText(t.color[curve_]));
    SetSelIndex(kData, t.Id[curve_]);
    SetSelIndex(kPredefined, t.trackType);
}

// Moves to the chosen chart and curve. The boxes of the curve left behind are not read here:
// ShowCurve overwrites them with the new curve's values.
void CustCfgDlg::SelectCurve()
{
    EnableSave();
    // No selection is taken as the first chart, and the index stays inside the layout's entries.
    track_ = std::clamp(GetSelIndex(kChartNumber), 0, CUSTCHARTCFGEX::kTracks - 1);
    CUSTOMTRACKENTRY& t = Track();
    ShowHideDescriptions();
    ShowLithFromElog();
    ShowAllowOnHorz();
    Check(kMudWeight, t.mudWeight != 0);
    Check(kLabelVertical, t.labelVertical != 0);
    Check(kDrawSurveys, t.drawSurveys != 0);
    // A chart past the last track becomes a new track of the usual grid.
    if (t.blks == 0)
        t.blks = 20;
    if (t.wd == 0)
        t.wd = 5;

    // The button is read after the track is known, since the id below belongs to that pair.
    curve_ = CheckedCurve();
    curveId_ = t.Id[curve_];
    // An unused curve gets the normal direction, so a curve added here does not start out
    // reversed.
    if (curveId_ == 0)
        t.dir[curve_] = 1;
    // The XRF mineral percentages only make sense stacked and filled.
    if (curveId_ >= 224 && curveId_ <= 238) {
        t.stacked = 1;
        t.fillAll = 1;
    }
    SetSelIndex(kData, curveId_);
    Check(kLogarithmic, t.isLog != 0);
    Check(kFillBehind, t.fillBehind[curve_] != 0);
    Check(kFillAll, t.fillAll != 0);
    // The lock functions only disable, so a free track must have its controls enabled here after a
    // locked one was shown. This comes before ShowCurve, which disables Reverse again on a
    // logarithmic track.
    if (t.trackType == kSetupFreeType) {
        for (const int id : {kBlocks, kWidth, kMaximum, kMinimum, kLogarithmic, kReverse,
                             kFillBehind, kFillAll})
            Enable(id, true);
    } else if (t.trackType == kSetupTextType) {
        LockTextTrack();
    }
    ShowCurve();
}

void CustCfgDlg::SelectPredefinedTrack()
{
    EnableSave();
    track_ = std::clamp(GetSelIndex(kChartNumber), 0, CUSTCHARTCFGEX::kTracks - 1);
    const int type = GetSelIndex(kPredefined);
    // The list row is the type number. With no selection the type is negative, Apply changes
    // nothing, and the method returns below.
    const predefined_track::Outcome outcome = predefined_track::Apply(Track(), type);
    if (outcome.pixlerUnavailable)
        ui::MessageBox("Predefined Pixler plot not available.\nSelect Pixler From Select Views",
                       "Drevano");
    // When nothing was loaded only the stored type may have changed, so the curve controls keep
    // their contents.
    if (!outcome.loaded)
        return;
    const CUSTOMTRACKENTRY& t = Track();
    SetText(kTrackLabel, TrackTitle(t));
    // Must run before ShowCurve: it enables what the type does not lock, and ShowCurve then
    // disables the controls of fixed drawing types and Reverse on a logarithmic track.
    ApplyPresetControls(outcome.locks, outcome.fillAllChecked, t.isLog != 0);
    curveId_ = t.Id[0];
    SetSelIndex(kData, curveId_);
    ShowCurve();
}

void CustCfgDlg::ApplyPresetControls(uint32_t locks, bool fillAllChecked, bool isLog)
{
    using namespace predefined_track;
    // Pairs a lock flag with the control it governs, so a new flag needs a row in the table to
    // have an effect.
    struct Lockable {
        uint32_t lock;
        int id;
    };
    constexpr Lockable kLockables[] = {
        {kLockBlocks, kBlocks},       {kLockWidth, kWidth},
        {kLockMaximum, kMaximum},     {kLockMinimum, kMinimum},
        {kLockLogarithmic, kLogarithmic}, {kLockReverse, kReverse},
        {kLockFillBehind, kFillBehind}, {kLockFillAll, kFillAll},
        {kLockAllowOnHorz, kAllowOnHorz},
    };
    // What a type before it locked is free again unless this type locks it too.
    for (const Lockable& l : kLockables)
        Enable(l.id, (locks & l.lock) == 0);
    Check(kLogarithmic, isLog);
    Check(kFillBehind, false);
    Check(kFillAll, fillAllChecked);
    // Only the box is cleared here; the entry's onHorz is not touched.
    Check(kAllowOnHorz, false);
}
