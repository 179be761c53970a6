#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/Dialog.h"

class DVEdit;
class LogWindow;
struct CUSTCHARTCFGEX;
struct CUSTOMTRACKENTRY;

// The custom track setup dialog: edits the caller's copy of the well's layout, starting on one
// track, and writes the layout file at each "SAVE", "DELETE" and "Save View As"; "DONE" closes
// it with OK (offering a named view first when something was saved), Escape with Cancel.
class CustCfgDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 64;

    static constexpr int kChartNumber = 101;
    static constexpr int kData = 102;
    static constexpr int kMinimum = 103;
    static constexpr int kMaximum = 104;
    static constexpr int kBlocks = 105;
    static constexpr int kWidth = 106;
    static constexpr int kCurveGroup = 107;
    static constexpr int kSave = 108;
    static constexpr int kCurveLabel = 109;
    static constexpr int kReverse = 112;
    static constexpr int kPenColour = 113;
    static constexpr int kColourText = 114;
    static constexpr int kSaveViewAs = 116;
    static constexpr int kLogarithmic = 117;
    static constexpr int kLineWidthGroup = 118;
    static constexpr int kMaxGasScale = 119;
    static constexpr int kRestoreFieldSettings = 120;
    static constexpr int kPpm = 121;
    static constexpr int kMudWeight = 122;
    static constexpr int kFillBehind = 123;
    static constexpr int kTrackLabel = 124;
    static constexpr int kPredefinedLabel = 125;
    static constexpr int kPredefined = 126;
    static constexpr int kViews = 127;
    static constexpr int kViewsLabel = 128;
    static constexpr int kScaleInterval = 129;
    static constexpr int kSchemes = 130;
    static constexpr int kDelete = 131;
    static constexpr int kMaxGasScaleLabel = 132;
    static constexpr int kScaleIntervalLabel = 133;
    static constexpr int kSchemesLabel = 134;
    static constexpr int kPicturesActualSize = 135;
    static constexpr int kHideDescriptions = 136;
    static constexpr int kAllowOnHorz = 137;
    static constexpr int kUseCustomScheme = 138;
    static constexpr int kLithFromElog = 139;
    static constexpr int kAdvanced = 140;
    static constexpr int kFillAll = 141;
    static constexpr int kLabelVertical = 144;
    static constexpr int kMudlogRop = 145;
    static constexpr int kMudlogOutline = 146;
    static constexpr int kMudlogShows = 147;
    static constexpr int kMudlogLithology = 148;
    static constexpr int kMudlogMemoDescriptions = 149;
    static constexpr int kMudlogNotes = 150;
    static constexpr int kMudlogGroup = 151;
    static constexpr int kMudlogDescriptions = 152;
    static constexpr int kDrawSurveys = 153;
    static constexpr int kMudlogSlide = 154;
    static constexpr int kMudlogWob = 155;
    static constexpr int kMudlogGas = 250;
    static constexpr int kFitData = 1116;
    static constexpr int kFitDataLabel = 1170;
    static constexpr int kThinLine = 1191;
    static constexpr int kMediumLine = 1201;
    static constexpr int kHeavyLine = 1210;
    // "Curve 1" to "Curve 12".
    static constexpr std::array<int, 12> kCurveButtons = {110, 111, 115, 1163, 1290, 1311,
                                                          142, 143, 156, 157, 158, 159};

    CustCfgDlg(LogWindow& owner, CUSTCHARTCFGEX& layout, int32_t track);

    // Stores the controls into the current track and curve, closes gaps between tracks, stores
    // the mud-log switches and writes the layout file.
    void Save();
    // The scale and grid boxes hold numbers in their ranges; otherwise one is named and refused.
    bool BoxesHoldNumbers();
    void DeleteTrack();
    void SelectCurve();
    void ShowCurve();
    void PickColor();
    void ToggleLog();
    void MaxChanged();
    void MinChanged();
    void BlocksChanged();
    void WidthChanged();
    void MemoDescClicked();
    void DescClicked();
    void OpenElogLithSetup();
    void SetMaxGasScale();
    void SelectPredefinedTrack();
    void SaveViewAs();
    void SelectView();
    void FillViewList();

    int32_t CurrentTrack() const { return track_; }
    int32_t TrackCount() const { return trackCount_; }
    bool Saved() const { return saved_; }

    // The painters leave room for this many characters of a curve label or a track title.
    static constexpr std::size_t kStoredTextChars = 18;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    CUSTOMTRACKENTRY& Track();
    int CheckedCurve() const;
    void EnableSave() { Enable(kSave, true); }
    // A new "Data" choice: the curve label follows it unless the user typed a label of their own.
    void DataChanged();
    bool PorosityCurvesLoaded() const;
    bool MemoDescriptionsProfile() const;
    void ShowTrackOptions();
    void ShowAllowOnHorz();
    void ShowScaleAndLabels();
    void ShowLogAndReverse();
    void ShowLineWidth();
    void ShowHideDescriptions();
    void ShowLithFromElog();
    void LockFixedDrawingTypes();
    void LockTextTrack();
    void ScaleEditLeft(int edit, bool maximum);
    void GridEditLeft(int32_t typed, int32_t stored);
    void ApplyPresetControls(uint32_t locks, bool fillAllChecked, bool isLog);
    void WriteBlock();

    LogWindow& owner_;
    CUSTCHARTCFGEX& block_;
    int32_t track_;
    int32_t trackCount_ = 0;
    int curve_ = 0;
    uint16_t curveId_ = 0;
    bool saved_ = false;
    std::vector<std::string> viewNames_; // the saved views listed, as their files are named
    static ui::CustomColours customColours_;
};
