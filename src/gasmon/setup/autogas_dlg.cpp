// The gas monitor setup dialog: its widgets follow the control states of GasSetupRules, its
// handlers act on the record, the window and the running objects.
#include "gasmon/setup/AutoGasDlg.h"

#include <QWidget>
#include <algorithm>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "wellfile/WellStore.h"
#include "dialogs/DVEdit.h"
#include "gasmon/AutoGas.h"
#include "gasmon/analysis/SurfaceLagLine.h"
#include "gasmon/setup/AutoGasDlgResource.h"
#include "gasmon/setup/GasListings.h"
#include "gasmon/setup/GasSetupHelp.h"
#include "paint/LogPainter.h"
#include "platform/gfx/QtMapping.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/link/WitsGasValueCount.h"
#include "common/TypedNumbers.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

using namespace AutoGasId;

// Typing limit of the single-line edits for which the constructor names no other.
constexpr int kEditLimit = 10;

// Shown when another type is picked while a gas monitor object exists; the dialog then closes
// without taking the new type.
constexpr const char* kTypeChangeRefused =
    "You must first turn off the gas monitor and the wits monitor \nto make this change. When "
    "this dialog closes Got to Options and \nUncheck Gas Monitor,AND Uncheck Wits Monitor if it "
    "is checked . \nThen click Setup Gas Monitor Setup again to change your settings";
constexpr const char* kRestartNotice =
    "After saving and closing this dialog, you must close and then\n\rrestart the gas monitor or "
    "wits/gas monitor for this change to take affect";
constexpr const char* kRegister84Notice =
    "IF USING AN IBALL BLOODHOUND, BE SURE TO\n\rSET REGISTER 84 TO 1 ON THE INSTRUMENT.\n\rIF "
    "YOU ARE NOT SURE HOW TO DO THIS\nCONTACT YOUR SUPERVISOR, OR BLOODHOUND SUPPORT.\n";
constexpr const char* kMonitorRatioNotice =
    "The gas monotor will close\nYou must restart gas monitor\nfor this change to take affect";
constexpr const char* kWitsRatioNotice =
    "The wits/gas monotor will close\nYou must restart wits/gas monitor\nfor this change to take "
    "affect";

void Message(std::string_view text) { ui::MessageBox(text, ""); }

} // namespace

