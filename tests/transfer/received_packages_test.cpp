// Received packages from an independent zip writer, unpacked into a real data folder.
#include <string>
#include <vector>

#include "PackageFixture.h"
#include "support/files/RefusedWrites.h"
#include "support/wells/ReceivedPackages.h"

namespace {

using Entry = PackageEntry;
using Package = ReceivedPackage;

// Feeds zip packages to the unpacking code and checks which files reach the data folder, which
// packages go to quarantine and which stay for a later pass. The fixture makes a receive folder
// inside the data folder and points the transfer at it. MakePackages writes packages there; a test
// then calls UnzipArchive for a single one, or ApplyReceivedPackages or CheckReceivedPackages for
// the whole folder. Refused and damaged packages end in quarantine, while one that is merely
// blocked by something in the data folder stays where it is.
class ReceivedPackagesTest : public PackageFixture {
protected:
    ReceivedPackagesTest()
    {
        (void)sys::CreateFolders(temp.File("data/receive"));
        (void)sys::CreateFolders(temp.File("entries"));
        transfer.receiveFolder = temp.File("data/receive/");
    }

    // The packages, written into the receive folder; the path of the first.
    std::string MakePackages(const std::vector<Package>& packages)
    {
        EXPECT_EQ(WriteReceivedPackages(temp, "data/receive", packages), 0);
        // Only the first path is returned and the list must not be empty; tests with several
        // packages build the other paths from the package names.
        return temp.File("data/receive/" + packages.front().name);
    }

    std::string MakePackage(const std::string& name, const std::vector<Entry>& entries)
    {
        return MakePackages({{name, entries}});
    }

    std::string TransferLog() const { return temp.ReadBytes("data/download.txt"); }
};

TEST_F(ReceivedPackagesTest, AnyRefusedEntryRefusesThePackageIntoQuarantine)
{
    // Each of these is paired with a good X.dvw and must get the whole package refused: paths that
    // lead out of the data folder or into a subfolder, a link, a second entry with the name of the
    // first, a program, settings files and a file of another well.
    const std::vector<Entry> hostile = {
        {"../x.dvw", "x"},      {"/abs.dvw", "x"},   {"sub/X.dvw", "x"},   {"C:\\X.dvw", "x"},
        {"lnk.dvw", "/etc/passwd", true},             {"X.dvw", "second"},  {"unzip.exe", "MZ"},
        {"default.cfg", "cfg"}, {"gasmon.cfg", "cfg"}, {"B.dvw", "other well"},
    };
    std::vector<Package> packages;
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        (void)sys::CreateFolders(temp.File("data/receive/" + std::to_string(i)));
        // The packages share the file name X.dv_, so each needs a numbered folder of its own, and
        // each is expected under the same name in quarantine.
        packages.push_back({std::to_string(i) + "/X.dv_", {{"X.dvw", WellFileBytes(1000, 1010)}, hostile[i]}});
    }
    MakePackages(packages);
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        const Entry& entry = hostile[i];
        boxes.Clear();
        const std::string package = temp.File("data/receive/" + packages[i].name);
        // Listing the folder before the call makes a stray extracted file show up as an extra name
        // afterwards. The log and the quarantine folder are left out of the comparison, since the
        // refusal itself writes to them.
        const std::vector<std::string> before = temp.Names("data");

        EXPECT_EQ(transfer.UnzipArchive(package), 0) << entry.name;

        // The entry "../x.dvw" would land one level above the data folder, which is the temporary
        // root.
        EXPECT_FALSE(temp.Exists("x.dvw"));
        // The good entry must not be left behind either, although nothing is wrong with it: a
        // package goes in whole or not at all.
        EXPECT_FALSE(temp.Exists("data/X.dvw")) << entry.name;
        std::vector<std::string> after = temp.Names("data");
        std::erase_if(after, [](const std::string& n) { return n == "download.txt" || n == "quarantine"; });
        std::vector<std::string> expected = before;
        std::erase_if(expected, [](const std::string& n) { return n == "download.txt" || n == "quarantine"; });
        EXPECT_EQ(after, expected) << entry.name;
        EXPECT_TRUE(temp.Exists("data/quarantine/X.dv_")) << entry.name;
        EXPECT_FALSE(sys::Exists(package));
        // The log grows with each round, so the last failure is the one that belongs to this
        // package. If the log had none, rfind would give npos and substr would throw, which fails
        // the test as well.
        const std::string line = TransferLog().substr(TransferLog().rfind("Unzip failed"));
        EXPECT_NE(line.find("\"" + entry.name + "\""), std::string::npos) << line;
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        // Emptying quarantine makes the X.dv_ found there in the next round the package of that
        // round and not a leftover.
        for (const std::string& name : temp.Names("data/quarantine"))
            (void)sys::DeleteFile(temp.File("data/quarantine/" + name));
    }
}

