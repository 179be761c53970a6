// The notes text: which memos become lines of it, in what form, and that the list is not changed.
#include "entry/MemoFixture.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"

namespace {

class NotesExportTest : public MemoTest {
protected:
    NotesExportTest()
    {
        // The text goes to an opener that does nothing, in a configuration of the test's own.
        sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
        (void)sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                  "true");
    }
    // This body runs before the config member is destroyed, so the folder still exists when the
    // override is replaced.
    ~NotesExportTest() override { sys::OverrideFolder(sys::Folder::UserConfig, ""); }

    TempWellFolder config;
};

TEST_F(NotesExportTest, NotesAreWrittenOneALineAndTheRestLeftOut)
{
    // This text has no gas wording, so only the flag can keep it out of the file.
    DVMEMO description = Memo(1300, "Sandstone");
    description.isDescription = 1;
    window.memos = {Memo(1200, "Trip for bit\r\nat 1200"),
                    Memo(1050, "At start + 50"),
                    description,
                    Memo(1400, "Gas 20 CG"),
                    Memo(1410, "MG 9.5"),
                    Memo(1420, "mud gas scale change"),
                    Memo(1430, "obg reading"),
                    Memo(1440, "Tg peak"),
                    Memo(1450, "Mg and cg in lower case"),
                    Memo(1500, "Lost returns")};
    // The count is held apart from the vector and has to be set along with it.
    window.memoCount = static_cast<int32_t>(window.memos.size());

    ASSERT_EQ(window.ExportNotesToText(), 1);
    // A line is the depth, a tab between two spaces, and the text. Line breaks inside a memo pass
    // through unchanged, so the first note takes two lines. "MG 9.5" is dropped but "Mg and cg"
    // stays, so case matters for those marks.
    EXPECT_EQ(data.ReadBytes("well-notes.txt"),
              "1200 \t Trip for bit\r\nat 1200\n"
              "1450 \t Mg and cg in lower case\n"
              "1500 \t Lost returns\n");
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Notes saved to " + data.File("well-notes.txt"));
    EXPECT_EQ(messages.Boxes()[0].caption, "Note export");
    // One of the memos left out: it is still in its place with its text unaltered.
    EXPECT_EQ(FixedText(window.memos[5].text), "mud gas scale change");
}

TEST_F(NotesExportTest, ANotesFileThatCannotBeWrittenIsReported)
{
    window.dataFolder = data.File("missing/");
    window.memos = {Memo(1200, "Trip")};
    window.memoCount = 1;
    EXPECT_EQ(window.ExportNotesToText(), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Unable to open file");
    EXPECT_EQ(messages.Boxes()[0].caption, "File Error");
}

} // namespace