// The control list copied from the resource is a starting point; SetupWindow replaces it with the
// states the rules derive from the record.
AutoGasDlg::AutoGasDlg(QWidget* parent, Acquisition& acq, GASMONCFG& record, int)
    : ui::Dialog(parent, AutoGasDlgResource()), acq_(acq), record_(record),
      controls_(AutoGasDlgResource().controls)
{
    // Multi-line edits are passed over here; SpanInfo gets its much larger limit separately below.
    for (const ui::ControlResource& control : AutoGasDlgResource().controls) {
        if (control.kind != ui::ControlKind::Edit || (control.flags & ui::MultiLine))
            continue;
        // Dates, the cycle time, the threshold and the integrator's file path need more or less
        // room than the usual ten characters, up to 260 for the path.
        const int limit = control.id == CalibrationDate ? 25
                          : control.id == CycleTime || control.id == VoltageThreshold ? 20
                          : control.id == IntegratorFile ? 260
                                                         : kEditLimit;
        new DVEdit(*this, control.id, limit + 1);
    }
    SetTextLimit(SpanInfo, 1024);
    On(AutoGasId::Save, ui::Notify::Clicked, [this] { Save(); });
    On(Close, ui::Notify::Clicked, [this] { EndDialog(ui::IDCANCEL); });
    // Both ratio buttons lead to one handler, which reads the buttons' state to learn which was
    // chosen. The plot buttons and the two baseline boxes work the same way.
    On(CalculatedRatios, ui::Notify::Clicked, [this] { CmRatioMode(); });
    On(NoRatios, ui::Notify::Clicked, [this] { CmRatioMode(); });
    On(InstrumentType, ui::Notify::SelChange, [this] { CbnInstrumentType(); });
    On(CycleTime, ui::Notify::KillFocus, [this] { EvCycleTimeKillFocus(); });
    On(SurfaceLagTime, ui::Notify::KillFocus, [this] { EvSurfaceLagKillFocus(); });
    On(ElutionC1, ui::Notify::KillFocus, [this] { EvC1ElutionKillFocus(); });
    On(SriIntegrator, ui::Notify::Clicked, [this] { CmSriIntegrator(); });
    On(BaselineIntegrator, ui::Notify::Clicked, [this] { CmBaselineMode(); });
    On(BaselineTga, ui::Notify::Clicked, [this] { CmBaselineMode(); });
    On(DepthOnAcromag, ui::Notify::Clicked, [this] { CmDepthOnAcromag(); });
    On(DvControl, ui::Notify::Clicked, [this] { CmDvControl(); });
    On(UseTcWhenHigh, ui::Notify::Clicked, [this] { CmUseTcWhenHigh(); });
    On(PlotSummary, ui::Notify::Clicked, [this] { CmPlotSummary(); });
    On(PlotMethane, ui::Notify::Clicked, [this] { CmPlotSummary(); });
    On(ClearRatios, ui::Notify::Clicked, [this] { CmClearRatios(); });
    On(Advanced, ui::Notify::Clicked, [this] { CmAdvanced(); });
    On(Browse, ui::Notify::Clicked, [this] { CmBrowseIntegratorFile(); });
    On(Help, ui::Notify::Clicked, [this] { CmHelp(); });
    On(Calibrate, ui::Notify::Clicked, [this] { CmCalibrate(); });
    On(SetChromSpan, ui::Notify::Clicked, [this] { CmSetChromSpan(); });
    On(SampleNow, ui::Notify::Clicked, [this] { CmSampleNow(); });
    On(CloseBlock, ui::Notify::Clicked, [this] { CmCloseBlock(); });
    On(IsoSampleNow, ui::Notify::Clicked, [this] { CmIsoSampleNow(); });
    On(OpenClear, ui::Notify::Clicked, [this] { CmOpenClear(); });
    On(ViewGasData, ui::Notify::Clicked, [this] { CmViewGasData(); });
    On(ViewChartData, ui::Notify::Clicked, [this] { CmViewChartData(); });
    On(SaveToFile, ui::Notify::Clicked, [this] { CmSaveToFile(); });
}

// CmHelp shows its fallback text in a window of the frame, which would otherwise stay open after
// the dialog is gone.
AutoGasDlg::~AutoGasDlg() { acq_.frame.CloseHelp(); }

// Gathers a fresh snapshot on each call, because the type and the running objects can change while
// the dialog is open. The well settings and the witsedit.cfg flag come from members that
// SetupWindow fills, so it has to run first. Without a running monitor the input range stays 0.
GasSetupFacts AutoGasDlg::Facts() const
{
    GasSetupFacts facts;
    facts.type = acq_.installation.GasSystemInUse();
    facts.siteProfile = acq_.installation.InstalledSiteProfile();
    facts.monitorRunning = acq_.gasMonitor != nullptr;
    facts.witsRunning = acq_.witsLink != nullptr;
    facts.customWitsMode2 = acq_.customWits && acq_.customWits->mode == 2;
    facts.co2OnCh3 = acq_.frame.LayoutSwitchOn(LogPainter::kSwitchCo2);
    facts.wellWitsComPort = wellSettings_.witsComPort;
    facts.extendedWitsFields = extendedWitsFields_;
    facts.useWitsDepth = wellSettings_.useWitsDepth != 0;
    facts.wellWitsMode = wellSettings_.witsPollingMode;
    facts.sendTgPercent = wellSettings_.sendTotalGasAsPercent != 0;
    if (const AutoGas* monitor = acq_.gasMonitor.get())
        facts.monitorInputRange = monitor->inputRange;
    return facts;
}

