// Text lists made straight from the depth records: the lithology every ten feet and the
// chromatograph table of the Varian installation.
#include <array>
#include <span>

#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/text/ReportTextFile.h"
#include "reports/text/ReportTexts.h"
#include "reports/text/WellRecords.h"
#include "services/OpenWellStore.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/PackedField.h"

namespace {

// The list starts 50 ft (25 records) below the file start and gives every fifth record.
constexpr std::size_t kFirstLithRecord = 25;
constexpr std::size_t kLithRecordStep = 5;

// Channels of the chromatograph with no named field in the depth record, by their byte offset.
constexpr std::size_t kThgOffset = 377;
// Offsets such as 377 and 381 are not multiples of four, so these floats are read through
// PackedField and not through a float pointer. They depend on the byte layout of RECORD and must
// follow any change to it.
constexpr std::size_t kMchOffset = 381;
constexpr std::size_t kNc6Offset = 234;
constexpr std::size_t kBenOffset = 238;
constexpr std::size_t kNc7Offset = 242;
constexpr std::size_t kTolOffset = 246;
constexpr std::size_t kNc8Offset = 250;
constexpr std::size_t kN2Offset = 254;

// The sixteen titles stand in the order of the values VarianLine prints: the depth, eight
// channels, six ratios and CO2. A column added or moved here has to be added or moved there too.
constexpr std::array<const char*, 16> kVarianTitles = {
    "Depth  ",        "THG         ",  "MCH          ", "NC6          ",
    "BEN          ",  "NC7          ", "TOL          ", "NC8           ",
    "N2        ",     "IC4/NC4       ", "IC5/NC5      ", "NC7/MCH      ",
    "TOL/NC7       ", "BEN/NC6     ",  "Ben+TOL/NC6+NC7", "CO2"};

// The depth records from the file start down to the current depth.
int32_t RecordsToCurrentDepth(const WellStore& store)
{
    // Whole records only, as the integer division drops a remainder: at two feet a record, 1000 to
    // 1500 ft gives 250.
    return (store.currentDepth - store.startDepth) / kRecordSpacing;
}

// A denominator of zero or below gives 0, so a channel without gas prints 0.00 and not an
// infinity.
float VarianRatio(float numerator, float denominator)
{
    return denominator > 0 ? numerator / denominator : 0.0f;
}

// One table row, tabs between its columns. The depth is passed apart from the record because the
// caller prints each record at two depths.
std::string VarianLine(const RECORD& r, int64_t depth)
{
    const float thg = PackedField<float>(r, kThgOffset);
    const float mch = PackedField<float>(r, kMchOffset);
    const float nc6 = PackedField<float>(r, kNc6Offset);
    const float ben = PackedField<float>(r, kBenOffset);
    const float nc7 = PackedField<float>(r, kNc7Offset);
    const float tol = PackedField<float>(r, kTolOffset);
    const float nc8 = PackedField<float>(r, kNc8Offset);
    const float n2 = PackedField<float>(r, kN2Offset);
    const auto d = [](float value) { return static_cast<double>(value); };
    return FormatText("%-6lld\t %-7.2f\t %-7.2f\t %-7.2f\t %-7.2f\t %-7.2f\t %-7.2f\t %-7.2f\t "
                      "%-7.2f\t %-7.2f\t %-7.2f\t %-7.2f\t %-7.2f\t %-7.2f\t %-7.2f\t  %-5.2f\t",
                      static_cast<long long>(depth), d(thg), d(mch), d(nc6), d(ben), d(nc7),
                      d(tol), d(nc8), d(n2), d(VarianRatio(r.ic4, r.nc4)),
                      d(VarianRatio(r.ic5, r.nc5)), d(VarianRatio(nc7, mch)),
                      d(VarianRatio(tol, nc7)), d(VarianRatio(ben, nc6)),
                      d(VarianRatio(ben + tol, nc6 + nc7)), d(r.co2)) +
           "\n";
}

} // namespace

// Writes nothing and shows no box when no record could be read.
void ReportHost::ExportTenFootLithology()
{
    WellStore& store = well_.Store();
    const UnclearedRecords<RECORD> records =
        ReadRecordsFromStart(store, RecordsToCurrentDepth(store));
    const std::span<const RECORD> read = records.All();
    if (read.empty())
        return;
    std::string text = FormatText("%s   %s", "DEPTH", "10 Ft Lithology") + "\n";
    // The index goes 25, 30, 35, so a well starting at 1000 ft is listed at 1050, 1060, 1070. With
    // 25 records or fewer the file holds the heading alone.
    for (std::size_t i = kFirstLithRecord; i < read.size(); i += kLithRecordStep) {
        const RECORD& r = read[i];
        text += FormatText("%-6d %-30s", r.depth, report_text::S(r.lithology).c_str()) + "\n";
        // This ends the list only when a listed record lies exactly on the current depth;
        // otherwise the end of the records does.
        if (r.depth == store.currentDepth)
            break;
    }
    const std::string path = sys::JoinPath(store.dataFolder, store.wellBaseName + "-LITH.txt");
    // Only success is told here, since WriteReportTextFile has already shown a box for a refused
    // write.
    if (WriteReportTextFile(path, text, false) == 1)
        ui::MessageBox(FormatText("File Created %s ", path.c_str()), "Saving Ten Ft Lith ");
}

// Names the target file in a box before the table is built, so that box is no sign that the write
// succeeded; a refusal is told afterwards by WriteReportTextFile.
void ReportHost::ExportMassSpecData()
{
    WellStore& store = well_.Store();
    const UnclearedRecords<RECORD> records =
        ReadRecordsFromStart(store, RecordsToCurrentDepth(store));
    const std::span<const RECORD> read = records.All();
    if (read.empty())
        return;
    const std::string path = sys::JoinPath(store.dataFolder, store.wellBaseName + "-VAR.txt");
    ui::MessageBox(FormatText("Saving MS Data to %s", path.c_str()), "Export Varian Data",
                   ui::MB_OK | ui::MB_ICONINFORMATION);
    std::string title;
    for (const char* column : kVarianTitles)
        title += std::string(column) + "   ";
    std::string text = title + "\n";
    for (const RECORD& r : read) {
        // Each record covers two feet; both get its values.
        text += VarianLine(r, r.depth);
        // The depth is widened before adding 1, so the sum cannot overflow: a record at 5000 gives
        // the rows 5000 and 5001.
        text += VarianLine(r, int64_t{r.depth} + 1);
        // Tested after both rows are added, so the record at the current depth is still in the
        // table.
        if (r.depth == store.currentDepth)
            break;
    }
    (void)WriteReportTextFile(path, text, false);
}
