// The custom track setup dialog's resource: the chart and curve choice on the left, the track's
// options in the middle, the mud-log tracks, presets, views and buttons on the right.
#include "curves/custom/setup/CustomSetupResource.h"

#include "curves/custom/setup/CustCfgDlg.h"

namespace {

using ui::ControlKind;
using CC = CustCfgDlg;

// Lays out the dialog that CustCfgDlg fills and reads by control id; each row gives id, kind,
// caption, x, y, width, height and optional styles. Captions that need no addressing share id -1,
// so a caption the code must reach needs its own id. The curve buttons' ids do not run in sequence
// (Curve 3 is 115, not 112), so a curve index cannot be had by subtracting 110. Their places do
// follow a rule: counting from 0, button 6 (Curve 7) sits at x = 14 + 48 * (6 % 4) = 110, y = 46 +
// 12 * (6 / 4) = 58.
constexpr ui::ControlResource kCustomSetupControls[] = {
    {-1, ControlKind::Static, "Chart Number", 8, 6, 70, 8},
    {CC::kChartNumber, ControlKind::ComboBox, "", 8, 16, 70, 160, ui::DropList | ui::VScroll},
    {-1, ControlKind::Static, "Data", 86, 6, 70, 8},
    {CC::kData, ControlKind::ComboBox, "", 86, 16, 120, 160, ui::DropList | ui::VScroll},
    {CC::kCurveGroup, ControlKind::GroupBox, "Curve #", 8, 34, 198, 62},
    {110, ControlKind::RadioButton, "Curve 1", 14, 46, 44, 10, ui::Group},
    {111, ControlKind::RadioButton, "Curve 2", 62, 46, 44, 10},
    {115, ControlKind::RadioButton, "Curve 3", 110, 46, 44, 10},
    {1163, ControlKind::RadioButton, "Curve 4", 158, 46, 44, 10},
    {1290, ControlKind::RadioButton, "Curve 5", 14, 58, 44, 10},
    {1311, ControlKind::RadioButton, "Curve 6", 62, 58, 44, 10},
    {142, ControlKind::RadioButton, "Curve 7", 110, 58, 44, 10},
    {143, ControlKind::RadioButton, "Curve 8", 158, 58, 44, 10},
    {156, ControlKind::RadioButton, "Curve 9", 14, 70, 44, 10},
    {157, ControlKind::RadioButton, "Curve 10", 62, 70, 44, 10},
    {158, ControlKind::RadioButton, "Curve 11", 110, 70, 44, 10},
    {159, ControlKind::RadioButton, "Curve 12", 158, 70, 44, 10},
    {-1, ControlKind::Static, "Minimum Value", 8, 102, 90, 8},
    {CC::kMinimum, ControlKind::Edit, "", 8, 112, 90, 12},
    {-1, ControlKind::Static, "Maximum Value", 112, 102, 90, 8},
    {CC::kMaximum, ControlKind::Edit, "", 112, 112, 90, 12},
    {-1, ControlKind::Static, "Number of Blocks", 8, 130, 90, 8},
    {CC::kBlocks, ControlKind::Edit, "", 8, 140, 90, 12},
    {-1, ControlKind::Static, "Width of Blocks (In Pixels)", 112, 130, 94, 8},
    {CC::kWidth, ControlKind::Edit, "", 112, 140, 90, 12},
    {-1, ControlKind::Static, "Curve Label", 8, 158, 90, 8},
    {CC::kCurveLabel, ControlKind::Edit, "", 8, 168, 194, 12},
    {-1, ControlKind::Static, "Track Label", 8, 186, 90, 8},
    {CC::kTrackLabel, ControlKind::Edit, "", 8, 196, 194, 12},
    {CC::kScaleIntervalLabel, ControlKind::Static, "Scale Interval", 8, 214, 90, 8},
    {CC::kScaleInterval, ControlKind::Edit, "", 8, 224, 90, 12},
    {CC::kSchemesLabel, ControlKind::Static, "Select Scheme", 112, 214, 90, 8},
    {CC::kSchemes, ControlKind::ComboBox, "", 112, 224, 90, 100, ui::DropList | ui::VScroll},

    {CC::kReverse, ControlKind::CheckBox, "Reverse Curve", 216, 8, 100, 10},
    {CC::kLogarithmic, ControlKind::CheckBox, "Logarithmic", 216, 20, 100, 10},
    {CC::kMudWeight, ControlKind::CheckBox, "Draw Mud Weight", 216, 32, 100, 10},
    {CC::kFillBehind, ControlKind::CheckBox, "Fill Behind Curve", 216, 44, 100, 10},
    {CC::kFillAll, ControlKind::CheckBox, "Fill All", 216, 56, 100, 10},
    {CC::kHideDescriptions, ControlKind::CheckBox, "Hide Description Track", 216, 68, 100, 10},
    {CC::kAllowOnHorz, ControlKind::CheckBox, "Allow On Horz", 216, 80, 100, 10},
    {CC::kLithFromElog, ControlKind::CheckBox, "Draw Lith From Elog", 216, 92, 100, 10},
    {CC::kLabelVertical, ControlKind::CheckBox, "Draw Label Vertical", 216, 104, 100, 10},
    {CC::kDrawSurveys, ControlKind::CheckBox, "Draw Surveys", 216, 116, 100, 10},
    {CC::kUseCustomScheme, ControlKind::CheckBox, "Use Custom Scheme", 216, 128, 100, 10},
    {CC::kPpm, ControlKind::CheckBox, "PPM", 216, 140, 100, 10},
    {CC::kPicturesActualSize, ControlKind::CheckBox, "Draw Pics Actual Size", 216, 152, 100, 10},
    {CC::kLineWidthGroup, ControlKind::GroupBox, "Line Width", 216, 166, 100, 48},
    {CC::kThinLine, ControlKind::RadioButton, "Thin Line", 222, 178, 80, 10, ui::Group},
    {CC::kMediumLine, ControlKind::RadioButton, "Medium Line", 222, 190, 80, 10},
    {CC::kHeavyLine, ControlKind::RadioButton, "Heavy Line", 222, 202, 80, 10},
    {CC::kPenColour, ControlKind::PushButton, "Pen Color", 216, 220, 50, 14},
    {CC::kColourText, ControlKind::Static, "", 216, 238, 110, 8},

    {CC::kMudlogGroup, ControlKind::GroupBox, "Mudlog Tracks", 330, 4, 150, 76},
    {CC::kMudlogRop, ControlKind::CheckBox, "ROP", 336, 16, 66, 10},
    {CC::kMudlogOutline, ControlKind::CheckBox, "Outline", 336, 28, 66, 10},
    {CC::kMudlogShows, ControlKind::CheckBox, "Shows", 336, 40, 66, 10},
    {CC::kMudlogLithology, ControlKind::CheckBox, "Lithology", 336, 52, 66, 10},
    {CC::kMudlogMemoDescriptions, ControlKind::CheckBox, "Memo Descriptions", 336, 64, 70, 10},
    {CC::kMudlogGas, ControlKind::CheckBox, "Gas", 410, 16, 66, 10},
    {CC::kMudlogNotes, ControlKind::CheckBox, "Notes", 410, 28, 66, 10},
    {CC::kMudlogDescriptions, ControlKind::CheckBox, "Descriptions", 410, 40, 66, 10},
    {CC::kMudlogSlide, ControlKind::CheckBox, "Slide", 410, 52, 66, 10},
    {CC::kMudlogWob, ControlKind::CheckBox, "WOB", 410, 64, 66, 10},
    {CC::kPredefinedLabel, ControlKind::Static, "Predefined Tracks", 330, 86, 150, 8},
    {CC::kPredefined, ControlKind::ComboBox, "", 330, 96, 150, 160, ui::DropList | ui::VScroll},
    {CC::kViewsLabel, ControlKind::Static, "Select View", 330, 114, 150, 8},
    {CC::kViews, ControlKind::ComboBox, "", 330, 124, 150, 120, ui::DropList | ui::VScroll},
    {CC::kSaveViewAs, ControlKind::PushButton, "Save View As", 330, 142, 70, 14},
    {CC::kFitDataLabel, ControlKind::Static, "FIT Data", 410, 142, 70, 8},
    {CC::kFitData, ControlKind::ComboBox, "", 410, 152, 70, 100, ui::DropList | ui::VScroll},
    {CC::kMaxGasScaleLabel, ControlKind::Static, "Max Gas Scale", 330, 162, 70, 8},
    {CC::kMaxGasScale, ControlKind::Edit, "", 330, 172, 70, 12},
    {CC::kAdvanced, ControlKind::PushButton, "ADVANCED", 410, 170, 70, 14},
    {CC::kRestoreFieldSettings, ControlKind::PushButton, "Restore Field Settings", 330, 190,
     150, 14},
    {CC::kSave, ControlKind::PushButton, "SAVE", 330, 220, 46, 14},
    {CC::kDelete, ControlKind::PushButton, "DELETE", 382, 220, 46, 14},
    {ui::IDOK, ControlKind::DefPushButton, "DONE", 434, 220, 46, 14},
};

// The frame must hold the furthest controls: the right column ends at 330 + 150 = 480 of 488 and
// the bottom buttons at 220 + 14 = 234 of 250, so a row placed beyond that needs a larger size
// here. A combo box's height covers its dropped list, not just the closed box: the chart list at y
// 16 with height 160 reaches 176, across the curve buttons, and the scheme list reaches 324, past
// the frame. Such heights are therefore no measure of free space. The table is passed without a
// count, so adding a row needs no second edit here.
constexpr ui::DialogResource kCustomSetupDialog = {
    "Drevano Custom Chart Configuration", "MS Sans Serif", 8, 488, 250, kCustomSetupControls};

} // namespace

// Hands out a reference to the one constant, which has static storage: it stays valid for the
// whole run, and the caller neither owns nor frees it. Being constexpr, the resource is ready
// before any dynamic initialization, so the call does not depend on the order in which source
// files are initialized. The tables sit in an unnamed namespace, which leaves this function as the
// way in from other source files. What varies between openings, such as the view names or the pen
// colour's text, is set on the dialog's controls and never here.
const ui::DialogResource& CustomSetupResource() { return kCustomSetupDialog; }