// The order matters: well settings and the file flag feed Facts, Facts feeds the control states,
// and the type names must be in the list before ShowControls selects one by index. GasSetupStates
// may also change the record, since the values forced by the rules are kept there.
void AutoGasDlg::SetupWindow()
{
    extendedWitsFields_ = sys::Exists("witsedit.cfg");
    acq_.Store().LoadWellSettings(wellSettings_);
    controls_ = GasSetupStates(Facts(), record_);
    ClearList(InstrumentType);
    for (const char* name : kInstrumentTypeNames)
        AddString(InstrumentType, name);
    ShowControls();
    const gfx::Size textUnits = acq_.frame.LogTextUnits();
    const gfx::Font listing =
        SetupListingFont(acq_.frame.Desktop().width, textUnits.cy, textUnits.cx);
    // "Courier New" of both listing controls
    QFont listingFont = gfx::ToQFont(listing);
    // A width of 0 leaves the font its natural width. With a set width, the typewriter hint and
    // fixed pitch steer Qt to a monospaced substitute if Courier New is absent, so that the
    // columns still line up.
    if (listing.width != 0) {
        listingFont.setStyleHint(QFont::TypeWriter);
        listingFont.setFixedPitch(true);
    }
    for (const int id : {GasList, ListingTitle}) {
        if (QWidget* control = Control(id))
            control->setFont(listingFont);
    }
    acq_.notices.JournalCommand(" Open Gas Monitor Setup %d  %s");
}

// Copies the widgets back into controls_, the reverse of ShowControls. It has to run before
// StoreGasSetupControls, which sees the control states and not the widgets.
void AutoGasDlg::TakeUserInput()
{
    for (const auto& [id, state] : controls_.States()) {
        // What the dialog's own buttons showed or hid since it opened decides what Save reads.
        controls_.Show(id, IsVisible(id));
        controls_.Enable(id, IsEnabled(id));
        // Labels, buttons and list boxes hold no input, so just their visibility and enabled state
        // are taken.
        switch (state.kind) {
        case ui::ControlKind::CheckBox:
        case ui::ControlKind::RadioButton: controls_.Check(id, IsChecked(id)); break;
        case ui::ControlKind::Edit: controls_.SetText(id, GetText(id)); break;
        case ui::ControlKind::ComboBox: controls_.Select(id, GetSelIndex(id)); break;
        default: break;
        }
    }
}

// Puts controls_ onto the widgets, overwriting whatever was typed since the last TakeUserInput.
void AutoGasDlg::ShowControls()
{
    for (const auto& [id, state] : controls_.States()) {
        Show(id, state.shown);
        Enable(id, state.enabled);
        switch (state.kind) {
        case ui::ControlKind::CheckBox:
        case ui::ControlKind::RadioButton:
            SetText(id, state.text);
            Check(id, state.checked);
            break;
        // Sets just the selection; the entries must already be in the box.
        case ui::ControlKind::ComboBox: SetSelIndex(id, state.selection); break;
        // The listing's rows are not part of the control states, so they are left as they are.
        case ui::ControlKind::ListBox: break;
        default: SetText(id, state.text); break;
        }
    }
}

// Validates first and acts afterwards: a refused box returns false before the running objects, the
// well settings or the configuration file are touched. CmRatioMode relies on the result to decide
// whether it may go on to close a monitor.
bool AutoGasDlg::Save()
{
    TakeUserInput();
    const GasSetupFacts facts = Facts();
    const GasSetupSave save = StoreGasSetupControls(controls_, facts, record_);
    if (!save.stored) {
        ui::MessageBox(save.message, save.caption);
        if (save.refusedId != 0)
            SetFocus(save.refusedId);
        return false;
    }
    // StoreGasSetupControls may alter the control states it is given, so the zero time is shown
    // again as it now stands.
    SetText(ChromZero, controls_.Text(ChromZero));
    HandToRunningMonitor();
    HandToRunningLinks();
    // The store's own well settings and the dialog's copy both carry this switch; the copy is what
    // gets saved, so the two are set alike.
    acq_.Store().wellSettings.sendTotalGasAsPercent = save.sendTgPercent ? 1 : 0;
    wellSettings_.gasSystem = facts.type;
    wellSettings_.witsComPort = record_.witsComPort;
    wellSettings_.witsPollingMode = save.wellWitsMode;
    wellSettings_.sendTotalGasAsPercent = save.sendTgPercent ? 1 : 0;
    acq_.Store().SaveWellSettings(wellSettings_);
    ReleaseListings();
    acq_.notices.JournalCommand("Save Gas Monitor Setup  at %d  %s");
    // Comes after HandToRunningMonitor, so the monitor has its individually set fields before it
    // applies the whole record.
    if (AutoGas* monitor = acq_.gasMonitor.get())
        monitor->ApplySettings(record_);
    acq_.WriteGasMonCfg(record_);
    return true;
}

