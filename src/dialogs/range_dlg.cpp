// The depth-interval dialog: its resource, set-up and the range test on OK.
#include "dialogs/RangeDlg.h"

#include "common/TypedNumbers.h"
#include "platform/ui/MessageHost.h"
#include "dialogs/DVEdit.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// The three label texts are placeholders that SetupWindow overwrites. The LAS 3 and tab boxes
// start hidden, and SetupWindow or a click shows them.
constexpr ui::ControlResource kRangeControls[] = {
    {RangeDlg::kLabel1, ui::ControlKind::Static, "Start", 25, 5, 35, 8},
    {RangeDlg::kLabel2, ui::ControlKind::Static, "To", 85, 5, 20, 8},
    {RangeDlg::kLabel3, ui::ControlKind::Static, "Stop", 145, 5, 35, 8},
    {RangeDlg::kStartEdit, ui::ControlKind::Edit, "", 18, 21, 50, 12},
    {RangeDlg::kEndEdit, ui::ControlKind::Edit, "", 135, 21, 50, 12},
    {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 24, 68, 30, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 74, 68, 30, 12},
    {RangeDlg::kLas3Check, ui::ControlKind::CheckBox, "LAS Ver 3 (includes descriptions)", 1, 38,
     119, 12, ui::Hidden},
    {RangeDlg::kTabCheck, ui::ControlKind::CheckBox, "Use Tab Delimiter ", 1, 52, 131, 12,
     ui::Hidden},
    {RangeDlg::kPpmCheck, ui::ControlKind::CheckBox, "PPM", 140, 38, 40, 11},
    {RangeDlg::kAdvanced, ui::ControlKind::PushButton, "Advanced", 144, 68, 40, 12},
};

constexpr ui::DialogResource kRangeDialog = {"RANGE", "MS Sans Serif", 8, 214, 84, kRangeControls};

constexpr int kWitsGasSystem = 10;
// A depth may be typed with its foot mark.
constexpr std::string_view kDepthMarks = "'ftFT";

} // namespace

// The text buffers, the flags and the well are kept by reference or pointer, so they must outlive
// the dialog. The base comes first because each DVEdit looks its control up in the dialog while it
// is being made.
RangeDlg::RangeDlg(QWidget* parent, const WellStore& well, int gasSystem, std::string& startText,
                   std::string& endText, std::string label1, std::string label2,
                   std::string label3, std::string caption, int32_t minimum, int32_t maximum,
                   int32_t* las3Flag, int32_t* tabFlag, int32_t* ppmFlag)
    : ui::Dialog(parent, kRangeDialog), well_(well), gasSystem_(gasSystem), startText_(startText),
      endText_(endText), labels_{std::move(label1), std::move(label2), std::move(label3)},
      caption_(std::move(caption)), minimum_(minimum), maximum_(maximum), las3Flag_(las3Flag),
      tabFlag_(tabFlag), ppmFlag_(ppmFlag),
      startEdit_(new DVEdit(*this, kStartEdit, kTextLimit)),
      endEdit_(new DVEdit(*this, kEndEdit, kTextLimit))
{
    On(kLas3Check, ui::Notify::Clicked, [this] { Las3Clicked(); });
}

void RangeDlg::SetupWindow()
{
    SetCaption(caption_);
    SetText(kLabel1, labels_[0]);
    SetText(kLabel2, labels_[1]);
    SetText(kLabel3, labels_[2]);
    startEdit_->SetText(startText_);
    endEdit_->SetText(endText_);
    if (well_.wellSettings.customLas)
        Enable(kLas3Check, false);
    Show(kAdvanced, false);
    if (*ppmFlag_ == -1)
        Show(kPpmCheck, false);
    // A flag of 0 shows the LAS 3 box unchecked and leaves the tab box hidden until LAS 3 is
    // clicked.
    if (*las3Flag_ == -1) {
        Show(kLas3Check, false);
        Show(kTabCheck, false);
    } else {
        Show(kLas3Check, true);
        if (*las3Flag_ == 1) {
            Check(kLas3Check);
            Show(kTabCheck, true);
            Check(kTabCheck);
            Show(kPpmCheck, true);
        }
    }
    // One of the three is enough. The caller's ppmFlag value decides only whether the box shows,
    // not whether it starts checked.
    if (gasSystem_ == kWitsGasSystem || well_.wellSettings.chromatographPercent == 1 ||
        well_.prefixedNamesPreset)
        Check(kPpmCheck);
}

