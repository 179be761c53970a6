// The WITS link over TCP: the client exchange of each poll and the server role's poll, with the
// window's start and stop of the WITS server.
#include <algorithm>
#include <cstring>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "fieldbus/DriverNotices.h"
#include "common/WindowMessages.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/GasMonitorReadings.h"
#include "wits/link/LinkCounters.h"
#include "wits/Wits.h"
#include "wits/tcp/TextClient.h"
#include "wits/tcp/ServerStart.h"
#include "wits/tcp/TextServer.h"

namespace {

constexpr std::size_t kLongestClientReply = 5000;
constexpr std::size_t kLongestRelayText = 2000;
constexpr int kWitsServerClients = 2;

// The margin over the client's own connect deadline within which the start hears the outcome.
constexpr auto kStartMargin = std::chrono::milliseconds(500);

} // namespace

void Wits::AddToCounter(int32_t& counter, std::size_t bytes, int slot)
{
    if (counter > kLinkCounterWrap)
        counter = 0;
    counter += static_cast<int32_t>(std::min<std::size_t>(bytes, kLinkCounterWrap));
    SetReadout(slot, FormatText("%d", counter));
}

int Wits::ConnectTcpClient()
{
    // The window hears of each outcome at once: the reply is taken in as its poll's own.
    const std::uint32_t token = NoticeToken(owner_.ticks.DeviceMessages());
    tcpClient = std::make_unique<TextClient>(
        tcpAddress, tcpPort, [token] { PostWindowNotice(token, WM_WITS_TCP_REPLY); });
    if (!tcpClient->Start() || !tcpClient->Ask({})) {
        CloseTcpClient();
        return 0;
    }
    const auto outcome = tcpClient->WaitFor(TextClient::kConnectWithin + kStartMargin);
    if (!outcome || !outcome->connected) {
        CloseTcpClient();
        return 0;
    }
    tcpClientActive = true;
    return 1;
}

void Wits::CloseTcpClient()
{
    tcpClient.reset();
    tcpClientActive = false;
}

void Wits::TakeClientOutcome()
{
    if (!tcpClient)
        return;
    if (auto outcome = tcpClient->Take()) {
        if (outcome->connected) {
            AddToCounter(bytesOut, outcome->sent, kBytesOutSlot);
            // A receive that brought nothing is not parsed.
            if (!outcome->reply.empty())
                TakeClientReply(outcome->reply);
        }
    }
    tcpClientActive = tcpClient->Connected();
}

void Wits::TcpClientTick()
{
    Acquisition& acq = owner_;
    if (bytesOut > kLinkCounterWrap)
        bytesOut = 0;
    ShowFeed();
    if (!tcpClient)
        return;
    // An outcome whose notice has not been delivered yet is taken before the next exchange.
    TakeClientOutcome();
    if (!tcpClient->Idle())
        return;

    std::string block;
    BuildOutgoingBlock(block);
    pumpStrokeSum = PumpStrokeSum();
    if (polls > 0)
        UpdateGoodReplyPercent();
    CountPoll();
    TextClient::Request request;
    request.text = block;
    request.closeAfter = acq.installation.DeveloperLimits();
    request.longestReply = kLongestClientReply;
    (void)tcpClient->Ask(std::move(request));
    if (acq.witsTrafficLog)
        (void)LogTraffic(block, true);
}

void Wits::TakeClientReply(const std::string& reply)
{
    Acquisition& acq = owner_;
    AddToCounter(bytesIn, reply.size(), kBytesInSlot);
    // A reply longer than the receive text is cut to it.
    const std::size_t length = std::min(reply.size(), reply_.size() - 1);
    std::memcpy(reply_.data(), reply.data(), length);
    reply_[length] = '\0';
    if (acq.customWits && acq.customWits->mode == kCustomRelayMode)
        acq.customWits->TakeRelayedText(
            std::string_view(reply).substr(0, std::min(reply.size(), kLongestRelayText)));
    StartTextIntake();
    const std::string text(reply_.data(), length);
    ParseWitsText(reply_.data());
    if (acq.witsTrafficLog)
        (void)LogTraffic(text, false);
    reply_[0] = '\0';
}

void Wits::ServeTcpServer()
{
    Acquisition& acq = owner_;
    TextServer* server = acq.witsServer.get();
    if (!server)
        return;
    const int32_t lagDepth = acq.driller ? acq.driller->lagDepth : 0;
    const int32_t totalGas =
        acq.gasMonitor ? Whole(ReadGasMonitorTotalGas(*acq.gasMonitor).totalGas) : 1;
    server->PublishReply(lagDepth, totalGas);
    pumpStrokeSum = PumpStrokeSum();

    TextServer::Taken taken = server->Take();
    tcpStatusText = taken.status;
    for (const std::string& note : taken.notes)
        (void)LogTraffic(note, false);
    const std::string reply = server->ReplyText();
    AddToCounter(bytesOut, reply.size(), kBytesOutSlot);
    std::size_t received = 0;
    for (const std::string& text : taken.texts)
        received += text.size();
    AddToCounter(bytesIn, received, kBytesInSlot);
    // The server's traffic is logged whatever the traffic-log switch says.
    if (taken.texts.empty())
        (void)LogTraffic("", false);
    for (const std::string& text : taken.texts)
        (void)LogTraffic(text, false);
    (void)LogTraffic(reply, true);

    // The texts carry the rig's state: the latest one of the poll is the one that counts, and a
    // poll takes at most one, so the reception percentage compares replies with polls.
    if (!taken.texts.empty()) {
        TakeServerText(taken.texts.back());
        tcpStatusText.clear();
    }
    if (polls > 0)
        UpdateGoodReplyPercent();
    CountPoll();
    ShowFeed();
}

void Wits::TakeServerText(std::string& text)
{
    Acquisition& acq = owner_;
    StartTextIntake();
    if (acq.customWits && acq.customWits->mode == kCustomRelayMode)
        acq.customWits->TakeRelayedText(
            std::string_view(text).substr(0, std::min(text.size(), kLongestRelayText)));
    ParseWitsText(text.data());
}

std::shared_ptr<TextServer> StartedServer(TextServer::Options options)
{
    options.bind = ReadServerBind(sys::RegistryFile::User());
    auto server = std::make_shared<TextServer>(options);
    const TextServer::Started result = server->Start();
    if (result == TextServer::Started::kNoThread) {
        const char* error = "ERROR: Could not start wits server thread\n";
        ui::MessageBox(error, "Thread Initilization Failed");
        ui::MessageBox(error, "Invalid Handle");
    }
    if (result != TextServer::Started::kListening)
        return nullptr;
    return server;
}

int WitsLinks::StartWitsServer()
{
    if (!acq().witsLink)
        return 0;
    TextServer::Options options;
    options.port = acq().witsLink->tcpPort;
    options.clientSlots = kWitsServerClients;
    options.backlog = kWitsServerClients;
    options.reply = BuildServerReply;
    options.statusFormat = "Client %d.%d.%d.%d On port %d";
    witsServer = StartedServer(options);
    if (!witsServer)
        return 0;
    (void)acq().witsLink->LogTraffic("Server Open", false);
    return 1;
}

int WitsLinks::StopWitsServer()
{
    if (witsServer) {
        witsServer->Stop();
        witsServer.reset();
    }
    if (acq().witsLink)
        (void)acq().witsLink->LogTraffic("Server Closed", false);
    return 1;
}
