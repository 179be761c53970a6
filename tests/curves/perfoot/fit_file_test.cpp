// The mass-spectrometer file on disk: its creation, windows read and written within the stored
// depths, the file that ends in part of a record, and the window's in-memory copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PerFootFixture.h"
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "support/PackedValue.h"

namespace {

// Exercises the window's FIT calls against real files in a temporary well folder and checks the
// bytes or records left on disk. A test usually lays out a file of 622-byte records, sets the
// stored first and last depths, makes one call, then reads the file back independently of the
// window. Those stored depths matter as much as the file: reads and writes are clamped by them, so
// a test that writes its own file must set them before it calls. Message boxes and the journal are
// the other two outputs compared.
class FitFile : public PerFootFixture {
protected:
    // A file of records 5000 to 5099 and the stored FIT depths of such a file.
    void WriteHundredRecords()
    {
        // The count is 5100 - 5000 = 100, so the last record is 5099 while the stored end depth is
        // 5100, one foot past it. That extra foot lets a write add one record at the file's end.
        WriteFile("test.fit", Feet<FITRECORD>(kStart, kCurrent - kStart));
        window.fitStartDepth = kStart;
        window.fitEndDepth = kCurrent;
    }

    // Copies the two bytes out instead of casting a pointer, since the offset need not suit a
    // uint16_t. The caller must keep at + 2 within the string; nothing here checks it.
    uint16_t U16At(const std::string& bytes, std::size_t at) const
    {
        uint16_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }
};

TEST_F(FitFile, ANewFileHoldsOneMarkedRecordPerFootUpToTheEndDepth)
{
    // Cleared first so that the end depth compared below can come from nothing but the creation.
    window.fitEndDepth = 0;
    ASSERT_EQ(window.CreateFitFile(kStart, kCurrent), 1);

    const std::string bytes = temp.ReadBytes("well/test.fit");
    // 100 feet of 622 bytes each. The mark read at byte 172 of a record is that same number, the
    // record's length.
    ASSERT_EQ(bytes.size(), 62200u);
    const std::vector<FITRECORD> records = temp.ReadRecords<FITRECORD>("well/test.fit");
    EXPECT_EQ(Value(records[0].depth), 5000.0f);
    EXPECT_EQ(U16At(bytes, 172), 622);
    EXPECT_EQ(Value(records[99].depth), 5099.0f);
    // Record 99 begins at byte 99 * 622 = 61578, so its mark lies at 61750.
    EXPECT_EQ(U16At(bytes, 99 * 622 + 172), 622);
    EXPECT_EQ(Value(records[99].c1), 0.0f);
    EXPECT_EQ(window.fitStartDepth, kStart);
    EXPECT_EQ(window.fitEndDepth, kCurrent);

    // A start above the well's starts the file there; the switch off creates nothing.
    ASSERT_EQ(window.CreateFitFile(kStart + 20, kStart + 30), 1);
    // The well starts at 5000, so an end of 5030 gives 30 records even though 5020 was asked as
    // the start.
    EXPECT_EQ(temp.ReadRecords<FITRECORD>("well/test.fit").size(), 30u);
    window.features.massSpectrometer = false;
    EXPECT_EQ(window.CreateFitFile(kStart, kCurrent), 0);
    EXPECT_EQ(temp.ReadRecords<FITRECORD>("well/test.fit").size(), 30u);
}

TEST_F(FitFile, AReadStopsAtTheFilesEndWithARecordOfDepthZeroAfterTheLast)
{
    WriteHundredRecords();
    std::vector<FITRECORD> buffer(12);
    // A depth of -1 in each record makes the zero found after the last one read a value that the
    // read itself put there.
    for (FITRECORD& r : buffer)
        r.depth = -1;

    // The stored span would allow indexes 95 to 100, six records, but the file ends at index 99,
    // so five come back.
    EXPECT_EQ(window.ReadFitRecords(buffer, window.fitPath, 95, 10), 5);
    EXPECT_EQ(Value(buffer[0].depth), 5095.0f);
    EXPECT_EQ(Value(buffer[4].depth), 5099.0f);
    EXPECT_EQ(Value(buffer[5].depth), 0.0f);

    // The stored span caps the count: 3 feet of depths read 3 records.
    window.fitEndDepth = kStart + 2;
    // The last index allowed is 5002 - 5000 = 2, which makes three records, 0 to 2.
    EXPECT_EQ(window.ReadFitRecords(buffer, window.fitPath, 0, 10), 3);
    EXPECT_EQ(Value(buffer[3].depth), 0.0f);
    // A buffer never takes more than it holds beside the record after the last.
    window.fitEndDepth = kCurrent;
    std::vector<FITRECORD> small(4);
    // One of the four places is kept for the closing record of depth zero, which leaves three for
    // data.
    EXPECT_EQ(window.ReadFitRecords(small, window.fitPath, 0, 10), 3);
    EXPECT_EQ(Value(small[3].depth), 0.0f);
}

TEST_F(FitFile, AFileThatCannotBeReadIsJournalled)
{
    std::vector<FITRECORD> buffer(3);
    // No file has been written yet, so the read fails at once; the journal line carries the
    // current depth, 5100.
    EXPECT_EQ(window.ReadFitRecords(buffer, window.fitPath, 0, 1), 0);
    EXPECT_NE(Journal().find("Unable to read FIT file  5100  "), std::string::npos) << Journal();
}

TEST_F(FitFile, APartialRecordIsKeptAsATimedCopyAndCutOffTheFile)
{
    WriteFile("test.fit", Feet<FITRECORD>(kStart, 1));
    // One whole record and a stray byte, 623 bytes in all.
    temp.WriteBytes("well/test.fit", temp.ReadBytes("well/test.fit") + "x");
    const std::string damaged = temp.ReadBytes("well/test.fit");
    window.fitStartDepth = kStart;
    window.fitEndDepth = kCurrent;
    std::vector<FITRECORD> buffer(4);

    // One record stops before the partial one.
    EXPECT_EQ(window.ReadFitRecords(buffer, window.fitPath, 0, 1), 1);
    EXPECT_TRUE(boxes.Boxes().empty());

    // Asking for a second record reaches the stray byte. The result is then 0 even though the
    // first record is whole, and the buffer starts with depth zero, so a caller takes nothing from
    // a damaged file.
    EXPECT_EQ(window.ReadFitRecords(buffer, window.fitPath, 0, 2), 0);
    EXPECT_EQ(Value(buffer[0].depth), 0.0f);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "FIT file is corrupted");
    EXPECT_EQ(boxes.Boxes()[0].caption, window.fitPath);
    EXPECT_NE(Journal().find("Unable to read FIT file"), std::string::npos);
    // The whole record stays; the damaged file is kept as it was beside it.
    EXPECT_EQ(temp.ReadBytes("well/test.fit"), damaged.substr(0, 622));
    // The copy's name has a changing part after the @, so it is found by pattern and must be the
    // single match.
    const std::vector<std::string> copies =
        sys::ListMatchingNames(temp.File("well/test@*.fit"));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(sys::ReadWholeFile(temp.File("well/" + copies[0])).value_or(""), damaged);
}

