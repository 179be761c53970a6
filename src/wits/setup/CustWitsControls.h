/*
 * Keeps what the controls of dialog 67 show as plain data, so the dialog's rules can run without
 * widgets. The state map is filled once from the resource table, and its ids stay fixed from then
 * on. The dialog copies boxes, edits and list choices into it, lets a rule function change it, and
 * then puts the result back on the widgets. Input not copied in before a rule runs is overwritten
 * by that last step.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/dialogs/DialogResource.h"

// The controls of the custom WITS connection dialog (resource 67), by id.
namespace CustWitsId {
// These two share the values of the standard Windows IDOK and IDCANCEL.
inline constexpr int SaveAndClose = 1;
inline constexpr int Cancel = 2;
inline constexpr int LithIp1 = 101;
inline constexpr int TrackDepth = 102;
inline constexpr int ExtendedWitsOut = 103;
inline constexpr int SendNow = 104;
inline constexpr int SendTotalGas = 105;
inline constexpr int ConnectionMode = 106;
inline constexpr int BaudRate = 107;
inline constexpr int ComPort = 108;
inline constexpr int TimeOut = 109;
inline constexpr int SendInterval = 110;
inline constexpr int HwAttenuatorLabel = 111;
inline constexpr int ChromAttenuatorLabel = 112;
inline constexpr int LithIp2 = 113;
inline constexpr int HwAttenuator = 114;
inline constexpr int ChromAttenuator = 115;
inline constexpr int LithIp3 = 116;
inline constexpr int LastDepthOut = 117;
inline constexpr int SendChromat = 118;
inline constexpr int WitsOnTcp = 119;
inline constexpr int TcpPort = 120;
inline constexpr int Ip1 = 121;
inline constexpr int Ip2 = 122;
inline constexpr int Ip3 = 123;
inline constexpr int Ip4 = 124;
inline constexpr int IpLabel = 125;
inline constexpr int TcpPortLabel = 126;
inline constexpr int IsServer = 127;
inline constexpr int IntervalLabel = 128;
inline constexpr int TimeOutLabel = 129;
inline constexpr int BaudLabel = 130;
inline constexpr int OptionsLabel = 131;
inline constexpr int ModeLabel = 132;
inline constexpr int ComPortLabel = 133;
inline constexpr int SendLithOut = 134;
inline constexpr int LithIp4 = 135;
inline constexpr int LithPort = 136;
inline constexpr int LithPortLabel = 137;
inline constexpr int LithIpLabel = 138;
inline constexpr int SendTgAsPercent = 139;
inline constexpr int MassSpecChrom = 140;
inline constexpr int ArmEnabled = 141;
inline constexpr int ExportMassSpec = 142;
inline constexpr int DepthAndSpmOnly = 143;
inline constexpr int TgaOnWits = 144;
inline constexpr int TgaComPort = 145;
inline constexpr int TgaComPortLabel = 146;
inline constexpr int SendXrfOut = 147;
inline constexpr int SmoothMassSpec = 148;
inline constexpr int LastDepthOutLabel = 218;

// In the order the boxes stand from left to right; each holds one address part from 0 to 255.
inline constexpr int IpEdits[] = {Ip1, Ip2, Ip3, Ip4};
inline constexpr int LithIpEdits[] = {LithIp1, LithIp2, LithIp3, LithIp4};
// The lithology address and port with their labels, so that one Show call covers the whole group;
// the SendLithOut box is not part of it.
inline constexpr int LithologyControls[] = {LithIp1, LithIp2, LithIp3, LithIp4,
                                            LithPort, LithPortLabel, LithIpLabel};
} // namespace CustWitsId

// What a control shows: the rules of the dialog compute these, and the dialog puts them on its
// widgets, so the rules are tested without any.
struct ControlState {
    // Decides which field below reaches the widget: checked for a check box, selection for a list,
    // text for the other kinds.
    ui::ControlKind kind = ui::ControlKind::Static;
    bool shown = true;
    bool enabled = true;
    bool checked = false;
    std::string text;
    int selection = -1;                   // lists: the chosen entry
};

class CustWitsControls {
public:
    // Every control as the resource table makes it.
    explicit CustWitsControls(std::span<const ui::ControlResource> table);

    // Throws std::out_of_range for an id the table does not have.
    const ControlState& operator[](int id) const { return states_.at(id); }
    // The dialog calls the setters while it walks this map; that works because they change
    // existing entries and never add or remove one.
    const std::map<int, ControlState>& States() const { return states_; }

    // The setters go through at(), so an id missing from the table throws std::out_of_range
    // instead of creating a control.
    void Show(int id, bool shown) { states_.at(id).shown = shown; }
    void Enable(int id, bool enabled) { states_.at(id).enabled = enabled; }
    void Check(int id, bool checked = true) { states_.at(id).checked = checked; }
    void SetText(int id, std::string_view text) { states_.at(id).text = text; }
    void Select(int id, int index) { states_.at(id).selection = index; }
    bool IsChecked(int id) const { return states_.at(id).checked; }
    const std::string& Text(int id) const { return states_.at(id).text; }

    void Show(std::initializer_list<int> ids, bool shown);
    void Show(std::span<const int> ids, bool shown);
    void Enable(std::initializer_list<int> ids, bool enabled);
    // A hidden control keeps its enabled flag, and one disabled by the function below stays as
    // visible as it was.
    void UncheckAndHide(std::initializer_list<int> ids);
    void UncheckAndDisable(std::initializer_list<int> ids);

    std::string caption;                  // empty: the resource's
    int narrowerBy = 0;                   // pixels taken off the dialog's width

private:
    std::map<int, ControlState> states_;
};
