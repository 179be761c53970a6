// The gas items of the custom WITS link in its two detector roles: total gas, C1 to NC5 once
// per text, the marked chromatograph items and the gas alarms.
#include <algorithm>
#include <cstdlib>

#include "acquisition/Acquisition.h"
#include "common/OneOf.h"
#include "drilling/alarms/LogAlarm.h"
#include "gasmon/GasInstruments.h"
#include "services/Installation.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/ItemValues.h"

namespace {

constexpr float kCustomPpmPerPercent = 0.0001f;
constexpr int kCustomGasAlarmTexts = 5;
constexpr int kHeaviestC5Profile = 88;
constexpr std::size_t kItem0160Value = 13;

} // namespace

// Turns ppm into percent and scales it by the component's test-gas factor: 10,000 ppm with a
// factor of 1.2 gives 1.2. Values not in ppm pass unchanged, without the factor.
float CUSTWITS::Ppm(float value, int component) const
{
    return gasIsPpm ? value * kCustomPpmPerPercent * testGas[static_cast<std::size_t>(component)]
                    : value;
}

void CUSTWITS::TakeGasItem(int32_t code, const char* text, bool marker)
{
    Acquisition& acq = owner_;
    const float value = static_cast<float>(ItemNumber(text));
    switch (code) {
    case 101:
        // Read as a whole number straight from the text, so "12.7" gives 12.
        item0101Value = static_cast<int32_t>(std::atol(text));
        return;
    case 140:
        if (!acq.tgaWits)
            TakeGasTotal(value);
        return;
    case 160:
        gasValues[kItem0160Value] = NotNegative(value);
        return;
    case 1212:
    case 1213:
    case 1214:
    case 1215:
    case 1216:
    case 1217:
    case 1218:
        // Items 1212 to 1218 become components 1 to 7. The numbering differs from the
        // mass-spectrometer table, where 1217 is c5 at index 5; here it is component 6.
        TakeGasComponent(static_cast<int>(code - 1211), value);
        return;
    case 1222:
        item1222Value = NotNegative(value);
        acq.item1222Peak = std::max(acq.item1222Peak, item1222Value);
        return;
    case 1232:
        // C1 from a marked text stays in gasValues; UpdateGasFractions is what copies it to the
        // live gas.
        if (!marker)
            return;
        gasValues[1] = NotNegative(value);
        CountGoodReply();
        return;
    case 1233:
    case 1234:
    case 1236:
    case 1237: {
        if (!marker)
            return;
        // Item 1235 has no case, so the components do not follow from the code by subtraction.
        const std::size_t component = code == 1233 ? 2 : code == 1234 ? 3 : code == 1236 ? 4 : 5;
        gasValues[component] = NotNegative(value);
        acq.currentFootGas[component] = gasValues[component];
        return;
    }
    case 1238:
    case 1239: {
        if (!marker)
            return;
        const std::size_t component = code == 1238 ? 6 : 7;
        const bool noC5 = acq.installation.GasSystemInUse() == gasinstrument::kIball ||
                          acq.installation.InstalledSiteProfile() == kHeaviestC5Profile;
        // With this gas system or profile, components 6 and 7 are stored as 0 whatever was sent,
        // which also clears an earlier reading.
        gasValues[component] = noC5 ? 0.0f : NotNegative(value);
        acq.currentFootGas[component] = gasValues[component];
        return;
    }
    default:
        return;
    }
}

// A second total in the same text is ignored. The live value holds the foot's largest total, so 3,
// 8, 5 over three texts leaves 8 live and 5 in gasValues, until StoreLaggedGas sets the live value
// back to 0.
void CUSTWITS::TakeGasTotal(float value)
{
    if (gasTakenThisText[0])
        return;
    gasTakenThisText[0] = true;
    gasValues[0] = value;
    float& live = owner_.currentFootGas[0];
    if (gasValues[0] > live)
        live = gasValues[0];
    live = NotNegative(live);
    CountGoodReply();
    CheckGasAlarm();
}

// C1 stays in the link until the end of the text; the other components go to the live gas.
void CUSTWITS::TakeGasComponent(int component, float value)
{
    auto& taken = gasTakenThisText[static_cast<std::size_t>(component)];
    if (taken)
        return;
    taken = true;
    const auto at = static_cast<std::size_t>(component);
    // Negative readings become 0 before the scaling.
    gasValues[at] = Ppm(NotNegative(value), component);
    if (component > 1)
        owner_.currentFootGas[at] = gasValues[at];
}

void CUSTWITS::CheckGasAlarm()
{
    if (!alarms)
        return;
    const float total = gasValues[0];
    const int32_t level = alarms->settings.highGasUnits;
    // The count rises only while the limit is positive and the total is above it, since the tests
    // before it stop the expression. The sixth such check raises the alarm and starts the count
    // again.
    if (level > 0 && total > static_cast<float>(level) && ++gasAlarmCount > kCustomGasAlarmTexts) {
        alarms->SetCondition(LogAlarm::kHighGas, true);
        gasAlarmCount = 0;
    }
    const int32_t low = alarms->settings.lowGasUnits;
    // A total equal to the limit also raises the low alarm, at once and without counting. A limit
    // of 0 or less turns it off.
    if (low > 0 && !(total > static_cast<float>(low)))
        alarms->SetCondition(LogAlarm::kLowGas, true);
}
