// The custom WITS link over TCP: the client's exchange of each tick on its I/O thread, and the
// window's start and stop of the link's one-client server.
#include "acquisition/Acquisition.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/tcp/ConnectFailure.h"
#include "wits/tcp/ServerStart.h"
#include "wits/tcp/TextClient.h"
#include "wits/tcp/TextServer.h"

namespace {

// What the client takes of one exchange; the receive text keeps its first kReceiveSize - 1.
constexpr std::size_t kLongestCustomReply = 3999;
constexpr std::size_t kShortestCustomBlock = 10;

} // namespace

int CUSTWITS::ConnectTcpClient()
{
    tcpClient = std::make_unique<TextClient>(tcpAddress, tcpPort);
    if (tcpClient->Start())
        return 1;
    tcpClient.reset();
    return 0;
}

int CUSTWITS::CloseTcpClient()
{
    tcpClient.reset();
    clientConnected = false;
    return 1;
}

std::size_t CUSTWITS::SendTcpText(std::string& text)
{
    if (!tcpClient)
        return 0;
    TextClient::Request request;
    request.text = text;
    // In the relay mode the far end only listens.
    request.longestReply = mode == kCustomRelayMode ? 0 : kLongestCustomReply;
    const std::size_t handedOver = tcpClient->Ask(std::move(request)) ? text.size() : 0;
    text.clear();
    return handedOver;
}

void CUSTWITS::TcpClientTick()
{
    Acquisition& acq = owner_;
    ShowFeed();
    const auto failed = [&] {
        LogTraffic(ConnectFailedLogLine(tcpAddress, tcpPort), false);
        tcp = false;
        (void)Stop();
        TellConnectFailed(acq.Store(), tcpAddress, tcpPort);
    };
    if (!tcpClient && ConnectTcpClient() != 1) {
        failed();
        return;
    }
    // The exchange of the previous tick has ended by now: its deadline is shorter than a tick.
    if (auto outcome = tcpClient->Take()) {
        if (!outcome->connected) {
            failed();
            return;
        }
        AddBytes(bytesOut, outcome->sent, kBytesOutSlot, true);
        if (!outcome->reply.empty())
            TakeClientReply(outcome->reply);
        receiveText.clear();
    }
    if (!tcpClient->Idle())
        return;

    clientConnected = true;
    exchangeText.clear();
    const int sendable = BuildOutgoingBlock(exchangeText);
    if (mode != kCustomRelayMode && polls > 0) {
        UpdateReceptionQuality(true);
        if (!acq.lithologyResendPending && !massSpectrometer && !sendLithOut)
            ShowFeed();
    }
    CountPoll();
    if (sendable != 0 || exchangeText.size() <= kShortestCustomBlock)
        exchangeText.clear();
    // A tick with nothing to send still connects and, outside the relay mode, listens.
    (void)SendTcpText(exchangeText);
}

void CUSTWITS::TakeClientReply(const std::string& reply)
{
    AddBytes(bytesIn, reply.size(), kBytesInSlot, !sendLithOut);
    receiveText = reply.substr(0, kReceiveSize - 1);
    const std::string logged = receiveText;
    ParseWitsText(receiveText);
    gasTakenThisText.fill(false);
    firstText = false;
    LogTraffic(logged, false);
}

int WitsLinks::StartCustWitsServer()
{
    if (!acq().customWits)
        return 0;
    TextServer::Options options;
    options.port = acq().customWits->tcpPort;
    options.clientSlots = 1;
    options.backlog = 1;
    // The custom link answers as the WITS link does: the lag depth and the total gas.
    options.reply = BuildServerReply;
    options.statusFormat = "Client %d.%d.%d.%d On Port %d ";
    custWitsServer = StartedServer(options);
    return custWitsServer ? 1 : 0;
}

int WitsLinks::StopCustWitsServer()
{
    if (custWitsServer) {
        custWitsServer->Stop();
        custWitsServer.reset();
    }
    return 1;
}
