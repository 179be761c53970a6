// A file of the well that is there and cannot be read (another owner's file, mode 600, in a
// folder the logger may write) is told once, naming it and the system's reason, and no byte of
// it changes while the well is opened by the program's own start, worked and left by File > Exit.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/DemoProgramFixture.h"
#include "app/shell/WellFileCommandsFixture.h"
#include "common/CommandIds.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/layout/LFGFILE.h"
#include "settings/SCHEME.h"
#include "support/files/ChildRun.h"
#include "wellfile/companions/BITRECORD.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/companions/HORZSTATE.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/companions/LAGTABLE.h"
#include "wellfile/companions/REPORTEX.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/XRFRECORD.h"
#include "horizontal/HorizontalStateFile.h"

namespace {

template <class R>
std::string BytesOf(const std::vector<R>& records)
{
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(R));
}

// The well's three memos, as a logger left them.
std::string ThreeMemos()
{
    std::vector<DVMEMO> memos(3);
    const char* texts[] = {"Top of the sand", "Connection gas", "Trip at 2800"};
    for (std::size_t i = 0; i < memos.size(); ++i) {
        memos[i].depth = 2200 + 200 * static_cast<int32_t>(i);
        memos[i].number = static_cast<int32_t>(i) + 1;
        memos[i].slot = 1;
        memos[i].visible = 1;
        memos[i].backColor = 0x00FFFFFF;
        SetFixedText(memos[i].text, texts[i]);
    }
    return BytesOf(memos);
}

// The files of a well that the demo and its first opening do not make, as a well that has been
// drilled, reported and viewed has them.
struct LaterFile {
    const char* extension;
    std::string bytes;
};

std::vector<LaterFile> LaterFiles()
{
    LAGTABLE lag{};
    HORZSTATE horizontal{};
    return {
        {".lag", std::string(reinterpret_cast<const char*>(&lag), sizeof lag)},
        {".hor", std::string(reinterpret_cast<const char*>(&horizontal), sizeof horizontal)},
        {".dst", BytesOf(std::vector<DSTREPORT>(1))},
        {".rpt", BytesOf(std::vector<REPORTEX>(1))},
        {".bit", BytesOf(std::vector<BITRECORD>(1))},
        {".hxt", BytesOf(std::vector<HTEXTEX>(2))},
        {".fit", BytesOf(std::vector<FITRECORD>(2))},
        {".xrf", BytesOf(std::vector<XRFRECORD>(2))},
    };
}

struct FileIdentity {
    std::string bytes;
    ino_t inode = 0;
    uid_t owner = 0;
};

// The file's bytes (as far as the test may read them), inode and owner.
FileIdentity IdentityOf(const std::string& path)
{
    FileIdentity identity;
    identity.bytes = sys::ReadWholeFile(path).value_or("(unreadable)");
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        identity.inode = info.st_ino;
        identity.owner = info.st_uid;
    }
    return identity;
}

// A file of the well, with what reads it after the opening (when the opening does not) and the
// save that would write it while the well is open.
struct WellFile {
    const char* extension;
    void (*work)(LogWindow& window);
};

void PrintTo(const WellFile& file, std::ostream* os)
{
    *os << file.extension;
}

void NoWork(LogWindow&) {}

DVMEMO AMemo(const LogWindow& window)
{
    DVMEMO memo{};
    memo.depth = window.currentDepth - 10;
    memo.number = 1;
    SetFixedText(memo.text, "Added while the file could not be read");
    return memo;
}

const WellFile kWellFiles[] = {
    // Refused at the opening: the sample well opens in its place.
    {".dvw", NoWork},
    {".dvx",
     [](LogWindow& w) {
         const extRecord record{};
         (void)w.WriteExtRecords(std::span<const extRecord>(&record, 1), w.dvxPath, 0, 1);
     }},
    {".cfg", [](LogWindow& w) { (void)w.SaveWellSettings(w.wellSettings); }},
    {".hdr", [](LogWindow& w) { (void)w.SaveWellHeader(WELLHEADER{}); }},
    {".sch", [](LogWindow& w) { (void)w.WriteSchemes(BuiltInSchemes(w.siteProfile)); }},
    {".grdx", [](LogWindow& w) { (void)CUSTOMDATA(w, w.PageGeometry(), 0).WriteLayout(CUSTCHARTCFGEX{}); }},
    {".mem",
     [](LogWindow& w) {
         const DVMEMO memo = AMemo(w);
         w.SaveMemos(std::span<const DVMEMO>(&memo, 1));
     }},
    {".sho",
     [](LogWindow& w) {
         SHOWREPORT show{};
         show.showNumber = 1;
         (void)w.SaveShows(std::span<const SHOWREPORT>(&show, 1), 1);
     }},
    {".topx", [](LogWindow& w) { (void)w.SaveTops(); }},
    {".lag", [](LogWindow& w) { (void)w.SaveLagTable(LAGTABLE{}); }},
    {".hor",
     [](LogWindow& w) {
         HORZSTATE state;
         (void)horizontal_state::ReadStateFile(w, state, true);
     }},
    {".clr", [](LogWindow& w) { (void)w.WriteColourFile(w.colourTable); }},
    {".lfg", [](LogWindow& w) { (void)w.WriteLineFillFile(LFGFILE{}); }},
    {".dst", NoWork},
    {".rpt", NoWork},
    {".bit",
     [](LogWindow& w) {
         int count = 0;
         (void)w.LoadBitRecords(count);
     }},
    {".hxt",
     [](LogWindow& w) {
         int count = 0;
         std::vector<HTEXTEX> texts = w.LoadHorizontalTexts(count);
         texts.resize(3);
         (void)w.SaveHorizontalTexts(texts, 3);
     }},
    {".fit",
     [](LogWindow& w) {
         const FITRECORD record{};
         (void)w.WriteFitRecords(std::span<const FITRECORD>(&record, 1), w.fitPath, 0, 1);
     }},
    {".xrf",
     [](LogWindow& w) {
         XRFRECORD record{};
         (void)w.ReadXrfRecords(std::span<XRFRECORD>(&record, 1), w.xrfPath, 0, 1);
         (void)w.WriteXrfRecords(std::span<const XRFRECORD>(&record, 1), w.xrfPath, 0, 1);
     }},
};

