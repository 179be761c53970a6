// Dialog resource 67: the custom WITS connection settings. The TCP settings sit on the left and
// the serial settings on the right, so the TCP form can drop the right-hand part.
#include "wits/setup/CustWitsCfgResource.h"

#include "wits/setup/CustWitsControls.h"

namespace {

using ui::ControlKind;
using namespace CustWitsId;

// Each entry gives the id, the kind, the text, then x, y, width and height, and at times a flag.
// The units are those of the 355 by 201 dialog. Left-hand controls end by x = 235 and the serial
// ones start at 250, with ModeLabel on that edge; CloseEmptyRows relies on this to tell the
// columns apart, so a control placed left of ModeLabel is laid out with the TCP settings. The
// control states start from this table too: SmoothMassSpec starts hidden, and a rule that names an
// id without an entry here throws.
constexpr ui::ControlResource kCustomWitsControls[] = {
    {WitsOnTcp, ControlKind::CheckBox, "Wits On TCP", 5, 5, 70, 10},
    {IsServer, ControlKind::CheckBox, "Drevano Is Server", 80, 5, 80, 10},
    {TcpPortLabel, ControlKind::Static, "TCP Port", 5, 21, 45, 8},
    {TcpPort, ControlKind::Edit, "", 55, 19, 40, 12},
    {IpLabel, ControlKind::Static, "IP ADDRESS", 5, 37, 45, 8},
    {Ip1, ControlKind::Edit, "", 55, 35, 26, 12},
    {Ip2, ControlKind::Edit, "", 84, 35, 26, 12},
    {Ip3, ControlKind::Edit, "", 113, 35, 26, 12},
    {Ip4, ControlKind::Edit, "", 142, 35, 26, 12},
    {LithPortLabel, ControlKind::Static, "LITH Port", 5, 53, 45, 8},
    {LithPort, ControlKind::Edit, "", 55, 51, 40, 12},
    {LithIpLabel, ControlKind::Static, "LITH IP ADDRESS", 5, 67, 48, 16},
    {LithIp1, ControlKind::Edit, "", 55, 67, 26, 12},
    {LithIp2, ControlKind::Edit, "", 84, 67, 26, 12},
    {LithIp3, ControlKind::Edit, "", 113, 67, 26, 12},
    {LithIp4, ControlKind::Edit, "", 142, 67, 26, 12},
    {LastDepthOutLabel, ControlKind::Static, "Last Depth Out", 175, 21, 60, 8},
    {LastDepthOut, ControlKind::Edit, "", 175, 31, 50, 12, ui::ReadOnly},
    {SendNow, ControlKind::PushButton, "Send Now", 175, 47, 55, 14},
    {OptionsLabel, ControlKind::Static, "OPTIONS", 5, 87, 45, 8},
    {TrackDepth, ControlKind::CheckBox, "Track Depth", 5, 98, 105, 10},
    {SendTotalGas, ControlKind::CheckBox, "Send Total Gas", 5, 110, 105, 10},
    {SendChromat, ControlKind::CheckBox, "Send Chromat", 5, 122, 105, 10},
    {SendTgAsPercent, ControlKind::CheckBox, "Send TG As %", 5, 134, 105, 10},
    {DepthAndSpmOnly, ControlKind::CheckBox, "Send Depth And SPM Only", 5, 146, 105, 10},
    {SendXrfOut, ControlKind::CheckBox, "Send XRF Out", 5, 158, 105, 10},
    {SendLithOut, ControlKind::CheckBox, "Send Lith Out", 120, 98, 105, 10},
    {ExtendedWitsOut, ControlKind::CheckBox, "Extended Wits Out", 120, 110, 105, 10},
    {MassSpecChrom, ControlKind::CheckBox, "Mas Spec Chrom", 120, 122, 105, 10},
    {ArmEnabled, ControlKind::CheckBox, "ARM Enabled", 120, 134, 105, 10},
    {TgaOnWits, ControlKind::CheckBox, "TGA On Wits", 120, 146, 105, 10},
    {TgaComPortLabel, ControlKind::Static, "TGA Com Port", 120, 160, 50, 8},
    {TgaComPort, ControlKind::Edit, "", 175, 158, 30, 12},
    {ExportMassSpec, ControlKind::PushButton, "Export MS Data", 5, 180, 60, 14},
    {SmoothMassSpec, ControlKind::PushButton, "Smooth MS Data", 70, 180, 60, 14, ui::Hidden},
    {SaveAndClose, ControlKind::DefPushButton, "Save and Close", 135, 180, 55, 14},
    {Cancel, ControlKind::PushButton, "Cancel", 195, 180, 40, 14},
    {ModeLabel, ControlKind::Static, "Connection Mode", 250, 5, 95, 8},
    {ConnectionMode, ControlKind::ComboBox, "", 250, 15, 100, 70, ui::DropList},
    {ComPortLabel, ControlKind::Static, "Com port", 250, 35, 50, 8},
    {ComPort, ControlKind::Edit, "", 305, 33, 45, 12},
    {BaudLabel, ControlKind::Static, "Baud Rate", 250, 51, 50, 8},
    {BaudRate, ControlKind::ComboBox, "", 305, 49, 45, 80, ui::DropList},
    {TimeOutLabel, ControlKind::Static, "Time Out", 250, 67, 50, 8},
    {TimeOut, ControlKind::Edit, "", 305, 65, 45, 12},
    {IntervalLabel, ControlKind::Static, "Read /Send Interval (sec)", 250, 81, 52, 16},
    {SendInterval, ControlKind::Edit, "", 305, 83, 45, 12},
    {HwAttenuatorLabel, ControlKind::Static, "HW Attenuator", 250, 101, 52, 8},
    {HwAttenuator, ControlKind::Edit, "", 305, 99, 45, 12},
    {ChromAttenuatorLabel, ControlKind::Static, "Chromat Attenuator", 250, 115, 52, 16},
    {ChromAttenuator, ControlKind::Edit, "", 305, 115, 45, 12},
};

// The caption is used whenever the rules set none of their own. The size covers both columns; the
// TCP form's narrower window is made at run time by taking pixels off the full width.
constexpr ui::DialogResource kCustWitsCfgResource = {
    "Drevano Custom Wits Connection", "MS Sans Serif", 10, 355, 201, kCustomWitsControls};

} // namespace

// Hands out the one constant object, so the dialog can ask for it again, for its controls or its
// caption, without building anything.
const ui::DialogResource& CustWitsCfgResource() { return kCustWitsCfgResource; }

// The position in this list is what the record keeps as connectionMode and what
// ChooseConnectionMode compares with its Mode values. Moving an entry would change the meaning of
// settings already saved; 2, for example, has to stay Wits Gas.
const char* const kConnectionModeNames[5] = {"Standard Wits Pason", "Standard Wits Other",
                                             "Wits Gas", "OLDER IBall Bloodhound ", "Wits Out"};
// The record keeps the position as baudIndex, not the rate. The defaults use 1 for 9600, and the
// Bloodhound mode uses 5 for 115200, so a new rate put in between would shift what those numbers
// select.
const char* const kBaudRateNames[6] = {"4800", "9600", "19200", "37400", "57600", "115200"};
