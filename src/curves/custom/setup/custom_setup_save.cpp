// The setup dialog's changes to the layout: "SAVE", "DELETE", the pen colour, the logarithmic
// scale, the scale and grid edits, the two description boxes, the e-log lithology settings and
// the named views.
#include <algorithm>
#include <optional>
#include <string>

#include "app/LogWindow.h"
#include "dialogs/ColourText.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/CustomViews.h"
#include "curves/custom/setup/CustCfgDlg.h"
#include "curves/custom/setup/TrackSetupEdits.h"
#include "curves/custom/setup/ELOGLITHDLG.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "common/TypedNumbers.h"

namespace {

constexpr int32_t kSaveTextType = 13;
constexpr int32_t kSavePicturesType = 8;
constexpr int32_t kSaveInterpretedLithType = 12;

std::string_view FirstCharacters(std::string_view text)
{
    return text.substr(0, std::min(text.size(), CustCfgDlg::kStoredTextChars));
}

bool XrfMineralCurve(uint16_t id) { return id >= 224 && id <= 238; }

// A track is drawn with 1 to 100 blocks of 1 to 100 pixels; 0 blocks ends the list of tracks.
constexpr NumberBox kCustomTrackNumberBoxes[] = {
    {CustCfgDlg::kMinimum, "Minimum Value", -1000000, 1000000, false},
    {CustCfgDlg::kMaximum, "Maximum Value", -1000000, 1000000, false},
    {CustCfgDlg::kBlocks, "Number of Blocks", 0, 100, true},
    {CustCfgDlg::kWidth, "Width of Blocks (In Pixels)", 0, 100, true},
};

// A box left with text that is no number of its range is refused before the track takes it.
bool LeftBoxHolds(ui::Dialog& dialog, int id)
{
    for (const NumberBox& box : kCustomTrackNumberBoxes) {
        if (box.id == id)
            return NumberBoxHolds(dialog, box);
    }
    return true;
}

} // namespace

bool CustCfgDlg::BoxesHoldNumbers()
{
    for (const NumberBox& box : kCustomTrackNumberBoxes)
        if (!NumberBoxHolds(*this, box))
            return false;
    return true;
}

void CustCfgDlg::Save()
{
    if (!BoxesHoldNumbers())
        return;
    LogWindow& w = owner_;
    track_ = std::clamp(GetSelIndex(kChartNumber), 0, CUSTCHARTCFGEX::kTracks - 1);
    const int dataSelected = GetSelIndex(kData);
    curveId_ = static_cast<uint16_t>(std::max(dataSelected, 0));
    CUSTOMTRACKENTRY& t = Track();
    if (XrfMineralCurve(t.Id[curve_]))
        t.stacked = 1;
    block_.track[0].reserved700 = 0;

    curve_ = CheckedCurve();
    // A curve this installation does not list (a layout made elsewhere) is selected nowhere in
    // "Data": it keeps its id rather than losing it.
    if (dataSelected >= 0)
        t.Id[curve_] = curveId_;
    t.Min[curve_] = TypedFloat(GetText(kMinimum));
    t.Max[curve_] = TypedFloat(GetText(kMaximum));
    t.blks = TypedInteger(GetText(kBlocks));
    t.wd = TypedInteger(GetText(kWidth));
    if (t.blks > 0 && t.wd < 1)
        t.wd = 1;
    SetFixedText(t.label[curve_], FirstCharacters(GetText(kCurveLabel)));
    SetFixedText(t.title, FirstCharacters(GetText(kTrackLabel)));

    t.isLog = IsChecked(kLogarithmic) ? 1 : 0;
    if (t.isLog != 0) {
        // A logarithmic scale cannot start at 0 or below, nor run backwards.
        if (t.Min[curve_] <= 0)
            t.Min[curve_] = 1;
        t.dir[curve_] = 1;
    } else {
        t.dir[curve_] = IsChecked(kReverse) ? 0 : 1;
    }

    t.mudWeight = IsChecked(kMudWeight) ? 1 : 0;
    t.drawSurveys = IsChecked(kDrawSurveys) ? 1 : 0;
    t.fillBehind[curve_] = IsChecked(kFillBehind) ? 1 : 0;
    t.fillAll = IsChecked(kFillAll) ? 1 : 0;
    t.labelVertical = IsChecked(kLabelVertical) ? 1 : 0;
    t.hideDesc = IsChecked(kHideDescriptions) ? 1 : 0;
    t.OL = 0;
    t.reserved693 = 0;
    t.onHorz = IsChecked(kAllowOnHorz) && !(t.trackType == kSavePicturesType && !w.picturesListed)
                   ? 1
                   : 0;
    t.lithFromElog =
        t.trackType == kSaveInterpretedLithType && w.curves && IsChecked(kLithFromElog) ? 1 : 0;
    t.penWidth[curve_] = IsChecked(kThinLine) ? 1 : IsChecked(kHeavyLine) ? 3 : 2;

    track_setup::CloseGaps(block_);

    int32_t* const switches = block_.mudlogTrack;
    switches[mudlog_switch::kRop] = 1;
    switches[mudlog_switch::kSlide] = IsChecked(kMudlogSlide) ? 1 : 0;
    switches[mudlog_switch::kOutlines] = IsChecked(kMudlogOutline) ? 1 : 0;
    switches[mudlog_switch::kShows] = IsChecked(kMudlogShows) ? 1 : 0;
    switches[mudlog_switch::kLithology] = IsChecked(kMudlogLithology) ? 1 : 0;
    switches[mudlog_switch::kNotes] = IsChecked(kMudlogNotes) ? 1 : 0;
    switches[mudlog_switch::kMemoDescriptions] = IsChecked(kMudlogMemoDescriptions) ? 1 : 0;
    // Installations with memo descriptions never show the plain descriptions track.
    switches[mudlog_switch::kDescriptions] =
        !MemoDescriptionsProfile() && IsChecked(kMudlogDescriptions) ? 1 : 0;
    switches[mudlog_switch::kGas] = IsChecked(kMudlogGas) ? 1 : 0;
    switches[mudlog_switch::kWob] = IsChecked(kMudlogWob) ? 1 : 0;

    WriteBlock();
    saved_ = true;
    Enable(kSave, false);
}

