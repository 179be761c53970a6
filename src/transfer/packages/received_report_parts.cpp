// Morning report parts received from a rig ("<well>.003" holds report 3), merged into the well's
// report file at their numbers.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace report_parts {

// No well reaches a thousand morning reports; a larger number would size the merged file.
constexpr uint16_t kHighestReportNumber = 999;

// Only names with three digits after the dot are parts: ".0??" alone would take "W.0ab".
bool IsReportPartName(std::string_view name)
{
    // The last dot counts, so a base name with dots of its own still works: "A.B.003" is judged by
    // "003".
    const std::size_t dot = name.rfind('.');
    // Four is the dot plus three characters: in "W.003" the dot is at 1 and the size 5, so 5 - 1
    // passes, while "W.03" gives 3 and fails.
    if (dot == std::string_view::npos || name.size() - dot != 4)
        return false;
    // The cast keeps a negative char out of isdigit, for which such a value is undefined.
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "<folder><base>.0??" without its extension.
std::string PatternStem(std::string_view pattern)
{
    const std::string text(pattern);
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(0, dot);
}

} // namespace report_parts


int WellTransfer::MergeReceivedReportParts(std::string_view wellBaseName)
{
    const WellStore& w = Store();
    for (const char* extension : {".0??", ".1??", ".2??"}) {
        const std::string pattern = w.dataFolder + std::string(wellBaseName) + extension;
        if (sys::Exists(pattern))
            MergeReportPart(pattern);
    }
    return 1;
}

void WellTransfer::MergeReportPart(std::string_view pattern)
{
    WellStore& w = Store();
    const std::string folder = sys::FolderOf(pattern);
    std::vector<std::string> names = sys::ListMatchingNames(pattern);
    std::erase_if(names,
                  [](const std::string& name) { return !report_parts::IsReportPartName(name); });
    if (names.empty())
        return;
    // Without a readable report file holding at least one record nothing is merged, and the parts
    // stay where they are.
    std::optional<std::vector<REPORT>> records =
        ReadAllRecords<REPORT>(report_parts::PatternStem(pattern) + ".rpt");
    if (!records || records->empty())
        return;

    std::size_t count = records->size();
    std::vector<REPORT> parts;
    std::vector<std::string> merged;
    for (const std::string& name : names) {
        const std::string path = folder + name;
        std::optional<REPORT> part = ReadReportPart(path);
        // The number inside the record decides the slot, not the file's extension. Zero is ruled
        // out because the slot is number - 1 and because zero marks a gap below.
        const bool numbered = part && part->reportNumber != 0 &&
                              part->reportNumber <= report_parts::kHighestReportNumber;
        if (part && !numbered) {
            w.AppendTransferLog(name, FormatText("refused: report number %d",
                                                 static_cast<int>(part->reportNumber)),
                                WellStore::kTransferLogBlank);
            part.reset();
        }
        // Both an unreadable part and one refused for its number end here; the remaining parts are
        // still merged.
        if (!part) {
            (void)transfer::MoveToQuarantine(w.dataFolder, path);
            continue;
        }
        // The file only ever grows: 3 records and a part numbered 6 give a count of 6.
        count = std::max<std::size_t>(count, part->reportNumber);
        parts.push_back(*part);
        merged.push_back(path);
    }
    records->resize(count);
    // A part replaces the record already in its slot; of two parts with one number, the later in
    // the list wins.
    for (const REPORT& part : parts)
        (*records)[part.reportNumber - 1u] = part;
    // Runs front to back, since a gap takes its number from the record before it. With reports 1
    // to 3 on file and part 6 placed, empty slots 3 and 4 become reports 4 and 5, marked as not
    // available.
    for (std::size_t i = 0; i < records->size(); ++i) {
        REPORT& record = (*records)[i];
        if (record.reportNumber != 0)
            continue;
        if (i == 0) {
            record.reportNumber = 1;
            continue;
        }
        record.reportNumber = static_cast<uint16_t>((*records)[i - 1].reportNumber + 1);
        SetFixedText(record.date, FormatText("Report No %d not available",
                                             static_cast<int>(record.reportNumber)));
    }
    // The parts stay until the merged file holds them.
    if (!WriteMergedReports(*records, pattern))
        return;
    for (const std::string& path : merged)
        (void)sys::DeleteFile(path);
}

std::optional<REPORT> WellTransfer::ReadReportPart(const std::string& path)
{
    const std::optional<std::string> bytes = sys::ReadWholeFile(path);
    // A longer file is accepted and its tail ignored; a shorter one could not fill the record.
    if (!bytes || bytes->size() < sizeof(REPORT)) {
        ui::MessageBox(path, "Report Not Available");
        return std::nullopt;
    }
    REPORT part;
    std::memcpy(&part, bytes->data(), sizeof(REPORT));
    return part;
}

int WellTransfer::WriteMergedReports(std::span<const REPORT> records, std::string_view pattern)
{
    const WellStore& w = Store();
    const std::string path = pattern.empty() ? w.dataFolder + w.wellBaseName + ".rpt"
                                             : report_parts::PatternStem(pattern) + ".rpt";
    if (const sys::Result written = ReplaceRecordFile<REPORT>(path, records); !written) {
        ui::MessageBox("File Error\n" + written.error, "Report");
        return 0;
    }
    return 1;
}
