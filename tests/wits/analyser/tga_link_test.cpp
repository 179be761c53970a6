// The total-gas analyser link: over a socat line with the analyser played here, as a TCP client
// of an analyser on 127.0.0.1 and as its server.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "SocatLine.h"
#include "WitsTcpFixture.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/tcp/TextClient.h"
#include "wits/tcp/TextServer.h"

namespace {

// Plays the analyser for the total-gas link over each of its three transports. ToggleTgaWits
// switches the link on and, called again, off. On the serial line a query goes out and the answer
// is taken in when the driver's notice is delivered; over TCP the exchange runs by itself and the
// next tick of timer 12 takes its result. In each case the value of item 0140 ends up in the first
// slot of the current foot's gas.
constexpr int kTgaLinkTimer = 12;
constexpr int kCustomLinkTimer = 8;
// Item 0139 carries the fixture's lag depth of 1234 ft with two decimals. The query has no closing
// "!!", so its end can only be told by its length.
const std::string kTgaQuery = "&&\r\n01391234.00\r\n";

// The analyser's end of the socat line.
class AnalyserLine {
public:
    explicit AnalyserLine(const std::string& device)
        : fd_(open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
    }
    ~AnalyserLine() { close(fd_); }
    // The object owns the descriptor; a copy would close it a second time.
    AnalyserLine(const AnalyserLine&) = delete;
    AnalyserLine& operator=(const AnalyserLine&) = delete;

    // Takes exactly one query's length, so later bytes stay on the line for the next call. Silence
    // for 3 seconds, or a failed read, returns the short text, and the caller's comparison fails
    // instead of hanging.
    std::string ReadQuery()
    {
        std::string text;
        while (text.size() < kTgaQuery.size()) {
            pollfd pfd{fd_, POLLIN, 0};
            char byte = 0;
            if (poll(&pfd, 1, 3000) <= 0 || read(fd_, &byte, 1) != 1)
                break;
            text += byte;
        }
        return text;
    }
    void Write(const std::string& text) { ASSERT_EQ(write(fd_, text.data(), text.size()),
                                                    static_cast<ssize_t>(text.size())); }

private:
    int fd_;
};

class TgaSerialLink : public WitsTcpFixture {
protected:
    TgaSerialLink() : line(temp.Path())
    {
        // Opening the stream empties the file, so the COM2 line of the base fixture has to be
        // written again beside COM3.
        std::ofstream(configFolder + "/drevano/comports.conf")
            << "COM2=" << peer.path() << "\nCOM3=" << line.endA() << "\n";
        // The saved settings are read first so that only the port and the baud rate change.
        CUSTWITSCFG settings;
        (void)acq.ReadCustWitsCfg(settings);
        settings.tgaComPort = 3;
        settings.baudIndex = 2;
        EXPECT_EQ(acq.WriteCustWitsCfg(settings), 1);
        analyser = std::make_unique<AnalyserLine>(line.endB());
    }

    // The analyser's answer to the query on the line, taken in through the driver's notice.
    void Answer(const std::string& answer)
    {
        // The query is taken off the line before the answer goes out; left there, it would be read
        // as the start of the next one.
        ASSERT_EQ(analyser->ReadQuery(), kTgaQuery);
        analyser->Write(answer);
        ASSERT_TRUE(DeliverNotice());
    }

