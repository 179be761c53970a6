#pragma once

#include "platform/ui/dialogs/Dialog.h"
#include "settings/SCHEME.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// The scheme editor "Edit Log Schemes": shows the mud-log scheme (0) or the custom-track scheme
// (1) of the caller's array, and "Save" stores its boxes into that scheme. The caller writes the
// array when the dialog closes with "Close" (IDOK). The description, memo-description, real-time
// gamma and calcimeter/hardness switches, the hardness label and the gamma lag are the window's
// live values and change at once.
class SchemeDlg final : public ui::Dialog {
public:
    // Boxes bound to scheme switches.
    static constexpr int kGammaRay = 101;
    static constexpr int kDensityPorosity = 102;
    static constexpr int kXrfGamma = 108;
    static constexpr int kRop = 113;
    static constexpr int kLithology = 114;
    static constexpr int kGas = 115;
    static constexpr int kShows = 116;
    static constexpr int kDescriptions = 117;
    static constexpr int kMemoNotes = 118;
    static constexpr int kOutLines = 119;
    static constexpr int kLagTime = 131;
    static constexpr int kWob = 132;
    static constexpr int kMudWeight = 134;
    static constexpr int kCo2 = 135;
    static constexpr int kMemoDescriptions = 140;
    static constexpr int kFlare = 143;
    static constexpr int kRealTimeGamma = 144;
    static constexpr int kCalcimeterHardness = 146;
    static constexpr int kSlide = 158;
    // The window's own values and the texts.
    static constexpr int kHardnessLabel = 149;
    static constexpr int kGammaLag = 147;
    static constexpr int kGammaLagLabel = 148;
    static constexpr int kThreshold = 137;
    static constexpr int kSchemeName = 120;
    static constexpr int kSchemeNumber = 2122;
    static constexpr int kCustomTrackNote = 221;
    // Boxes of the template that store nothing.
    static constexpr int kOffsetGamma = 112;
    static constexpr int kTotalGasOnly = 128;
    static constexpr int kLinearResScale = 130;
    static constexpr int kTemperature = 133;
    static constexpr int kMudGainLoss = 136;
    static constexpr int kNormalizeChromat = 141;
    static constexpr int kOlderBoxes = 142;
    // Buttons.
    static constexpr int kPrevious = 121;
    static constexpr int kNext = 122;
    static constexpr int kSave = 123;
    static constexpr int kLocalSettings = 1370;

    SchemeDlg(LogWindow& owner, const paint::LogGeometry& geometry, SchemeSet& schemes);

    // "Save" was refused (told once): the well is one this copy only reads.
    bool SaveRefused() const { return saveRefused_; }

protected:
    void SetupWindow() override;

private:
    // Direction 1 shows scheme [index] in the boxes; 0 stores the boxes into it and into the
    // window's live values.
    void TransferScheme(int direction);
    void ShowScheme();
    void StoreScheme();
    void ShowNumberAndThreshold();
    // The mud-log boxes are the custom track layout's to set in the custom-track scheme.
    void GreyMudLogBoxes(bool grey);
    void DropBox(int id);
    void ShowLocalSettingsButton();
    void KeepProfileDescriptionColumn();

    void CmPrevious();
    void CmNext();
    void MoveTo(int index);
    void CmSave();
    void SaveHardnessAndGammaLag();
    void CmToggleLocalSettings();
    void EvMemoDescriptionsClicked();
    void EvDescriptionsClicked();

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    SchemeSet& schemes_;
    int index_ = 0;
    bool saveRefused_ = false;
};
