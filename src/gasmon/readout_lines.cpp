// The four lines of the gas readout window, and the window's place.
#include "gasmon/AutoGas.h"

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/Installation.h"
#include "common/OneOf.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "paint/LogPainter.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

// Builds the texts in stages, and the order matters: the status line by site profile, a general
// values line, then the variants for table correction, CO2 and thermal conductivity, and last the
// custom channel. A later stage replaces what an earlier one wrote to the same line. A line that
// no stage writes keeps its text from the previous call.
void AutoGas::WriteReadoutLines()
{
    const int32_t profile = SiteProfile();
    const int32_t type = instrumentType;
    // Either integrator source selects the status line with seven components and the count of
    // result files, unless the site profile has a layout of its own.
    const bool integrator = sriIntegrator || baselineExport;
    const bool co2Track = acq.frame.LayoutSwitchOn(LogPainter::kSwitchCo2);
    const GASSAMPLE& s = sample;
    const double hwAtt = s.hwAttenuator;
    const double chromAtt = s.chromAttenuator;
    const double ch3Att = s.ch3Attenuator;
    const double ch4Att = s.ch4Attenuator;
    const double hwMv = millivolts[0];
    // For this type no chromatograph voltage is shown; the lines print 0.
    const double chromMv = type == gasinstrument::kVarian ? 0.0 : millivolts[1];
    const double ch3Mv = millivolts[2];
    const double ch4Mv = millivolts[3];
    const double ch3 = channels[2];
    const double ch4 = channels[3];
    const int hw = Whole(hotWire);
    // Rounds a component for the %d fields. The status lines start at index 1, so components[0] is
    // not shown.
    const auto c = [this](int k) { return Whole(components[static_cast<std::size_t>(k)]); };

    if (OneOf(profile, {23, 136})) {
        statusLine = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d %-4d  %-4d  %d", hw, c(1), c(2),
                                c(3), c(4), c(5), c(6), c(7), cycleSeconds);
        const char* tgaLine = "TGAmV=%3.2f TGAVal=%d  CustmV=%3.2f CustVal=%d ";
        const char* customLine = "CustmV=%3.2f Cust=%2.2f ";
        const char* co2Line = "CO2mV=%3.2f CO2=%2.2f ";
        if (!autoTc) {
            // Channel 3 is shown either as the custom gas or as CO2, and the CO2 track wins when
            // both are set. With neither, the two detail lines are left as they were.
            if (!co2Track && customOnCh3) {
                detailLineB = FormatText(tgaLine, hwMv, hw, ch4Mv, Whole(channels[3]));
                detailLineA = FormatText(customLine, ch3Mv, ch3);
                valuesLine = FormatText("TGA= X %.1f FID= X %.1f  Cust= X %.1f  Cust= X %.1f  ",
                                        hwAtt, chromAtt, ch3Att, ch4Att);
            } else if (co2Track) {
                detailLineA = FormatText(co2Line, ch3Mv, double{co2});
                valuesLine = FormatText("TGA= X %.1f FID= X %.1f  CO2= X %.1f  Cust= X %.1f  ",
                                        hwAtt, chromAtt, ch3Att, ch4Att);
            }
            valuesLine = FormatText("Chrom=X %.1f, TGA=X %.1f  TGAmV=%3.2f ", chromAtt, hwAtt, hwMv);
        } else if (!co2Track && !customOnCh3) {
            valuesLine = FormatText("TGA= X %.1f FID= X %.1f  Cust2= X %.1f    ", hwAtt, chromAtt,
                                    ch4Att);
            // Channel 3 has nothing to show in this case, so hot wire and channel 4 share line A,
            // and line B is not written.
            detailLineA = FormatText("TGAmV=%3.2f TGAVal=%d  CustmV=%3.2f CustVal=%.2f ", hwMv, hw,
                                     ch4Mv, ch4);
        } else if (!co2Track) {
            detailLineB = FormatText(tgaLine, hwMv, hw, ch4Mv, Whole(channels[3]));
            detailLineA = FormatText(customLine, ch3Mv, ch3);
            valuesLine = FormatText("TGA= X %.1f FID= X %.1f  Cust= X %.1f  Cust2= X %.1f  ",
                                    hwAtt, chromAtt, ch3Att, ch4Att);
        } else {
            detailLineB = FormatText("TGAmV=%3.2f TGAVal=%d  Cust2mV=%3.2f Cust2Val=%d ", hwMv, hw,
                                     ch4Mv, Whole(channels[3]));
            detailLineA = FormatText(co2Line, ch3Mv, double{co2});
            valuesLine = FormatText("TGA= X %.1f FID= X %.1f  CO2= X %.1f  Cust= X %.1f  ", hwAtt,
                                    chromAtt, ch3Att, ch4Att);
        }
    } else if (OneOf(profile, {2, 110})) {
        // In the two-column form the largest CO2 value takes the place of step and cycle second.
        if (!varianTwoColumns)
            statusLine = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d %-4d %-4d  %-d      %-2d  ", hw,
                                    c(1), c(2), c(3), c(4), c(5), c(6), c(7), step, cycleSeconds);
        else
            statusLine = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d %-4d  %-4d %-2.3f", hw, c(1),
                                    c(2), c(3), c(4), c(5), c(6), c(7), double{largestCo2});
    } else if (!integrator) {
        // Without an integrator the line stops at the fifth component and ends with step and cycle
        // second.
        statusLine = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d %-4d    %2d ", hw, c(1), c(2), c(3),
                                c(4), c(5), step, cycleSeconds);
    } else {
        statusLine = FormatText("%-5d %-5d %-5d %-5d %-4d %-4d %-4d %-4d %-2d %-2d", hw, c(1),
                                c(2), c(3), c(4), c(5), c(6), c(7), cycleSeconds,
                                resultFilesRead);
    }

    // The general values line. It remains, for example, when there is no table correction, no
    // integrator, no automatic TC and no CO2 track; the stages below replace it in the other
    // modes.
    if (gasinstrument::CountsOfFullScale(type) || type == gasinstrument::kSlave50)
        valuesLine = FormatText("Chrom=X %.1f, HW=X %.1f  HWmV=%3.2f  CHmV=%3.2f %d", chromAtt,
                                hwAtt, hwMv, chromMv, stepCount);
    else
        valuesLine = FormatText("Chrom=X %.1f, HW=X %.1f  INJ=%d ", chromAtt, hwAtt,
                                injectionStatus);

    // Table correction goes before the CO2 and TC variants. It writes the values line only.
    if (correctionByTable) {
        valuesLine = FormatText("TGAmV=%5.2f  TGA %%=%5.2f CF=%.2f  P=%d ", hwMv,
                                double{hotWirePercent}, double{correctionFactor}, correctionIndex);
    } else if (!integrator || autoTc || profile == 136) {
        if (!autoTc && co2Track && profile != 136) {
            // Only these types get new text on line A; type 8 does, while type 6 keeps what the
            // line held. The values line after it is set for either.
            if ((type >= 0 && type <= 5) || type == 8 || type == 15)
                detailLineA = FormatText("HWmV=%3.2f CHmV=%3.2f CO2mV=%3.2f CO2=%2.2f ", hwMv,
                                         chromMv, ch3Mv, double{co2});
            valuesLine = FormatText("Chrom =X %.1f  HW =X %.1f  CO2= X %.1f ", chromAtt, hwAtt,
                                    ch3Att);
        } else if (autoTc && !co2Track) {
            // With baseline export the measured values go on the values line itself, in place of
            // the attenuators, and line A is left alone.
            if (!baselineExport) {
                valuesLine = FormatText("Chrom= X %.1f  HW= X %.1f  TC= X %.1f CHZ=%.2f ZE=%d     ",
                                        chromAtt, hwAtt, ch4Att, double{chromatographZero},
                                        chromZeroTime);
                detailLineA = FormatText("HWmV=%3.2f HWVal=%d  CHmV=%3.2f TCmV=%3.2f TCVal=%.2f ",
                                         hwMv, hw, chromMv, ch4Mv, double{thermalConductivity});
                // Must follow the general TC text, which it replaces: this type shows the CO2
                // attenuator and the QC value instead of the chromatograph zero and its time.
                if (type == gasinstrument::kKrvDirect)
                    valuesLine = FormatText(
                        "Chrom= X %.1f  HW= X %.1f  CO2= X %.1f  TC= X %.1f QCV=%.2f", chromAtt,
                        hwAtt, ch3Att, ch4Att, double{qcValue});
            } else {
                valuesLine = FormatText("TGAmV=%3.2f TGAVal=%d  CHmV=%3.2f TCmV=%3.2f TCVal=%.2f ",
                                        hwMv, hw, chromMv, ch4Mv, double{thermalConductivity});
            }
        } else if (autoTc) {
            // With both CO2 and TC to show, CO2 takes line A and the hot wire and TC values move
            // to line B.
            detailLineB = FormatText("HWmV=%3.2f HWVal=%d CHmV=%3.2f  TCmV=%3.2f TCVal=%d ", hwMv,
                                     hw, chromMv, ch4Mv, Whole(thermalConductivity));
            detailLineA = FormatText("CO2mV=%3.2f CO2=%2.2f ", ch3Mv, double{co2});
            valuesLine = FormatText("Chrom= X %.1f  HW= X %.1f  CO2= X %.1f  TC= X %.1f", chromAtt,
                                    hwAtt, ch3Att, ch4Att);
        }
    } else {
        // Reached with an integrator, without automatic TC and outside profile 136. A channel 4
        // span above 0 and up to 2 adds the correction factor: 2 shows it, 0 and 2.5 do not.
        const float spanL = s.ch4Span;
        if (spanL > 0 && spanL <= 2)
            valuesLine = FormatText("Chrom=X %.1f, TGA=X %.1f  TGAmV=%3.2f  HW %%=%2.2f %.3f",
                                    chromAtt, hwAtt, hwMv, double{hotWirePercent},
                                    double{correctionFactor});
        else
            valuesLine = FormatText("Chrom=X %.1f, TGA=X %.1f  TGAmV=%3.2f  HW %%=%2.2f ",
                                    chromAtt, hwAtt, hwMv, double{hotWirePercent});
    }
    // Comes last so that the custom channel wins its line, which is B with automatic TC and A
    // without. Whatever the stages above put there is replaced.
    if (customOnCh3)
        (autoTc ? detailLineB : detailLineA) =
            FormatText("CH3 MV= %.2f  CH3 Val= %.2f", ch3Mv, ch3);
    ShowReadoutLines();
}