TEST_F(FitFile, NothingIsCutWhenTheCopyCannotBeMade)
{
    WriteFile("test.fit", Feet<FITRECORD>(kStart, 2));
    temp.WriteBytes("well/test.fit", temp.ReadBytes("well/test.fit") + "xy");
    const std::string damaged = temp.ReadBytes("well/test.fit");
    window.fitStartDepth = kStart;
    window.fitEndDepth = kCurrent;
    // Just the folder moves; fitPath still names the damaged file. The read therefore reaches the
    // partial record, but has nowhere to put the copy, and the file must keep its two extra bytes.
    window.wellFolder = temp.File("missing/");
    std::vector<FITRECORD> buffer(4);

    EXPECT_EQ(window.ReadFitRecords(buffer, window.fitPath, 0, 3), 0);
    EXPECT_EQ(temp.ReadBytes("well/test.fit"), damaged);
}

// One write tried on the hundred-record file: the stored end depth, the first index and count
// asked for, and the number of records that should be written. With an end of 5100, index 95 and
// count 10, indexes 95 to 100 are taken, hence 6.
struct WriteWindowCase {
    int32_t fitEnd;
    int32_t first;
    int32_t count;
    int32_t written;
};

class FitWriteWindow : public FitFile, public ::testing::WithParamInterface<WriteWindowCase> {};

TEST_P(FitWriteWindow, StaysWithinTheStoredDepths)
{
    WriteHundredRecords();
    window.fitEndDepth = GetParam().fitEnd;
    // Twenty records are handed over, so the case that asks for 25 can write no more than 20.
    std::vector<FITRECORD> records = Feet<FITRECORD>(7000, 20);
    for (FITRECORD& r : records)
        r.c1 = 42;

    EXPECT_EQ(window.WriteFitRecords(records, window.fitPath, GetParam().first, GetParam().count),
              GetParam().written);
    const std::vector<FITRECORD> file = temp.ReadRecords<FITRECORD>("well/test.fit");
    // Counting the value 42 in the whole file shows that the returned number matches what reached
    // the disk, including a record appended at index 100.
    int32_t changed = 0;
    for (const FITRECORD& r : file)
        changed += r.c1 == 42 ? 1 : 0;
    EXPECT_EQ(changed, GetParam().written);
}

