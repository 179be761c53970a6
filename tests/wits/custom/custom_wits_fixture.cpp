/*
 * Gives the custom WITS tests a real serial line: the link opens one end as COM3 and the test
 * holds the other, so what one side writes the other reads. The constructor writes the port list
 * and then settings that suit a test, and EditSettings changes them through the acquisition's own
 * read and write. Settings should be edited before the link is started. Replies go out through
 * Reply, which also delivers the notice that makes the link take the bytes.
 */
#include "CustomWitsFixture.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>

#include "common/TimerIds.h"

namespace {

// An upper limit in milliseconds for each byte, so a link that sends nothing fails the test
// instead of hanging it.
constexpr int kLinkReadWaitMs = 3000;

} // namespace

CustomWitsFixture::CustomWitsFixture() : line(temp.Path())
{
    // The port list must exist before a link is started, because the COM number in the settings is
    // turned into a device path through it.
    std::ofstream(configFolder + "/drevano/comports.conf")
        << "COM2=" << peer.path() << "\nCOM3=" << line.endA() << "\n";
    deviceFd = open(line.endB().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    EditSettings([](CUSTWITSCFG& s) {
        s.connectionMode = 1;
        s.comPort = 3;
        s.baudIndex = 1;
        s.replyTimeOut = 200;
        s.sendInterval = 0;
        s.trackDepth = 0;
        s.sendTotalGas = 0;
    });
}

CustomWitsFixture::~CustomWitsFixture()
{
    // The command is a toggle and is used only if a link runs. The link goes before the test's end
    // of the line is closed.
    if (acq.customWits)
        acq.CmCustomWits();
    close(deviceFd);
}

void CustomWitsFixture::EditSettings(const std::function<void(CUSTWITSCFG&)>& edit)
{
    // Starts from the stored settings, so fields that the edit doesn't touch keep their values.
    CUSTWITSCFG settings;
    (void)acq.ReadCustWitsCfg(settings);
    edit(settings);
    ASSERT_EQ(acq.WriteCustWitsCfg(settings), 1);
}

void CustomWitsFixture::UseTcp(bool server, uint16_t port)
{
    EditSettings([&](CUSTWITSCFG& s) {
        s.custOnTcp = 1;
        s.isServer = server ? 1 : 0;
        s.custTcpPort = port;
        const int32_t loopback[4] = {127, 0, 0, 1};
        for (int i = 0; i < 4; ++i)
            s.custIp[i] = loopback[i];
    });
}

// Returns fewer bytes than asked for when the wait runs out or the read fails, so callers must
// compare the text itself.
std::string CustomWitsFixture::ReadFromLink(std::size_t count)
{
    std::string text;
    while (text.size() < count) {
        pollfd pfd{deviceFd, POLLIN, 0};
        char byte = 0;
        if (poll(&pfd, 1, kLinkReadWaitMs) <= 0 || read(deviceFd, &byte, 1) != 1)
            break;
        text += byte;
    }
    return text;
}

// For output of unknown length: reading ends once the line has been quiet for quietMs, so the call
// takes at least that long unless the line fails.
std::string CustomWitsFixture::ReadAllFromLink(int quietMs)
{
    std::string text;
    while (true) {
        pollfd pfd{deviceFd, POLLIN, 0};
        char byte = 0;
        if (poll(&pfd, 1, quietMs) <= 0 || read(deviceFd, &byte, 1) != 1)
            return text;
        text += byte;
    }
}

void CustomWitsFixture::WriteToLink(const std::string& text)
{
    ASSERT_EQ(write(deviceFd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// Writing alone isn't enough: the link takes the bytes only when the notice of their arrival is
// delivered.
void CustomWitsFixture::Reply(const std::string& text)
{
    WriteToLink(text);
    ASSERT_TRUE(DeliverNotice());
}

void CustomWitsFixture::TickCustom()
{
    (void)acq.Tick(kCustomWitsTimer);
}
