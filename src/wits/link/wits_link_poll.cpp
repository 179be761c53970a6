// The WITS link's poll on timer 4 and its intake of a serial reply.
#include <chrono>
#include <cstring>

#include "acquisition/Acquisition.h"
#include "MBAPI.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/GasInstruments.h"
#include "services/Installation.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/link/LinkCounters.h"
#include "wits/readouts/WitsDisplayDlg.h"
#include "wits/text/NanValues.h"

namespace {

constexpr std::size_t kLongestRelayedText = 2000;
constexpr int32_t kMostReceivedTexts = 50000;
constexpr int32_t kMostBytesIn = 100000;
constexpr int32_t kMostBytesOut = 50000;
constexpr float kUnknownPumpRate = 10;

} // namespace

std::string Wits::ReadoutText(int slot) const
{
    return std::string(readouts[slot].data());
}

void Wits::SetReadout(int slot, std::string_view text)
{
    auto& target = readouts[slot];
    const std::size_t length = std::min(text.size(), target.size() - 1);
    std::memcpy(target.data(), text.data(), length);
    target[length] = '\0';
}

// The tick time is stamped before the busy check, so it moves on even when the rest of the tick is
// skipped. While a reply is being taken in, nothing is sent and no poll is counted.
void Wits::Tick()
{
    lastTickMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count();
    if (resultFiles)
        ReadResultFiles();
    if (busy)
        return;
    if (!tcp) {
        SendSerialBlock();
        return;
    }
    if (tcpServer)
        ServeTcpServer();
    else
        TcpClientTick();
}

void Wits::SendSerialBlock()
{
    Acquisition& acq = owner_;
    std::string text;
    BuildOutgoingBlock(text);
    // The percentage is worked out before this poll is counted, so the block about to go out does
    // not yet weigh as unanswered. On the first poll there is nothing to divide by.
    if (polls > 0) {
        UpdateGoodReplyPercent();
        ShowFeed();
    }
    CountPoll();
    // For this gas system the nine bytes of the start command replace the block already built, and
    // both the byte count and the log below see the replacement.
    if (acq.installation.GasSystemInUse() == gasinstrument::kIball)
        text = "dvstart\r\n";

    // The wrap is tested before adding, so the readout can pass the limit once: 50000 plus a
    // 200-byte block shows 50200, and the next such poll shows 200.
    if (bytesOut > kMostBytesOut)
        bytesOut = 0;
    bytesOut += static_cast<int32_t>(text.size());
    SetReadout(kBytesOutSlot, FormatText("%d", bytesOut));
    // The driver refuses a text longer than its buffer; the poll counts all the same.
    (void)WriteTransparentString(connection, static_cast<uint16_t>(std::min<std::size_t>(
                                                 text.size(), UINT16_MAX)),
                                 reinterpret_cast<const uint8_t*>(text.data()));
    if (acq.witsTrafficLog || sendQueue.ready)
        (void)LogTraffic(text, true);
}

// Callers check that polls is above 0 first, because it is the divisor here.
void Wits::UpdateGoodReplyPercent()
{
    Acquisition& acq = owner_;
    const float percent = goodReplies / polls * 100;
    if (acq.driller)
        acq.driller->witsRecord.goodReplyPercent = percent;
    // A limit of 0 turns the alarm off. With a limit of 80, a reading of 79.9 sets the condition
    // and exactly 80 clears it.
    if (alarms && alarms->settings.witsPercent > 0)
        alarms->SetCondition(LogAlarm::kOnOffBottom,
                             percent < static_cast<float>(alarms->settings.witsPercent));
    // With no good replies the old values are stale, so the readouts and the driller's whole
    // record are reset. The percent readout is written after this, or the clearing would wipe its
    // "0.0".
    if (percent == 0) {
        ClearReadoutsButCounters();
        if (acq.driller)
            acq.driller->witsRecord = WITSSAMPLE{};
    }
    SetReadout(kPercentSlot, FormatText("%2.1f", static_cast<double>(percent)));
}

void Wits::CountPoll()
{
    CountLinkPoll(polls, goodReplies);
}

void Wits::ClearReadoutsButCounters()
{
    for (int slot = 0; slot < kReadoutSlots; ++slot)
        if (slot != kBytesInSlot && slot != kBytesOutSlot)
            readouts[slot][0] = '\0';
}

void Wits::ShowFeed()
{
    if (feedWindow)
        feedWindow->ShowValues(readouts, true);
}

void Wits::ReceiveSerialReply(std::intptr_t lParam)
{
    std::array<char, kReplyLimit> received{};
    // Clamping comes before narrowing to 16 bits; otherwise a length of 70000 would wrap to 4464.
    // A negative one becomes 0.
    uint16_t length = static_cast<uint16_t>(std::clamp<std::intptr_t>(lParam, 0, kReplyLimit));
    (void)ReadTransparentResponse(connection, &length, reinterpret_cast<uint8_t*>(received.data()),
                                  kReplyLimit);
    // The driver never hands more than its buffer.
    length = std::min(length, kReplyLimit);
    TakeSerialReply(std::string_view(received.data(), length));
}

void Wits::TakeSerialReply(std::string_view received)
{
    Acquisition& acq = owner_;
    // Held until the end of the intake so that Tick sends nothing meanwhile; an early return added
    // below would have to release it.
    busy = true;
    // The rig clock reads this count, which falls back to 0 after 50000, so a change in it marks a
    // new reply, not its growth.
    if (++receivedTexts > kMostReceivedTexts)
        receivedTexts = 0;

    reply_.fill('\0');
    const std::size_t length = std::min<std::size_t>(received.size(), kReplyLimit);
    std::memcpy(reply_.data(), received.data(), length);

    if (bytesIn > kMostBytesIn)
        bytesIn = 0;
    bytesIn += static_cast<int32_t>(length);
    SetReadout(kBytesInSlot, FormatText("%ld", static_cast<long>(bytesIn)));
    pumpStrokeSum = PumpStrokeSum();
    // The relay gets the text as received, before ZeroNanValues alters the buffer for the parser.
    if (acq.customWits && acq.customWits->mode == kCustomRelayMode)
        acq.customWits->TakeRelayedText(
            std::string_view(reply_.data(), std::min<std::size_t>(length, kLongestRelayedText)));
    StartTextIntake();

    const std::size_t taken = ZeroNanValues(reply_.data(), length);
    // The parser empties the buffer; the traffic log keeps what it was given.
    const std::string text(reply_.data(), taken);
    if (reply_[0] != '\0')
        ParseWitsText(reply_.data());
    ShowFeed();
    if (acq.witsTrafficLog)
        (void)LogTraffic(text, false);
    // Cleared only after parsing, and by an empty reply too.
    firstText = false;
    busy = false;
}

float Wits::PumpStrokeSum() const
{
    const Acquisition& acq = owner_;
    const Driller* drilling = acq.driller.get();
    // Without a stroke clock or any received pump rate the fixed 10 is returned. Otherwise only
    // pumps on the hole add up: 60 and 55 with the third off give 115, and no pump on the hole
    // gives 0.
    const bool counting = drilling && drilling->rigClock && drilling->rigClock->strokes;
    if (!counting || !spmReceived)
        return kUnknownPumpRate;
    float sum = 0;
    for (std::size_t pump = 0; pump < 3; ++pump)
        if (PumpOnHole(drilling->lagData, pump))
            sum += drilling->witsRecord.pumpSpm[pump];
    return sum;
}