void AutoGas::ShowReadoutLines()
{
    // The copy is kept even when no readout window exists.
    shownLines = {statusLine, valuesLine, detailLineA, detailLineB};
    if (readout)
        readout->SetTexts(statusLine, valuesLine, detailLineA, detailLineB);
}

std::string AutoGas::ReadoutCaption() const
{
    if (gasinstrument::UsesModbusTcp(instrumentType))
        return FormatText("Drevano Gas Monitor on %d.%d.%d.%d", ipOctets[0], ipOctets[1],
                          ipOctets[2], ipOctets[3]);
    return FormatText("Drevano Gas Monitor on Com %d", comPort);
}

// The window is created before it is measured, because its own size is the base for the sizes
// below, and it is shown only after it has been placed. A readout that was already held is
// replaced by the new one.
void AutoGas::OpenDisplay()
{
    readout = std::make_unique<GasDisplayDlg>(acq);
    readout->Create();
    const gfx::Rect rect = readout->WindowRect();
    const int32_t profile = SiteProfile();
    const DesktopArea desktop = acq.frame.Desktop();
    const int32_t screenWidth = desktop.width;
    const int32_t screenHeight = desktop.height;
    // With a second monitor the allowed range doubles: a width of 1920 accepts a stored x up to
    // 3840. A desktop already 2000 or wider is taken as it is.
    const int32_t widestX = desktop.monitors > 1 && screenWidth < 2000 ? 2 * screenWidth
                                                                       : screenWidth;
    int32_t x = readoutX;
    int32_t y = readoutY;
    if (x < 10 || x > widestX)
        x = acq.defaultReadoutX;
    // An unusable y puts the window near the bottom edge. With a screen height of 1080 and a
    // window 200 high, a stored 5 or 1061 becomes 1080 - 200 - 50 = 830. The height used is the
    // one before the cuts below.
    if (y < 10 || y > screenHeight - 20)
        y = screenHeight + rect.top - rect.bottom - 50;

    int32_t w = rect.Width();
    int32_t h = rect.Height();
    const bool co2Track = acq.frame.LayoutSwitchOn(LogPainter::kSwitchCo2);
    // The window is cut down when there are fewer lines to show. One of 400 by 200 becomes 350 by
    // 150 with no CO2, custom channel or TC. With automatic TC alone it becomes 390 by 170, and
    // the widening below makes that 420 by 170.
    if ((!co2Track && !customOnCh3) || varianTwoColumns) {
        if (autoTc || baselineExport || varianTwoColumns) {
            h -= 30;
            w -= baselineExport ? 20 : 10;
        } else {
            h -= 50;
            w -= profile == 136 ? 20 : 50;
        }
    } else if (!autoTc) {
        // CO2 or the custom channel without automatic TC needs a smaller cut; with automatic TC
        // the full size is kept.
        w -= 30;
        h -= 20;
    }
    // Only one of the two additions applies: profile 17 with automatic TC gets 30, not 50.
    if (OneOf(profile, {2, 110}) || acq.installation.GasSystemInUse() == gasinstrument::kKrvDirect || autoTc)
        w += 30;
    else if (profile == 17)
        w += 20;
    readout->SetCaption(ReadoutCaption());
    readout->Place({x, y, x + w, y + h});
    // A readout that is switched off still exists as a window and goes on receiving its texts.
    if (readoutVisible)
        readout->ShowWindow(true);
}
