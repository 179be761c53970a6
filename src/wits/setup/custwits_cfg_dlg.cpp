// The custom WITS connection dialog: its widgets follow the control states of the rules.
#include "wits/setup/CustWitsCfgDlg.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

#include "acquisition/Acquisition.h"
#include "acquisition/FootCurveData.h"
#include "dialogs/DVEdit.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "wellfile/WellStore.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/setup/CustWitsCfgResource.h"

namespace {

using namespace CustWitsId;

constexpr int kLongEditLimit = 20;
constexpr int kShortEditLimit = 10;
// Gas readings are scaled down by far less than this.
constexpr double kCustWitsMostAttenuation = 1000;
constexpr int kLongEdits[] = {ComPort, TimeOut, SendInterval, HwAttenuator, ChromAttenuator};
constexpr int kShortEdits[] = {LithIp1, LithIp2, LithIp3, LithIp4, LithPort, LastDepthOut,
                               TcpPort, Ip1,     Ip2,     Ip3,     Ip4,      TgaComPort};

} // namespace

CustWitsCfgDlg::CustWitsCfgDlg(QWidget* parent, Acquisition& owner, int, CustWitsForm form,
                               CUSTWITSCFG& record)
    : ui::Dialog(parent, CustWitsCfgResource()), owner_(owner), form_(form), record_(record),
      controls_(CustWitsCfgResource().controls), fullWidth_(Window()->width()),
      fullHeight_(Window()->height())
{
    // Taken before any row is moved, since CloseEmptyRows works from these original places each
    // time. Only direct children count, as their geometry is relative to the window itself.
    for (QWidget* control : Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        resourcePlaces_.emplace_back(control, control->geometry());
    for (const int id : kLongEdits)
        new DVEdit(*this, id, kLongEditLimit);
    for (const int id : kShortEdits)
        new DVEdit(*this, id, kShortEditLimit);
    On(ConnectionMode, ui::Notify::SelChange, [this] { CbnConnectionMode(); });
    On(BaudRate, ui::Notify::SelChange, [this] { CbnBaudRate(); });
    On(WitsOnTcp, ui::Notify::Clicked, [this] { CmTcpSwitch(); });
    // Shares the handler of WitsOnTcp, which reads that box and not this one, so a click here
    // reapplies the TCP section in its present state.
    On(DepthAndSpmOnly, ui::Notify::Clicked, [this] { CmTcpSwitch(); });
    On(IsServer, ui::Notify::Clicked, [this] { CmServer(); });
    On(SendLithOut, ui::Notify::Clicked, [this] { CmSendLithOut(); });
    On(ExtendedWitsOut, ui::Notify::Clicked, [this] { CmExtendedWitsOut(); });
    On(SendNow, ui::Notify::Clicked, [this] { CmSendNow(); });
    On(ExportMassSpec, ui::Notify::Clicked, [this] { CmExportMassSpec(); });
    On(SmoothMassSpec, ui::Notify::Clicked, [this] { CmSmoothMassSpec(); });
}

CustWitsCfgDlg::~CustWitsCfgDlg() = default;

CustWitsFacts CustWitsCfgDlg::Facts() const
{
    CustWitsFacts facts;
    facts.form = form_;
    facts.switches = owner_.witsSwitches;
    facts.massSpectrometer = owner_.installation.HasMassSpectrometer();
    facts.siteProfile = owner_.installation.InstalledSiteProfile();
    facts.lithologyResendPending = owner_.lithologyResendPending;
    // Ready needs a path, an existing file and loaded records; the empty path is tested first so
    // no lookup is made for it.
    facts.fitDataReady = !owner_.Store().fitPath.empty() &&
                         owner_.Store().FileExists(owner_.Store().fitPath) &&
                         !owner_.curveData.MassSpecRecords().empty();
    // With no custom link the view keeps its defaults: not running, last depth 0.
    if (const CUSTWITS* link = owner_.customWits.get()) {
        facts.link.running = true;
        facts.link.extendedWitsOut = link->extendedWitsOut;
        facts.link.sendLithOut = link->sendLithOut;
        facts.link.sendQueueActive = link->sendQueue.ready;
        facts.link.lastDepthSent = link->lastDepthSent;
    }
    return facts;
}

void CustWitsCfgDlg::SetupWindow()
{
    controls_ = CustWitsSetupStates(Facts(), record_);
    owner_.notices.JournalCommand("Open Custom Wits EDIT at  %d  %s  ");
    ClearList(ConnectionMode);
    for (const char* name : kConnectionModeNames)
        AddString(ConnectionMode, name);
    ClearList(BaudRate);
    for (const char* name : kBaudRateNames)
        AddString(BaudRate, name);
    // The lists must have their entries by now, because this selects one by index.
    ShowControls();
    // In the custom form the setup has just stored the controls into the record, so the window's
    // switch follows it.
    if (form_ == CustWitsForm::Custom)
        TakeTgaSwitch();
}

// Copies only what a user can change. Hidden and disabled controls are read too, and whether a
// control is shown or enabled is left to the rules.
void CustWitsCfgDlg::TakeUserInput()
{
    for (const auto& [id, state] : controls_.States()) {
        switch (state.kind) {
        case ui::ControlKind::CheckBox: controls_.Check(id, IsChecked(id)); break;
        case ui::ControlKind::Edit: controls_.SetText(id, GetText(id)); break;
        case ui::ControlKind::ComboBox: controls_.Select(id, GetSelIndex(id)); break;
        default: break;
        }
    }
}

// Overwrites the widgets with the control states, so a handler must call TakeUserInput first or
// lose what was typed.
void CustWitsCfgDlg::ShowControls()
{
    SetCaption(controls_.caption.empty() ? CustWitsCfgResource().caption : controls_.caption);
    for (const auto& [id, state] : controls_.States()) {
        Show(id, state.shown);
        Enable(id, state.enabled);
        switch (state.kind) {
        case ui::ControlKind::CheckBox: Check(id, state.checked); break;
        case ui::ControlKind::ComboBox: SetSelIndex(id, state.selection); break;
        default: SetText(id, state.text); break;
        }
    }
    // The TCP form has no use for the serial settings on the right; the window keeps its place.
    Window()->setFixedSize(fullWidth_ - controls_.narrowerBy, fullHeight_);
    // Runs after the visibility and width are set: it looks at which controls are shown and then
    // fits the height.
    CloseEmptyRows();
}

// The TCP settings and options on the left and the serial settings on the right close up on
// their own: a row whose every control the form hides leaves no empty band in its column, the
// rows below move up to a line's gap under the row above, and the window ends under its longest
// column.
void CustWitsCfgDlg::CloseEmptyRows()
{
    QWidget& window = *Window();
    for (const auto& [control, place] : resourcePlaces_)
        control->setGeometry(place);
    // ModeLabel stands at the left edge of the serial settings, so its x splits the two columns.
    const int rightColumn = Control(ModeLabel)->x();
    const int gap = QFontMetrics(window.font()).height();
    for (const bool right : {false, true}) {
        std::vector<std::pair<QWidget*, QRect>> shown;
        for (const auto& [control, place] : resourcePlaces_) {
            // isVisibleTo is also true for a shown control while the window itself is not yet on
            // screen, where isVisible would be false.
            if (control->isVisibleTo(&window) && (place.left() >= rightColumn) == right)
                shown.emplace_back(control, place);
        }
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return a.second.top() < b.second.top();
        });
        // reached is measured in resource places, before any move; shift is the total height taken
        // out so far. With a gap of 16, a row ending at 20 and a 20-high row at 60 give a shift of
        // 60 - 20 - 16 = 24, so that row moves to 36; a row at 80 then lands on 56.
        int reached = 0;
        int shift = 0;
        for (const auto& [control, place] : shown) {
            if (reached > 0 && place.top() > reached + gap)
                shift += place.top() - reached - gap;
            // QRect::bottom() is the last row of pixels inside, hence the 1. The maximum matters
            // where a label and a taller edit share a row.
            reached = std::max(reached, place.bottom() + 1);
            control->move(place.left(), place.top() - shift);
        }
    }
    FitHeightToControls();
}