TEST_F(ReceivedPackagesTest, ANewWellIsUnpackedAndAnOfficeReplacesNothing)
{
    const std::string received = WellFileBytes(1000, 1100);
    const std::vector<Entry> entries = {{"X.dvw", received},
                                        {"X.hdr", "received header"},
                                        {"notes.txt", "received notes"},
                                        {"offset.dvc", "curves"}};
    for (const char* folder : {"office", "site"})
        (void)sys::CreateFolders(temp.File("data/receive/") + folder);
    MakePackages({{"office/X.dv_", entries}, {"site/X.dv_", entries}});
    for (const bool office : {true, false}) {
        SetOffice(office);
        // The local files are put back and the well is removed in both rounds, so the office and
        // the other computer start from the same folder and only their role can make a difference.
        temp.WriteBytes("data/X.hdr", "local header");
        (void)sys::DeleteFile(temp.File("data/X.dvw"));
        temp.WriteBytes("data/notes.txt", "local notes");
        EXPECT_EQ(transfer.UnzipArchive(
                      temp.File(office ? "data/receive/office/X.dv_" : "data/receive/site/X.dv_")),
                  1);
        EXPECT_EQ(temp.ReadBytes("data/X.dvw"), received);
        // The header is the one file whose fate depends on the role: an office keeps its own, any
        // other computer takes the one received.
        EXPECT_EQ(temp.ReadBytes("data/X.hdr"), office ? "local header" : "received header");
        // Other data never replaces a file of the data folder.
        EXPECT_EQ(temp.ReadBytes("data/notes.txt"), "local notes");
        EXPECT_EQ(temp.ReadBytes("data/offset.dvc"), "curves");
        EXPECT_NE(TransferLog().find("X: X.dvw"), std::string::npos) << TransferLog();
    }
}

// A package whose files cannot all be put in place (a folder stands where one goes) changes
// nothing of the well, is told, and waits in the receive folder for a later pass.
TEST_F(ReceivedPackagesTest, APackageThatCannotGoInWholeChangesNothingAndIsKept)
{
    const std::string old = WellFileBytes(1000, 1100);
    temp.WriteBytes("data/X.dvw", old);
    (void)sys::CreateFolders(temp.File("data/X.hdr"));
    // The received well runs to 1200 and the old one to 1100, so the bytes show which of the two
    // is in place.
    const std::string received = WellFileBytes(1000, 1200);
    const std::string package =
        MakePackage("X.dv_", {{"X.dvw", received}, {"X.hdr", "received header"}});

    EXPECT_EQ(transfer.ApplyReceivedPackages(), 0);

    // X.dvw could have been replaced on its own, as only the header's place is blocked. Old bytes
    // here prove that a package which cannot be finished leaves no half-updated well.
    EXPECT_EQ(temp.ReadBytes("data/X.dvw"), old);
    EXPECT_TRUE(sys::Exists(package)) << "kept for a later pass";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find(temp.File("data/X.hdr") + " is not a plain file"),
              std::string::npos)
        << boxes.Boxes()[0].text;
    EXPECT_NE(TransferLog().find("X: " + temp.File("data/X.hdr")), std::string::npos)
        << TransferLog();

    (void)sys::RemoveFolder(temp.File("data/X.hdr"));
    // With the folder out of the way the same package goes in without being sent again. The result
    // is 0 here as it was for the blocked pass, so the files tell the outcome, not the return
    // value.
    EXPECT_EQ(transfer.ApplyReceivedPackages(), 0);
    EXPECT_EQ(temp.ReadBytes("data/X.dvw"), received);
    EXPECT_EQ(temp.ReadBytes("data/X.hdr"), "received header");
    EXPECT_FALSE(sys::Exists(package));
}

