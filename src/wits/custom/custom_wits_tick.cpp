// The custom WITS link's tick on timer 8 over the serial line and as a TCP server, and its
// intake of a serial reply.
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstring>

#include "acquisition/Acquisition.h"
#include "MBAPI.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "services/Installation.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/WellStore.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/link/LinkCounters.h"
#include "wits/readouts/WitsDisplayDlg.h"
#include "wits/tcp/TextServer.h"
#include "wits/text/NanValues.h"

namespace {

constexpr uint16_t kSpanishHeaderProfile = 153;  // forces "Use Spanish Header" on
constexpr const char* kCustomStartWord = "DVSTART";

} // namespace

std::string CUSTWITS::ReadoutText(int slot) const
{
    return std::string(readouts[static_cast<std::size_t>(slot)].data());
}

// Text longer than the readout is cut to one character less than its size, so the terminator
// always fits; ReadoutText relies on that terminator to find the end. The slot is not checked, so
// callers must pass a valid index.
void CUSTWITS::SetReadout(int slot, std::string_view text)
{
    auto& target = readouts[static_cast<std::size_t>(slot)];
    const std::size_t length = std::min(text.size(), target.size() - 1);
    std::memcpy(target.data(), text.data(), length);
    target[length] = '\0';
}

// The client path is taken before the busy test, so busy holds back only the server and serial
// paths. TakeSerialReply sets busy while it works on a reply, and a tick that finds it set is
// skipped, not made up later.
void CUSTWITS::Tick()
{
    if (tcp && !tcpServer) {
        TcpClientTick();
        return;
    }
    if (busy)
        return;
    if (tcp)
        ServeTcpServer();
    else
        SendSerialBlock();
}

void CUSTWITS::AddBytes(int32_t& counter, std::size_t bytes, int slot, bool show)
{
    // The limit is tested before the add, so a counter may pass it once and goes back to 0 on the
    // next call. Since one add is held to the limit too, the counter never exceeds twice that
    // value.
    if (counter > kLinkCounterWrap)
        counter = 0;
    counter += static_cast<int32_t>(std::min<std::size_t>(bytes, kLinkCounterWrap));
    if (show)
        SetReadout(slot, FormatText("%d", counter));
}

// Polls must be above 0, which callers test before the division here. The serial path passes false
// and changes the readout alone; the TCP paths also update the driller's record and the alarm.
void CUSTWITS::UpdateReceptionQuality(bool toDrillingState)
{
    Acquisition& acq = owner_;
    const float percent = goodReplies / polls * 100;
    if (toDrillingState) {
        if (acq.driller)
            acq.driller->witsRecord.goodReplyPercent = percent;
        // A setting of 0 leaves the alarm condition untouched. With a setting of 80, a quality of
        // 75 raises the condition and one of exactly 80 clears it.
        if (alarms && alarms->settings.witsPercent > 0)
            alarms->SetCondition(LogAlarm::kOnOffBottom,
                                 static_cast<float>(alarms->settings.witsPercent) > percent);
    }
    SetReadout(kPercentSlot, FormatText("%2.1f", static_cast<double>(percent)));
}

void CUSTWITS::CountPoll()
{
    CountLinkPoll(polls, goodReplies);
}

void CUSTWITS::ShowFeed()
{
    if (feedWindow)
        feedWindow->ShowValues(readouts, normalDisplay);
}

void CUSTWITS::ServeTcpServer()
{
    Acquisition& acq = owner_;
    TextServer* server = acq.custWitsServer.get();
    if (!server)
        return;
    server->PublishReply(acq.driller ? acq.driller->lagDepth : 0, Whole(gasValues[0]));

    TextServer::Taken taken = server->Take();
    statusText = taken.status;
    // Refused peers are always noted, whatever the traffic-log switch says.
    for (const std::string& note : taken.notes)
        LogTraffic(note, false);
    const std::string reply = server->ReplyText();
    AddBytes(bytesOut, reply.size(), kBytesOutSlot, true);
    std::size_t received = 0;
    for (const std::string& text : taken.texts)
        received += text.size();
    AddBytes(bytesIn, received, kBytesInSlot, !sendLithOut);
    // Logging comes before the parse, so the log holds each text as it was taken.
    if (acq.witsTrafficLog) {
        for (const std::string& text : taken.texts)
            LogTraffic(text, false);
        LogTraffic(reply, true);
    }
    // The gas flags are cleared after each text, so a gas taken from one text does not count as
    // taken in the next.
    for (std::string& text : taken.texts) {
        ParseWitsText(text);
        gasTakenThisText.fill(false);
        firstText = false;
    }

    // The percentage is worked out before this tick's poll is counted, so it covers earlier polls
    // only; on the first tick there are none and it is skipped.
    if (polls > 0)
        UpdateReceptionQuality(true);
    CountPoll();
    if (!acq.lithologyResendPending && !massSpectrometer)
        ShowFeed();
}

