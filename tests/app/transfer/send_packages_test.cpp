// The send package: exactly the members its switches and conditions name, and nothing of the
// well renamed or lost, whatever the zip run does.
#include "WindowPackageFixture.h"
#include "wellfile/companions/HORZSTATE.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// The fixture lays out a data folder around one well, Deep1, with files that belong in its package
// and files that must stay out. A test changes switches or files, calls BuildSendPackage and then
// compares the zip's entries, the message boxes and what is left on disk.
class SendPackages : public WindowPackageFixture {
protected:
    SendPackages()
    {
        window.wellBaseName = "Deep1";
        window.dvwPath = window.dataFolder + "Deep1.dvw";
        window.drillingMode = false;
        window.startDepth = 1000;
        window.currentDepth = 3000;
        // Other.dvw has to stay out because it belongs to another well, Deep1.hor and Deep1.wfg
        // although they carry the right name. pic.jpg lies in the send folder itself and is
        // expected as a member.
        temp.Touch({"data/Deep1.dvw", "data/Deep1.dvx", "data/Deep1.hdr", "data/Deep1.cfg",
               "data/Deep1.topx", "data/Deep1.clr", "data/Deep1.wfg", "data/Deep1.hor",
               "data/~eep1.dvw", "data/~eep1.hdr", "data/Other.dvw", "data/sendfile/pic.jpg",
               "data/Deep1.cht"});
        // The well's header and settings are read while the package is built: whole records.
        temp.WriteBytes("data/Deep1.hdr", BytesOf(WELLHEADER{}));
        temp.WriteBytes("data/Deep1.cfg", BytesOf(WELLSETTINGS{}));
        (void)sys::CreateFolders(temp.File("data/Deep1.folder"));
        // A reference, so the switches change the window's own settings. Deep1.cfg was written
        // just before and does not receive these values.
        WELLSETTINGS& s = window.wellSettings;
        s.sendConfigFile = 1;
        s.sendTopsFile = 1;
        s.sendColourFile = 1;
        s.sendHorizontalConfigFile = 0;
    }

    std::string Package() const { return temp.File("data/sendfile/Deep1.DV_"); }

    // The horizontal state naming its first two files.
    void WriteHorizontalState(const std::string& first, const std::string& second) const
    {
        auto state = std::make_unique<HORZSTATE>();
        SetFixedText(state->anchorGammaFile, first);
        SetFixedText(state->targetGammaFile, second);
        temp.WriteBytes("data/Deep1.hor", BytesOf(*state));
    }

    // The tests want this list empty after a build, whether the zip worked or not.
    std::vector<std::string> SaveFiles() const { return sys::ListMatchingNames(temp.File("data/save.*")); }
};

using EntryList = std::vector<std::string>;

TEST_F(SendPackages, TheMembersAreTheWellSetTheTvdWellAndTheDayFilesOfTheCase)
{
    ASSERT_EQ(window.transfer.BuildSendPackage(), 1);
    EXPECT_TRUE(PassesUnzipTest(Package()));
    // Comparing whole vectors makes this exact: one member missing, added or doubled fails it. The
    // expected names stand in byte order, capitals first and "~" last, so a new member has to be
    // put at its place in that order.
    EXPECT_EQ(ZipEntries(Package()),
              (EntryList{"Deep1.cfg", "Deep1.cht", "Deep1.clr", "Deep1.dvw", "Deep1.dvx", "Deep1.hdr",
                     "Deep1.las", "Deep1.topx", "pic.jpg", "~eep1.dvw", "~eep1.hdr"}))
        << "the LAS file written for the send, no .hor and .wfg, no folder, no other well";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Mail");
    // The message gives the full path of the package, then startDepth and currentDepth as the
    // constructor set them.
    EXPECT_EQ(boxes.Boxes()[0].text, Package() + " from 1000 to 3000 ready for mail");
}

// Printouts the program put into the send folder go with the well, and the message names them;
// the stale package of an earlier send is cleared.
TEST_F(SendPackages, PrintedPdfFilesGoIntoThePackageAndTheMessageSaysSo)
{
    temp.Touch({"data/sendfile/Deep1-morning.pdf", "data/sendfile/Deep1-tops.pdf",
           "data/sendfile/Old.zl9"});

    ASSERT_EQ(window.transfer.BuildSendPackage(), 1);

    const EntryList entries = ZipEntries(Package());
    for (const char* printout : {"Deep1-morning.pdf", "Deep1-tops.pdf"})
        EXPECT_NE(std::find(entries.begin(), entries.end(), printout), entries.end()) << printout;
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The second line of the message names the package without its folder and lists the printouts
    // separated by single spaces.
    EXPECT_EQ(boxes.Boxes()[0].text, Package() +
                                         " from 1000 to 3000 ready for mail\nPrintouts in "
                                         "Deep1.DV_: Deep1-morning.pdf Deep1-tops.pdf");
    EXPECT_FALSE(temp.Exists("data/sendfile/Old.zl9"));
}

