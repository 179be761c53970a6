/*
 * Names the numeric ids by which the setup dialog's code reaches its widgets, and declares the
 * dialog resource and the instrument names it is built from. The dialog's constructor walks the
 * resource's control list, and its handlers then address widgets by these ids. The ids run neither
 * in screen order nor without gaps, so rows and columns of boxes are reached through the arrays,
 * whose order carries the meaning. An id changed here has to change in the resource too, or
 * handlers would address the wrong widget.
 */
#pragma once

#include "platform/ui/dialogs/DialogResource.h"

// The controls of the gas monitor setup dialog (resource 40), by id.
namespace AutoGasId {
// This is the value of IDCANCEL on Windows, the code the Close handler also ends the dialog with.
inline constexpr int Close = 2;
inline constexpr int ChromZero = 100;
// Also the first entry of ElutionEdits, just as ElutionNc5 is the last; a new number has to go
// into both places.
inline constexpr int ElutionC1 = 101;
inline constexpr int HwSpan = 106;
inline constexpr int ChromSpan = 107;
inline constexpr int HwAttenuator = 109;
inline constexpr int ChromAttenuator = 110;
inline constexpr int MaxReadings = 111;
inline constexpr int ViewGasData = 119;
inline constexpr int GasList = 120;
inline constexpr int GasComPort = 121;
inline constexpr int ListingTitle = 122;
inline constexpr int WitsComPort = 124;
inline constexpr int InstrumentType = 125;
inline constexpr int HwZero = 126;
inline constexpr int MethaneGroup = 127;
inline constexpr int Calibrate = 128;
inline constexpr int SaveToFile = 129;
inline constexpr int CalculatedRatios = 131;
inline constexpr int NoRatios = 132;
inline constexpr int WitsGasPpm = 133;
inline constexpr int HwDelay = 134;
inline constexpr int DisplayOn = 135;
inline constexpr int CycleTime = 136;
inline constexpr int SampleNow = 137;
inline constexpr int PasonMode = 141;
inline constexpr int Help = 142;
inline constexpr int PlotMethane = 143;
inline constexpr int PlotSummary = 144;
inline constexpr int ClearRatios = 145;
inline constexpr int TimeBasedMode = 147;
inline constexpr int QcAlarm = 148;
inline constexpr int IpLabel = 153;
inline constexpr int Save = 154;
inline constexpr int SetChromSpan = 155;
inline constexpr int SpanInfo = 156;
inline constexpr int WitsComPortLabel = 157;
inline constexpr int Ch4Span = 158;
inline constexpr int Ch3Attenuator = 159;
inline constexpr int Ch3Span = 160;
inline constexpr int Ch4Attenuator = 161;
inline constexpr int CalibrationPsi = 162;
inline constexpr int CalibrationDate = 163;
inline constexpr int WitsInterval = 164;
inline constexpr int CloseBlock = 165;
inline constexpr int WitsBaud = 166;
inline constexpr int SriIntegrator = 167;
inline constexpr int ChannelTimeOut = 168;
inline constexpr int MvRange = 169;
inline constexpr int MvRangeLabel = 170;
inline constexpr int DepthOnAcromag = 171;
inline constexpr int OpenClear = 172;
inline constexpr int StoreCalibration = 173;
inline constexpr int AutoTc = 174;
inline constexpr int CustomOnCh3 = 228;
inline constexpr int Ch3Zero = 175;
inline constexpr int Ch4Zero = 176;
inline constexpr int VoltageThreshold = 177;
inline constexpr int BaselineIntegrator = 178;
inline constexpr int DepthOnCh3 = 179;
inline constexpr int DepthOnCh4 = 180;
inline constexpr int TriggerOnHigh = 181;
inline constexpr int OffBottomOnAcromag = 182;
inline constexpr int OffBottomGroup = 183;
inline constexpr int OffBottomOnCh3 = 184;
inline constexpr int OffBottomOnCh4 = 185;
inline constexpr int DvControl = 186;
inline constexpr int WitsTimeOut = 187;
inline constexpr int WitsMaxChars = 188;
inline constexpr int WitsTimeOutLabel = 189;
inline constexpr int WitsMaxCharsLabel = 190;
inline constexpr int WitsIntervalLabel = 191;
inline constexpr int ViewChartData = 192;
inline constexpr int DepthFrame = 193;
inline constexpr int VoltageThresholdLabel = 194;
inline constexpr int C4ZeroTime = 197;
inline constexpr int DepthChannelGroup = 198;
inline constexpr int BaselineTga = 199;
inline constexpr int CycleTimeLabel = 204;
inline constexpr int ByPassEditB = 210;
inline constexpr int UseTcWhenHigh = 211;
inline constexpr int Advanced = 222;
inline constexpr int TotalChromRatios = 223;
inline constexpr int AutoBypass = 224;
inline constexpr int AutoIsoInterval = 225;
inline constexpr int AutoIsoIntervalLabel = 226;
inline constexpr int IsoSampleNow = 227;
inline constexpr int SurfaceLagTime = 230;
inline constexpr int ByPassPort = 232;
inline constexpr int ElutionNc5 = 234;
inline constexpr int SendTgPercent = 237;
inline constexpr int Ch4Label = 305;
inline constexpr int IntegratorLabel = 304;
inline constexpr int Browse = 306;
inline constexpr int IntegratorFile = 310;
inline constexpr int Ch3Label = 405;
// Reads "C1" or, when methane is plotted, "SUM". CmAdvanced also takes this label's left edge as
// the dialog's margin.
inline constexpr int FirstRowLabel = 501;
inline constexpr int SixthRowLabel = 502;
inline constexpr int BaudLabel = 1670;
inline constexpr int ChannelTimeOutLabel = 1770;

// Rows C1, C2, C3, IC4, NC4, IC5, NC5.
inline constexpr int ElutionEdits[7] = {101, 102, 103, 104, 108, 105, 234};
// Index 0 is the C1 row here, while the record's drift and ratio arrays are used from element 1,
// so box i belongs to element i + 1. For example, box 140 at index 4 goes with element 5, NC4.
inline constexpr int DriftEdits[7] = {117, 195, 138, 139, 140, 196, 235};
inline constexpr int RatioEdits[7] = {112, 113, 114, 115, 146, 116, 236};
// The four parts of the instrument's IP address, first part first. A running monitor gets them as
// one byte apiece.
inline constexpr int IpEdits[4] = {149, 150, 151, 152};
// P0 to P19.
inline constexpr int CorrectionEdits[20] = {200, 201, 202, 203, 205, 206, 207, 208, 209, 212,
                                            213, 214, 215, 216, 217, 218, 219, 220, 221, 229};
// Their labels and the column's heading, hidden until "Advanced" widens the dialog to them.
inline constexpr int CorrectionLabels[20] = {600, 601, 602, 603, 604, 605, 606, 607, 608, 609,
                                             610, 611, 612, 613, 614, 615, 616, 617, 618, 619};
// Follows directly on the last correction label, 619, so a further label needs a number from
// elsewhere.
inline constexpr int CorrectionHeading = 620;
} // namespace AutoGasId

inline constexpr int kAutoGasDlgResourceId = 40;

// Dialog resource 40 and the entries of its instrument list, by type index.
const ui::DialogResource& AutoGasDlgResource();
// The position in this array is the type number: the names are added to the list in this order,
// and the selected index is used directly as the type. With 17 entries the types run from 0 to 16,
// so inserting or sorting names would change what stored types mean.
extern const char* const kInstrumentTypeNames[17];