class UnreadableWellFile : public DemoProgramFixture,
                           public ::testing::WithParamInterface<WellFile> {
protected:
    // The demo well as its first opening leaves it, with the memos, reports and views a well
    // gathers later.
    void LayDownTheWell()
    {
        CopyTheDemoWellIn();
        RememberTheDemoWell();
        ASSERT_TRUE(Start().wellFileOpen);
        Choose(kCmExit);
        program_ = RunningProgram();
        ASSERT_TRUE(sys::ReplaceFile(DataFile("DEMO.mem"), ThreeMemos()));
        for (const LaterFile& file : LaterFiles())
            ASSERT_TRUE(sys::ReplaceFile(DataFile(std::string("DEMO") + file.extension),
                                         file.bytes));
        RememberTheDemoWell();
        boxes_.Clear();
    }

    // The program started on the well as the ordinary user, worked and left by File > Exit;
    // what it showed, a box a line ("caption|text").
    std::optional<std::string> OpenWorkAndExit(void (*work)(LogWindow&))
    {
        return RunAsOrdinaryUser([this, work] {
            LogWindow& window = Start();
            work(window);
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            Choose(kCmExit);
            program_ = RunningProgram();
            std::string shown;
            for (const ui::ScriptedMessageHost::Shown& box : boxes_.Boxes())
                shown += box.caption + "|" + box.text + "\n";
            return shown;
        });
    }
};

TEST_P(UnreadableWellFile, IsToldOnceAndNoByteOfItChanges)
{
    LayDownTheWell();
    const std::string path = DataFile(std::string("DEMO") + GetParam().extension);
    const std::optional<std::string> bytes = sys::ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(GiveToOrdinaryUser(temp_.Path()));
    ASSERT_TRUE(MakeUnreadableToOrdinaryUser(path));
    const FileIdentity before = IdentityOf(path);

    const std::optional<std::string> shown = OpenWorkAndExit(GetParam().work);

    ASSERT_TRUE(shown) << "the program did not run to its end";
    ASSERT_TRUE(MakeReadableToTheTest(path));
    const FileIdentity after = IdentityOf(path);
    EXPECT_TRUE(after.bytes == *bytes) << "the file's bytes changed";
    EXPECT_EQ(after.inode, before.inode) << "the file was replaced";
    EXPECT_EQ(after.owner, before.owner);
    // Told once: one box names the file, with the system's reason.
    std::size_t naming = 0;
    for (std::size_t at = shown->find(path); at != std::string::npos;
         at = shown->find(path, at + 1))
        ++naming;
    EXPECT_EQ(naming, 1u) << *shown;
    EXPECT_NE(shown->find("Permission denied"), std::string::npos) << *shown;
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfTheWell, UnreadableWellFile, ::testing::ValuesIn(kWellFiles),
                         [](const ::testing::TestParamInfo<WellFile>& info) {
                             return std::string(info.param.extension + 1);
                         });

// A well chosen by File > Open whose record file cannot be read is refused naming the file and
// the reason, not as a file that is no well; the open well stays and nothing is written.
using UnreadableChosenWell = WellFileCommandsFixture;

TEST_F(UnreadableChosenWell, IsRefusedWithTheSystemsReasonAndTheOpenWellStays)
{
    const std::string open = MakeWell("open", 1000, 1100);
    const std::string chosen = MakeWell("locked", 1000, 1200);
    const std::string bytes = sys::ReadWholeFile(chosen).value_or("");
    auto window = WindowWith(open);
    ASSERT_TRUE(GiveToOrdinaryUser(temp_.Path()));
    ASSERT_TRUE(MakeUnreadableToOrdinaryUser(chosen));
    boxes_.Clear();
    fileDialogs_.AnswerFile(chosen);

    const std::optional<std::string> shown = RunAsOrdinaryUser([&] {
        window->CmFileOpen();
        std::string told = window->dvwPath + "\n";
        for (const ui::ScriptedMessageHost::Shown& box : boxes_.Boxes())
            told += box.caption + "|" + box.text + "\n";
        return told;
    });

    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, open + "\nUnreadable File|" + chosen + "\ncannot be read: Permission denied.\n");
    ASSERT_TRUE(MakeReadableToTheTest(chosen));
    EXPECT_EQ(sys::ReadWholeFile(chosen).value_or(""), bytes);
}

} // namespace
