// The joystick device's reader on a named pipe that the test writes the driver's records into.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../../support/programs/JoystickFifo.h"
#include "../sys/TempFolder.h"
#include "platform/input/JoystickPort.h"
#include "platform/sys/RegistryFile.h"

namespace {

struct Arrived {
    uint32_t word;
    bool down;
    friend bool operator==(const Arrived&, const Arrived&) = default;
};

class JoystickPortTest : public ::testing::Test {
protected:
    JoystickPortTest() { EXPECT_TRUE(device_.Made()); }

    // The handler locks because it may run on another thread than the test that reads arrived_.
    input::GamePort::Handler Collect()
    {
        return [this](uint32_t word, bool down) {
            const std::lock_guard lock(mutex_);
            arrived_.push_back({word, down});
        };
    }
    // Returns a copy made under the lock, so callers can compare it while more changes arrive.
    std::vector<Arrived> ArrivedSoFar()
    {
        const std::lock_guard lock(mutex_);
        return arrived_;
    }
    // Passes on count or more, so a surplus change shows only where the list itself is compared.
    bool WaitForCount(std::size_t count)
    {
        return JoystickFifo::WaitUntil([&] { return ArrivedSoFar().size() >= count; });
    }

    TempFolder temp_;
    // Members are built in this order: the pipe needs the folder, and the port needs the pipe's
    // path.
    JoystickFifo device_{temp_ / "js0"};
    input::JoystickPort port_{device_.Path()};
    std::mutex mutex_;
    std::vector<Arrived> arrived_;
};

TEST_F(JoystickPortTest, ButtonChangesReachTheHandlerInOrderAndTheStatesCanBeRead)
{
    // Capture comes before Open, because the test's end opens only while something reads the pipe.
    ASSERT_TRUE(port_.Capture(Collect()));
    ASSERT_TRUE(device_.Open());
    EXPECT_EQ(port_.ReadButtons(), 0u);

    // Button 3 sets state 0x4 without a call to the handler. Of the six records only three are
    // reported: the repeated press and the axis move add nothing, and the first word is 0x100 +
    // 0x5 = 0x105.
    ASSERT_TRUE(device_.Button(3, true, true));
    ASSERT_TRUE(device_.Button(1, true));
    ASSERT_TRUE(device_.Button(1, true));
    ASSERT_TRUE(device_.Axis(1, 500));
    ASSERT_TRUE(device_.Button(2, true));
    ASSERT_TRUE(device_.Button(1, false));
    ASSERT_TRUE(WaitForCount(3));
    EXPECT_EQ(ArrivedSoFar(),
              (std::vector<Arrived>{{0x105, true}, {0x207, true}, {0x106, false}}));
    EXPECT_EQ(port_.ReadButtons(), 0x6u);
}

TEST_F(JoystickPortTest, ACaptureOfATakenPortKeepsItAsItIs)
{
    ASSERT_TRUE(port_.Capture(Collect()));
    ASSERT_TRUE(device_.Open());
    ASSERT_TRUE(device_.Button(4, true));
    ASSERT_TRUE(WaitForCount(1));
    // The second Capture answers true yet its handler is not used: the release below still arrives
    // in arrived_.
    EXPECT_TRUE(port_.Capture([](uint32_t, bool) {}));
    ASSERT_TRUE(device_.Button(4, false));
    ASSERT_TRUE(WaitForCount(2)) << "the device stayed open for the first handler";
    EXPECT_EQ(port_.ReadButtons(), 0u);
}

TEST_F(JoystickPortTest, AMissingDeviceIsNotCaptured)
{
    input::JoystickPort missing(temp_ / "js9");
    EXPECT_FALSE(missing.Capture(Collect()));
    // An empty answer means no open device, unlike 0, which means that no button is down.
    EXPECT_EQ(missing.ReadButtons(), std::nullopt);
}

TEST_F(JoystickPortTest, ADeviceThatWentAwayIsOpenedAgainByTheNextCapture)
{
    ASSERT_TRUE(port_.Capture(Collect()));
    ASSERT_TRUE(device_.Open());
    ASSERT_TRUE(device_.Button(1, true));
    ASSERT_TRUE(WaitForCount(1));
    device_.Close();
    // The wait is needed because a Capture on a port not yet marked failed would leave it as it
    // is.
    ASSERT_TRUE(JoystickFifo::WaitUntil([&] { return !port_.ReadButtons().has_value(); }))
        << "the hang-up marks the port failed";

    ASSERT_TRUE(port_.Capture(Collect()));
    ASSERT_TRUE(device_.Open());
    EXPECT_EQ(port_.ReadButtons(), 0u) << "the states start again with the device";
    ASSERT_TRUE(device_.Button(2, true));
    // arrived_ still holds the press from before the hang-up, so the new one makes two. Had button
    // 1's state survived, the word would be 0x203.
    ASSERT_TRUE(WaitForCount(2));
    EXPECT_EQ(ArrivedSoFar().back(), (Arrived{0x202, true}));
}

TEST_F(JoystickPortTest, AReleasedPortClosesTheDevice)
{
    ASSERT_TRUE(port_.Capture(Collect()));
    port_.Release();
    EXPECT_FALSE(device_.Open()) << "nothing reads the pipe any more";
    EXPECT_EQ(port_.ReadButtons(), std::nullopt);
}

TEST(GamePortDevice, TheRegistryNamesTheDeviceElseTheFirstJoystick)
{
    TempFolder temp;
    const sys::RegistryFile registry(temp / "registry.ini");
    // Nothing has been set in the registry yet, so this is the fallback.
    EXPECT_EQ(input::ConfiguredGamePortDevice(registry), "/dev/input/js0");
    ASSERT_TRUE(registry.SetString(input::kGamePortKey, input::kGamePortDeviceValue,
                                   "/dev/input/js2"));
    EXPECT_EQ(input::ConfiguredGamePortDevice(registry), "/dev/input/js2");
}

} // namespace
