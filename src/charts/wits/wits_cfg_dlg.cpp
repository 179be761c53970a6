// The WITS chart's configuration dialog: one curve at a time into the window's working copy,
// and the named views.
#include "charts/wits/WitsCfgDlg.h"

#include <cstdlib>
#include <optional>

#include "charts/ChartFrame.h"
#include "charts/ChartHost.h"
#include "charts/wits/WitsChartConfig.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/ViewsFolders.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

using ui::ControlFlag;
using ui::ControlKind;

// Edits the WITS chart layout one curve at a time. The chart list and the curve buttons set chart_
// and curve_, which together name the entry that ShowCurve puts into the fields and CmSave stores
// from them. SAVE changes the working copy in memory and writes no file. The views work on files
// instead: saving a view copies the well's .wfg file into the views folder, and selecting one
// copies it back over the well's file, reloads the chart window and closes the dialog.
constexpr ui::ControlResource kWitsCfgControls[] = {
    {-1, ControlKind::Static, "Chart Number", 6, 6, 50, 9},
    {WitsCfgDlg::kChartNumber, ControlKind::ComboBox, "", 60, 4, 60, 80, ControlFlag::DropList},
    {WitsCfgDlg::kCurve1, ControlKind::RadioButton, "Curve 1", 6, 22, 40, 10, ControlFlag::Group},
    {WitsCfgDlg::kCurve2, ControlKind::RadioButton, "Curve 2", 50, 22, 40, 10},
    {WitsCfgDlg::kCurve3, ControlKind::RadioButton, "Curve 3", 94, 22, 40, 10},
    {WitsCfgDlg::kCurve4, ControlKind::RadioButton, "Curve 4", 6, 34, 40, 10},
    {WitsCfgDlg::kCurve5, ControlKind::RadioButton, "Curve 5", 50, 34, 40, 10},
    {WitsCfgDlg::kCurve6, ControlKind::RadioButton, "Curve 6", 94, 34, 40, 10},
    {-1, ControlKind::Static, "Data", 6, 52, 50, 9},
    {WitsCfgDlg::kData, ControlKind::ComboBox, "", 60, 50, 90, 120, ControlFlag::DropList | ControlFlag::VScroll},
    {-1, ControlKind::Static, "Minimum Value", 6, 68, 50, 9},
    {WitsCfgDlg::kMinimum, ControlKind::Edit, "", 60, 66, 50, 12},
    {-1, ControlKind::Static, "Maximum Value", 6, 84, 50, 9},
    {WitsCfgDlg::kMaximum, ControlKind::Edit, "", 60, 82, 50, 12},
    {-1, ControlKind::Static, "Number of Blocks", 6, 100, 54, 9},
    {WitsCfgDlg::kBlockCount, ControlKind::Edit, "", 60, 98, 50, 12},
    {-1, ControlKind::Static, "Width of Blocks (In Pixels)", 6, 114, 54, 18},
    {WitsCfgDlg::kBlockWidth, ControlKind::Edit, "", 60, 114, 50, 12},
    {-1, ControlKind::Static, "Label", 6, 134, 50, 9},
    {WitsCfgDlg::kLabel, ControlKind::Edit, "", 60, 132, 90, 12},
    {WitsCfgDlg::kReverse, ControlKind::CheckBox, "Reverse Curve", 60, 148, 70, 10},
    {WitsCfgDlg::kSave, ControlKind::PushButton, "SAVE", 6, 166, 40, 14},
    {ui::IDOK, ControlKind::DefPushButton, "DONE", 50, 166, 40, 14},
    {WitsCfgDlg::kSaveViewAs, ControlKind::PushButton, "Save View As", 94, 166, 56, 14},
    {-1, ControlKind::Static, "Select View", 6, 188, 50, 9},
    {WitsCfgDlg::kSelectView, ControlKind::ComboBox, "", 60, 186, 90, 100, ControlFlag::DropList | ControlFlag::VScroll},
};
constexpr ui::DialogResource kWitsCfgResource = {"Drevano Wits Chart Configuration", "MS Sans Serif",
                                                 8, 160, 206, kWitsCfgControls};

