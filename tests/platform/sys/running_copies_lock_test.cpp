#include "ChildProcess.h"
#include "SysSandbox.h"

#include "platform/sys/Process.h"
#include "platform/sys/RunningCopiesLock.h"

#include <gtest/gtest.h>

namespace {

// What a second copy of the program, started now, would be told.
std::string SecondCopyAnswer(const std::string& lockPath)
{
    ChildProcess copy(
        [&] {
            sys::RunningCopiesLock lock;
            return std::string(lock.Acquire(lockPath) ? "first" : "not first");
        },
        ChildProcess::After::Exit);
    return copy.Report();
}

class RunningCopies : public ::testing::Test {
protected:
    TempFolder temp;
    const std::string lockPath = temp / "config/running.lock";
};

TEST_F(RunningCopies, LaterCopyIsNotFirstUntilTheFirstIsKilled)
{
    ChildProcess first(
        [&] {
            static sys::RunningCopiesLock lock; // held until the process dies
            return std::string(lock.Acquire(lockPath) ? "first" : "not first");
        },
        ChildProcess::After::StayAlive);
    ASSERT_EQ(first.Report(), "first");

    sys::RunningCopiesLock mine;
    EXPECT_FALSE(mine.Acquire(lockPath));
    EXPECT_FALSE(mine.Held());

    // A crash gives no chance to clean up; the system still drops the lock.
    first.Kill();
    EXPECT_TRUE(mine.Acquire(lockPath));
    EXPECT_TRUE(mine.Held());
    EXPECT_TRUE(mine.Error().empty());
}

TEST_F(RunningCopies, ReleaseLetsTheNextCopyBeFirst)
{
    sys::RunningCopiesLock lock;
    ASSERT_TRUE(lock.Acquire(lockPath));
    EXPECT_EQ(SecondCopyAnswer(lockPath), "not first");

    lock.Release();
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(SecondCopyAnswer(lockPath), "first");
}

TEST_F(RunningCopies, ProgramsStartedByTheCopyDoNotKeepTheLock)
{
    sys::RunningCopiesLock lock;
    ASSERT_TRUE(lock.Acquire(lockPath));
    pid_t viewer = 0;
    ASSERT_TRUE(sys::StartProgram({"sleep", "600"}, &viewer));

    lock.Release();
    EXPECT_EQ(SecondCopyAnswer(lockPath), "first");
    kill(viewer, SIGKILL);
}

TEST_F(RunningCopies, LockFileThatCannotBeMadeCountsAsFirstAndSaysWhy)
{
    temp.Write("blocker", "a file where a folder should be");
    sys::RunningCopiesLock lock;
    EXPECT_TRUE(lock.Acquire(temp / "blocker/running.lock"));
    EXPECT_FALSE(lock.Held());
    EXPECT_NE(lock.Error().find("blocker"), std::string::npos) << lock.Error();
}

TEST(RunningCopiesDefault, LockFileIsInTheUserConfigurationFolder)
{
    SysSandbox sandbox;
    EXPECT_EQ(sys::RunningCopiesLock::DefaultPath(), sandbox.temp / "config/running.lock");
}

} // namespace
