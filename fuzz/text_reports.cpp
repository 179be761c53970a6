// The text reports over a well whose files are the input: the first byte chooses the file (the
// header, the depth records, the bits, the shows, the tops, the DSTs or the morning reports)
// and the rest is it; then the latest reports, the lists, both end-of-well layouts and the
// day counts of the header's dates are written from it.
#include "FuzzSupport.h"

#include <array>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "reports/text/DaysBetweenDates.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

constexpr std::array<const char*, 7> kTextReportInputs = {".hdr", ".dvw", ".bit", ".sho",
                                                          ".topx", ".dst", ".rpt"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    LogWindow& w = fuzz::Window();
    static const bool noOpener = sys::RegistryFile::User()
                                     .SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                "/nonexistent-opener")
                                     .ok;
    (void)noOpener;
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    for (const char* extension : kTextReportInputs)
        (void)sys::DeleteFile(fuzz::Folder() + "FUZZ" + extension);
    const char* extension = kTextReportInputs[data[0] % kTextReportInputs.size()];
    fuzz::WriteInput(std::string("FUZZ") + extension, data + 1, size - 1);
    w.startDepth = 1000;
    // A damaged input is kept aside as "FUZZ-<extension>.damaged": the next starts without it.
    fuzz::RemoveFiles(fuzz::Folder() + "*.damaged");
    w.currentDepth = 1100;
    w.wellFileOpen = true;

    w.reports.WriteLatestReportsAsText(fuzz::Folder() + "FUZZ");
    w.reports.ExportTenFootLithology();
    w.reports.ExportMassSpecData();
    w.reports.WriteEndOfWellReport();
    w.reports.WriteEndOfWellSummary();
    WELLHEADER header;
    if (w.LoadWellHeader(header) == 1)
        (void)DaysBetweenDates(FixedText(header.spudDate), FixedText(header.endDate));
    return 0;
}
