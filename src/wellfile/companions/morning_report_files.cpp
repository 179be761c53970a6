// The morning report file (.rpt) as the depth index and the report dialogs read it: 1600-byte
// records, or older 1264-byte ones converted once on the way.
#include <new>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/CompanionFiles.h"

namespace {

constexpr int64_t kReportExSize = sizeof(REPORTEX);
constexpr int64_t kReportSize = sizeof(REPORT);

} // namespace

std::vector<REPORTEX> WellStore::LoadReportsEx(int64_t& size)
{
    const std::string path = sys::JoinPath(wellFolder, wellBaseName + ".rpt");
    const std::optional<uint64_t> fileSize = sys::FileSize(path);
    if (!fileSize)
        return {};
    const auto bytes = static_cast<int64_t>(*fileSize);
    try {
        // Only a file of whole older records that is not also of whole newer ones is converted.
        if (bytes % kReportExSize != 0 && bytes % kReportSize == 0) {
            int64_t oldBytes = 0;
            const std::optional<std::vector<REPORT>> old =
                LoadCompanionRecords<REPORT>(path, 0, oldBytes);
            if (!old)
                return {};
            std::optional<std::vector<REPORTEX>> converted =
                ConvertOldMorningReports(path, *old);
            if (!converted)
                return {};
            size = static_cast<int64_t>(converted->size()) * kReportExSize;
            return std::move(*converted);
        }
        int64_t newBytes = 0;
        std::optional<std::vector<REPORTEX>> reports =
            LoadCompanionRecords<REPORTEX>(path, 1, newBytes);
        // Whole reports that cannot be read are no empty list: a save would write over them.
        if (!reports && bytes >= kReportExSize)
            return {};
        size = bytes + kReportExSize;
        return reports ? std::move(*reports) : std::vector<REPORTEX>(1);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("REPORTEX ALLOCATION FAILED", "Report info");
        return {};
    }
}

std::vector<REPORT> WellStore::LoadReports(int64_t& size)
{
    const std::string path = sys::JoinPath(wellFolder, wellBaseName + ".rpt");
    try {
        int64_t bytes = 0;
        std::optional<std::vector<REPORT>> reports = LoadCompanionRecords<REPORT>(path, 1, bytes);
        if (!reports)
            return {};
        size = bytes;
        return std::move(*reports);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("REPORT ALLOCATION FAILED", "Report info");
        return {};
    }
}
