// The UDP gas feed against a peer on a loopback address standing in for the instrument: the start
// word, the tagged records kept, and what is refused.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/feeds/UdpGasFeed.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"

namespace {

// The loopback addresses a stand-in for the instrument may take.
constexpr int kLoopbackHosts = 254;
std::array<uint8_t, 4> LoopbackHost(int host)
{
    return {127, 0, 2, static_cast<uint8_t>(host)};
}

// A UDP socket bound to an address and port (0: any free port).
class UdpPeer {
public:
    UdpPeer(const char* address, uint16_t port)
    {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        in_addr parsed{};
        inet_pton(AF_INET, address, &parsed);
        std::memcpy(octets_.data(), &parsed.s_addr, 4);
        bound_ = Bind(port);
    }
    // Bound to the port on the first loopback address where it is free, other than `besides`.
    // The instrument's port is fixed and other processes on the machine may hold it (the suite's
    // tests run side by side, a stand-in for a real instrument may be running): each peer takes
    // an address of its own rather than waiting for one.
    UdpPeer(uint16_t port, const std::array<uint8_t, 4>& besides)
    {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        for (int host = 1; host <= kLoopbackHosts && !bound_; ++host) {
            octets_ = LoopbackHost(host);
            bound_ = octets_ != besides && Bind(port);
        }
    }
    ~UdpPeer() { close(fd_); }
    bool Bound() const { return bound_; }
    // The address bound to, first octet first.
    const std::array<uint8_t, 4>& Octets() const { return octets_; }

    // The next datagram within a generous bound, and where it came from.
    std::string Receive(sockaddr_in& from)
    {
        pollfd wait{fd_, POLLIN, 0};
        if (poll(&wait, 1, 10000) != 1)
            return {};
        char bytes[2048];
        socklen_t size = sizeof from;
        const ssize_t got = recvfrom(fd_, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &size);
        return got > 0 ? std::string(bytes, static_cast<std::size_t>(got)) : std::string();
    }
    void SendTo(const sockaddr_in& to, const std::string& bytes)
    {
        ASSERT_EQ(sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                  static_cast<ssize_t>(bytes.size()));
    }

private:
    bool Bind(uint16_t port)
    {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        std::memcpy(&at.sin_addr.s_addr, octets_.data(), 4);  // network order: first octet first
        return bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    }

    int fd_ = -1;
    std::array<uint8_t, 4> octets_{};
    bool bound_ = false;
};

constexpr char kPortTaken[] =
    "UDP port 5002 is taken on every loopback address tried: another program holds it, "
    "bound to all addresses";

// A record of the instrument: the tag in the given spelling, then data of one letter.
std::string Tagged(char data, std::size_t size = 52, const std::string& tag = "DREVANO")
{
    return tag + std::string(size - tag.size(), data);
}

std::string KeptBytes(const UdpGasFeed& feed)
{
    const UDPGASRECORD record = feed.KeptRecord();
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// Waits, within a generous bound, until the condition holds.
bool Eventually(const std::function<bool()>& condition)
{
    for (int i = 0; i < 2000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

class UdpGasFeedTest : public ::testing::Test {
protected:
    // Starts the feed and takes its start word; `feedEnd` is then the feed's own socket.
    void StartAndGreet()
    {
        ASSERT_TRUE(instrument.Bound()) << kPortTaken;
        ASSERT_EQ(feed.Start(instrument.Octets()), UdpGasFeed::StartResult::kRunning);
        EXPECT_EQ(instrument.Receive(feedEnd), "DVSTART");
    }

    UdpPeer instrument{UdpGasFeed::kInstrumentPort, {}};
    UdpGasFeed feed;
    sockaddr_in feedEnd{};
};

} // namespace

TEST_F(UdpGasFeedTest, EveryStartSendsTheStartWordAndTaggedRecordsAreKeptFromTheirTag)
{
    StartAndGreet();
    const std::string lowerCaseRecord = Tagged('a', 52, "drevano");
    instrument.SendTo(feedEnd, lowerCaseRecord);
    ASSERT_TRUE(Eventually([&] { return feed.Sequence() == 1; }));
    EXPECT_EQ(KeptBytes(feed), lowerCaseRecord);
    EXPECT_EQ(feed.Status(), 52);

    const std::string longRecord = Tagged('b', 60);
    instrument.SendTo(feedEnd, longRecord);
    ASSERT_TRUE(Eventually([&] { return feed.Sequence() == 2; }));
    EXPECT_EQ(KeptBytes(feed), longRecord.substr(0, 52));

    feed.Stop();
    EXPECT_FALSE(feed.Running());
    StartAndGreet();
    feed.Stop();
    EXPECT_FALSE(feed.Running());
}

TEST_F(UdpGasFeedTest, OnlyTaggedDatagramsOfTheInstrumentAddressAndPortAreTaken)
{
    UdpPeer otherPort("127.0.0.1", 0);
    UdpPeer otherAddress(UdpGasFeed::kInstrumentPort, instrument.Octets());
    ASSERT_TRUE(otherAddress.Bound()) << kPortTaken;
    StartAndGreet();
    otherPort.SendTo(feedEnd, Tagged('p'));
    otherAddress.SendTo(feedEnd, Tagged('q'));
    instrument.SendTo(feedEnd, std::string(52, 'u'));
    instrument.SendTo(feedEnd, Tagged('k'));
    ASSERT_TRUE(Eventually([&] { return KeptBytes(feed) == Tagged('k'); }));
    EXPECT_EQ(feed.Sequence(), 1);
}

TEST_F(UdpGasFeedTest, UntaggedBytesNeverOverrunTheGatherAndTheOldestMakeRoom)
{
    StartAndGreet();
    instrument.SendTo(feedEnd, std::string(1024, 'u'));
    instrument.SendTo(feedEnd, std::string(2000, 'v'));
    instrument.SendTo(feedEnd, std::string(40, 'w') + Tagged('k', 60));
    ASSERT_TRUE(Eventually([&] { return feed.Sequence() == 1; }));
    EXPECT_EQ(KeptBytes(feed), Tagged('k'));
}

TEST_F(UdpGasFeedTest, WithoutAnInstrumentAddressNothingStarts)
{
    EXPECT_EQ(feed.Start({0, 0, 0, 0}), UdpGasFeed::StartResult::kNoAddress);
    EXPECT_FALSE(feed.Running());
    feed.Stop();
}

class UdpGasMonitorTest : public AcquisitionFoldersFixture {};

TEST_F(UdpGasMonitorTest, TheMonitorRefusesTheFeedWithoutAnAddressAndSaysWhy)
{
    AutoGas monitor(acq, gasinstrument::kUdpFeed);
    monitor.ipOctets = {0, 0, 0, 0};
    std::string errorText;
    EXPECT_EQ(monitor.StartUdpFeed(errorText), 0);
    EXPECT_NE(errorText.find("No instrument address"), std::string::npos);
    EXPECT_FALSE(monitor.UdpFeedRunning());
}
