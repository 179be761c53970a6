// The import settings file: its name, its exact size, the office's "default.ifg" in place of
// every well's own, and a failed write.
#include <cstring>
#include <string>

#include "support/store/StoreUnderTest.h"
#include "support/las/LasFileFixture.h"
#include "las/import/IMPORTCFG.h"
#include "las/import/ImportSettingsFile.h"
#include "support/files/RefusedWrites.h"

namespace {

// Gives the store a data folder and a well name, the two things these tests use to place the
// settings file: folder, then name, then ".ifg".
class ImportSettingsTest : public LasFileTest {
protected:
    ImportSettingsTest()
    {
        well.dataFolder = folder.Path();
        well.wellBaseName = "A12";
    }

    // Sets values far apart in the record, so that a write or read which stops early loses at
    // least one of them.
    static IMPORTCFG Sample()
    {
        IMPORTCFG cfg;
        cfg.map.columns[1] = 3;
        cfg.map.columns[158] = 7;
        std::strcpy(cfg.lasPath, "/wells/a12.las");
        cfg.reserved[611] = 0x5A;
        return cfg;
    }

    // Compares the raw bytes, so differences in the reserved area count as well as those in named
    // fields.
    static bool Same(const IMPORTCFG& a, const IMPORTCFG& b)
    {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    // Every byte set, so that a buffer left as it was shows.
    static IMPORTCFG Filled()
    {
        IMPORTCFG cfg;
        // The cast to void* tells the compiler that overwriting the object's raw bytes is
        // intended.
        std::memset(static_cast<void*>(&cfg), 0xEE, sizeof cfg);
        return cfg;
    }

    StoreUnderTest well;
};

// The size is fixed at 1776 bytes because the file is the record itself; a change to the layout
// would show here.
TEST_F(ImportSettingsTest, AWrittenFileReadsBackWhole)
{
    ASSERT_EQ(WriteImportCfg(well, Sample()), 1);
    EXPECT_EQ(folder.ReadBytes("A12.ifg").size(), 1776u);
    IMPORTCFG read = Filled();
    ASSERT_EQ(ReadImportCfg(well, read), 1);
    EXPECT_TRUE(Same(read, Sample()));
}

// One byte too many is enough for a refusal. The caller's record is then reset to defaults, so
// neither the 0xEE filling nor part of the file remains in it.
TEST_F(ImportSettingsTest, AFileLongerThanTheRecordIsNotRead)
{
    folder.WriteBytes("A12.ifg", std::string(1777, '\x01'));
    IMPORTCFG read = Filled();
    EXPECT_EQ(ReadImportCfg(well, read), 0);
    EXPECT_TRUE(Same(read, IMPORTCFG{}));

    // Writing replaces it whole, so the settings can be read again.
    ASSERT_EQ(WriteImportCfg(well, Sample()), 1);
    EXPECT_EQ(folder.ReadBytes("A12.ifg").size(), 1776u);
    EXPECT_EQ(ReadImportCfg(well, read), 1);
}

// The file has 8 bytes, two columns of 4: slot 0 gets 0 and slot 1 gets 4, and the rest takes its
// default. That counts as a successful read, while a missing file returns 0 and also resets the
// record.
TEST_F(ImportSettingsTest, AShorterFileFillsTheStartAndAMissingOneNothing)
{
    const std::int32_t firstColumns[2] = {0, 4};
    folder.WriteBytes("A12.ifg", std::string(reinterpret_cast<const char*>(firstColumns),
                                             sizeof firstColumns));
    IMPORTCFG read = Filled();
    ASSERT_EQ(ReadImportCfg(well, read), 1);
    IMPORTCFG expected;
    expected.map.columns[1] = 4;
    EXPECT_TRUE(Same(read, expected));

    well.wellBaseName = "B7";
    read = Filled();
    EXPECT_EQ(ReadImportCfg(well, read), 0);
    EXPECT_TRUE(Same(read, IMPORTCFG{}));
}

// Once "default.ifg" exists, writing for A12 goes there and leaves A12's own file untouched. B7,
// which has no file, then reads what A12 wrote.
TEST_F(ImportSettingsTest, TheOfficeDefaultServesEveryWell)
{
    folder.WriteBytes("A12.ifg", std::string(1776, '\0'));
    folder.WriteBytes("default.ifg", std::string(1776, '\0'));
    ASSERT_EQ(WriteImportCfg(well, Sample()), 1);
    EXPECT_EQ(folder.ReadBytes("A12.ifg"), std::string(1776, '\0'));

    well.wellBaseName = "B7";
    IMPORTCFG read;
    ASSERT_EQ(ReadImportCfg(well, read), 1);
    EXPECT_TRUE(Same(read, Sample()));
    EXPECT_FALSE(folder.Exists("B7.ifg"));
    EXPECT_EQ(ImportCfgPath(well), folder.File("default.ifg"));
}

// An empty well name would otherwise produce a file called just ".ifg". The write returns 0
// without showing a message.
TEST_F(ImportSettingsTest, NothingIsWrittenWithoutAWell)
{
    well.wellBaseName.clear();
    EXPECT_EQ(WriteImportCfg(well, Sample()), 0);
    EXPECT_FALSE(folder.Exists(".ifg"));
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(ImportSettingsTest, ARefusedWriteIsToldAndKeepsTheOldFile)
{
    folder.WriteBytes("A12.ifg", std::string(1776, '\0'));
    // The result code, the number of boxes and the headline are packed into one string, so "0 1
    // save error" means a failed write that was reported exactly once.
    const auto answer = RunWithWritesRefused(folder.Path(), 100, [&] {
        const int written = WriteImportCfg(well, Sample());
        return std::to_string(written) + " " + std::to_string(messages.Boxes().size()) + " " +
               (messages.Boxes().empty() ? "" : messages.Boxes()[0].Headline());
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, "0 1 save error");
    EXPECT_EQ(folder.ReadBytes("A12.ifg"), std::string(1776, '\0'));
}

} // namespace
