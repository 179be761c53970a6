// The custom WITS link's intake of a received text: the parser hands each item to the family of
// the link's role, and every item ends with the same closing step.
#include <cstdlib>
#include <cstring>

#include "acquisition/Acquisition.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasDisplayDlg.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/GasMonitorReadings.h"
#include "wits/intake/ItemValues.h"
#include "wits/text/WitsItemSink.h"

namespace {

// Takes a received text apart and files its items by the link's role. ParseWitsText gives the
// parser this small adapter, which passes items and the end of the text back to the link.
// TakeWitsItem sends an item to the drilling, mass spectrometer or gas family and then runs
// CloseItem, which renews the component sum and the gas lines. FinishWitsText acts once per text,
// on the live gas and the sample. The adapter holds only a reference, so the link must outlive it.
class CustomItemSink final : public WitsItemSink {
public:
    explicit CustomItemSink(CUSTWITS& link) : link_(link) {}
    void TakeWitsItem(const char* code, const char* value, bool marker) override
    {
        link_.TakeWitsItem(code, value, marker);
    }
    void FinishWitsText() override { link_.FinishWitsText(); }

private:
    CUSTWITS& link_;
};

} // namespace

void CUSTWITS::ParseWitsText(std::string& text)
{
    // Cleared before parsing so that CountGoodReply can count this text once.
    goodReplyMark = false;
    if (tracksDepth)
        owner_.witsBitDepthSeen = false;
    CustomItemSink sink(*this);
    ParseCustomWitsItems(text, sink);
}

void CUSTWITS::TakeWitsItem(const char* code, const char* value, bool marker)
{
    // A value containing "NAN" is dropped before CloseItem, so the reading held from before stays
    // in place.
    if (std::strstr(value, "NAN"))
        return;
    const int32_t item = static_cast<int32_t>(std::atol(code));
    if (tracksDepth) {
        // The drilling family has first claim; only an item it declines can reach the gas family.
        if (!TakeDrillingItem(item, value) && TakesGasItems())
            TakeGasItem(item, value, marker);
    } else if (massSpectrometer) {
        TakeMassSpecItem(item, ItemNumber(value));
    } else if (TakesGasItems()) {
        TakeGasItem(item, value, marker);
    }
    CloseItem();
}

bool CUSTWITS::TakesGasItems() const
{
    // The mass spectrometer shuts out the gas family in kModeGas but not in kModeStartWord.
    return (!massSpectrometer && mode == kModeGas) || mode == kModeStartWord;
}

void CUSTWITS::FinishWitsText()
{
    if (!massSpectrometer) {
        float& liveC1 = owner_.currentFootGas[1];
        // The fractions are worked out again only when component 1 differs from the live value, so
        // a change in another component alone does not trigger it here.
        if (liveC1 != gasValues[1]) {
            liveC1 = gasValues[1];
            UpdateGasFractions();
        }
    }
    if (tracksDepth && !massSpectrometer)
        CompleteWitsSample();
}

void CUSTWITS::CloseItem()
{
    Acquisition& acq = owner_;
    // In the mass spectrometer role total gas comes from elsewhere: the gas monitor first, then
    // the WITS link if its gas is in use, else 0 so that no old value lingers.
    if (massSpectrometer) {
        if (acq.gasMonitor)
            gasValues[0] = ReadGasMonitorTotalGas(*acq.gasMonitor).totalGas;
        else if (acq.witsLink && acq.useWitsGas)
            gasValues[0] = acq.witsLink->gasValues[0];
        else
            gasValues[0] = 0;
    }
    componentSum = 0;
    if (!massSpectrometer) {
        // Index 0 holds total gas and stays out of the sum.
        for (int i = 1; i <= 7; ++i)
            componentSum += gasValues[static_cast<std::size_t>(i)];
    }
    ShowGasLines();
}

void CUSTWITS::ShowGasLines()
{
    if (!gasWindow || (mode != kModeGas && mode != kModeStartWord))
        return;
    const auto& g = gasValues;
    const auto& f = componentFractions;
    std::string line1;
    std::string line2;
    if (mode == kModeStartWord) {
        line1 = FormatText("%-5d%-5d %-5d%-5d %-4d %-4d   %-4d ", Whole(g[0]), Whole(g[1]),
                           Whole(g[2]), Whole(g[3]), Whole(g[4]), Whole(g[5]), item0101Value);
        line2 = FormatText("%-d  %-.2f  %-.2f %-.2f  %.2f  %.2f ", Whole(componentSum),
                           double(f[1]), double(f[2]), double(f[3]), double(f[4]), double(f[5]));
    } else {
        line1 = FormatText("%-4d  %-4d %-4d %-4d  %-4d  %-4d %-4d %-4d %-2.1f  %d", Whole(g[0]),
                           Whole(g[1]), Whole(g[2]), Whole(g[3]), Whole(g[4]), Whole(g[5]),
                           Whole(g[6]), Whole(g[7]), double(item1222Value), analysisCount);
        line2 = FormatText("%-d  %-.2f %-.2f  %-.2f %.2f  %.2f  %.2f %.2f", Whole(componentSum),
                           double(f[1]), double(f[2]), double(f[3]), double(f[4]), double(f[5]),
                           double(f[6]), double(f[7]));
    }
    if (ratioMode == 1)
        gasWindow->SetTexts(line1, line2, std::nullopt, std::nullopt);
    else if (!massSpectrometer)
        gasWindow->SetTexts(line1, std::nullopt, std::nullopt, std::nullopt);
}

// A text is one good reply however many of its items are usable: the first counts it.
void CUSTWITS::CountGoodReply()
{
    if (goodReplyMark)
        return;
    goodReplies += 1;
    goodReplyMark = true;
    ShowReplyPercent();
}

void CUSTWITS::ShowReplyPercent()
{
    // Raising polls to 1 keeps the division valid when a reply is counted before any poll; the
    // member itself changes.
    if (polls < 1)
        polls = 1;
    SetReadout(kPercentSlot, FormatText("%2.1f", static_cast<double>(goodReplies / polls * 100)));
}
