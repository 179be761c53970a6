/*
 * Builds the paths of the log and tops PDFs in the send folder under the given data folder.
 */
#include "print/PdfNames.h"

#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kSendFolder = "sendfile/";

} // namespace

std::string LogPdfName(const std::string& dataFolder, const std::string& well, int32_t depth,
                       int scaleMode, bool prefixedNames, bool horizontalView)
{
    std::string name;
    // Well A at depth 5000 in scale mode 3, horizontal, gives 5000_A_1inMD_horz here and
    // A@5000-1inch-horz otherwise.
    if (prefixedNames) {
        name = FormatText("%d_%s", depth, well.c_str());
        name += scaleMode == 3 ? "_1inMD" : scaleMode == 4 ? "_2inMD" : "_5inMD";
        name += horizontalView ? "_horz" : "";
    } else {
        name = FormatText("%s@%d", well.c_str(), depth);
        name += scaleMode == 3 ? "-1inch" : scaleMode == 4 ? "-2inch" : "-5inch";
        name += horizontalView ? "-horz" : "";
    }
    return sys::JoinPath(dataFolder, kSendFolder + name + ".pdf");
}

// The suffix matches the job title PrintLog gives the tops list, so change both together.
std::string TopsPdfName(const std::string& dataFolder, const std::string& well)
{
    return sys::JoinPath(dataFolder, kSendFolder + well + "-tops.pdf");
}