// The header's stamp box ticked after the well was opened is what Send File goes by.
TEST_F(SendPackages, TheHeaderStampFollowsTheBoxTickedSinceTheOpening)
{
    window.drillingMode = true;
    window.openedSettings.headerStampOption = 0;
    // The option is set to 1 in a copy that goes to disk only; openedSettings holds 0 and the
    // window's settings are not changed. The stamp therefore has to follow the file.
    WELLSETTINGS saved = window.wellSettings;
    saved.headerStampOption = 1;
    temp.WriteBytes("data/Deep1.cfg", BytesOf(saved));
    temp.WriteBytes("data/Deep1.hdr", BytesOf(WELLHEADER{}));

    ASSERT_EQ(window.transfer.BuildSendPackage(), 1);

    const std::string header = temp.ReadBytes("data/Deep1.hdr");
    ASSERT_EQ(header.size(), sizeof(WELLHEADER));
    // The size check above must come first, because this reads from byte 490 up to the next zero
    // byte. The text there is currentDepth, 3000, written as digits.
    EXPECT_EQ(std::string(header.c_str() + 490), "3000") << "the end depth is stamped";
}

TEST_F(SendPackages, TheHorizontalFilesAndTheCurveFileJoinUnderTheirConditions)
{
    // With this switch at 0 the first test finds no Deep1.hor in the package; with 1 it joins,
    // together with the two files named inside it.
    window.wellSettings.sendHorizontalConfigFile = 1;
    temp.Touch({"data/off.dvc", "data/target.dvc", "data/Curves7.dvc", "data/sendfile/notes.txt"});
    WriteHorizontalState(temp.File("data/off.dvc"), temp.File("data/target.dvc"));
    // Curves7.dvc does not carry the well's name, so it is through this path that the build can
    // tell it belongs to the well.
    window.curvePath = temp.File("data/Curves7.dvc");
    ASSERT_EQ(window.transfer.BuildSendPackage(), 1);
    EXPECT_EQ(ZipEntries(Package()),
              (EntryList{"Curves7.dvc", "Deep1.cfg", "Deep1.cht", "Deep1.clr", "Deep1.dvw",
                     "Deep1.dvx", "Deep1.hdr", "Deep1.hor", "Deep1.las", "Deep1.topx", "notes.txt",
                     "off.dvc", "pic.jpg", "target.dvc", "~eep1.dvw", "~eep1.hdr"}));

    // A first file that names nothing takes neither.
    window.wellSettings.sendHorizontalConfigFile = 1;
    // target.dvc still exists and is still named second, so its absence below comes from the first
    // name alone.
    WriteHorizontalState("NOT SELECTED", temp.File("data/target.dvc"));
    temp.Touch({"data/sendfile/notes.txt"});
    ASSERT_EQ(window.transfer.BuildSendPackage(), 1);
    const EntryList entries = ZipEntries(Package());
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "off.dvc"), 0);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "target.dvc"), 0);
    // The curve file does not depend on the horizontal state and stays in.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Curves7.dvc"), 1);
}

TEST_F(SendPackages, FilesTheSwitchesLeaveOutStayUntouchedAlsoWhenTheZipFails)
{
    window.wellSettings.sendConfigFile = 0;
    window.wellSettings.sendTopsFile = 0;
    // Kept to show, after the good build and again after the failed one, that a settings file left
    // out of the package comes through byte for byte.
    const std::string cfg = temp.ReadBytes("data/Deep1.cfg");
    ASSERT_EQ(window.transfer.BuildSendPackage(), 1);
    const EntryList entries = ZipEntries(Package());
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Deep1.cfg"), 0);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Deep1.topx"), 0);
    EXPECT_EQ(temp.ReadBytes("data/Deep1.cfg"), cfg);
    EXPECT_TRUE(SaveFiles().empty());

    // A folder where the package should go: both runs fail, and the well is as it was.
    ASSERT_TRUE(sys::DeleteFile(Package()));
    // The package of the first build had to be deleted before this, since a folder cannot be made
    // where a file stands.
    ASSERT_TRUE(sys::CreateFolders(Package()));
    boxes.Clear();
    EXPECT_EQ(window.transfer.BuildSendPackage(), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Zip failed");
    // rfind with position 0 matches only at the very start, so this checks how the message begins
    // and leaves its remaining text open.
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("Error No. 1\n Try closing your email \n program, and "
                                          "then recreate the sendfile",
                                          0),
              0u);
    EXPECT_EQ(temp.ReadBytes("data/Deep1.cfg"), cfg);
    EXPECT_TRUE(SaveFiles().empty());
}

TEST_F(SendPackages, OneShotSwitchesGoOffAndArchiveModeBuildsATdPackageQuietly)
{
    window.wellSettings.sendPictures = 1;
    window.transfer.sendSupportFiles = true;
    ASSERT_EQ(window.transfer.BuildSendPackage(), 1);
    EXPECT_EQ(window.wellSettings.sendPictures, 0);
    EXPECT_FALSE(window.transfer.sendSupportFiles);
    // For a well from 1000 to 3000 the range starts 50 past the start depth and ends at the
    // current depth.
    EXPECT_EQ(window.transfer.pictureRangeFrom, 1050);
    EXPECT_EQ(window.transfer.pictureRangeTo, 3000);

    boxes.Clear();
    // Archive mode changes the ending of the package from .DV_ to .TD_ and leaves out the "ready
    // for mail" box, which is why the boxes are cleared first.
    window.transfer.archiveMode = true;
    ASSERT_EQ(window.transfer.BuildSendPackage(), 1);
    EXPECT_TRUE(PassesUnzipTest(temp.File("data/sendfile/Deep1.TD_")));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SendPackages, AnOpenEditorBeepsAndBuildsNothing)
{
    window.inPlaceEditorOpen = true;
    // The result is 0, the same as for a failed zip.
    EXPECT_EQ(window.transfer.BuildSendPackage(), 0);
    EXPECT_FALSE(sys::FileSize(Package()));
}

} // namespace
