// The mud weights and the short report a saved morning report leaves in the well's other files.
#include "reports/morning/ReportSaving.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/QREPORT.h"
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

void StoreMudWeights(LogWindow& w, int32_t reportDepth, std::string_view weightIn,
                     std::string_view weightOut)
{
    const int32_t index = (reportDepth - w.startDepth) / kRecordSpacing;
    if ((weightIn.empty() && !(w.drillingMode && !weightOut.empty())) ||
        index <= kFirstMudWeightRecord)
        return;
    std::array<RECORD, 2> record{};
    if (w.ReadDepthRecords(record, w.dvwPath, index, 1) != 1)
        return;
    if (const auto out = LeadingWeight(weightOut))
        record[0].mudWeightOut = *out;
    if (const auto in = LeadingWeight(weightIn))
        record[0].mudWeightIn = *in;
    if (record[0].mudWeightOut > 0 || record[0].mudWeightIn > 0)
        (void)w.WriteDepthRecords(std::span<const RECORD>(record.data(), 1), w.dvwPath, index, 1);
}

bool AppendShortReport(LogWindow& w, const std::function<void(QREPORT&)>& fill)
{
    const std::string path = sys::JoinPath(w.wellFolder, w.wellBaseName + ".qpt");
    std::vector<QREPORT> all = ReadAllRecords<QREPORT>(path).value_or(std::vector<QREPORT>{});
    QREPORT report = all.empty() ? QREPORT{} : all.back();
    fill(report);
    all.push_back(report);
    if (const sys::Result saved = ReplaceRecordFile(path, std::span<const QREPORT>(all)); !saved) {
        ui::MessageBox("File Error\n" + saved.error, "Report");
        return false;
    }
    w.reports.LoadShortReports();
    return true;
}

} // namespace report_saving