// The stored last depth less the extended file's first depth is the last index a write takes;
// equal depths take one record.
INSTANTIATE_TEST_SUITE_P(Clamps, FitWriteWindow,
                         ::testing::Values(WriteWindowCase{PerFootFixture::kCurrent, 10, 5, 5},
                                           WriteWindowCase{PerFootFixture::kCurrent, 95, 10, 6},
                                           WriteWindowCase{PerFootFixture::kStart + 3, 0, 10, 4},
                                           WriteWindowCase{PerFootFixture::kStart, 0, 10, 1},
                                           WriteWindowCase{PerFootFixture::kCurrent, 0, 25, 20}));

TEST_F(FitFile, AMissingFileIsCreatedBeforeTheWrite)
{
    std::vector<FITRECORD> records = Feet<FITRECORD>(kStart + 10, 2);
    records[0].c1 = 7;
    // The hundred empty feet have to exist before index 10 can be written, so the file ends up
    // with 100 records and not two.
    EXPECT_EQ(window.WriteFitRecords(records, window.fitPath, 10, 2), 2);
    const std::vector<FITRECORD> file = temp.ReadRecords<FITRECORD>("well/test.fit");
    ASSERT_EQ(file.size(), 100u);
    EXPECT_EQ(Value(file[10].c1), 7.0f);
    EXPECT_EQ(Value(file[99].depth), 5099.0f);
}

TEST_F(FitFile, AnExistingFileThatCannotBeOpenedIsReportedAndLeftAlone)
{
    // A folder under the file's own name exists but cannot be opened as a file, which separates
    // this case from the missing file that a write creates.
    ASSERT_TRUE(sys::CreateFolders(window.fitPath));
    std::vector<FITRECORD> records(2);
    EXPECT_EQ(window.WriteFitRecords(records, window.fitPath, 0, 1), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "File Open Failed");
    EXPECT_EQ(boxes.Boxes()[0].caption, "ERROR");
    EXPECT_TRUE(sys::IsFolder(window.fitPath));
}

TEST_F(FitFile, TheBufferHoldsTheFileAndRoomBeyondTheCurrentDepth)
{
    std::vector<FITRECORD> records = Feet<FITRECORD>(kStart, kCurrent - kStart);
    records[60].c1 = 9;
    WriteFile("test.fit", records);
    window.fitStartDepth = kStart;
    window.fitEndDepth = 0;

    ASSERT_TRUE(window.LoadFitBuffer());
    // The buffer is counted in bytes: 100 feet of the well and 100 spare records. Drilling mode
    // adds 10000 more, as checked below.
    EXPECT_EQ(window.fitBuffer.size(), (100u + 100u) * sizeof(FITRECORD));
    EXPECT_EQ(window.fitEndDepth, kCurrent);
    FITRECORD loaded;
    // The buffer is raw bytes, so a record is copied out before its fields are read.
    std::memcpy(&loaded, window.fitBuffer.data() + 60 * sizeof loaded, sizeof loaded);
    EXPECT_EQ(Value(loaded.c1), 9.0f);
    std::memcpy(&loaded, window.fitBuffer.data() + 100 * sizeof loaded, sizeof loaded);
    EXPECT_EQ(Value(loaded.depth), 0.0f);

    window.drillingMode = true;
    ASSERT_TRUE(window.LoadFitBuffer());
    EXPECT_EQ(window.fitBuffer.size(), (100u + 100u + 10000u) * sizeof(FITRECORD));
}

TEST_F(FitFile, WithoutAFileTheBufferIsMadeOnlyWhileDrilling)
{
    EXPECT_FALSE(window.LoadFitBuffer());
    EXPECT_TRUE(window.fitBuffer.empty());
    EXPECT_NE(Journal().find("Load FIT Buffer Failed at  5100  "), std::string::npos);
    EXPECT_FALSE(temp.Exists("well/test.fit"));

    // The same call now creates the file for the well's 100 feet and then loads it, where without
    // drilling it left the disk untouched.
    window.drillingMode = true;
    EXPECT_TRUE(window.LoadFitBuffer());
    EXPECT_EQ(temp.ReadRecords<FITRECORD>("well/test.fit").size(), 100u);
    EXPECT_EQ(window.fitBuffer.size(), 10200u * sizeof(FITRECORD));
}

TEST_F(FitFile, AShortWellReleasesTheBuffer)
{
    WriteHundredRecords();
    // Stands for a buffer left from an earlier load, so that finding it empty proves it was
    // released.
    window.fitBuffer.resize(10 * sizeof(FITRECORD));
    // A span of 40 feet is refused although the file itself holds a hundred good records.
    window.currentDepth = kStart + 40;
    EXPECT_FALSE(window.LoadFitBuffer());
    EXPECT_TRUE(window.fitBuffer.empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "fit load failed");
}

} // namespace
