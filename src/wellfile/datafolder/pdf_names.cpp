/*
 * Composes the paths of printed PDF files in the send folder. The four builders only join text and
 * don't check whether the file exists. UnusedPdfName makes that check on a finished path, so a
 * built path must pass through it to get a free name.
 */
#include "wellfile/datafolder/PdfNames.h"

#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/FormatText.h"

namespace {

// Exclusive bound: the last suffix tried is "-9999".
constexpr int kMostPdfCopies = 10000;

} // namespace

std::string LogPdfName(const std::string& dataFolder, const std::string& well, int32_t depth,
                       int scaleMode, bool prefixedNames, bool horizontalView)
{
    std::string name;
    if (prefixedNames) {
        name = FormatText("%d_%s", depth, well.c_str());
        // Any mode but 3 and 4 is named as 5 inches. Well "A" at 3000 in mode 3 gives
        // "3000_A_1inMD" here, "A@3000-1inch" below.
        name += scaleMode == 3 ? "_1inMD" : scaleMode == 4 ? "_2inMD" : "_5inMD";
        name += horizontalView ? "_horz" : "";
    } else {
        name = FormatText("%s@%d", well.c_str(), depth);
        name += scaleMode == 3 ? "-1inch" : scaleMode == 4 ? "-2inch" : "-5inch";
        name += horizontalView ? "-horz" : "";
    }
    // The folder already ends in "/", so the name follows directly.
    return DataSubfolder(dataFolder, kSendFolderName) + name + ".pdf";
}

std::string ReportPdfName(const std::string& dataFolder, const std::string& name)
{
    return DataSubfolder(dataFolder, kSendFolderName) + name + ".pdf";
}

std::string ChartPdfName(const std::string& dataFolder, const std::string& well,
                         std::string_view chart)
{
    return DataSubfolder(dataFolder, kSendFolderName) + well + "-" + std::string(chart) + ".pdf";
}

std::string TopsPdfName(const std::string& dataFolder, const std::string& well)
{
    return DataSubfolder(dataFolder, kSendFolderName) + well + "-tops.pdf";
}

std::string UnusedPdfName(const std::string& path)
{
    if (!sys::Exists(path))
        return path;
    // The number goes before the extension: "x.pdf" becomes "x-2.pdf".
    const std::string stem = path.ends_with(".pdf") ? path.substr(0, path.size() - 4) : path;
    for (int copy = 2; copy < kMostPdfCopies; ++copy) {
        std::string candidate = FormatText("%s-%d.pdf", stem.c_str(), copy);
        if (!sys::Exists(candidate))
            return candidate;
    }
    return path;
}
