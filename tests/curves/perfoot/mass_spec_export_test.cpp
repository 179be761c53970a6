// The mass-spectrometer text export, compared byte for byte with a file that
// golden/make_mass_spec_export.py wrote apart from the program from the same well.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "PerFootFixture.h"
#include "app/LogWindow.h"
#include "wellfile/records/RECORD.h"

namespace {

// Builds a small well with known values, exports its mass-spectrometer records as text and
// compares the result with a stored file. The constructor writes the depth records to disk,
// because the export reads them from there, and keeps the mass-spectrometer records in memory,
// because they are passed in as bytes. The 150 records run to 1149 ft, past the current depth of
// 1100, so the stop at that depth is tested too. A change to any value made here requires a new
// golden file.
constexpr int32_t kExportStart = 1000;
constexpr int32_t kExportCurrent = 1100;
constexpr int32_t kExportFitRecords = 150;

// Reads in binary so that line ends stay as stored. A file that cannot be opened gives an empty
// string, which the test rejects before comparing.
std::string GoldenExport()
{
    std::ifstream in(MASS_SPEC_EXPORT_GOLDEN, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes a float at a byte offset within the record, whatever field lies there. The offset plus
// four must stay inside the record.
void PutChannel(FITRECORD& record, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof value);
}

class MassSpecExport : public PerFootFixture {
protected:
    // The well the golden file was written from: depth records every 2 ft from 1000 to 1100
    // with their one-foot rates, and 150 mass-spectrometer records from 1000 ft.
    MassSpecExport()
    {
        window.startDepth = kExportStart;
        window.currentDepth = kExportCurrent;
        std::vector<RECORD> depthRecords;
        for (int32_t k = 0; k <= (kExportCurrent - kExportStart) / 2; ++k) {
            RECORD r{};
            r.depth = kExportStart + 2 * k;
            // The exceptions fall at 1006 ft, where the shallow rate is 0 instead of 1.25, and at
            // 1008 ft, where the deep rate is -1 instead of 2.5. The deep rate also reaches 0 by
            // itself at k = 24, 1048 ft, and is negative below that.
            r.drillRateShallowFoot = k == 3 ? 0.0f : 0.25f * static_cast<float>(k) + 0.5f;
            r.drillRateDeepFoot = k == 4 ? -1.0f : 3.0f - 0.125f * static_cast<float>(k);
            depthRecords.push_back(r);
        }
        temp.WriteRecords<RECORD>("well/test.dvw", depthRecords);

        std::vector<std::size_t> channels;
        // Offsets step by four, the size of a float: 26 channels here, 7 in the next loop and 23
        // listed singly.
        for (std::size_t o = 358; o <= 458; o += 4)
            channels.push_back(o);
        for (std::size_t o = 510; o <= 534; o += 4)
            channels.push_back(o);
        for (const std::size_t o : {330, 326, 342, 136, 334, 338, 128, 318, 68, 314, 92, 538, 274,
                                    278, 282, 322, 202, 250, 462, 466, 470, 474, 478})
            channels.push_back(o);
        std::vector<FITRECORD> fit(kExportFitRecords);
        for (int32_t i = 0; i < kExportFitRecords; ++i) {
            FITRECORD& r = fit[static_cast<std::size_t>(i)];
            r.depth = static_cast<float>(kExportStart + i);
            // Each channel's value depends on its offset, so two exchanged columns would show.
            // Offset 358 in record 2 gives 360 / 8 = 45; eighths of this size are exact in a
            // float.
            for (const std::size_t o : channels)
                PutChannel(r, o, static_cast<float>(static_cast<double>(o + i) / 8.0));
            // Days stay within 1 to 28 and so exist in every month. Record 10 reads day 11, month
            // 11, 1999, at 10:10:10.
            r.stampDay = static_cast<uint16_t>(1 + i % 28);
            r.stampMonth = static_cast<uint16_t>(1 + i % 12);
            r.stampYear = i == 10 ? 1999 : 2025;
            r.stampHour = static_cast<uint16_t>(i % 24);
            r.stampMinute = static_cast<uint16_t>((i * 7) % 60);
            r.stampSecond = static_cast<uint16_t>((i * 13) % 60);
        }
        // Set after the channel loop, which could otherwise overwrite it.
        fit[7].c1 = -12345.75f;
        records.resize(fit.size() * sizeof(FITRECORD));
        std::memcpy(records.data(), fit.data(), records.size());
    }

    std::vector<uint8_t> records;
};

TEST_F(MassSpecExport, WritesTheGoldenFileAndStopsAfterTheCurrentDepth)
{
    ASSERT_EQ(window.ExportMassSpecText(records, kExportFitRecords), 1);

    const std::string golden = GoldenExport();
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(temp.ReadBytes("data/test-MS.txt"), golden);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Saving MS Data to " + temp.File("data/test-MS.txt"));
    EXPECT_EQ(boxes.Boxes()[0].caption, "Saving Mas Spec Data ");
}

TEST_F(MassSpecExport, FewerThanAHundredRecordsAreNoData)
{
    EXPECT_EQ(window.ExportMassSpecText(records, 99), 0);
    // The count never reaches past the records handed over.
    records.resize(99 * sizeof(FITRECORD));
    // The count still says 150, but the bytes hold 99 records, and the smaller number decides.
    EXPECT_EQ(window.ExportMassSpecText(records, kExportFitRecords), 0);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "No Mas Spec Data");
    EXPECT_FALSE(temp.Exists("data/test-MS.txt"));
}

TEST_F(MassSpecExport, NoDepthRecordsWriteNothingAndAnUnwritableFileIsShown)
{
    window.dvwPath = temp.File("well/none.dvw");
    EXPECT_EQ(window.ExportMassSpecText(records, kExportFitRecords), 0);
    EXPECT_TRUE(boxes.Boxes().empty());

    // The depth file has to be found again, or the call would end before it tried to open the text
    // file.
    window.dvwPath = temp.File("well/test.dvw");
    window.dataFolder = temp.File("missing/");
    EXPECT_EQ(window.ExportMassSpecText(records, kExportFitRecords), 0);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "Unable to open file");
    EXPECT_EQ(boxes.Boxes()[1].caption, "File Error");
}

} // namespace