    // Declared before the analyser's end, so it is destroyed after it and the descriptor closes
    // while the line still exists.
    SocatLine line;
    std::unique_ptr<AnalyserLine> analyser;
};

TEST_F(TgaSerialLink, EveryTickAsksWithTheLagDepthAndTakesTheFirstTotalGas)
{
    acq.ToggleTgaWits();
    ASSERT_NE(acq.tgaWits, nullptr);
    EXPECT_EQ(acq.tgaWits->serial.dwBaudRate, 19200u);
    EXPECT_EQ(TimerPeriod(kTgaLinkTimer), 2000);

    // No tick is needed before this answer, as switching on already sends the first query. The
    // fraction is cut off: 25.7 is stored as 25.
    Answer("&&\r\n014025.7\r\n!!\r\n");
    EXPECT_EQ(acq.currentFootGas[0], 25.0f);

    struct Case {
        const char* answer;
        float totalGas;
    };
    // In the second case twenty digits follow the code 0140, and only the first 13 of them count.
    const Case cases[] = {
        {"&&\r\n014031.2\r\n014099\r\n!!\r\n", 31.0f},       // the first 0140 wins
        {"&&\r\n014012345678901234567890\r\n!!\r\n", 1234567890123.0f},
        {"&&\r\n0139NAN\r\n0140nan\r\n!!\r\n", 0.0f},
    };
    for (const Case& c : cases) {
        (void)acq.Tick(kTgaLinkTimer);
        Answer(c.answer);
        EXPECT_EQ(acq.currentFootGas[0], c.totalGas) << c.answer;
    }
    // No item 0140: nothing is stored.
    (void)acq.Tick(kTgaLinkTimer);
    Answer("&&\r\n011012\r\n!!\r\n");
    EXPECT_EQ(acq.currentFootGas[0], 0.0f);
}

// The incoming log shows the text after the replacement: 0140NAN has become 01400, while the
// letters of item 0150 are kept.
TEST_F(TgaSerialLink, NanValuesBecomeZeroAndTheRestOfTheAnswerStaysAsSent)
{
    acq.ToggleTgaWits();
    Answer("&&\r\n0140NAN\r\n0150Analyser\r\n!!\r\n");
    EXPECT_EQ(acq.currentFootGas[0], 0.0f);
    const std::string incoming = TrafficLog("tgaWitsData-IN-");
    EXPECT_NE(incoming.find("01400\r\n0150Analyser"), std::string::npos) << incoming;
}

TEST_F(TgaSerialLink, ClosingStopsTimer12AndLeavesTimer8Running)
{
    // Timer 8 runs as if the custom link were on, so that closing the wrong timer would show.
    rig.peers.StartTicks(kCustomLinkTimer, 2000);
    acq.ToggleTgaWits();
    ASSERT_TRUE(TimerRunning(kTgaLinkTimer));
    acq.ToggleTgaWits();
    EXPECT_EQ(acq.tgaWits, nullptr);
    EXPECT_FALSE(TimerRunning(kTgaLinkTimer));
    EXPECT_TRUE(TimerRunning(kCustomLinkTimer));
}

using TgaTcpLink = WitsTcpFixture;

TEST_F(TgaTcpLink, TheClientConnectsAnewOnEveryTick)
{
    ListeningPeer analyser;
    WriteTcpSettings(false, analyser.port(), true);
    acq.ToggleTgaWits();
    ASSERT_NE(acq.tgaWits, nullptr);
    TGAWITS& link = *acq.tgaWits;
    // Switching on opens the connection for the first pass; each tick then takes the last answer
    // and opens the connection that the next pass accepts.
    for (int tick = 0; tick < 2; ++tick) {
        const wits_tcp::Socket connection = analyser.Accept();
        ASSERT_TRUE(connection.Open()) << "tick " << tick;
        EXPECT_EQ(ReadUntil(connection, "\r\n0139"), "&&\r\n0139");
        EXPECT_EQ(ReadUntil(connection, "\r\n"), "1234.00\r\n");
        WriteText(connection, "&&\r\n014025.7\r\n!!\r\n");
        EXPECT_TRUE(ClosedByFarEnd(connection));
        // The tick must not come before the client has ended its exchange, or there would be no
        // result to take.
        ASSERT_TRUE(WaitForExchange(*link.tcpClient));
        (void)acq.Tick(kTgaLinkTimer);
        EXPECT_EQ(acq.currentFootGas[0], 25.0f);
        // Cleared so that the second pass has to bring its own 25.
        acq.currentFootGas[0] = 0;
    }
}

TEST_F(TgaTcpLink, AFailedConnectIsLoggedShownAndClosesTheLink)
{
    rig.peers.StartTicks(kCustomLinkTimer, 2000);
    const uint16_t port = UnusedPort();
    WriteTcpSettings(false, port, true);
    acq.ToggleTgaWits();
    ASSERT_NE(acq.tgaWits, nullptr);
    ASSERT_TRUE(WaitForExchange(*acq.tgaWits->tcpClient));
    // Switching on may already have shown boxes, so only the growth during the tick counts.
    const std::size_t shown = boxes.Boxes().size();
    store.intakeNotices.clear();
    (void)acq.Tick(kTgaLinkTimer);

    EXPECT_FALSE(acq.tgaWits->tcp);
    EXPECT_FALSE(TimerRunning(kTgaLinkTimer));
    EXPECT_TRUE(TimerRunning(kCustomLinkTimer));
    EXPECT_EQ(boxes.Boxes().size(), shown) << "the tick waited for the logger";
    ASSERT_EQ(store.intakeNotices.size(), 1u) << "the notice is queued for the logger";
    EXPECT_EQ(store.intakeNotices[0],
              "TCP Connect Error: Client Connect Failed: nothing answered at 127.0.0.1 port " +
                  std::to_string(port));
    EXPECT_NE(TrafficLog("tgaWitsData-IN-")
                  .find("connect failed to port " + std::to_string(port) + " ON 127.0.0.1 "),
              std::string::npos);
}

TEST_F(TgaTcpLink, TheServerTakesOneClientAndAnswersWithTheLagDepth)
{
    // Port 0 lets the kernel pick a free port, which Port() then reports.
    WriteTcpSettings(true, 0, true);
    acq.ToggleTgaWits();
    ASSERT_NE(acq.tgaServer, nullptr);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "Tgaom Wits On TCP As Server");

    const uint16_t port = acq.tgaServer->Port();
    const wits_tcp::Socket analyser = ConnectToLoopback(port);
    WriteText(analyser, "&&\r\n014025.7\r\n!!\r\n");
    // Unlike the client's query, the server's answer gives the depth without decimals and closes
    // with "!!".
    EXPECT_EQ(ReadUntil(analyser, "!!\r\n"), "&&\r\n01391234\r\n!!\r\n");
    // The first connection is still open here, so the second client is turned away by closing it.
    const wits_tcp::Socket second = ConnectToLoopback(port);
    EXPECT_TRUE(ClosedByFarEnd(second));
    (void)acq.Tick(kTgaLinkTimer);
    EXPECT_EQ(acq.currentFootGas[0], 25.0f);

    acq.ToggleTgaWits();
    EXPECT_EQ(acq.tgaServer, nullptr);
    // Switching the link off also ends the connection it had accepted.
    EXPECT_TRUE(ClosedByFarEnd(analyser));
}

} // namespace
