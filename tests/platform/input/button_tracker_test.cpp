// The driver's event records turned into button words, record by record.
#include <gtest/gtest.h>

#include <linux/joystick.h>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/input/ButtonTracker.h"
#include "platform/input/GamePort.h"

namespace {

// The parts of a driver record that the tests vary; Bytes gives every record the same time.
struct Record {
    uint8_t type;
    uint8_t number;
    int16_t value;
};

// The answer to one record, empty when no wired button changed, and the button states once it is
// taken.
struct Expected {
    std::optional<input::ButtonChange> change;
    uint32_t states;
};

std::array<unsigned char, input::kJoystickEventBytes> Bytes(const Record& r)
{
    js_event event{};
    event.time = 1234;
    event.type = r.type;
    event.number = r.number;
    event.value = r.value;
    std::array<unsigned char, input::kJoystickEventBytes> bytes{};
    // Copies the whole js_event, so kJoystickEventBytes must not be smaller than the struct.
    std::memcpy(bytes.data(), &event, sizeof event);
    return bytes;
}

constexpr uint8_t kButton = JS_EVENT_BUTTON;
// The driver marks the records that describe the state at opening with JS_EVENT_INIT; they set
// states but report no change.
constexpr uint8_t kOpening = JS_EVENT_BUTTON | JS_EVENT_INIT;

// A word holds the states in its low four bits and the changed button's mark eight bits higher.
// Button 2 going down with 1 and 3 held gives 0x200 + 0x7 = 0x207. Records count buttons from 0.
TEST(ButtonTracker, EachChangeOfButtonsOneToFourGivesTheStatesAndItsMark)
{
    // One session of a device, in order: what each record answers and the states after it.
    const std::vector<std::pair<Record, Expected>> session = {
        {{kOpening, 2, 1}, {std::nullopt, 0x4}},               // started with button 3 held
        {{kOpening, 0, 0}, {std::nullopt, 0x4}},
        {{kButton, 0, 1}, {input::ButtonChange{0x105, true}, 0x5}},
        {{kButton, 0, 1}, {std::nullopt, 0x5}},                // held: the same state again
        {{JS_EVENT_AXIS, 0, -32767}, {std::nullopt, 0x5}},     // the stick plays no part
        {{kButton, 1, 1}, {input::ButtonChange{0x207, true}, 0x7}},
        {{kButton, 2, 0}, {input::ButtonChange{0x403, false}, 0x3}},
        {{kButton, 4, 1}, {std::nullopt, 0x3}},                // button 5 is not wired
        {{kButton, 3, 1}, {input::ButtonChange{0x80B, true}, 0xB}},
        {{kButton, 0, 0}, {input::ButtonChange{0x10A, false}, 0xA}},
    };
    // One tracker takes the whole session, so each row builds on the states left by the rows
    // before it.
    input::ButtonTracker tracker;
    for (std::size_t i = 0; i < session.size(); ++i) {
        const auto& [record, expected] = session[i];
        const std::optional<input::ButtonChange> change = tracker.Take(Bytes(record));
        // Stops the test on a mismatch, since the lines below read expected.change whenever change
        // has a value.
        ASSERT_EQ(change.has_value(), expected.change.has_value()) << "record " << i;
        if (change) {
            EXPECT_EQ(change->word, expected.change->word) << "record " << i;
            EXPECT_EQ(change->down, expected.change->down) << "record " << i;
        }
        EXPECT_EQ(tracker.States(), expected.states) << "record " << i;
    }
}

TEST(ButtonTracker, APressIsDownWithItsChangedMark)
{
    EXPECT_TRUE(input::Pressed(0x101, 1));
    EXPECT_FALSE(input::Pressed(0x001, 1)) << "held, another button changed";
    EXPECT_FALSE(input::Pressed(0x100, 1)) << "a release";
    // 0x80F has all four buttons down but only button 4's mark, 0x800, so button 3 does not count
    // as pressed.
    EXPECT_TRUE(input::Pressed(0x80F, 4));
    EXPECT_FALSE(input::Pressed(0x80F, 3));
}

} // namespace