TEST_F(ReceivedPackagesTest, ExtractionFailuresShowTheExtractorTexts)
{
    for (const char* folder : {"crc", "cut", "full"})
        (void)sys::CreateFolders(temp.File("data/receive/") + folder);
    // Three packages for three kinds of failure: damaged data, a file cut short, and a folder that
    // refuses the write.
    MakePackages({{"crc/X.dv_", {{"X.dvw", std::string(4160, 'A')}}},
                  {"cut/X.dv_", {{"X.dvw", std::string(4160, 'A')}}},
                  {"full/X.dv_", {{"X.dvw", std::string(41600, 'A')}}}});
    std::string bytes = temp.ReadBytes("data/receive/crc/X.dv_");
    // The search works because the data stand uncompressed in the package. Changing one byte 100
    // places into the run leaves the zip headers whole, so only the checksum can give the damage
    // away.
    bytes[bytes.find("AAAA") + 100] = 'B';
    temp.WriteBytes("data/receive/crc/X.dv_", bytes);
    // The cut at 2000 bytes falls inside the 4160 bytes of data, so the zip directory, which
    // stands at the end of a package, is lost too.
    temp.WriteBytes("data/receive/cut/X.dv_", temp.ReadBytes("data/receive/cut/X.dv_").substr(0, 2000));

    EXPECT_EQ(transfer.UnzipArchive(temp.File("data/receive/crc/X.dv_")), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // Only the beginning of the text is compared, here the 22 characters of the message; what
    // follows it in the box is left open.
    EXPECT_EQ(boxes.Boxes()[0].text.substr(0, 22), "Error CRC check failed");
    EXPECT_EQ(transfer.UnzipArchive(temp.File("data/receive/cut/X.dv_")), 0);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text.substr(0, 34), "Error Unexpected EOF in .ZIP file.");
    const std::optional<std::string> shown = RunWithWritesRefused(temp.File("data"), 1000, [&] {
        // The box is read after the extraction that shows it, whatever order a compiler picks.
        const int extracted = transfer.UnzipArchive(temp.File("data/receive/full/X.dv_"));
        // The lambda hands back a single string, so the result and the box text are joined; that
        // is why the expected text starts with the digit 0.
        return std::to_string(extracted) + boxes.Boxes().back().text;
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->substr(0, 51), "0ACCESS DENIED, POSSIBLE USER ACCOUNT CONTROL ISSUE");
    EXPECT_FALSE(temp.Exists("data/X.dvw"));
    // The three packages have the same file name, so quarantine must keep them under different
    // names. Were a later one to replace an earlier one, fewer than three would be left.
    EXPECT_EQ(temp.Names("data/quarantine").size(), 3u);

    std::string text;
    // Code 42 stands for the codes without a text of their own, which get the general message.
    for (const auto& [code, expected] : std::vector<std::pair<int, std::string>>{
             {3, "Error in .ZIP file"}, {7, "Error Insufficient Memory"},
             {9, "Zip Error File not found"}, {255, "Error User pressed control-c or control-break"},
             {42, "Error Unknown error"}}) {
        WellTransfer::UnzipErrorText(code, text);
        EXPECT_EQ(text, expected) << code;
    }
}

TEST_F(ReceivedPackagesTest, ApplyingTakesThePackagesMergesPartsAndAppendsUpdates)
{
    MakeWell(1000, 3000);
    SetDrillingMode(false);
    REPORT first;
    first.reportNumber = 1;
    temp.WriteRecords<REPORT>("data/W.rpt", std::vector<REPORT>{first});
    REPORT third;
    third.reportNumber = 3;
    // The part begins at 3002, right behind the last record at 3000, so there is no gap to patch.
    WellBuilder part(3002, 3010);
    // One package carries parts for two different merges: W.003 belongs to the report file and
    // W.501 to the well's records.
    MakePackage("W.zl9",
                {{"W.003", std::string(reinterpret_cast<const char*>(&third), sizeof third)},
                 {"W.501", std::string(reinterpret_cast<const char*>(part.Records().data()),
                                       part.Records().size() * sizeof(RECORD))}});

    EXPECT_EQ(transfer.CheckReceivedPackages(transfer.receiveFolder), 1);

    EXPECT_FALSE(temp.Exists("data/receive/W.zl9"));
    // Report 1 was there and report 3 arrived; with a filler for number 2 the file holds three.
    EXPECT_EQ(temp.ReadRecords<REPORT>("data/W.rpt").size(), 3u);
    EXPECT_EQ(temp.ReadRecords<RECORD>("data/W.dvw").back().depth, 3010);
    EXPECT_FALSE(temp.Exists("data/W.501"));
    // The flag must be down again when the call returns, as the pass is over.
    EXPECT_FALSE(transfer.applyingPackages);
}

} // namespace
