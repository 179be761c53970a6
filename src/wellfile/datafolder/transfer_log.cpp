// The transfer log: one line per file copy or receive event, for the office to trace a well's
// files.
#include <array>

#include "wellfile/WellStore.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

// Indexed by labelIndex. Entry 2 is a blank, so it widens the gap in the line instead of adding
// words.
constexpr std::array<const char*, 3> kLabels = {"copy failed to", "files copied to", " "};

} // namespace

// A labelIndex outside 0 to 2 is no error: the line is then written without a label. Returns 1
// when the line was appended, 0 when not.
int WellStore::AppendTransferLog(std::string_view name, std::string_view text, int labelIndex)
{
    const sys::SystemTime now = sys::LocalTime();
    // The %s fields need text that ends in a null, which a string_view does not promise, hence the
    // copies.
    const std::string nameText(name);
    const std::string textText(text);
    const bool labelled = labelIndex >= 0 && labelIndex < static_cast<int>(kLabels.size());
    const std::string line =
        labelled ? FormatText(" %s %s  %s  at %2d:%02d , %2d/%d/%2d\n", nameText.c_str(),
                              kLabels[labelIndex], textText.c_str(), now.hour, now.minute,
                              now.month, now.day, now.year)
                 : FormatText(" %s %s  at %2d:%02d , %2d/%d/%2d\n", nameText.c_str(),
                              textText.c_str(), now.hour, now.minute, now.month, now.day,
                              now.year);
    return sys::AppendToFile(sys::JoinPath(dataFolder, "download.txt"), line) ? 1 : 0;
}
