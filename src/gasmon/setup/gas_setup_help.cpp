// The help of the gas monitor setup: one file per instrument family, and the text shown when the
// file is missing.
#include "gasmon/setup/GasSetupHelp.h"

// Chooses by instrument type first; the site profile matters for type 14 alone. A type without its
// own case, such as 1, 4 or 11, gets the general file, so there is no empty answer for the caller
// to handle.
std::string GasSetupHelpFile(int32_t type, uint16_t siteProfile)
{
    switch (type) {
    case 0: return "GasMonitorAnalytical.pdf";
    case 2: return "GasMonitorVarianDac.pdf";
    case 3: return "GasMonitorOtherFid.pdf";
    case 6:
    case 10: return "GasMonitorWitsGas.pdf";
    case 7: return "GasMonitorSeries5100Tcp.pdf";
    case 8:
    case 12:
    case 15: return "GasMonitorDac.pdf";
    // Profile 17 shares the file of type 3 here, just as FillValues treats types 3 and 14 together
    // for that profile.
    case 14: return siteProfile == 17 ? "GasMonitorOtherFid.pdf" : "GasMonitorSri.pdf";
    default: return "GasMonitorGeneral.pdf";
    }
}

std::string GasSetupHelpText()
{
    // Adjacent literals join into one string, and a double line break separates the paragraphs.
    // The text repeats behaviour coded elsewhere: the locked controls come from ApplyDisplayRules,
    // the hot-wire span of 200 from FillSetupDefaults, and the newest-first order from
    // GasListingLines. A change there needs a matching change here.
    return "Please refer to the Manual ( Help..Drevano Manual) for more detailed information.\r\n\r\n"
           "Greyed-out items: close this dialog, switch the gas monitor off in the Options menu "
           "and open the setup again; items that the running monitor uses cannot be changed "
           "while it runs.\r\n\r\n"
           "Elution times are the seconds from the injection to each component's peak. The "
           "chromatograph zero is the time in the cycle where the baseline is read; it must lie "
           "before the C1 peak.\r\n\r\n"
           "Span scales the instrument's reading into gas units: 200 for the hot-wire and 400 for "
           "the chromatograph are good starting points.\r\n\r\n"
           "Attenuators divide or multiply a channel after its span; 1.0 leaves it as it is.\r\n\r\n"
           "Hot-wire zero is subtracted from every total gas reading.\r\n\r\n"
           "The connection time-out is how long the program waits for the instrument's reply.\r\n\r\n"
           "Hot-wire delay holds the total gas sample back by that many seconds so it matches the "
           "chromatograph sample.\r\n\r\n"
           "Calculated ratios: the component fractions learned at calibration turn total gas into "
           "components between analyses. No ratios: only the analyses give components.\r\n\r\n"
           "View Gas Data and View Chart Data list the stored readings, newest first; Save To File "
           "writes the list beside the well.\r\n";
}
