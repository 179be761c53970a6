// Received packages built with Python's zipfile (an independent writer that lets hostile names
// through), unpacked into a real data folder.
#include <string>
#include <vector>

#include "WindowPackageFixture.h"
#include "support/RefusedWrites.h"
#include "wellfile/records/FormatText.h"

namespace {

struct Entry {
    std::string name;
    std::string bytes;
    bool link = false;
};

// Arguments: for each package its path and entry count, then per entry its name, the file of
// its bytes and "1" for a symbolic link.
constexpr const char* kZipWriter = R"(
import sys, zipfile, warnings
warnings.simplefilter('ignore')
args = sys.argv[1:]
while args:
    path, count, args = args[0], int(args[1]), args[2:]
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_STORED) as z:
        for _ in range(count):
            name, source, link, args = args[0], args[1], args[2], args[3:]
            info = zipfile.ZipInfo(name)
            if link == '1':
                info.create_system = 3
                info.external_attr = 0o120777 << 16
            z.writestr(info, open(source, 'rb').read())
)";

struct Package {
    std::string name;                     // in the receive folder
    std::vector<Entry> entries;
};

class ReceivedPackagesTest : public WindowPackageFixture {
protected:
    ReceivedPackagesTest()
    {
        (void)sys::CreateFolders(temp.File("data/receive"));
        (void)sys::CreateFolders(temp.File("entries"));
        window.transfer.receiveFolder = temp.File("data/receive/");
    }

    // The packages, written by one run of the zip writer; the path of the first.
    std::string MakePackages(const std::vector<Package>& packages)
    {
        std::vector<std::string> args = {"-c", kZipWriter};
        int file = 0;
        for (const Package& package : packages) {
            args.insert(args.end(), {temp.File("data/receive/" + package.name),
                                     std::to_string(package.entries.size())});
            for (const Entry& entry : package.entries) {
                const std::string bytesFile = "entries/" + std::to_string(file++);
                temp.WriteBytes(bytesFile, entry.bytes);
                args.insert(args.end(), {entry.name, temp.File(bytesFile), entry.link ? "1" : "0"});
            }
        }
        EXPECT_EQ(RunPdfTool("python3", args).exitCode, 0);
        return temp.File("data/receive/" + packages.front().name);
    }

    std::string MakePackage(const std::string& name, const std::vector<Entry>& entries)
    {
        return MakePackages({{name, entries}});
    }

    static std::string WellBytes(int32_t from, int32_t to)
    {
        const WellBuilder well(from, to);
        return std::string(reinterpret_cast<const char*>(well.Records().data()),
                           well.Records().size() * sizeof(RECORD));
    }

    std::string TransferLog() const { return temp.ReadBytes("data/download.txt"); }
};

TEST_F(ReceivedPackagesTest, AnyRefusedEntryRefusesThePackageIntoQuarantine)
{
    const std::vector<Entry> hostile = {
        {"../x.dvw", "x"},      {"/abs.dvw", "x"},   {"sub/X.dvw", "x"},   {"C:\\X.dvw", "x"},
        {"lnk.dvw", "/etc/passwd", true},             {"X.dvw", "second"},  {"unzip.exe", "MZ"},
        {"default.cfg", "cfg"}, {"gasmon.cfg", "cfg"}, {"B.dvw", "other well"},
    };
    std::vector<Package> packages;
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        (void)sys::CreateFolders(temp.File("data/receive/" + std::to_string(i)));
        packages.push_back({std::to_string(i) + "/X.dv_", {{"X.dvw", WellBytes(1000, 1010)}, hostile[i]}});
    }
    MakePackages(packages);
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        const Entry& entry = hostile[i];
        boxes.Clear();
        const std::string package = temp.File("data/receive/" + packages[i].name);
        const std::vector<std::string> before = Names("data");

        EXPECT_EQ(window.transfer.UnzipArchive(package), 0) << entry.name;

        EXPECT_FALSE(temp.Exists("x.dvw"));
        EXPECT_FALSE(temp.Exists("data/X.dvw")) << entry.name;
        std::vector<std::string> after = Names("data");
        std::erase_if(after, [](const std::string& n) { return n == "download.txt" || n == "quarantine"; });
        std::vector<std::string> expected = before;
        std::erase_if(expected, [](const std::string& n) { return n == "download.txt" || n == "quarantine"; });
        EXPECT_EQ(after, expected) << entry.name;
        EXPECT_TRUE(temp.Exists("data/quarantine/X.dv_")) << entry.name;
        EXPECT_FALSE(sys::Exists(package));
        const std::string line = TransferLog().substr(TransferLog().rfind("Unzip failed"));
        EXPECT_NE(line.find("\"" + entry.name + "\""), std::string::npos) << line;
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        for (const std::string& name : Names("data/quarantine"))
            (void)sys::DeleteFile(temp.File("data/quarantine/" + name));
    }
}