void CustWitsCfgDlg::TakeTgaSwitch()
{
    // Where the installation lacks this switch, the window's own setting is left alone.
    if (owner_.witsSwitches.tgaOnWits)
        owner_.tgaOnWits = record_.tgaOnWits != 0;
}

void CustWitsCfgDlg::CbnConnectionMode()
{
    TakeUserInput();
    ChooseConnectionMode(controls_, record_, controls_[ConnectionMode].selection);
    ShowControls();
}

void CustWitsCfgDlg::CbnBaudRate() { ChooseBaudRate(record_, GetSelIndex(BaudRate)); }

void CustWitsCfgDlg::CmTcpSwitch()
{
    TakeUserInput();
    ApplyTcpSection(controls_, Facts(), record_, controls_.IsChecked(WitsOnTcp));
    TakeTgaSwitch();
    ShowControls();
}

void CustWitsCfgDlg::CmServer()
{
    TakeUserInput();
    SwitchServer(controls_, Facts(), record_);
    ShowControls();
}

void CustWitsCfgDlg::CmSendLithOut()
{
    TakeUserInput();
    SwitchSendLithOut(controls_);
    ShowControls();
}

void CustWitsCfgDlg::CmExtendedWitsOut()
{
    TakeUserInput();
    SwitchExtendedWitsOut(controls_);
    ShowControls();
}