// Passes saved values to a monitor that is already running, so they count without a restart.
// Several fields depend on the instrument type or site profile and are left alone for the others.
void AutoGasDlg::HandToRunningMonitor()
{
    AutoGas* monitor = acq_.gasMonitor.get();
    if (!monitor)
        return;
    monitor->ch4AttenuatorCopy = record_.ch4Attenuator;
    // Just the low eight bits of each address part are kept: 192 stays 192, while 300 would arrive
    // as 44.
    if (IsNetworkType(acq_.installation.GasSystemInUse())) {
        for (int i = 0; i < 4; ++i)
            monitor->ipOctets[i] = static_cast<uint8_t>(record_.instrumentIp[i] & 0xFF);
    }
    if (acq_.installation.InstalledSiteProfile() == 23)
        monitor->totalChromRatios = record_.totalChromRatios != 0;
    monitor->surfaceLag.SetLength(record_.surfaceLagTime);
    monitor->depthOnInstrument = false;
    monitor->autoBypass = record_.autoBypass != 0;
    monitor->isotubeInterval = record_.autoIsoInterval;
    if (acq_.installation.GasSystemInUse() == 3)
        monitor->integratorFile = std::string(FixedText(record_.integratorFile));
}

// Serves two separate objects, the WITS link and the custom link. Either one is reason enough to
// update the shared ppm switch, but everything after the null check belongs to the WITS link
// alone.
void AutoGasDlg::HandToRunningLinks()
{
    const int32_t type = acq_.installation.GasSystemInUse();
    if (acq_.witsLink || acq_.customWits)
        acq_.gasIsPpm = record_.witsGasPpm != 0;
    // The custom link reads its gas items through its own copy of the switch.
    if (CUSTWITS* custom = acq_.customWits.get())
        custom->gasIsPpm = record_.witsGasPpm != 0;
    Wits* link = acq_.witsLink.get();
    if (!link)
        return;
    // Drift factors are counted from 1 to 7 on both sides; element 0 is not copied.
    for (int k = 1; k <= 7; ++k)
        link->driftFactors[static_cast<std::size_t>(k)] = record_.drift[k];
    if (type == 14)
        link->hotWireDelay = record_.hwDelay;
    // A negative reading count is raised to 0 before it is turned into a number of gas values.
    if (acq_.installation.InstalledSiteProfile() == 23 && type == 14)
        link->gasValueCount = GasValuesOfReadings(std::max(record_.maxReadings, 0));
    link->hotwireZero = record_.hwZero;
    // For these two types the link gets the lag through SurfaceLagLine's clamp, so its value can
    // differ from the one in the record.
    if (type == 10 || type == 6)
        link->surfaceLagTime = SurfaceLagLine::ClampedSeconds(record_.surfaceLagTime);
    link->gasPpm = record_.witsGasPpm != 0;
    if (type == 3)
        link->analyserResultPath = std::string(IntegratorFileText(record_));
}

// Takes a new instrument type at once, without waiting for Save, and rebuilds all controls for it.
// Text typed but not saved is lost, because the new states come from the record and TakeUserInput
// is not called.
void AutoGasDlg::CbnInstrumentType()
{
    if (acq_.gasMonitor) {
        Message(kTypeChangeRefused);
        EndDialog(ui::IDCANCEL);
        return;
    }
    const int type = GetSelIndex(InstrumentType);
    // Must come before Facts() below, which reads the type from the installation and not from the
    // list.
    acq_.frame.SetGasSystemInUse(type);
    if (acq_.witsLink && type == 10)
        Message(kRestartNotice);
    // A change of type starts with calculated ratios, whatever was chosen for the former type.
    record_.ratioMode = 1;
    if (type == 7)
        record_.hwSpan = record_.chromSpan = 0.1f;
    controls_ = GasSetupStates(Facts(), record_);
    ShowControls();
    if (type == 10)
        Message(kRegister84Notice);
    acq_.frame.RebuildMenu(-1);
}

