// The gas readout window and the heading it takes for the gas source.
#include "gasmon/GasDisplayDlg.h"

#include <QFont>
#include <QWidget>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/Installation.h"
#include "common/DialogParent.h"
#include "common/OneOf.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "paint/LogPainter.h"
#include "wits/custom/CUSTWITS.h"

namespace {

using namespace gasinstrument;

constexpr int kCustomGasMode = 2;         // the custom link carries the gas

// The heading text given here lasts until SetupWindow replaces it with the result of
// GasReadoutHeading.
constexpr ui::ControlResource kReadoutControls[] = {
    {GasDisplayDlg::kHeading, ui::ControlKind::Static,
     "HW   C1  C2  C3  IC4  NC4  C5  Index  Lagdepth", 2, 0, 250, 10},
    {GasDisplayDlg::kLine1, ui::ControlKind::Static, "", 0, 8, 250, 11},
    {GasDisplayDlg::kLine2, ui::ControlKind::Static, "", 0, 20, 250, 11},
    {GasDisplayDlg::kLine3, ui::ControlKind::Static, "", 0, 32, 250, 12},
    {GasDisplayDlg::kLine4, ui::ControlKind::Static, "", 0, 46, 250, 12},
};
constexpr ui::DialogResource kReadoutDialog = {"DREVANO GAS MONITOR", "Fixedsys", 8, 225, 59, kReadoutControls};

// The wide layout is off under profiles 4, 8 and 31 and on screens narrower than 1024 pixels.
bool WideLayout(const Acquisition& acq)
{
    // Both conditions must hold: a listed profile is never wide, whatever the screen, and a width
    // of exactly 1024 is enough for the others.
    return !OneOf(acq.installation.InstalledSiteProfile(), {4, 8, 31}) &&
           acq.frame.Desktop().width >= 1024;
}

// Picks the heading for gas that arrives in WITS form. The two-column Varian case and profiles 2,
// 110 and 153 are tested first, so under those the gas system no longer matters.
const char* WitsGasHeading(const Installation& installation, bool varianTwoColumns)
{
    const int profile = installation.InstalledSiteProfile();
    if (varianTwoColumns || OneOf(profile, {2, 110, 153}))
        return "TG    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2";
    // The IBALL heading depends on the profile: under 21 it has IC5 and NC5 columns and no Run,
    // and under the others CO2 and Run follow NC4.
    if (installation.GasSystemInUse() == kIball)
        return profile == 21 ? "HW    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2"
                             : "HW    C1   C2   C3   IC4   NC4  CO2   Run";
    if (installation.GasSystemInUse() == kWitsDls)
        return "TG    C1   C2   C3   IC4  Nc4 ";
    return "TG    C1   C2   C3   IC4  Nc4   IC5  Nc5   CO2 Run";
}

// Picks the heading for an instrument that is polled directly. The monitor may be null; the
// integrator and export tests are then passed over, and the profile and gas system decide.
const char* InstrumentHeading(const Installation& installation, const AutoGas* monitor)
{
    const int profile = installation.InstalledSiteProfile();
    // The order of these tests matters. Under profile 88 an analog methane system gets this
    // heading and not the one with the S column, because this test comes first.
    if ((monitor && (monitor->sriIntegrator || monitor->baselineExport)) ||
        OneOf(profile, {17, 88, 136}) || installation.GasSystemInUse() == kKrvDirect)
        return "TG    C1   C2    C3   IC4   Nc4  IC5  NC5  Cycletime";
    // This layout has S in the second column and C1 behind NC4, unlike the other headings, so the
    // order of the values under it has to match.
    if (installation.GasSystemInUse() == kAnalogMethane)
        return "HW    S   C2   C3   IC4  Nc4  C1 Index Cycletime";
    if (OneOf(profile, {91, 92}))
        return "HW    C1   C2   C3   IC4  Nc4  Index  CycleTime";
    if (OneOf(profile, {2, 110}))
        return "HW    C1   C2   C3   IC4  Nc4  IC5 NC5  Index CycleTime";
    return "HW    C1   C2   C3   IC4  Nc4   Index CycleTime";
}

} // namespace

