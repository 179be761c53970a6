// The total-gas analyser link over TCP: a client that connects anew on every tick, or a server
// with one client slot.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/tcp/ConnectFailure.h"
#include "wits/tcp/ServerStart.h"
#include "wits/tcp/TextClient.h"
#include "wits/tcp/TextServer.h"

namespace {

constexpr std::size_t kLongestTgaReply = 1999;
// At most this much of a reply is parsed and logged, though up to 1999 bytes may be received.
constexpr std::size_t kLongestTakenAnswer = 999;
constexpr std::size_t kShortestQuery = 10;

} // namespace

// A client that does not start is dropped again, so a null tcpClient means that the next tick has
// to make one.
int TGAWITS::ConnectTcpClient()
{
    tcpClient = std::make_unique<TextClient>(tcpAddress, tcpPort);
    if (tcpClient->Start())
        return 1;
    tcpClient.reset();
    return 0;
}

void TGAWITS::CloseTcpClient()
{
    tcpClient.reset();
    clientConnected = false;
}

// Ends the link's work for good: Close stops the timer, so there is no retry until the link is
// toggled off and on.
void TGAWITS::ConnectFailed()
{
    (void)LogTraffic(ConnectFailedLogLine(tcpAddress, tcpPort), false);
    tcp = false;
    (void)Close();
    TellConnectFailed(owner_.Store(), tcpAddress, tcpPort);
}

// Works one tick behind: it first takes the outcome of the previous query and then hands over the
// next one. The gas stored now thus answers the lag depth of an earlier tick.
void TGAWITS::TcpClientTick()
{
    Acquisition& acq = owner_;
    if (!tcpClient && ConnectTcpClient() != 1) {
        ConnectFailed();
        return;
    }
    // The exchange of the previous tick has ended by now: its deadline is shorter than a tick.
    if (auto outcome = tcpClient->Take()) {
        if (!outcome->connected) {
            ConnectFailed();
            return;
        }
        if (!outcome->reply.empty()) {
            receiveText = outcome->reply.substr(0, kLongestTakenAnswer);
            // TakeTotalGas empties its argument, so it gets a copy and receiveText is still whole
            // for the log.
            std::string answer = receiveText;
            TakeTotalGas(answer);
            (void)LogTraffic(receiveText, false);
        }
        receiveText.clear();
    }
    // While the client is still occupied no new query is handed over; the next tick tries again.
    if (!tcpClient->Idle())
        return;

    clientConnected = true;
    queryText.clear();
    (void)BuildQuery(queryText);
    LogAlarm* alarms = acq.driller ? acq.driller->alarms.get() : nullptr;
    // A witsPercent of 0 switches this check off. With 80 set, a good-reply percentage of 75
    // raises the condition and 80 clears it. The percentage is that of the driller's WITS record,
    // not of this link.
    if (alarms && alarms->settings.witsPercent > 0)
        alarms->SetCondition(LogAlarm::kOnOffBottom,
                             acq.driller->witsRecord.goodReplyPercent <
                                 static_cast<float>(alarms->settings.witsPercent));
    if (queryText.size() <= kShortestQuery)
        return;
    TextClient::Request request;
    request.text = queryText;
    // The analyser takes one query per connection.
    request.closeAfter = true;
    request.longestReply = kLongestTgaReply;
    (void)tcpClient->Ask(std::move(request));
}

void TGAWITS::ServeTcpServer()
{
    Acquisition& acq = owner_;
    TextServer* server = acq.tgaServer.get();
    if (!server)
        return;
    // The lag depth is published before the texts are taken, so the server has the current depth
    // for its replies.
    server->PublishReply(acq.driller ? acq.driller->lagDepth : 0, 0);
    TextServer::Taken taken = server->Take();
    statusText = taken.status;
    for (const std::string& note : taken.notes)
        (void)LogTraffic(note, false);
    if (acq.witsTrafficLog) {
        // With the traffic log on, a tick without any text still leaves an empty entry.
        if (taken.texts.empty())
            (void)LogTraffic("", false);
        for (const std::string& text : taken.texts)
            (void)LogTraffic(text, false);
        (void)LogTraffic(server->ReplyText(), true);
    }
    // Parsing comes last because it empties each text, which the log above still needs. If several
    // texts carry item 0140, the last one stands.
    for (std::string& text : taken.texts)
        TakeTotalGas(text);
}

// Needs a stored link whose tcpPort is already set, as Open does before calling. Returns 0 when
// there is no link or no server could be started.
int WitsLinks::StartTgaServer()
{
    if (!acq().tgaWits)
        return 0;
    TextServer::Options options;
    options.port = acq().tgaWits->tcpPort;
    options.clientSlots = 1;
    options.backlog = 1;
    options.reply = BuildTgaServerReply;
    options.statusFormat = "Client %d.%d.%d.%d On Port %d ";
    tgaServer = StartedServer(options);
    return tgaServer ? 1 : 0;
}

// May be called with no server running; the result is 1 either way.
int WitsLinks::StopTgaServer()
{
    if (tgaServer) {
        tgaServer->Stop();
        tgaServer.reset();
    }
    return 1;
}