// A click on a ratio button saves the whole setup and then closes the running monitor, or else the
// WITS link, along with the dialog. If Save refuses a box, the dialog stays open and neither is
// closed, although the notice has been shown and the record already holds the new mode.
void AutoGasDlg::CmRatioMode()
{
    if (acq_.gasMonitor)
        Message(kMonitorRatioNotice);
    else if (acq_.witsLink)
        Message(kWitsRatioNotice);
    const bool calculated = IsChecked(CalculatedRatios);
    Enable(TotalChromRatios, calculated);
    Check(TotalChromRatios, record_.totalChromRatios != 0);
    // Set before Save so that the record handed on there already carries the choice.
    record_.ratioMode = calculated ? 1 : 0;
    if (!Save())
        return;
    // The gas monitor goes first: if one is running, the handler returns without reaching the WITS
    // link. The pointer is not used after CmGasMonitor, which may end the object it points to.
    if (AutoGas* monitor = acq_.gasMonitor.get()) {
        monitor->ratioMode = 0;
        acq_.CmGasMonitor();
        EndDialog(ui::IDCANCEL);
        return;
    }
    if (acq_.witsLink) {
        acq_.CmWitsMonitor();
        EndDialog(ui::IDCANCEL);
    }
}

void AutoGasDlg::EvCycleTimeKillFocus()
{
    (void)NumberBoxHolds(*this, GasSetupNumberBox(CycleTime));
}

// Ties the bypass port to the surface lag: a lag below 10 opens the port for input, while 10 or
// more sets it to 0 and locks it. So 9 enables the box and 10 disables it.
void AutoGasDlg::EvSurfaceLagKillFocus()
{
    // The bypass port follows the lag only once the lag is a number the setup takes.
    if (!NumberBoxHolds(*this, GasSetupNumberBox(SurfaceLagTime)))
        return;
    if (TypedInteger(GetText(SurfaceLagTime)) < 10) {
        Enable(ByPassPort, true);
        return;
    }
    // The zero has to be written as well as the box locked, because TakeUserInput copies the text
    // of disabled edits too.
    SetText(ByPassPort, "0");
    Enable(ByPassPort, false);
}

// Leaving the C1 box overwrites the chromatograph zero time with a proposal, except for two site
// profiles and type 7, where the entered zero time stands.
void AutoGasDlg::EvC1ElutionKillFocus()
{
    const uint16_t profile = acq_.installation.InstalledSiteProfile();
    if (profile == 12 || profile == 110 || acq_.installation.GasSystemInUse() == 7)
        return;
    // No zero time is proposed from a C1 time that is no number.
    if (!NumberBoxHolds(*this, GasSetupNumberBox(ElutionC1)))
        return;
    // The lead is a fifth of C1 up to 30 seconds and a quarter above, and the result is cut, not
    // rounded. C1 = 22 gives 22 - 4.4 = 17.6, shown as 17; C1 = 31 gives 31 - 7.75 = 23.25, shown
    // as 23.
    SetText(ChromZero, FormatText("%d", ProposedZeroTime(TypedInteger(GetText(ElutionC1)))));
}

