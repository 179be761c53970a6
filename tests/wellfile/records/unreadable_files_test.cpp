// A file of the well that is there and cannot be read: every reader gets nothing of it, it is
// told once (journal and listener) until the store names a well again, and no write of any kind
// replaces it, while a missing file is still made and a readable one still replaced.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "support/files/ChildRun.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

constexpr char kHeld[] = "what the logger stored";

class UnreadableWellFileTest : public WellFileTest {
protected:
    UnreadableWellFileTest()
    {
        folder.WriteBytes("well.mem", kHeld);
        folder.WriteBytes("well.hdr", kHeld);
    }

    std::string Journal() const { return folder.ReadBytes("dvdata.txt"); }

    static std::size_t Count(const std::string& text, const std::string& part)
    {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++n;
        return n;
    }

    static ino_t Inode(const std::string& path)
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }
};

TEST_F(UnreadableWellFileTest, EveryReaderGetsNothingAndTheFileIsToldOnceWhileTheWellIsOpen)
{
    const std::string memos = folder.File("well.mem");
    ASSERT_TRUE(GiveToOrdinaryUser(folder.Path()));
    ASSERT_TRUE(MakeUnreadableToOrdinaryUser(memos));

    const std::optional<std::string> told = RunAsOrdinaryUser([&] {
        std::string seen;
        DVMEMO memo{};
        int64_t bytes = 0;
        seen += ReadAllRecords<DVMEMO>(memos) ? "records|" : "";
        seen += LoadCompanionRecords<DVMEMO>(memos, 1, bytes) ? "companions|" : "";
        seen += ReadSingleRecord(memos, memo, RecordSize::UpTo) ? "record|" : "";
        seen += RecordFile::Open(memos, RecordFile::Mode::Read) ? "opened|" : "";
        // A save of it is refused, and told no more than the reads.
        seen += window.SaveRecordFile(memos, memo) ? "saved|" : "";
        // A missing file is only missing: nothing is told of it.
        (void)ReadAllRecords<DVMEMO>(folder.File("well.hxt"));
        const std::size_t beforeTheNextWell = window.unreadableFiles.size();
        window.BeginWellFileName(folder.File("well.dvw"));
        (void)ReadAllRecords<DVMEMO>(memos);
        return seen + std::to_string(beforeTheNextWell) + "|" +
               std::to_string(window.unreadableFiles.size()) + "|" +
               window.unreadableFiles.front() + "|" + std::to_string(messages.Boxes().size());
    });

    ASSERT_TRUE(told);
    EXPECT_EQ(*told, "1|2|" + memos + ": Permission denied|0");
    ASSERT_TRUE(MakeReadableToTheTest(memos));
    EXPECT_EQ(folder.ReadBytes("well.mem"), kHeld);
    EXPECT_EQ(Count(Journal(), "Unreadable file " + memos + ": Permission denied, left as it is"),
              2u)
        << Journal();
}

// Every way a file is written over: each refuses the unreadable file and names it with the
// system's reason, makes the missing one and replaces the readable one.
TEST_F(UnreadableWellFileTest, NoWriteReplacesIt)
{
    using Write = std::function<sys::Result(const std::string& path)>;
    struct Case {
        const char* what;
        Write write;
    };
    const std::string source = folder.File("source.bin");
    folder.WriteBytes("source.bin", "new bytes");
    const DVMEMO memo{};
    const Case cases[] = {
        {"whole-file replace", [](const std::string& p) { return sys::ReplaceFile(p, "new"); }},
        {"replace unless the same",
         [](const std::string& p) { return sys::ReplaceFileUnlessSame(p, "new"); }},
        {"copy onto it",
         [&](const std::string& p) { return sys::CopyFile(source, p, true); }},
        {"move onto it",
         [&](const std::string& p) {
             folder.WriteBytes("moved.bin", "moved");
             return sys::MoveFile(folder.File("moved.bin"), p, true);
         }},
        {"record file replace",
         [&](const std::string& p) {
             return ReplaceRecordFile(p, std::span<const DVMEMO>(&memo, 1));
         }},
        {"store's record save",
         [&](const std::string& p) {
             return window.SaveRecordFile(p, memo) ? sys::Result::Success()
                                                   : sys::Result::Failure("refused");
         }},
    };
    const std::string header = folder.File("well.hdr");
    const ino_t inode = Inode(header);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteBytes("readable.bin", "old");
        (void)std::remove(folder.File("missing.bin").c_str());
        ASSERT_TRUE(GiveToOrdinaryUser(folder.Path()));
        ASSERT_TRUE(MakeUnreadableToOrdinaryUser(header));
        const std::optional<std::string> outcome = RunAsOrdinaryUser([&] {
            const sys::Result refused = c.write(header);
            return std::string(refused ? "written" : refused.error) + "|" +
                   (c.write(folder.File("missing.bin")) ? "made" : "not made") + "|" +
                   (c.write(folder.File("readable.bin")) ? "replaced" : "not replaced") + "|" +
                   std::to_string(messages.Boxes().size());
        });
        ASSERT_TRUE(outcome);
        const bool named = outcome->starts_with("cannot write " + header +
                                                ": it cannot be read (Permission denied)|");
        EXPECT_TRUE(named || outcome->starts_with("refused|")) << *outcome;
        EXPECT_TRUE(outcome->ends_with("|made|replaced|0")) << *outcome;
        ASSERT_TRUE(MakeReadableToTheTest(header));
        EXPECT_EQ(folder.ReadBytes("well.hdr"), kHeld);
        EXPECT_EQ(Inode(header), inode);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            EXPECT_FALSE(sys::IsTemporaryName(entry.path().filename().string()))
                << "a temporary was left: " << entry.path();
    }
}

} // namespace