void CUSTWITS::SendSerialBlock()
{
    Acquisition& acq = owner_;
    exchangeText.clear();
    (void)BuildOutgoingBlock(exchangeText);
    if (polls > 0) {
        UpdateReceptionQuality(false);
        if (!massSpectrometer && !sendLithOut)
            ShowFeed();
    }
    CountPoll();
    // The older detectors take the start word alone, without a line end, in place of a block.
    if (mode == kModeStartWord)
        exchangeText = kCustomStartWord;
    // Counted after the start word may have replaced the block, so in that mode a tick adds 7
    // bytes whatever was built.
    AddBytes(bytesOut, exchangeText.size(), kBytesOutSlot, true);
    if (!massSpectrometer)
        ShowFeed();
    // The driver refuses a text longer than its buffer; the poll counts all the same.
    (void)WriteTransparentString(
        connection, static_cast<uint16_t>(std::min<std::size_t>(exchangeText.size(), UINT16_MAX)),
        reinterpret_cast<const uint8_t*>(exchangeText.data()));
    if (acq.witsTrafficLog && mode != kCustomRelayMode)
        LogTraffic(exchangeText, true);
    statusText.clear();
}

int CUSTWITS::ReceiveSerialReply(std::intptr_t count)
{
    Acquisition& acq = owner_;
    // The counter moves even for a reply that is refused below.
    if (++replyCounter > kLinkCounterWrap)
        replyCounter = 0;
    // The count is the exchange's: the poll written and the reply read.
    if (massSpectrometer && count > kLongestMassSpecReply) {
        acq.Store().AppendJournal(
            FormatText("Mas Spec Incount To High at %d", acq.Store().currentDepth), 0);
        return 0;
    }
    std::array<char, kReceiveSize> received{};
    // The length goes in as the room wanted, with a negative count taken as 0, and may come back
    // changed by the driver. It is capped again after the read so that the view cannot run past
    // the array.
    uint16_t length =
        static_cast<uint16_t>(std::clamp<std::intptr_t>(count, 0, kReceiveSize));
    (void)ReadTransparentResponse(connection, &length, reinterpret_cast<uint8_t*>(received.data()),
                                  kReceiveSize);
    length = std::min<uint16_t>(length, kReceiveSize);
    TakeSerialReply(std::string_view(received.data(), length));
    return 1;
}

void CUSTWITS::TakeSerialReply(std::string_view received)
{
    Acquisition& acq = owner_;
    busy = true;
    // One byte more than the longest reply keeps the text terminated even when the reply fills the
    // whole size.
    std::array<char, kReceiveSize + 1> reply{};
    const std::size_t length = std::min(received.size(), kReceiveSize);
    std::memcpy(reply.data(), received.data(), length);
    AddBytes(bytesIn, length, kBytesInSlot, !sendLithOut);
    // Only values that are "NAN" become 0; item codes and texts stay as the device sent them.
    const std::size_t taken = ZeroNanValues(reply.data(), length);
    receiveText.assign(reply.data(), taken);
    if (acq.witsTrafficLog)
        LogTraffic(receiveText, false);
    gasTakenThisText.fill(false);

    const bool spanishHeader = acq.Store().wellSettings.spanishHeader != 0 ||
                               acq.installation.InstalledSiteProfile() == kSpanishHeaderProfile;
    // In relay mode with the Spanish header and no mass spectrometer, the reply is counted and
    // logged but none of its values are taken.
    if (!(mode == kCustomRelayMode && spanishHeader && !massSpectrometer))
        ParseWitsText(receiveText);
    receiveText.clear();
    if (feedWindow && feedWindow->Window()->isVisible())
        ShowFeed();
    firstText = false;
    busy = false;
}