// Relabels channels 3 and 4 for the chosen integrator and clears both baseline boxes, whether the
// SRI box was switched on or off. The first matching case wins, so the factor labels take
// precedence over the TC setting in the record.
void AutoGasDlg::CmSriIntegrator()
{
    const int32_t type = acq_.installation.GasSystemInUse();
    // Both labels are hidden while their texts change and shown again at the end, whichever branch
    // ran.
    Show(Ch4Label, false);
    Show(Ch3Label, false);
    Check(BaselineIntegrator, false);
    Check(BaselineTga, false);
    if (IsChecked(SriIntegrator) && acq_.installation.InstalledSiteProfile() == 17 && type == 3) {
        SetText(Ch4Label, "10% Factor");
        SetText(Ch3Label, "50% Factor");
        Check(AutoTc, false);
        Enable(AutoTc, false);
    } else if (record_.autoTc) {
        // This tests the stored setting and not the box, so the box is checked again even if the
        // user had cleared it without saving.
        SetText(Ch4Label, "TC on Ch4");
        SetText(Ch3Label, "Channel 3");
        Check(AutoTc, true);
        Enable(AutoTc, true);
    } else if (IsAnalogType(type) && type != 16) {
        Show(AutoTc, true);
        Enable(AutoTc, true);
        Show(CustomOnCh3, true);
        SetText(Ch4Label, " TC on Ch4");
        SetText(Ch3Label, "Channel 3");
    } else {
        SetText(Ch4Label, "Channel 4");
        SetText(Ch3Label, "Channel 3");
    }
    Show(Ch4Label, true);
    Show(Ch3Label, true);
}

// Switches the running monitor's integrator mode at once, for four site profiles. Without a
// monitor, or under another profile, the boxes keep their state until Save reads them.
void AutoGasDlg::CmBaselineMode()
{
    const uint16_t profile = acq_.installation.InstalledSiteProfile();
    AutoGas* monitor = acq_.gasMonitor.get();
    if (!monitor || (profile != 17 && profile != 88 && profile != 23 && profile != 136))
        return;
    // Tested first, so a baseline box clicked while SRI is checked is cleared again.
    if (IsChecked(SriIntegrator)) {
        monitor->sriIntegrator = true;
        Check(BaselineIntegrator, false);
        Check(BaselineTga, false);
        return;
    }
    // The live table correction follows "BASELINE TGA", the box Save hands to the monitor, so
    // the running monitor never does what the next Save would undo.
    if (IsChecked(BaselineTga)) {
        monitor->correctionByTable = true;
        Show(AutoTc, false);
        Check(SriIntegrator, false);
        // Under this profile the table correction excludes calculated ratios, so the choice is
        // forced to none and both buttons are locked.
        if (profile == 23) {
            Check(NoRatios, true);
            Check(CalculatedRatios, false);
            record_.ratioMode = 0;
            Enable(CalculatedRatios, false);
            Enable(NoRatios, false);
        }
        return;
    }
    // Reached when neither SRI nor the TGA box is checked, so both live modes go off and the TC
    // box is shown again.
    monitor->sriIntegrator = false;
    monitor->correctionByTable = false;
    Show(AutoTc, true);
}

// Opens or closes the depth channel controls with the box. When it is cleared, the threshold text
// is blanked as well, and checking it again refills the text from the record.
void AutoGasDlg::CmDepthOnAcromag()
{
    if (IsChecked(DepthOnAcromag)) {
        for (const int id : {DepthOnCh3, DepthOnCh4, VoltageThreshold})
            Enable(id, true);
        // Any stored channel other than 3 is shown as channel 4, so exactly one of the two is
        // checked.
        Check(DepthOnCh3, record_.depthChannel == 3);
        Check(DepthOnCh4, record_.depthChannel != 3);
        // The clamp keeps the value within the range of an int, as converting a larger float would
        // be undefined. The fraction is dropped: 12.7 is shown as 12.
        SetText(VoltageThreshold,
                FormatText("%d", static_cast<int>(std::clamp(record_.voltageThreshold, -1e9f, 1e9f))));
        // Triggering on high is fixed for this mode, so the box is checked and locked.
        Check(TriggerOnHigh, true);
        Enable(TriggerOnHigh, false);
        return;
    }
    Enable(DepthOnCh3, false);
    Enable(DepthOnCh4, false);
    SetText(VoltageThreshold, "");
    Enable(VoltageThreshold, false);
    Enable(TriggerOnHigh, false);
}

