// Bit runs and the last record of the report files, as the editors and the short report read
// them.
#include "wellfile/WellStore.h"
#include "platform/sys/Paths.h"
#include "wellfile/companions/CompanionFiles.h"

namespace {

// Extra records that LoadBitRecords asks for behind those of the file.
constexpr std::size_t kSpareBitRecords = 2;

} // namespace

// The returned vector is longer than count by the spare records, so loop to count, not to size().
// When nothing could be loaded it is empty and has no spares either.
std::vector<BITRECORD> WellStore::LoadBitRecords(int& count)
{
    int64_t fileBytes = 0;
    std::optional<std::vector<BITRECORD>> records = LoadCompanionRecords<BITRECORD>(
        sys::JoinPath(wellFolder, wellBaseName + ".bit"), kSpareBitRecords, fileBytes);
    if (!records) {
        count = 0;
        return {};
    }
    // Three runs in the file give a vector of 5 and a count of 3.
    count = static_cast<int>(records->size() - kSpareBitRecords);
    // The vector lives inside the optional, so without the move it would be copied.
    return std::move(*records);
}

std::string WellStore::CompanionPath(std::string_view wellName, std::string_view extension) const
{
    return sys::JoinPath(wellFolder, std::string(wellName) + std::string(extension));
}

int WellStore::ReadLastShow(SHOWREPORT& record, std::string_view wellName)
{
    return ReadLastCompanionRecord(CompanionPath(wellName, ".sho"), record) ? 1 : 0;
}

int WellStore::ReadLastReport(REPORT& record, std::string_view wellName)
{
    return ReadLastCompanionRecord(CompanionPath(wellName, ".rpt"), record) ? 1 : 0;
}

// Opens the same ".rpt" path as ReadLastReport; the caller has to know which form the file holds.
int WellStore::ReadLastReportEx(REPORTEX& record, std::string_view wellName)
{
    return ReadLastCompanionRecord(CompanionPath(wellName, ".rpt"), record) ? 1 : 0;
}

int WellStore::ReadLastDst(DSTREPORT& record, std::string_view wellName)
{
    return ReadLastCompanionRecord(CompanionPath(wellName, ".dst"), record) ? 1 : 0;
}