void CustCfgDlg::WriteBlock()
{
    LogWindow& w = owner_;
    // The layout file belongs to the well, not to a state: without a screen state one made for
    // the write does it.
    if (w.screenCustomData) {
        (void)w.screenCustomData->WriteLayout(block_);
        return;
    }
    CUSTOMDATA writer(w, w.PageGeometry(), 0);
    (void)writer.WriteLayout(block_);
}

void CustCfgDlg::DeleteTrack()
{
    if (trackCount_ == 1) {
        ui::MessageBox("Can not delete only track", "Drevano");
        return;
    }
    EnableSave();
    track_setup::RemoveTrack(block_, trackCount_, track_);
    SetSelIndex(kChartNumber, track_);
    ShowCurve();
    Save();
    EnableSave();
}

void CustCfgDlg::PickColor()
{
    uint32_t& colour = Track().color[curve_];
    if (const std::optional<uint32_t> chosen = ui::ChooseColour(colour, customColours_))
        colour = *chosen;
    SetText(kColourText, ColourText(colour));
    EnableSave();
}

void CustCfgDlg::ToggleLog()
{
    EnableSave();
    CUSTOMTRACKENTRY& t = Track();
    t.isLog = IsChecked(kLogarithmic) ? 1 : 0;
    if (t.isLog != 0)
        track_setup::MakeLogarithmic(t);
    ShowCurve();
}

void CustCfgDlg::ScaleEditLeft(int edit, bool maximum)
{
    EnableSave();
    if (!LeftBoxHolds(*this, edit))
        return;
    CUSTOMTRACKENTRY& t = Track();
    float* const scale = maximum ? t.Max : t.Min;
    const float typed = TypedFloat(GetText(edit));
    // A preset's scale changed by hand makes it a free track.
    if (typed != scale[curve_]) {
        t.trackType = 0;
        SetSelIndex(kPredefined, 0);
    }
    // On a logarithmic track the first curve's scale is every curve's.
    if (t.isLog != 0 && curve_ == 0)
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c)
            scale[c] = typed;
}

void CustCfgDlg::MaxChanged() { ScaleEditLeft(kMaximum, true); }

void CustCfgDlg::MinChanged() { ScaleEditLeft(kMinimum, false); }

void CustCfgDlg::GridEditLeft(int32_t typed, int32_t stored)
{
    CUSTOMTRACKENTRY& t = Track();
    // A text track keeps its type whatever its grid.
    if (typed != stored && t.trackType != kSaveTextType)
        t.trackType = 0;
    SetSelIndex(kPredefined, t.trackType);
}

void CustCfgDlg::BlocksChanged()
{
    EnableSave();
    if (!LeftBoxHolds(*this, kBlocks))
        return;
    const int32_t typed = TypedInteger(GetText(kBlocks));
    GridEditLeft(typed == 0 ? 20 : typed, Track().blks);
}

void CustCfgDlg::WidthChanged()
{
    EnableSave();
    if (Track().trackType == 0 || !LeftBoxHolds(*this, kWidth))
        return;
    const int32_t typed = TypedInteger(GetText(kWidth));
    GridEditLeft(typed == 0 ? 5 : typed, Track().wd);
}

void CustCfgDlg::MemoDescClicked()
{
    if (MemoDescriptionsProfile())
        return;
    if (IsChecked(kMudlogMemoDescriptions))
        Check(kMudlogDescriptions, false);
    EnableSave();
}

void CustCfgDlg::DescClicked()
{
    if (IsChecked(kMudlogDescriptions))
        Check(kMudlogMemoDescriptions, false);
    EnableSave();
}

void CustCfgDlg::OpenElogLithSetup()
{
    ELOGLITHDLG dialog(owner_);
    (void)dialog.Execute();
    EnableSave();
}

void CustCfgDlg::SaveViewAs()
{
    if (!BoxesHoldNumbers())
        return;
    Save();
    (void)custom_views::SaveViewAs(owner_);
    FillViewList();
}

void CustCfgDlg::FillViewList()
{
    const std::optional<custom_views::ViewList> list = custom_views::FillViewList(owner_);
    if (!list)
        return;
    ClearList(kViews);
    viewNames_ = list->names;
    for (const std::string& name : viewNames_)
        AddPathString(kViews, name);
    SetSelIndex(kViews, list->selected);
}

void CustCfgDlg::SelectView()
{
    const int selected = GetSelIndex(kViews);
    if (selected < 0 || static_cast<std::size_t>(selected) >= viewNames_.size())
        return;
    // The view now is the well's layout: the dialog's own copy must not be written over it.
    if (custom_views::SelectView(owner_, viewNames_[static_cast<std::size_t>(selected)]))
        EndDialog(ui::IDCANCEL);
}

bool CustCfgDlg::CanClose()
{
    if (saved_)
        SaveViewAs();
    return true;
}