// Uses the visibility of the cycle time label as the current state, so nothing happens when box
// and display already agree. What it shows or hides reaches Save, because TakeUserInput copies
// visibility.
void AutoGasDlg::CmDvControl()
{
    if (IsChecked(DvControl) && !IsVisible(CycleTimeLabel)) {
        Show(CycleTimeLabel, true);
        Show(CycleTime, true);
        // The time comes from the record, so a value typed before the box was hidden and not saved
        // is replaced.
        SetText(CycleTime, FormatText("%d", record_.cycleTime));
        Enable(SampleNow, true);
        Show(SampleNow, true);
        return;
    }
    if (!IsChecked(DvControl) && IsVisible(CycleTimeLabel)) {
        Show(CycleTimeLabel, false);
        Show(CycleTime, false);
        for (const int id : {SampleNow, CloseBlock}) {
            Enable(id, false);
            Show(id, false);
        }
    }
}

// The edit is open just while the box is unchecked.
void AutoGasDlg::CmUseTcWhenHigh() { Enable(ByPassEditB, !IsChecked(UseTcWhenHigh)); }

void AutoGasDlg::CmPlotSummary()
{
    const bool methane = IsChecked(PlotMethane);
    // Plotting methane sets five readings; going back to the summary leaves that number in place.
    if (methane)
        SetText(MaxReadings, "5");
    SetText(FirstRowLabel, methane ? "SUM" : "C1");
    SetText(SixthRowLabel, methane ? "METH" : "C5");
}

void AutoGasDlg::CmClearRatios()
{
    // Clearing starts at element 1, the C1 row, and leaves element 0 alone. The record changes at
    // once, but the configuration file is not written until Save.
    std::fill(std::begin(record_.ratio) + 1, std::end(record_.ratio), 0.0f);
    for (const int id : RatioEdits)
        SetText(id, "0.00");
}

// Reveals the twenty correction boxes with their labels and widens the window. There is no way
// back while the dialog is open, so the button is disabled afterwards.
void AutoGasDlg::CmAdvanced()
{
    // The window widens to the correction column, with the margin the dialog keeps on its left.
    QWidget* window = Window();
    window->hide();
    Show(CorrectionHeading, true);
    for (int p = 0; p < 20; ++p) {
        Show(CorrectionLabels[p], true);
        Show(CorrectionEdits[p], true);
    }
    // QRect::right() is left + width - 1, so 1 is added to get the true edge: a box at 500 that is
    // 60 wide gives 559, and the edge is 560.
    const int columnRight = Control(CorrectionEdits[0])->geometry().right() + 1;
    const int margin = Control(FirstRowLabel)->geometry().left();
    // The larger width is taken so that the window never shrinks. An edge of 560 with a margin of
    // 12 asks for 572, and a window already 600 wide stays at 600.
    window->setFixedSize(std::max(window->width(), columnRight + margin), window->height());
    window->show();
    Enable(Advanced, false);
}

void AutoGasDlg::CmBrowseIntegratorFile()
{
    // Cleared before the file dialog opens, so cancelling that dialog leaves the box empty.
    SetText(IntegratorFile, "");
    ui::OpenFileRequest request;
    // The filter follows the record and not the checkbox, so a baseline box that has been clicked
    // but not saved does not change the file types offered.
    request.filter = record_.baselineIntegrator
                         ? "Intergrator Files (*.TXT)|*.txt|Drevano Files (*.TXT)|*.txt|"
                         : "Intergrator Results Files (*.RES)|*.res|Intergrator Results Files "
                           "(*.TXT)|*.txt|Intergrator Results Files (*.SOL)|*.sol|";
    request.defaultExtension = "TXT";
    if (const auto chosen = ui::GetOpenFileName(request))
        SetText(IntegratorFile, *chosen);
}

// Opens the help file for the current type and profile in the system's own viewer, and falls back
// to built-in text in the frame's help window if the file is absent. The path is built on each
// click, so it follows a type changed while the dialog is open.
void AutoGasDlg::CmHelp()
{
    const std::string path = DataSubfolder(acq_.Store().dataFolder, kHelpFolderName) +
                             GasSetupHelpFile(acq_.installation.GasSystemInUse(), acq_.installation.InstalledSiteProfile());
    if (sys::Exists(path)) {
        (void)sys::OpenDocument(path);
        return;
    }
    acq_.frame.ToggleHelp(GasSetupHelpText(), "Gas Monitor Help");
}