// SetupWindow lists this name ahead of the saved views, and ViewSelected hands the same text to
// SavedViewPath when the first entry is chosen.
constexpr const char* kDefaultView = "default";

// Four charts of the default 20 blocks of 10 pixels fill a screen; these bounds leave room for
// any layout a screen can show and keep a typing slip from stretching a chart off it.
constexpr NumberBox kWitsCfgNumberBoxes[] = {
    {WitsCfgDlg::kMinimum, "Minimum Value", -1000000, 1000000, false},
    {WitsCfgDlg::kMaximum, "Maximum Value", -1000000, 1000000, false},
    {WitsCfgDlg::kBlockCount, "Number of Blocks", 0, 100, true},
    {WitsCfgDlg::kBlockWidth, "Width of Blocks (In Pixels)", 0, 100, false},
};

} // namespace

// The chart number is clamped to 0 .. 3 because ShowCurve and CmSave index the working copy with
// it unchecked. Only the handlers are connected here; the lists and fields are filled in
// SetupWindow.
WitsCfgDlg::WitsCfgDlg(ChartHost& host, int /*resourceId*/, WitsChartEntries& working, int chart)
    : ui::Dialog(host.Frame().ChartParent(), kWitsCfgResource), host_(host), working_(working),
      chart_(std::clamp(chart, 0, kWitsCharts - 1))
{
    On(kChartNumber, ui::Notify::SelChange, [this] { ChartChanged(); });
    // k is captured by value, so each button keeps its own curve index after the loop has moved
    // on.
    for (int k = 0; k < kWitsCurves; ++k)
        On(kCurveRadios[k], ui::Notify::Clicked, [this, k] { SelectCurve(k); });
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
    On(kSaveViewAs, ui::Notify::Clicked, [this] { CmSaveViewAs(); });
    On(kSelectView, ui::Notify::SelChange, [this] { ViewSelected(); });
}

// Fills the lists before it selects in them, and shows the first curve of the chart the dialog was
// opened for.
void WitsCfgDlg::SetupWindow()
{
    // Charts are added in index order, so a list position is the chart index: "CHART 3" stands at
    // position 2.
    for (int c = 1; c <= kWitsCharts; ++c)
        AddString(kChartNumber, FormatText("CHART %d", c));
    SetSelIndex(kChartNumber, chart_);
    // The list follows the order of kWitsItemNames, so a list index is the item number kept in
    // dataItem. ShowCurve and CmSave both rely on this; sorting the list would make them store the
    // wrong item.
    for (const char* item : kWitsItemNames)
        AddString(kData, item);
    for (int k = 0; k < kWitsCurves; ++k)
        Check(kCurveRadios[k], k == 0);
    curve_ = 0;
    ShowCurve();
    viewNames_ = SavedViewNames(host_.Store().dataFolder, "*.wfg");
    // The default entry goes in first, so saved name i stands at list index i + 1, and
    // ViewSelected takes the 1 off again.
    AddString(kSelectView, kDefaultView);
    for (const std::string& name : viewNames_)
        AddPathString(kSelectView, name);
    SetSelIndex(kSelectView, 0);
}

// Overwrites whatever the fields hold, so typed values that were not saved are gone once another
// chart or curve is chosen. Block count and block width belong to the chart and read the same for
// each of its curves.
void WitsCfgDlg::ShowCurve()
{
    const WITSCHARTENTRY& chart = working_[static_cast<std::size_t>(chart_)];
    SetText(kMinimum, FormatText("%d", Whole(chart.minimum[curve_])));
    SetText(kMaximum, FormatText("%d", Whole(chart.maximum[curve_])));
    SetText(kBlockCount, FormatText("%d", chart.blockCount));
    SetText(kBlockWidth, FormatText("%d", Whole(chart.blockWidth)));
    const std::string label = wits_chart_cfg::Label(chart, curve_);
    SetText(kLabel, label.empty() ? "NO LABEL" : label);
    const int item = chart.dataItem[curve_];
    // An item number outside the name table, as a layout file may hold, selects the first item
    // instead of an entry the list does not have.
    SetSelIndex(kData, item >= 0 && item < static_cast<int>(kWitsItemNames.size()) ? item : 0);
    // A direction of 1 is the normal one and any other value shows as reversed; CmSave writes back
    // just 1 or 0.
    Check(kReverse, chart.direction[curve_] != 1);
}

