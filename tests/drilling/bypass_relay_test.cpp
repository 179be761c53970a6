/*
 * Sends the bypass command through a pseudo-terminal pair and checks the bytes that reach the far
 * end, then checks the answer and the message when the port cannot be opened. The fixture points
 * XDG_CONFIG_HOME at a temporary folder, and MapPort writes the comports.conf there that ties COM
 * 3 to a device, so a mapping has to be written before the relay call meant to use it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "SocatLine.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "support/acquisition/AcquisitionRig.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

namespace {

// COM 3 is one end of a socat pty pair in the user's port map; the test reads the other end.
class BypassRelay : public ::testing::Test {
protected:
    BypassRelay()
    {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        // A null from getenv must not reach std::string, so an unset variable is kept as an empty
        // string and hadConfig_ tells it from one set to nothing.
        savedConfig_ = config ? config : "";
        hadConfig_ = config != nullptr;
        (void)sys::CreateFolders(temp_.File("xdg/drevano"));
        ::setenv("XDG_CONFIG_HOME", temp_.File("xdg").c_str(), 1);
    }

    ~BypassRelay() override
    {
        if (hadConfig_)
            ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    void MapPort(int port, const std::string& device)
    {
        ASSERT_TRUE(sys::ReplaceFile(temp_.File("xdg/drevano/comports.conf"),
                                     "COM" + std::to_string(port) + " = " + device + "\n"));
    }

    // What arrives at the far end within a second.
    static std::vector<uint8_t> ReadFarEnd(int fd, std::size_t count)
    {
        std::vector<uint8_t> bytes;
        while (bytes.size() < count) {
            // The 1000 ms wait starts afresh for each byte; a timeout or failed read returns the
            // bytes so far, and the comparison then fails.
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 1000) <= 0)
                break;
            uint8_t byte = 0;
            if (::read(fd, &byte, 1) != 1)
                break;
            bytes.push_back(byte);
        }
        return bytes;
    }

    TempWellFolder temp_;
    ui::ScriptedMessageHost boxes_;
    AcquisitionRig rig_;

private:
    std::string savedConfig_;
    bool hadConfig_ = false;
};

TEST_F(BypassRelay, SendsTheCommandByteAndTheSwitchThenLetsThePortGo)
{
    struct Case {
        int flag;
        uint8_t second;
    };
    // The second byte is the inverse of the flag: 0 sends 0x01, 1 sends 0x00.
    for (const Case& c : {Case{0, 0x01}, Case{1, 0x00}}) {
        SCOPED_TRACE(c.flag);
        SocatLine line(temp_.File(""));
        MapPort(3, line.endA());
        const int farEnd = ::open(line.endB().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(farEnd, 0);

        EXPECT_EQ(rig_.acquisition.SetBypassRelay(3, c.flag), 1);
        EXPECT_EQ(ReadFarEnd(farEnd, 2), (std::vector<uint8_t>{0xFE, c.second}));
        EXPECT_TRUE(boxes_.Boxes().empty());
        ::close(farEnd);
    }
}

TEST_F(BypassRelay, APortThatCannotBeHadIsToldAndAnswersZero)
{
    MapPort(3, temp_.File("no-such-port"));
    EXPECT_EQ(rig_.acquisition.SetBypassRelay(3, 1), 0);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Bypasss Connection Failed");

    // A port another program holds is not shared.
    SocatLine line(temp_.File(""));
    MapPort(3, line.endA());
    const int holder = ::open(line.endA().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    // A flock belongs to the open file description, so it stands in the way of another open of the
    // port even within this one process.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(rig_.acquisition.SetBypassRelay(3, 1), 0);
    EXPECT_EQ(boxes_.Boxes().size(), 2u);
    ::flock(holder, LOCK_UN);
    // The holder is still open here but unlocked, so it was the lock that kept the relay out.
    EXPECT_EQ(rig_.acquisition.SetBypassRelay(3, 1), 1)
        << "the relay's own open closed its port again";
    ::close(holder);
}

} // namespace
