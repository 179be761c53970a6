// The lag calculator dialog: its resource, its handlers, the opening steps and the close.
#include "drilling/lag/LagCalcDlg.h"

#include <cstring>
#include <functional>
#include <utility>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/FootCurveData.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "common/TypedNumbers.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/clock/RigClockLinks.h"
#include "drilling/lag/LagCalculation.h"
#include "drilling/lag/STROKES.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

namespace {

using K = ui::ControlKind;
using D = LagCalcDlg;

// A row gives id, kind, text, x, y, width and height, with flags where they are needed; labels and
// frames that no handler addresses have id -1. MakeEdits walks the same table, so an edit row
// without ReadOnly also gets a DVEdit, and adding the flag takes that away.
constexpr ui::ControlResource kLagControls[] = {
    {-1, K::Static, "Current Depth", 6, 8, 60, 8},
    {D::kCurrentDepth, K::Edit, "", 70, 6, 44, 12},
    {-1, K::Static, "ID", 70, 22, 44, 8, ui::AlignCenter},
    {-1, K::Static, "OD", 118, 22, 44, 8, ui::AlignCenter},
    {-1, K::Static, "Length", 166, 22, 44, 8, ui::AlignCenter},
    {-1, K::Static, "Casing", 6, 36, 60, 8},
    {D::kCasingId, K::Edit, "", 70, 34, 44, 12},
    {D::kCasingLength, K::Edit, "", 166, 34, 44, 12},
    {-1, K::Static, "Liner 1", 6, 50, 60, 8},
    {D::kLiner1Id, K::Edit, "", 70, 48, 44, 12},
    {D::kLiner1Length, K::Edit, "", 166, 48, 44, 12},
    {-1, K::Static, "Liner 2", 6, 64, 60, 8},
    {D::kLiner2Id, K::Edit, "", 70, 62, 44, 12},
    {D::kLiner2Length, K::Edit, "", 166, 62, 44, 12},
    {-1, K::Static, "Open Hole", 6, 78, 60, 8},
    {D::kBitDiameter, K::Edit, "", 70, 76, 44, 12},
    {D::kOpenHoleLength, K::Edit, "", 166, 76, 44, 12},
    {-1, K::Static, "DP-1", 6, 92, 60, 8},
    {D::kDrillPipe1Id, K::Edit, "", 70, 90, 44, 12},
    {D::kDrillPipe1Od, K::Edit, "", 118, 90, 44, 12},
    {D::kDrillPipe1Length, K::Edit, "", 166, 90, 44, 12},
    {-1, K::Static, "DP-2", 6, 106, 60, 8},
    {D::kDrillPipe2Id, K::Edit, "", 70, 104, 44, 12},
    {D::kDrillPipe2Od, K::Edit, "", 118, 104, 44, 12},
    {D::kDrillPipe2Length, K::Edit, "", 166, 104, 44, 12},
    {-1, K::Static, "DC-1", 6, 120, 60, 8},
    {D::kDrillCollar1Id, K::Edit, "", 70, 118, 44, 12},
    {D::kDrillCollar1Od, K::Edit, "", 118, 118, 44, 12},
    {D::kDrillCollar1Length, K::Edit, "", 166, 118, 44, 12},
    {-1, K::Static, "DC-2", 6, 134, 60, 8},
    {D::kDrillCollar2Id, K::Edit, "", 70, 132, 44, 12},
    {D::kDrillCollar2Od, K::Edit, "", 118, 132, 44, 12},
    {D::kDrillCollar2Length, K::Edit, "", 166, 132, 44, 12},
    {-1, K::Static, "DC-3", 6, 148, 60, 8},
    {D::kDrillCollar3Id, K::Edit, "", 70, 146, 44, 12},
    {D::kDrillCollar3Od, K::Edit, "", 118, 146, 44, 12},
    {D::kDrillCollar3Length, K::Edit, "", 166, 146, 44, 12},
    {-1, K::Static, "Washout Percent", 6, 164, 60, 8},
    {D::kWashout, K::Edit, "", 70, 162, 44, 12},
    {D::kWashoutHelp, K::PushButton, "Help", 118, 162, 30, 12},
    {-1, K::Static, "Mud Weight", 6, 178, 60, 8},
    {D::kMudWeight, K::Edit, "", 70, 176, 44, 12},
    {-1, K::Static, "Motor Rev/Gal", 6, 192, 60, 8},
    {D::kMotorRevsPerGallon, K::Edit, "", 70, 190, 44, 12},

    {-1, K::Static, "Total Hole Volume", 222, 8, 110, 8},
    {D::kHoleVolume, K::Edit, "", 336, 6, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Drill String Displacement", 222, 22, 110, 8},
    {D::kDisplacement, K::Edit, "", 336, 20, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Annular Volume", 222, 36, 110, 8},
    {D::kAnnularVolume, K::Edit, "", 336, 34, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Drill String Volume", 222, 50, 110, 8},
    {D::kStringVolume, K::Edit, "", 336, 48, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Gal/Stroke", 222, 64, 110, 8},
    {D::kGallonsPerStroke, K::Edit, "", 336, 62, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Gal/Min", 222, 78, 110, 8},
    {D::kGallonsPerMinute, K::Edit, "", 336, 76, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Bbls/Min", 222, 92, 110, 8},
    {D::kBarrelsPerMinute, K::Edit, "", 336, 90, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Lag Minutes", 222, 106, 110, 8},
    {D::kLagMinutes, K::Edit, "", 336, 104, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Lag Strokes", 222, 120, 110, 8},
    {D::kLagStrokes, K::Edit, "", 336, 118, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Kelly Bushing To Bit", 222, 134, 80, 8},
    {D::kKellyToBit, K::Edit, "", 304, 132, 130, 12, ui::ReadOnly},
    {-1, K::Static, "Hydrostatic Pressure", 222, 150, 110, 8},
    {D::kHydrostatic, K::Edit, "", 336, 148, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Formation Pressure", 222, 164, 110, 8},
    {D::kFormationPressure, K::Edit, "", 336, 162, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Matrix Stress", 222, 178, 110, 8},
    {D::kMatrixStress, K::Edit, "", 336, 176, 50, 12, ui::ReadOnly},
    {-1, K::Static, "Bottom Hole Differential Pressure", 222, 192, 112, 8},
    {D::kDifferential, K::Edit, "", 336, 190, 50, 12, ui::ReadOnly},

    {-1, K::Static, "Strokes/Min", 50, 210, 44, 8, ui::AlignCenter},
    {-1, K::Static, "Bbls/Stroke", 98, 210, 44, 8, ui::AlignCenter},
    {-1, K::Static, "Efficiency", 146, 210, 44, 8, ui::AlignCenter},
    {-1, K::Static, "Pump 1", 6, 224, 40, 8},
    {D::kPump1Spm, K::Edit, "", 50, 222, 44, 12},
    {D::kPump1BarrelsPerStroke, K::Edit, "", 98, 222, 44, 12},
    {D::kPump1Efficiency, K::Edit, "", 146, 222, 44, 12},
    {D::kPump1OnHole, K::CheckBox, "Pump 1 On Hole", 196, 222, 70, 12},
    {-1, K::Static, "Pump 2", 6, 238, 40, 8},
    {D::kPump2Spm, K::Edit, "", 50, 236, 44, 12},
    {D::kPump2BarrelsPerStroke, K::Edit, "", 98, 236, 44, 12},
    {D::kPump2Efficiency, K::Edit, "", 146, 236, 44, 12},
    {D::kPump2OnHole, K::CheckBox, "Pump 2 On Hole", 196, 236, 70, 12},
    {-1, K::Static, "Pump 3", 6, 252, 40, 8},
    {D::kPump3Spm, K::Edit, "", 50, 250, 44, 12},
    {D::kPump3BarrelsPerStroke, K::Edit, "", 98, 250, 44, 12},
    {D::kPump3Efficiency, K::Edit, "", 146, 250, 44, 12},
    {D::kPump3OnHole, K::CheckBox, "Pump 3 On Hole", 196, 250, 70, 12},
    {D::kPumpHelp, K::PushButton, "Help", 196, 264, 30, 12},

    {-1, K::GroupBox, "Measured Lag", 272, 206, 162, 50},
    {-1, K::Static, "Lag Minutes", 278, 220, 50, 8},
    {D::kMeasuredLagMinutes, K::Edit, "", 330, 218, 44, 12},
    {-1, K::Static, "Lag Strokes", 278, 236, 50, 8},
    {D::kMeasuredLagStrokes, K::Edit, "", 330, 234, 44, 12},
    {-1, K::Static, "AT", 378, 236, 10, 8},
    {D::kTotalSpm, K::Edit, "", 390, 234, 40, 12},
    {D::kLagByStrokes, K::CheckBox, "Lag Using Strokes", 272, 260, 80, 12},
    {D::kUseWitsStrokes, K::CheckBox, "Use Wits Strokes", 356, 260, 78, 12},
    {D::kCounter, K::PushButton, "Start Counter", 272, 274, 60, 12},
    {D::kMaxGasAdjustmentLabel, K::Static, "Lag Adjusted To Max Gas Depth", 6, 282, 110, 8},
    {D::kMaxGasAdjustment, K::Edit, "", 118, 280, 44, 12, ui::ReadOnly},
    {D::kLagNowLabel, K::Static, "LAG TIME NOW Based On Current Wits SPM", 6, 298, 150, 8,
     ui::Hidden},
    {D::kLagNow, K::Edit, "", 160, 296, 110, 12, ui::ReadOnly | ui::Hidden},

    {D::kCalculate, K::DefPushButton, "Calculate", 272, 296, 50, 14},
    {D::kSave, K::PushButton, "Save", 328, 296, 50, 14},
    {ui::IDOK, K::PushButton, "Close", 384, 296, 50, 14},
};
// The area of 440 by 316 has to hold the whole table above. Its controls reach x = 434 and y =
// 310, so a new row at the bottom or right needs a larger size here.
constexpr ui::DialogResource kLagDialog = {"DREVANO LAG CALCULATOR", "MS Sans Serif", 8, 440,
                                           316, kLagControls};

// Edit limits count the terminating zero of the old buffers.
constexpr int kLagFieldLimit = 21;
constexpr int kShortFieldLimit = 11;
// MakeEdits takes one off for the terminating zero and sets a limit of 100 characters, while the
// two limits above go to DVEdit whole.
constexpr int kLagNowLimit = 101;


// Tells whether the installed site profile is one that works with the stroke counter. The WITS
// link is not considered here: SetupWindow tests it beside this and turns the mode on only when
// there is no link.
bool CounterModeProfile(uint16_t profile)
{
    return profile == 17 || profile == 15 || profile == 23;
}

// Compares bytes, not numbers: a single pump flag or length that is set makes the table count as
// filled, and so would a negative zero. LoadLagData uses it to tell a drilling copy that was never
// filled from one worth taking.
bool AllZero(const LAGTABLE& lag)
{
    const LAGTABLE empty{};
    return std::memcmp(&lag, &empty, sizeof lag) == 0;
}

} // namespace

// Only the window, its edits and its handlers are made here. The lag data is loaded and the boxes
// are filled in SetupWindow, so until that has run lag_ holds nothing to calculate from.
LagCalcDlg::LagCalcDlg(Acquisition& acq, int)
    : ui::Dialog(DialogParent(acq.frame.Surface()), kLagDialog), acq_(acq)
{
    MakeEdits();
    ConnectHandlers();
}

// Takes the typed boxes from the resource table, so a new input box needs a row there and no line
// here, unless its limit differs from the usual one.
void LagCalcDlg::MakeEdits()
{
    for (const ui::ControlResource& control : kLagControls) {
        if (control.kind != K::Edit || control.id < 0 || (control.flags & ui::ReadOnly))
            continue;
        int limit = kLagFieldLimit;
        // These two boxes take short texts: a revolutions figure, and a total that the dialog
        // itself writes in the form "110 spm".
        if (control.id == kMotorRevsPerGallon || control.id == kTotalSpm)
            limit = kShortFieldLimit;
        new DVEdit(*this, control.id, limit);
    }
    // The loop skips this box because it is read-only, so its limit is set directly.
    SetTextLimit(kLagNow, kLagNowLimit - 1);
}

// Buttons and check boxes act on the click, typed boxes when the focus leaves them. The leave
// handlers go through OnLeave, which keeps them quiet when the user is on the way to Close.
void LagCalcDlg::ConnectHandlers()
{
    using ui::Notify;
    On(kCalculate, Notify::Clicked, [this] { (void)CalculateAndSaveData(); });
    On(kSave, Notify::Clicked, [this] { Save(); });
    // A box left with text that is no number of its range is refused before anything is
    // computed from it.
    OnLeave(kCurrentDepth, [this] {
        if (!BoxHoldsNumber(kCurrentDepth))
            return;
        // Both lengths are what remains of the depth after the typed sections, so a new depth
        // changes the two of them.
        RecomputeDrillPipe1Length();
        RecomputeOpenHoleLength();
        Enable(kSave, true);
    });
    // Drill pipe 1 fills whatever the collars and drill pipe 2 leave of the depth, so a change in
    // one of these four lengths moves it. The open hole does not depend on them.
    for (int id : {kDrillCollar1Length, kDrillCollar2Length, kDrillCollar3Length,
                   kDrillPipe2Length}) {
        // The id is captured by value because the loop variable is gone by the time the box is
        // left.
        OnLeave(id, [this, id] {
            if (!BoxHoldsNumber(id))
                return;
            RecomputeDrillPipe1Length();
            Enable(kSave, true);
        });
    }
    // Casing and liners take their length from the open hole and leave the string as it is. The
    // open hole box has no handler of its own: a length typed there stands until the depth, the
    // casing or a liner is left.
    for (int id : {kCasingLength, kLiner1Length, kLiner2Length}) {
        OnLeave(id, [this, id] {
            if (BoxHoldsNumber(id))
                RecomputeOpenHoleLength();
        });
    }
    // The sizes and the pumps' figures are only read by the calculation: each is checked as it
    // is left, so a slip is told at once rather than at the next Calculate.
    for (int id : {kCasingId, kLiner1Id, kLiner2Id, kBitDiameter, kDrillPipe1Id, kDrillPipe1Od,
                   kDrillPipe2Id, kDrillPipe2Od, kDrillCollar1Id, kDrillCollar1Od,
                   kDrillCollar2Id, kDrillCollar2Od, kDrillCollar3Id, kDrillCollar3Od,
                   kPump1Spm, kPump2Spm, kPump3Spm, kPump1BarrelsPerStroke,
                   kPump2BarrelsPerStroke, kPump3BarrelsPerStroke, kPump1Efficiency,
                   kPump2Efficiency, kPump3Efficiency})
        OnLeave(id, [this, id] { (void)BoxHoldsNumber(id); });
    // Leaving the box is enough to set the flag, whether or not the text was changed.
    OnLeave(kWashout, [this] { washoutEdited_ = true; });
    OnLeave(kMudWeight, [this] {
        if (BoxHoldsNumber(kMudWeight))
            RecomputePressures();
    });
    OnLeave(kMotorRevsPerGallon, [this] { StoreMotorRevsOverInterval(); });
    OnLeave(kMeasuredLagMinutes, [this] { BackCalculateWashout(); });
    On(kLagByStrokes, Notify::Clicked, [this] { SwitchLagByStrokes(); });
    On(kUseWitsStrokes, Notify::Clicked, [this] { UseStrokeCounterClicked(); });
    On(kCounter, Notify::Clicked, [this] { CounterClicked(); });
    On(kPumpHelp, Notify::Clicked, [this] {
        OpenHelp("Help/lag-pump-help.pdf",
                 "THE LAG CALCULTOR MUST CLOSE TO OPEN THE HELP FILE\n"
                 "TO SAVING CHANGES, CLICK OK, TO CANCEL HELP, CLICK CANCEL");
    });
    On(kWashoutHelp, Notify::Clicked, [this] {
        OpenHelp("Help/lag-WASHOUT-HELP.pdf",
                 "THE LAG CALCULTOR MUST CLOSE TO OPEN THE HELP FILE\n"
                 "TO CLOSE SAVING CHANGES, CLICK OK, TO CANCEL HELP, CLICK CANCEL");
    });
}

// Close drops what was typed since the last Save: a box left for Close is neither refused nor
// computed from, or the refusal would hold the dialog open.
void LagCalcDlg::OnLeave(int id, std::function<void()> handler)
{
    // The focus is looked up at the moment the box is left, when it already tells where the user
    // is going. The handler is moved into the closure, which keeps it alive after ConnectHandlers
    // returns.
    On(id, ui::Notify::KillFocus, [this, run = std::move(handler)] {
        if (FocusedId() != ui::IDOK)
            run();
    });
}

// Keeps the time in full precision and shows it rounded. Setting lagTime_ without the box would
// make ReadControls take the old text for a typed value and overwrite the new time with it.
void LagCalcDlg::SetLagTime(float minutes)
{
    lagTime_ = minutes;
    SetText(kMeasuredLagMinutes, LagTimeText(minutes));
}

// The one format for the measured lag, shared by SetLagTime and the comparison in ReadControls. A
// lag of 42.127 shows as 42.13; as long as the box still reads 42.13, the time stays 42.127. A
// second format would break that comparison.
std::string LagCalcDlg::LagTimeText(float minutes)
{
    return FormatText("%.2f", static_cast<double>(minutes));
}

// The lag the well works with now, as against lagTime_, which is the dialog's own. Zero stands
// both for no lag set and for no driller or rig clock, and CanClose treats these alike.
float LagCalcDlg::LagTimeInUse() const
{
    const Driller* d = acq_.driller.get();
    return d && d->rigClock ? d->rigClock->lagTime : 0;
}

// Does nothing without a driller, so LagTimeInUse can still be zero after the call; CanClose reads
// it again for that reason.
void LagCalcDlg::PutLagTimeInUse()
{
    if (Driller* d = acq_.driller.get())
        d->PutLagTimeInUse(lagTime_);
}

// Reads the box and not the well's current depth, so a depth typed but not yet saved already
// counts in the lengths and pressures.
int32_t LagCalcDlg::DepthShown() const { return TypedInteger(GetText(kCurrentDepth)); }

// The pump index starts at 0 for Pump 1. Without a driller the rate is 0, which the callers add up
// like that of a stopped pump.
float LagCalcDlg::WitsSpm(int pump) const
{
    const Driller* d = acq_.driller.get();
    if (!d)
        return 0;
    const uint16_t spm = d->witsRecord.pumpSpm[pump];
    return static_cast<float>(spm);
}

// True means that the driller, its rig clock and the strokes object exist, and
// ShowControlsOfCounter follows these pointers on the strength of it. Whether a count is under way
// is a separate flag, bottomsUpCounting.
bool LagCalcDlg::CounterRuns() const
{
    const Driller* d = acq_.driller.get();
    return d && d->rigClock && d->rigClock->strokes;
}

// The order matters: the modes are settled before the data is loaded, the boxes are filled from
// that data, and the lag time and pump totals must stand before strokes are worked out. The full
// calculation comes last and only if the data can carry it.
void LagCalcDlg::SetupWindow()
{
    // Set first, because the check boxes, the pump rates and the pump totals below depend on it.
    // With a WITS link it is always false.
    strokeCounterMode = !acq_.witsLink && CounterModeProfile(acq_.installation.InstalledSiteProfile());
    ShowMaxGasAdjustment();
    const Driller* d = acq_.driller.get();
    if (d && d->autoDrill) {
        for (int id : {kUseWitsStrokes, kLagByStrokes}) {
            Check(id, false);
            Enable(id, false);
        }
    }
    // Hidden by default; ShowControlsOfCounter brings it back under another caption in stroke
    // counter mode.
    Show(kUseWitsStrokes, false);

    const LogTime* clock = d ? d->rigClock.get() : nullptr;
    // The live rates are used only with a link and a rig clock, and then either on bottom or while
    // circulating. Off bottom without circulation the stored rates stay.
    useWitsSpm = acq_.witsLink && clock && (!clock->offBottom || clock->circulating);
    if (!acq_.witsLink && !strokeCounterMode) {
        Check(kLagByStrokes, false);
        Enable(kLagByStrokes, false);
    }
    LoadLagData();
    ShowControlsOfCounter();
    FillFields();
    SettleLagTimeAtOpening();

    // What is wrong with the data is told when the logger calculates, not before the dialog
    // shows.
    const float averageOutput = TotalPumpsAtOpening();
    // Strokes are rate times minutes, cut to a whole number: 110 spm and a lag of 42.5 minutes
    // give 4675. The total must already have been summed by TotalPumpsAtOpening.
    SetText(kMeasuredLagStrokes,
            FormatText("%d", static_cast<int32_t>(static_cast<float>(totalSpm_) * LagTime())));
    FillPressures(CalculateLag(lag_, static_cast<float>(DepthShown())));

    // FillFields has just derived the drill pipe 1 length from the depth, so a well with no
    // collars entered can still pass here.
    const bool hasString = lag_.drillPipe1Length > 0 || lag_.drillCollarLength[0] > 0;
    if (hasString && lag_.bitDiameter > 0 && static_cast<float>(totalSpm_) * averageOutput > 0) {
        loaded_ = true;
        (void)Calculate(false);
        if (CounterRuns() && acq_.witsLink)
            Check(kLagByStrokes, true);
        (void)acq_.Store().SaveLagTable(lag_);
        lag_.totalStrokesPerMinute = static_cast<float>(totalSpm_);
        SetText(kTotalSpm, FormatText("%d spm", totalSpm_));
    }
    // Comes after the calculation so that it overrides the check mark that may have been set just
    // above.
    if (acq_.Store().wellSettings.airDrilling || totalSpm_ == 0 || averageOutput == 0)
        DisableLagByStrokes();
}

// The box is filled only when the adjustment is switched on and there is a driller to ask. It is
// disabled in either case, as the figure is for reading only.
void LagCalcDlg::ShowMaxGasAdjustment()
{
    Enable(kMaxGasAdjustment, false);
    const bool shown = acq_.maxGasLagAdjustment;
    Show(kMaxGasAdjustment, shown);
    Show(kMaxGasAdjustmentLabel, shown);
    if (shown && acq_.driller)
        SetText(kMaxGasAdjustment, FormatText("%d", acq_.driller->lagFootage));
}

// The drilling state's copy holds what the WITS feed has brought since drilling started; without
// that, the file is the latest word. A read-only file needs no clearing: the save writes a new
// file and renames it over the old one.
void LagCalcDlg::LoadLagData()
{
    const Driller* d = acq_.driller.get();
    if (d && !AllZero(d->lagData) && rig_links::WitsDataReceived(acq_)) {
        lag_ = d->lagData;
        loaded_ = true;
        return;
    }
    // The result of the load is not examined, so the copy starts from zeros and not from what it
    // held before. loaded_ is left alone here: SetupWindow sets it once the data proves enough to
    // calculate.
    lag_ = LAGTABLE{};
    (void)acq_.Store().LoadLagTable(lag_);
}

void LagCalcDlg::ShowControlsOfCounter()
{
    const bool counter = CounterRuns();
    if (!acq_.witsLink || !counter)
        Check(kLagByStrokes, false);
    // Without WITS the same check box serves the stroke counter: it gets a new caption and takes
    // its state from strokesFromWits.
    if (!acq_.witsLink && strokeCounterMode) {
        SetText(kUseWitsStrokes, "Use Stroke Counter");
        Check(kUseWitsStrokes, acq_.strokesFromWits != 0);
        Show(kUseWitsStrokes, true);
    }
    Show(kCounter, counter);
    if (counter) {
        const bool counting = acq_.driller->rigClock->strokes->bottomsUpCounting;
        SetText(kCounter, counting ? "Stop Counter" : "Start Counter");
    }
}

// Chooses between the lag in use and the calculated one that came with the loaded table, since
// nothing has been recalculated yet. If none is in use and the table says 35 minutes, 35 is taken.
void LagCalcDlg::SettleLagTimeAtOpening()
{
    SetLagTime(LagTimeInUse());
    // Noted before the time is replaced below; CanClose needs to know that the well was opened
    // without a lag.
    lagTimeWasZero_ = LagTime() == 0;
    const float calculated = lag_.lagMinutes;
    lagThreshold_ = calculated * kLagThresholdFactor;
    const bool noWashout = lag_.washout == 0;
    // A lag in use that exceeds the threshold is also replaced, but only with no washout entered.
    // With a washout a longer lag is to be expected, and it is kept.
    if ((LagTime() == 0 || (noWashout && lagThreshold_ < LagTime())) && calculated > 0)
        SetLagTime(calculated);
    if (acq_.installation.InstalledSiteProfile() == kLagProfile || (LagTime() == 0 && calculated > 1))
        SetLagTime(calculated);
}

// Closing without Save keeps the lag time in use, unless there is none: then the well takes the
// calculated one rather than go on with its gas unlagged.
bool LagCalcDlg::CanClose()
{
    if (LagTimeInUse() == 0) {
        const float calculated = lag_.lagMinutes;
        // A calculated lag of one minute or less is not taken here, nor one that goes with a
        // washout. Otherwise lagTime_ is put in use as it stands, including a time chosen at
        // opening.
        if (LagTime() == 0 && lag_.washout == 0 && calculated > 1.0f)
            SetLagTime(calculated);
        PutLagTimeInUse();
    }
    Driller* d = acq_.driller.get();
    // The lag is read again, after it may have been put in use. The tables are rebuilt only when
    // the well goes from no lag to a lag; a change from 40 to 45 minutes does not do it here.
    if (lagTimeWasZero_ && LagTimeInUse() > 0 && d)
        d->RebuildLagTables(1);
    std::string time;
    acq_.Store().FormatTimeOfDay(time, -1, 0, 0);
    acq_.Store().AppendJournal(FormatText("Edit Lag  at %d MGLA=%d %s", acq_.Store().currentDepth,
                                    d ? d->lagFootage : 0, time.c_str()),
                         0);
    return true;
}
