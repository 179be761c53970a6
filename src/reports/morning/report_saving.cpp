// The mud weights and the short report a saved morning report leaves in the well's other files.
#include "reports/morning/ReportSaving.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/QREPORT.h"
#include "reports/ReportHost.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"

namespace report_saving {
namespace {

constexpr int32_t kFirstMudWeightRecord = 25;

// The weight the text starts with; none when it does not start with digits and points.
std::optional<float> LeadingWeight(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[length])) || text[length] == '.'))
        ++length;
    if (length < 1 || length > 19)
        return std::nullopt;
    return std::strtof(std::string(text.substr(0, length)).c_str(), nullptr);
}

} // namespace

void StoreMudWeights(ReportHost& host, int32_t reportDepth, std::string_view weightIn,
                     std::string_view weightOut)
{
    WellStore& store = host.Store();
    const int32_t index = (reportDepth - store.startDepth) / kRecordSpacing;
    if ((weightIn.empty() && !(host.Installed().RunsDrillingMode() && !weightOut.empty())) ||
        index <= kFirstMudWeightRecord)
        return;
    std::array<RECORD, 2> record{};
    if (store.ReadDepthRecords(record, store.dvwPath, index, 1) != 1)
        return;
    if (const auto out = LeadingWeight(weightOut))
        record[0].mudWeightOut = *out;
    if (const auto in = LeadingWeight(weightIn))
        record[0].mudWeightIn = *in;
    if (record[0].mudWeightOut > 0 || record[0].mudWeightIn > 0)
        (void)store.WriteDepthRecords(std::span<const RECORD>(record.data(), 1), store.dvwPath,
                                      index, 1);
}

bool AppendShortReport(ReportHost& host, const std::function<void(QREPORT&)>& fill)
{
    const WellStore& store = host.Store();
    const std::string path = sys::JoinPath(store.wellFolder, store.wellBaseName + ".qpt");
    std::vector<QREPORT> all = ReadAllRecords<QREPORT>(path).value_or(std::vector<QREPORT>{});
    QREPORT report = all.empty() ? QREPORT{} : all.back();
    fill(report);
    all.push_back(report);
    if (const sys::Result saved = ReplaceRecordFile(path, std::span<const QREPORT>(all)); !saved) {
        ui::MessageBox("File Error\n" + saved.error, "Report");
        return false;
    }
    host.LoadShortReports();
    return true;
}

} // namespace report_saving
