#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/companions/LAGTABLE.h"

class Acquisition;
struct LagFigures;

// The lag calculator (dialog 45, "DREVANO LAG CALCULATOR"): the hole, the string and the pumps of
// the well's lag data, the volumes and lag they give, the measured lag with its washout, the
// motor's revolutions per gallon over an interval, the lag by pump strokes and its bottoms-up
// count. It edits a copy of the lag data; Save and Calculate write it. The lag time it works
// out is shown where the lag time is typed and goes into use with Save; closing without Save
// leaves the lag time in use as it was.
class LagCalcDlg final : public ui::Dialog {
public:
    static constexpr int kCasingId = 101;
    static constexpr int kBitDiameter = 102;
    static constexpr int kLiner1Id = 103;
    static constexpr int kDrillPipe1Id = 104;
    static constexpr int kDrillCollar1Id = 105;
    static constexpr int kCalculate = 106;
    static constexpr int kDisplacement = 107;
    static constexpr int kAnnularVolume = 108;
    static constexpr int kDrillPipe1Od = 109;
    static constexpr int kDrillCollar1Od = 110;
    static constexpr int kCasingLength = 111;
    static constexpr int kOpenHoleLength = 112;
    static constexpr int kLiner1Length = 113;
    static constexpr int kDrillPipe1Length = 114;
    static constexpr int kDrillCollar1Length = 115;
    static constexpr int kPump1BarrelsPerStroke = 116;
    static constexpr int kWashout = 117;
    static constexpr int kLagMinutes = 118;
    static constexpr int kLagStrokes = 119;
    static constexpr int kMudWeight = 120;
    static constexpr int kKellyToBit = 121;
    static constexpr int kStringVolume = 122;
    static constexpr int kGallonsPerMinute = 123;
    static constexpr int kBarrelsPerMinute = 124;
    static constexpr int kGallonsPerStroke = 125;
    static constexpr int kLiner2Id = 126;
    static constexpr int kLiner2Length = 127;
    static constexpr int kPump1Spm = 128;
    static constexpr int kDrillCollar2Id = 129;
    static constexpr int kDrillCollar2Od = 130;
    static constexpr int kDrillCollar2Length = 131;
    static constexpr int kDrillCollar3Id = 132;
    static constexpr int kDrillCollar3Od = 133;
    static constexpr int kDrillCollar3Length = 134;
    static constexpr int kDrillPipe2Id = 135;
    static constexpr int kDrillPipe2Od = 136;
    static constexpr int kDrillPipe2Length = 137;
    static constexpr int kPump2Spm = 138;
    static constexpr int kPump2BarrelsPerStroke = 139;
    static constexpr int kHydrostatic = 140;
    static constexpr int kFormationPressure = 141;
    static constexpr int kMatrixStress = 142;
    static constexpr int kDifferential = 143;
    static constexpr int kSave = 144;
    static constexpr int kMotorRevsPerGallon = 145;
    static constexpr int kPump1OnHole = 147;
    static constexpr int kPump2OnHole = 148;
    static constexpr int kPump3OnHole = 149;
    static constexpr int kHoleVolume = 150;
    static constexpr int kPump3Spm = 151;
    static constexpr int kPump3BarrelsPerStroke = 152;
    static constexpr int kPump1Efficiency = 153;
    static constexpr int kPump2Efficiency = 154;
    static constexpr int kPump3Efficiency = 155;
    static constexpr int kLagByStrokes = 157;
    static constexpr int kMeasuredLagStrokes = 159;
    static constexpr int kMeasuredLagMinutes = 162;
    static constexpr int kWashoutHelp = 163;
    static constexpr int kLagNow = 164;
    static constexpr int kLagNowLabel = 165;
    static constexpr int kUseWitsStrokes = 166;
    static constexpr int kTotalSpm = 168;
    static constexpr int kMaxGasAdjustment = 172;
    static constexpr int kMaxGasAdjustmentLabel = 173;
    static constexpr int kCounter = 204;
    static constexpr int kPumpHelp = 300;
    static constexpr int kCurrentDepth = 1408;

