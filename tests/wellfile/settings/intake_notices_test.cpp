// A notice of the intake: outside a step of it a box waits for the logger as any box does;
// within one it is queued, once for each caption and text, until drilling starts anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wellfile/StoreFixtures.h"

namespace {

using IntakeNotices = WellFileTest;

TEST_F(IntakeNotices, WaitOutsideTheIntakeAndAreQueuedOnceWithinIt)
{
    window.TellFromIntake("Wits File Create Failed", "ERROR");
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].caption, "ERROR");
    EXPECT_TRUE(window.intakeNotices.empty());

    messages.Clear();
    {
        const IntakeStep tick(window);
        for (int i = 0; i < 3; ++i) {
            const IntakeStep nested(window);
            window.TellFromIntake("Wits File Create Failed", "ERROR");
            window.TellFromIntake("Bypasss Connection Failed", "");
        }
    }
    EXPECT_TRUE(messages.Boxes().empty()) << "the intake waited for the logger";
    EXPECT_EQ(window.intakeNotices,
              (std::vector<std::string>{"ERROR: Wits File Create Failed",
                                        ": Bypasss Connection Failed"}));

    window.ForgetToldWriteFailures();
    const IntakeStep tick(window);
    window.TellFromIntake("Wits File Create Failed", "ERROR");
    EXPECT_EQ(window.intakeNotices.size(), 3u) << "a new drilling run tells it again";
}

} // namespace