// Goes from the most specific source to the most general: the custom link in mode 2, then WITS
// SRI, then gas in WITS form, and last the polled instrument. The first match wins, so a custom
// link that carries the gas hides whatever gas system is set.
std::string GasReadoutHeading(const Acquisition& acq)
{
    if (acq.customWits && acq.customWits->mode == kCustomGasMode)
        return "TG    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2  Run";
    // For WITS SRI this switch decides the last column alone, CO2 or Run; the columns before it
    // are the same.
    const bool co2Track = acq.frame.LayoutSwitchOn(LogPainter::kSwitchCo2);
    const int gasSystem = acq.installation.GasSystemInUse();
    if (gasSystem == kWitsSri)
        return co2Track ? "TG     C1    C2    C3    IC4   Nc4   IC5    NC5   CO2"
                        : "TG     C1    C2    C3    IC4   Nc4   IC5    NC5   Run";
    const AutoGas* monitor = acq.gasMonitor.get();
    // Without a monitor this is false, so the choice then rests on the WITS link and the gas
    // system.
    const bool varianTwoColumns = monitor && monitor->varianTwoColumns;
    if ((acq.witsLink && acq.useWitsGas) || OneOf(gasSystem, {kWitsGas, kTierra}) ||
        varianTwoColumns)
        return WitsGasHeading(acq.installation, varianTwoColumns);
    return InstrumentHeading(acq.installation, monitor);
}

GasDisplayDlg::GasDisplayDlg(Acquisition& acq)
    : ui::Dialog(DialogParent(acq.frame.Surface()), kReadoutDialog), acq_(acq)
{
    // The columns are lined up with blanks, so a proportional font would shift values away from
    // their headings. The font is set on the window and on each control.
    QFont fixed = Window()->font();
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    Window()->setFont(fixed);
    for (const ui::ControlResource& control : kReadoutControls)
        Control(control.id)->setFont(fixed);
}

// The heading is set with or without a monitor. The extra lines depend on the monitor's state, so
// without one the method ends before showing them.
void GasDisplayDlg::SetupWindow()
{
    SetText(kHeading, GasReadoutHeading(acq_));
    const AutoGas* monitor = acq_.gasMonitor.get();
    if (!monitor)
        return;
    const int32_t type = acq_.installation.GasSystemInUse();
    if (type == kUdpFeed || acq_.frame.LayoutSwitchOn(LogPainter::kSwitchCo2))
        Show(kLine3, true);
    if ((type == kBlueray || monitor->autoTc) && WideLayout(acq_))
        Show(kLine4, true);
}

void GasDisplayDlg::Create()
{
    // Fills the window but does not make it visible; that is left to ShowWindow.
    SetupWindow();
}

std::string GasDisplayDlg::Heading() const
{
    return GetText(kHeading);
}

void GasDisplayDlg::SetHeading(std::string_view heading)
{
    SetText(kHeading, heading);
}

gfx::Rect GasDisplayDlg::WindowRect() const
{
    // The right and bottom edges are worked out from the size because QRect::right() is one less
    // than left plus width. A frame at 100 with width 300 gives 400 here, where right() would give
    // 399.
    const QRect frame = Window()->frameGeometry();
    return {frame.left(), frame.top(), frame.left() + frame.width(),
            frame.top() + frame.height()};
}

void GasDisplayDlg::Place(const gfx::Rect& place)
{
    // Lets the window appear without taking the keyboard focus from the window in use. Qt looks at
    // this when the window is shown, so it has to be set before ShowWindow.
    Window()->setAttribute(Qt::WA_ShowWithoutActivating);
    // The corner is the frame's, as WindowRect gives it and the settings keep it; a client corner
    // would walk the window by the frame's width at every start and stop.
    Window()->resize(place.Width(), place.Height());
    Window()->move(place.left, place.top);
}

void GasDisplayDlg::ShowWindow(bool visible)
{
    Window()->setVisible(visible);
}

bool GasDisplayDlg::IsVisible() const
{
    return Window()->isVisible();
}

// A line passed as nullopt keeps its present text, while an empty string clears it.
void GasDisplayDlg::SetTexts(std::optional<std::string_view> line1,
                             std::optional<std::string_view> line2,
                             std::optional<std::string_view> line3,
                             std::optional<std::string_view> line4)
{
    if (line2)
        SetText(kLine2, *line2);
    if (line3)
        SetText(kLine3, *line3);
    if (line4)
        SetText(kLine4, *line4);
    if (line1)
        SetText(kLine1, *line1);
}