// Without a running custom link the click does nothing and the dialog stays open. Otherwise the
// dialog ends as cancelled, so the caller does not write the record.
void CustWitsCfgDlg::CmSendNow()
{
    if (!owner_.customWits)
        return;
    owner_.SendOrCancelLithologyOut();
    EndDialog(ui::IDCANCEL);
}

void CustWitsCfgDlg::CmExportMassSpec()
{
    const CustWitsFacts facts = Facts();
    // Tests the record, not the box, so a tick counts only once the controls have been stored. The
    // dialog ends as cancelled whether or not anything was exported.
    if (record_.massSpecChrom && facts.massSpectrometer && facts.fitDataReady)
        owner_.curveData.ExportMassSpecText(
            owner_.curveData.MassSpecRecords(),
            owner_.Store().currentDepth - owner_.Store().startDepth);
    EndDialog(ui::IDCANCEL);
}

void CustWitsCfgDlg::CmSmoothMassSpec()
{
    owner_.curveData.SmoothMassSpecData(owner_.Store().fitPath);
    EndDialog(ui::IDCANCEL);
}

bool CustWitsCfgDlg::BoxesHoldNumbers()
{
    // Only the boxes the form shows are read; an address the program serves stays empty.
    const NumberBox boxes[] = {
        {ComPort, "Com port", 1, 99, true},
        {TimeOut, "Time Out", 0, 60000, false},
        {SendInterval, "Read /Send Interval (sec)", 0, 3600, false},
        {HwAttenuator, "HW Attenuator", 0, kCustWitsMostAttenuation, false},
        {ChromAttenuator, "Chromat Attenuator", 0, kCustWitsMostAttenuation, false},
        {TcpPort, "TCP Port", 0, 65535, true},
        {Ip1, "IP ADDRESS", 0, 255, true, true},
        {Ip2, "IP ADDRESS", 0, 255, true, true},
        {Ip3, "IP ADDRESS", 0, 255, true, true},
        {Ip4, "IP ADDRESS", 0, 255, true, true},
        {LithPort, "LITH Port", 0, 65535, true},
        {LithIp1, "LITH IP ADDRESS", 0, 255, true, true},
        {LithIp2, "LITH IP ADDRESS", 0, 255, true, true},
        {LithIp3, "LITH IP ADDRESS", 0, 255, true, true},
        {LithIp4, "LITH IP ADDRESS", 0, 255, true, true},
        {TgaComPort, "TGA Com Port", 0, 99, true},
    };
    for (const NumberBox& box : boxes) {
        // A hidden or disabled box is skipped, so a bad number left in it does not keep the dialog
        // open.
        if (IsVisible(box.id) && IsEnabled(box.id) && !NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

bool CustWitsCfgDlg::CanClose()
{
    // The numbers are checked before anything is stored, so a refused box leaves the record as it
    // was and the dialog open.
    if (!BoxesHoldNumbers())
        return false;
    TakeUserInput();
    const CustWitsFacts facts = Facts();
    StoreCustWitsControls(controls_, facts, record_);
    TakeTgaSwitch();
    ShowControls();
    // Tests the value just stored. Only when the .fit file is missing and no records are in memory
    // are they loaded here, and the user is then shown the file's path.
    if (record_.massSpecChrom && facts.massSpectrometer &&
        !owner_.Store().FileExists(owner_.Store().fitPath) &&
        owner_.curveData.MassSpecRecords().empty()) {
        owner_.curveData.LoadMassSpecRecords();
        ui::MessageBox(owner_.Store().fitPath, "Create MS file");
    }
    owner_.notices.JournalCommand("Close Custom Wits EDIT at  %d  %s  ");
    return true;
}