// The tab box follows LAS 3: shown and checked with it, hidden and cleared without it, so CanClose
// then stores 0 for the tab flag.
void RangeDlg::Las3Clicked()
{
    const bool las3 = IsChecked(kLas3Check);
    Show(kTabCheck, las3);
    Check(kTabCheck, las3);
}

std::optional<std::string> RangeDlg::TypedDepth(int id, std::string_view name)
{
    // A number anywhere in the deepest well's reach is told against the limits below in their
    // own words; what is no number at all is refused naming the depths allowed.
    constexpr double deepest = WellStore::kDeepestRecordDepth;
    const NumberBox anyDepth{id, name, -deepest, deepest, false, false, kDepthMarks};
    // The cast drops the fraction toward zero: 3050.7 becomes "3050".
    if (const std::optional<double> depth = NumberInBox(GetText(id), anyDepth))
        return FormatText("%d", static_cast<int32_t>(*depth));
    // A limit that is switched off still needs a figure for the refusal: 0 stands in for the
    // minimum and the deepest record depth for the maximum.
    const double lowest = minimum_ > 0 ? minimum_ : 0;
    const double highest = maximum_ > 0 ? maximum_ : deepest;
    (void)NumberBoxHolds(*this, {id, name, lowest, highest, false, false, kDepthMarks});
    return std::nullopt;
}

// Reads both boxes, then tests start before end; the first failure shows its own message and
// returns false, which keeps the dialog open.
bool RangeDlg::CanClose()
{
    // With the LAS 3 box hidden both flags keep the caller's values, so a las3Flag of -1 stays -1.
    if (IsVisible(kLas3Check)) {
        *las3Flag_ = IsChecked(kLas3Check) ? 1 : 0;
        *tabFlag_ = IsChecked(kTabCheck) ? 1 : 0;
    }
    *ppmFlag_ = IsChecked(kPpmCheck) ? 1 : 0;
    // The view returned may point into the label, so the label is taken by reference and must not
    // be a temporary.
    const auto named = [](const std::string& label, std::string_view unlabelled) {
        return label.empty() ? unlabelled : std::string_view(label);
    };
    const std::optional<std::string> startTyped =
        TypedDepth(kStartEdit, named(labels_[0], "Start"));
    if (!startTyped)
        return false;
    // Both boxes must hold numbers before either buffer is written.
    const std::optional<std::string> endTyped = TypedDepth(kEndEdit, named(labels_[2], "Stop"));
    if (!endTyped)
        return false;
    startText_ = *startTyped;
    endText_ = *endTyped;

    // Each message names the bound the typed depth broke.
    if (minimum_ > 0) {
        // Tests the whole-foot text the caller will get, not the typed one: 99.9 against a minimum
        // of 100 counts as 99 and is too shallow.
        const int32_t start = TypedInteger(startText_);
        const bool tooShallow = start < minimum_;
        // The minimum itself is allowed but the maximum is not, which leaves at least a foot below
        // the start: limits of 100 and 8000 accept 100 to 7999.
        if (tooShallow || (maximum_ > 0 && start >= maximum_)) {
            ui::MessageBox(
                tooShallow ? FormatText("Start Value out of Range\nMust be %d ft or deeper", minimum_)
                           : FormatText("Start Value out of Range\nMust be shallower than %d ft",
                                        maximum_),
                "Start Depth Error", ui::MB_OK);
            return false;
        }
    }
    if (maximum_ > 0) {
        const int32_t end = TypedInteger(endText_);
        const bool tooDeep = end > maximum_;
        // The mirror of the start test: the maximum is allowed and the minimum is not, so limits
        // of 100 and 8000 accept 101 to 8000.
        if (tooDeep || end <= minimum_) {
            ui::MessageBox(
                tooDeep ? FormatText("End Value out of Range\nMust be %d ft or less", maximum_)
                        : FormatText("End Value out of Range\nMust be deeper than %d ft", minimum_),
                "End Depth Error", ui::MB_OK);
            return false;
        }
    }
    return true;
}