void WitsCfgDlg::SelectCurve(int curve)
{
    curve_ = curve;
    ShowCurve();
}

// The curve choice is kept: going from chart 1 to chart 2 with curve 3 selected shows curve 3 of
// chart 2. A negative index, when nothing is selected, becomes chart 0.
void WitsCfgDlg::ChartChanged()
{
    chart_ = std::clamp(GetSelIndex(kChartNumber), 0, kWitsCharts - 1);
    ShowCurve();
}

// Stores the fields in the working copy; the file changes only when WitsChartDlg::ApplyWorkingCopy
// runs.
void WitsCfgDlg::CmSave()
{
    // All number boxes are tested before the first value is stored, so one refused number leaves
    // the whole entry as it was.
    for (const NumberBox& box : kWitsCfgNumberBoxes)
        if (!NumberBoxHolds(*this, box))
            return;
    WITSCHARTENTRY& chart = working_[static_cast<std::size_t>(chart_)];
    chart.dataItem[curve_] = static_cast<int16_t>(std::max(GetSelIndex(kData), 0));
    chart.minimum[curve_] = static_cast<float>(std::atof(GetText(kMinimum).c_str()));
    chart.maximum[curve_] = static_cast<float>(std::atof(GetText(kMaximum).c_str()));
    // The box check has already held the count to 0 .. 100, so narrowing it to 32 bits loses
    // nothing.
    chart.blockCount = static_cast<int32_t>(std::atol(GetText(kBlockCount).c_str()));
    chart.blockWidth = static_cast<float>(std::atof(GetText(kBlockWidth).c_str()));
    wits_chart_cfg::SetLabel(chart, curve_, GetText(kLabel));
    chart.direction[curve_] = IsChecked(kReverse) ? 0 : 1;
}

void WitsCfgDlg::CmSaveViewAs()
{
    const WellStore& well = host_.Store();
    // Views are layout files: a name typed without an extension becomes one of them.
    const std::string folder = ViewsFolder(well.dataFolder);
    (void)sys::CreateFolders(folder);
    const std::optional<std::string> chosen =
        ui::GetSaveFileName({"Drevano Files (*.wfg)|*.wfg|", "wfg", folder}, "");
    if (!chosen) {
        (void)sys::ChangeCurrentFolder(well.wellFolder);
        return;
    }
    // The path is put together just as WitsChartDlg::ConfigPath does it; the two must stay the
    // same, or views would be made from a file the chart does not read.
    const std::string source = sys::JoinPath(well.wellFolder, well.wellBaseName + ".wfg");
    if (!sys::CopyFile(source, InViewsFolder(well.dataFolder, *chosen), true))
        ui::MessageBox(source, "Save As failed");
}

// Returning early, with nothing selected or after a failed copy, leaves the dialog open and the
// chart window as drawn.
void WitsCfgDlg::ViewSelected()
{
    const WellStore& well = host_.Store();
    const int index = GetSelIndex(kSelectView);
    if (index < 0)
        return;
    // The first entry is the default layout, which has no file of its own in the views folder.
    const std::string view = SavedViewPath(
        well.dataFolder,
        index == 0 ? std::string(kDefaultView) : viewNames_.at(static_cast<std::size_t>(index) - 1));
    const std::string target = sys::JoinPath(well.wellFolder, well.wellBaseName + ".wfg");
    if (!sys::CopyFile(view, target, true))
        return;
    // ReloadLayout reads the well's layout file again, so it has to come after the copy. Without
    // an open chart window the copied file is all that changes.
    if (host_.witsChart)
        host_.witsChart->ReloadLayout();
    // The view replaces the layout: the working copy must not be applied over it.
    EndDialog(ui::IDCANCEL);
}