TEST_F(ReceivedPackagesTest, AReceivedWellReplacesTheLocalOneOnlyWhenAtLeastAsDeep)
{
    window.drillingMode = false;
    MakeWell(1000, 3000);
    const std::string local = temp.ReadBytes("data/W.dvw");
    for (const char* folder : {"2000", "3000", "3100"})
        (void)sys::CreateFolders(temp.File("data/receive/") + folder);
    MakePackages({{"2000/W.dv_", {{"W.dvw", WellBytes(1000, 2000)}, {"W.hdr", "new"}}},
                  {"3000/W.dv_", {{"W.dvw", WellBytes(1000, 3000)}}},
                  {"3100/W.dv_", {{"W.dvw", WellBytes(1000, 3100)}}}});

    EXPECT_EQ(window.transfer.UnzipArchive(temp.File("data/receive/2000/W.dv_")), 1);
    EXPECT_EQ(temp.ReadBytes("data/W.dvw"), local);
    EXPECT_FALSE(temp.Exists("data/W.hdr"));
    EXPECT_NE(Journal().find("Open DV_ File Failed, current file"), std::string::npos) << Journal();
    EXPECT_NE(window.messageText.find("IS DEEPER AT (3000 FT) THAN THE DV_ FILE"), std::string::npos)
        << window.messageText;
    EXPECT_TRUE(window.messageWindow);

    for (int32_t end : {3000, 3100}) {
        EXPECT_EQ(window.transfer.UnzipArchive(temp.File(FormatText("data/receive/%d/W.dv_", end))),
                  1);
        EXPECT_EQ(temp.ReadBytes("data/W.dvw"), WellBytes(1000, end)) << end;
    }
    EXPECT_NE(Journal().find("Open DV_ file success, DV_ file"), std::string::npos);
}

TEST_F(ReceivedPackagesTest, ANewWellIsUnpackedAndAnOfficeReplacesNothing)
{
    const std::string received = WellBytes(1000, 1100);
    const std::vector<Entry> entries = {{"X.dvw", received},
                                        {"X.hdr", "received header"},
                                        {"notes.txt", "received notes"},
                                        {"offset.dvc", "curves"}};
    for (const char* folder : {"office", "site"})
        (void)sys::CreateFolders(temp.File("data/receive/") + folder);
    MakePackages({{"office/X.dv_", entries}, {"site/X.dv_", entries}});
    for (const bool office : {true, false}) {
        window.officeInstallation = office;
        temp.WriteBytes("data/X.hdr", "local header");
        (void)sys::DeleteFile(temp.File("data/X.dvw"));
        temp.WriteBytes("data/notes.txt", "local notes");
        EXPECT_EQ(window.transfer.UnzipArchive(
                      temp.File(office ? "data/receive/office/X.dv_" : "data/receive/site/X.dv_")),
                  1);
        EXPECT_EQ(temp.ReadBytes("data/X.dvw"), received);
        EXPECT_EQ(temp.ReadBytes("data/X.hdr"), office ? "local header" : "received header");
        // Other data never replaces a file of the data folder.
        EXPECT_EQ(temp.ReadBytes("data/notes.txt"), "local notes");
        EXPECT_EQ(temp.ReadBytes("data/offset.dvc"), "curves");
        EXPECT_NE(TransferLog().find("X: X.dvw"), std::string::npos) << TransferLog();
    }
}

TEST_F(ReceivedPackagesTest, ExtractionFailuresShowTheExtractorTexts)
{
    for (const char* folder : {"crc", "cut", "full"})
        (void)sys::CreateFolders(temp.File("data/receive/") + folder);
    MakePackages({{"crc/X.dv_", {{"X.dvw", std::string(4160, 'A')}}},
                  {"cut/X.dv_", {{"X.dvw", std::string(4160, 'A')}}},
                  {"full/X.dv_", {{"X.dvw", std::string(41600, 'A')}}}});
    std::string bytes = temp.ReadBytes("data/receive/crc/X.dv_");
    bytes[bytes.find("AAAA") + 100] = 'B';
    temp.WriteBytes("data/receive/crc/X.dv_", bytes);
    temp.WriteBytes("data/receive/cut/X.dv_", temp.ReadBytes("data/receive/cut/X.dv_").substr(0, 2000));

    EXPECT_EQ(window.transfer.UnzipArchive(temp.File("data/receive/crc/X.dv_")), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.substr(0, 22), "Error CRC check failed");
    EXPECT_EQ(window.transfer.UnzipArchive(temp.File("data/receive/cut/X.dv_")), 0);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text.substr(0, 34), "Error Unexpected EOF in .ZIP file.");
    const std::optional<std::string> shown = RunWithWritesRefused(temp.File("data"), 1000, [&] {
        return std::to_string(window.transfer.UnzipArchive(temp.File("data/receive/full/X.dv_"))) +
               boxes.Boxes().back().text;
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->substr(0, 51), "0ACCESS DENIED, POSSIBLE USER ACCOUNT CONTROL ISSUE");
    EXPECT_FALSE(temp.Exists("data/X.dvw"));
    EXPECT_EQ(Names("data/quarantine").size(), 3u);

    std::string text;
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
    window.drillingMode = false;
    REPORT first;
    first.reportNumber = 1;
    temp.WriteRecords<REPORT>("data/W.rpt", std::vector<REPORT>{first});
    REPORT third;
    third.reportNumber = 3;
    WellBuilder part(3002, 3010);
    MakePackage("W.zl9",
                {{"W.003", std::string(reinterpret_cast<const char*>(&third), sizeof third)},
                 {"W.501", std::string(reinterpret_cast<const char*>(part.Records().data()),
                                       part.Records().size() * sizeof(RECORD))}});

    EXPECT_EQ(window.transfer.CheckReceivedPackages(window.transfer.receiveFolder), 1);

    EXPECT_FALSE(temp.Exists("data/receive/W.zl9"));
    EXPECT_EQ(temp.ReadRecords<REPORT>("data/W.rpt").size(), 3u);
    EXPECT_EQ(temp.ReadRecords<RECORD>("data/W.dvw").back().depth, 3010);
    EXPECT_FALSE(temp.Exists("data/W.501"));
    EXPECT_FALSE(window.transfer.applyingPackages);
}

} // namespace
