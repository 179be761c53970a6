#include "ChildProcess.h"
#include "SysSandbox.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Process.h"
#include "platform/sys/RunningCopiesLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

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

// Another user's copy on the same data folder, started on its own: it holds the lock of its
// mark there until it is killed.
std::unique_ptr<ChildProcess> CopyHoldingMark(const std::string& dataFolder,
                                              const std::string& mark)
{
    auto copy = std::make_unique<ChildProcess>(
        [=] {
            static sys::LockFile lock; // held until the process dies
            return std::string(lock.Take(dataFolder + "/.copy-" + mark + ".lock", "jane") ==
                                       sys::LockFile::Outcome::Taken
                                   ? "held"
                                   : "refused");
        },
        ChildProcess::After::StayAlive);
    return copy->Report() == "held" ? std::move(copy) : nullptr;
}

// A mark that is not this copy's.
std::string OtherMark(const std::string& besides = {})
{
    for (const char* mark : {"Qz1", "Qz2", "Qz3"})
        if (mark != sys::ThisCopyMark() && mark != besides)
            return mark;
    return {};
}

// Work of copies that share a data folder: each temporary names its copy, and the start of one
// copy removes only what copies that ended left.
class CopyMarks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(hold.Take(temp.path())); }

    // A temporary of the work of the copy with that mark, written before this process began.
    std::string LeftBy(const std::string& mark, const std::string& target)
    {
        const std::string name = "." + target + "~" + mark + "abc";
        temp.Write(name, "under way");
        const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(temp / name, hourAgo);
        return name;
    }

    TempFolder temp;
    sys::CopyMarkHold hold;
};

TEST_F(CopyMarks, TemporariesOfACopyStillRunningStayUntilItEnds)
{
    const std::string running = OtherMark();
    const std::string ended = OtherMark(running);
    const std::unique_ptr<ChildProcess> other = CopyHoldingMark(temp.path(), running);
    ASSERT_TRUE(other);
    const std::string theirs = LeftBy(running, "W.dvw");
    const std::string endedOnes = LeftBy(ended, "W.dvw");
    const std::string mine = LeftBy(sys::ThisCopyMark(), "W.dvw");

    EXPECT_EQ(sys::RemoveAbandonedTemporaries(temp.path(), ""), 2);
    EXPECT_TRUE(sys::Exists(temp / theirs));
    EXPECT_FALSE(sys::Exists(temp / endedOnes));
    EXPECT_FALSE(sys::Exists(temp / mine)) << "this copy has no work older than itself";

    other->Kill();
    EXPECT_EQ(sys::RemoveAbandonedTemporaries(temp.path(), ""), 1);
    EXPECT_FALSE(sys::Exists(temp / theirs));
}

// Every write's temporary carries the mark, so that another copy's start sees whose it is.
TEST_F(CopyMarks, ATemporaryNamesTheCopyThatWritesIt)
{
    sys::AtomicWriter writer(temp / "W.dvw");
    ASSERT_TRUE(writer.Write("records"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        names.push_back(entry.path().filename().string());
    const std::string mark = sys::ThisCopyMark();
    EXPECT_EQ(names.size(), 2u) << "the temporary beside the mark's lock";
    for (const std::string& name : names)
        if (name.starts_with(".W.dvw~"))
            EXPECT_EQ(name.substr(7, 3), mark) << name;
    EXPECT_TRUE(writer.Commit());
}

TEST_F(CopyMarks, TheLockFilesOfEndedCopiesAreRemovedAndNoOtherOne)
{
    const std::string running = OtherMark();
    const std::string ended = OtherMark(running);
    const std::unique_ptr<ChildProcess> other = CopyHoldingMark(temp.path(), running);
    ASSERT_TRUE(other);
    temp.Write(".copy-" + ended + ".lock", "jane on rig-7 (process 1)");

    EXPECT_EQ(sys::RemoveMarksOfEndedCopies(temp.path()), 1);
    EXPECT_FALSE(sys::Exists(temp / (".copy-" + ended + ".lock")));
    EXPECT_TRUE(sys::Exists(temp / (".copy-" + running + ".lock")));
    EXPECT_TRUE(sys::Exists(temp / (".copy-" + sys::ThisCopyMark() + ".lock")));

    hold.Release();
    EXPECT_FALSE(sys::Exists(temp / (".copy-" + sys::ThisCopyMark() + ".lock")))
        << "an orderly copy leaves nothing behind";
}

// Two copies never share a mark: a copy that finds its mark held where it starts takes another.
TEST(CopyMarkChoice, AMarkAnotherCopyHoldsIsGivenUpForAFreeOne)
{
    TempFolder temp;
    const std::string first = sys::ThisCopyMark();
    const std::unique_ptr<ChildProcess> other = CopyHoldingMark(temp.path(), first);
    ASSERT_TRUE(other);

    sys::CopyMarkHold hold;
    ASSERT_TRUE(hold.Take(temp.path()));

    EXPECT_NE(sys::ThisCopyMark(), first);
    EXPECT_TRUE(sys::Exists(temp / (".copy-" + sys::ThisCopyMark() + ".lock")));
    EXPECT_TRUE(sys::MarkOfAnotherRunningCopy(first));
    EXPECT_FALSE(sys::MarkOfAnotherRunningCopy(sys::ThisCopyMark()));
}

} // namespace
