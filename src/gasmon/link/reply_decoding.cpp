// A completed exchange of the gas instrument: its status, the range step and the decoding.
#include "gasmon/AutoGas.h"

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/link/ChannelMaps.h"
#include "gasmon/link/RangeRegister.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kInProgress = 257;
constexpr int32_t kGoodReplyWrap = 5000;
constexpr int32_t kFailuresBeforeGivingUp = 20;

} // namespace

std::string_view AutoGas::StatusName(int32_t status)
{
    switch (status) {
    case 256: return "MBUS_INVALID_HANDLE";
    case 257: return "MBUS_INPROGRESS";
    case 258: return "MBUS_INVALIDADDR";
    case 259: return "MBUS_INVALIDID";
    case 260: return "MBUS_INVALIDLEN";
    case 261: return "MBUS_INVALIDCMD";
    case 262: return "MBUS_OUT_OF_MEM";
    case 263: return "MBUS_TIMEOUT";
    case 264: return "MBUS_INVALIDPROTO";
    case 265: return "MBUS_CHECKSUM";
    case 266: return "MBUS_NOTCONNECTED";
    case 267: return "MBUS_INVALRSP";
    case 268: return "MBUS_WRITEFAIL";
    default: return "Unknown Error";
    }
}

int AutoGas::ProcessResponse()
{
    reply.fill(0);
    // The fetch hands back the header of the exchange; the poll's own header stays as it is.
    MODBUSMSG answered = request;
    if (connection)
        sample.driverStatus = MODBUSResponse(connection, &answered, reply.data(), replyRegisters);
    return TakeFetchedReply();
}

int AutoGas::TakeFetchedReply()
{
    if (!readout)
        OpenDisplay();
    const bool quickAlarms = SiteProfile() == 19;
    alarmCountLimit = quickAlarms ? 1 : 20;
    hotWireStartSecond = quickAlarms ? 10 : -1;
    statusLine.clear();
    valuesLine.clear();
    if (!sriIntegrator && !baselineExport && !varianTwoColumns)
        detailLineA.clear();
    detailLineB.clear();
    const int32_t status = sample.driverStatus;
    if (status == kInProgress)
        return 0;
    // A coil write is recognised by the writer having one under way: its reply only confirms
    // the coils, or counts as a failed exchange.
    const bool coilReply = coilWriter.Writing();
    if (coilReply && coilWriter.Finish(status))
        TakeConfirmedCoils();
    if (status != 0)
        return FailedExchange(status);

    if (++goodReplies > kGoodReplyWrap)
        goodReplies = 0;
    goodReplySinceStart = true;
    if (sample.errorCount > 0)
        --sample.errorCount;

    if (coilReply) {
        pollInProgress = false;
        return 0;
    }
    if (gasinstrument::ReadsInputRange(instrumentType)) {
        if (polledAddress == kRangeRegister) {
            // A code without a table entry leaves the range unknown: the next poll asks again.
            const uint16_t code = reply[0];
            if (code < kInputRanges.size())
                inputRange = kInputRanges[code];
            pollInProgress = false;
            acq.frame.AddImportMenuItems();
            return 0;
        }
    } else {
        inputRange = 0;
    }
    DecodeReply();
    if (learningActive) {
        LearnElutionTimes(channels[1], channels[0]);
        // The next learning reading is polled as any other.
        pollInProgress = false;
        return 1;
    }
    ScaleChannels();
    TakeHotWire();
    CheckGasAlarms();
    FollowChromatographPeaks();
    chromatographShown = channels[1] > 0 ? channels[1] : 0;
    WatchDepthChannel();
    TakeTemperature();
    if (readoutVisible)
        WriteReadoutLines();
    pollInProgress = false;
    WatchInjections();
    return 1;
}

int AutoGas::FailedExchange(int32_t status)
{
    if (status == kInProgress)
        return 0;
    ++sample.errorCount;
    if (sample.errorCount < 2) {
        pollInProgress = false;
        return 0;
    }
    statusLine = FormatText("%s  ERRORS=%-d %d", std::string(StatusName(status)).c_str(),
                            static_cast<int>(sample.errorCount), static_cast<int>(polledAddress));
    valuesLine = "Searching For Acromag ";
    if (!goodReplySinceStart && sample.errorCount > kFailuresBeforeGivingUp)
        return -1;
    ShowReadoutLines();
    pollInProgress = false;
    // Once the instrument has answered, the lines come back on every second failure in a row.
    if (goodReplySinceStart)
        sample.errorCount = 0;
    return 0;
}

void AutoGas::DecodeReply()
{
    ChannelScales scales;
    scales.factors = factors;
    scales.hwAttenuator = sample.hwAttenuator;
    scales.chromAttenuator = sample.chromAttenuator;
    scales.fullScale = fullScale;
    const std::span<const uint16_t> words(reply.data(), replyRegisters);
    channels = MapChannels(instrumentType, words, scales);
    if (calibrationRequested) {
        CalibrateHotWireSpan(channels[0]);
        scales.factors = factors;
    }
    const InstrumentSignals extras = ApplyTypeRows(instrumentType, words, channels, scales);
    if (extras.hasCo2)
        co2 = extras.co2;
    if (instrumentType == gasinstrument::kNetworkChromatograph ||
        instrumentType == gasinstrument::kSlave50)
        injectionStatus = extras.injectionStatus;
    if (instrumentType == gasinstrument::kNetworkChromatograph)
        depthPulseWord = extras.depthPulseWord;
}