    LagCalcDlg(Acquisition& acq, int resourceId);

    // Program-wide: the pump rates come from the current WITS sample; the strokes come from the
    // game port's counter, with no WITS link (site profiles 17, 15 and 23).
    static inline bool useWitsSpm = false;
    static inline bool strokeCounterMode = false;

    const LAGTABLE& LagData() const { return lag_; }
    bool Loaded() const { return loaded_; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    // The site profile whose lag time is always the calculated one.
    static constexpr uint16_t kLagProfile = 17;

    Acquisition& acq_;
    LAGTABLE lag_{};                      // the working copy
    bool loaded_ = false;                 // the copy holds data that calculates
    bool washoutEdited_ = false;          // the washout was typed since the last calculation
    bool lagTimeWasZero_ = false;         // no lag time was set when the dialog opened
    // A lag time more than 5 % above the calculated one is taken for a typing slip.
    static constexpr float kLagThresholdFactor = 1.05f;
    float lagThreshold_ = 90;             // calculated lag minutes x 1.05
    int32_t totalSpm_ = 0;                // of the pumps on the hole
    float lagTime_ = 0;                   // shown in the lag-time box; Save puts it in use
    std::string outOfRange_;              // the rule the last calculated data broke, or empty

    void MakeEdits();
    void ConnectHandlers();
    // The handler of the focus leaving edit `id`, unless it left for Close.
    void OnLeave(int id, std::function<void()> handler);

    // The lag time the calculator shows and Save would put in use, minutes (0: none set).
    float LagTime() const { return lagTime_; }
    void SetLagTime(float minutes);
    static std::string LagTimeText(float minutes);
    // The rig clock's lag time, the one in use (0: none set, or no rig clock).
    float LagTimeInUse() const;
    void PutLagTimeInUse();
    int32_t DepthShown() const;
    float WitsSpm(int pump) const;
    bool CounterRuns() const;

    // Opening.
    void LoadLagData();
    void ShowMaxGasAdjustment();
    void ShowControlsOfCounter();
    void FillFields();
    void SettleLagTimeAtOpening();
    // The pumps' mean output per stroke; lag by strokes is switched off when they give too
    // little to calculate with.
    float TotalPumpsAtOpening();
    // The total SPM of the pumps on the hole (the WITS rates, taken into the copy, when those are
    // used); answers their mean output per stroke, efficiency applied.
    float SumPumpsOnHole();
    void FillPressures(const LagFigures& figures);
    // The volumes and the calculated lag of the copy.
    void ShowResults();
    static std::string TwoPlaces(float value);

    // The controls into the copy.
    void ReadControls();
    void SwapOdBelowId();
    void ReadEfficiencies();
    void TotalSpmOfPumpsOnHole();
    void DisableLagByStrokes();

    // Lost focus and buttons.
    void RecomputeDrillPipe1Length();
    void RecomputeOpenHoleLength();
    void RecomputePressures();
    // The checks of the data; a broken rule answers false, and is shown when `tell` is set.
    bool Validate(bool tell);
    bool Calculate(bool tell = true);
    void ShowLagNow();
    // Calculate: the typed data calculated and saved, a broken rule shown when `tell` is set;
    // false when a box was refused or the data could not be written.
    bool CalculateAndSaveData(bool tell = true);
    // The same, and the lag time shown put in use.
    void Save();
    // Every box the driller may type into holds a number its field can keep (the pumps' strokes
    // a minute one a pump can run); the first that does not is named and refused.
    bool FieldsHoldNumbers();
    // The same rule for the one box `id` as the driller leaves it.
    bool BoxHoldsNumber(int id);
    void BackCalculateWashout();
    void SwitchLagByStrokes();
    bool PumpsCheckOut();
    void UseStrokeCounterClicked();
    void CounterClicked();
    void StoreMotorRevsOverInterval();
    void OpenHelp(const char* file, const char* question);
};
