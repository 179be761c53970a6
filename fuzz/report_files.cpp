// The morning report file (".rpt", older reports converted on the way), the short report file
// (".qpt") with what the log does to its list, drawn on the screen and on paper, and the DST file
// (".dst", an older one converted) read by index and whole, its reports printed on a page. The
// first byte chooses the file; the rest is it.
#include "FuzzSupport.h"

#include "app/LogWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/FileOps.h"
#include "reports/files/DstFile.h"

#include <vector>

namespace {

// The reports' blocks on a small page, with a page foot that cuts them and the next page's
// continuation.
void DrawShortReports(LogWindow& w)
{
    constexpr int32_t kRow = 12;
    constexpr int32_t kFoot = 150;
    gfx::Bitmap page(240, 200, gfx::kWhite);
    gfx::Canvas dc(page);
    w.startDepth = 0;
    w.currentDepth = 1 << 20;
    w.visibleBottomY = kFoot;
    for (const bool printing : {false, true}) {
        // The painters draw for the printer inside a printer request's scope, as a printout does.
        const paint::PageRequest request = printing ? w.PrintRequest() : w.CurrentRequest();
        const LogPainter::PageInputs inputs{.request = request, .layers = w.CurrentLayers()};
        const LogPainter::PageScope scope(w, inputs);
        w.printWidthUnit = printing ? 30 : 0;
        w.printLogWidth = printing ? 240 : 0;
        w.reports.DrawShortReports(dc, 0, kFoot, kRow, 0, 0);
        for (const int32_t report : {w.reports.cutMechanicalReport, w.reports.cutMudReport})
            w.reports.DrawCarriedOverShortReport(dc, report, kRow, 0, 0);
        w.reports.DrawShortReports(dc, 0, kFoot, kRow, 0, 40);
    }
}

// The well's DST reports, loaded whole, on a page tall enough for a few blocks.
void PrintDstPage(LogWindow& w)
{
    int64_t bytes = 0;
    const std::vector<DSTREPORT> reports = w.LoadDstRecords(bytes);
    if (reports.empty())
        return;
    gfx::Bitmap page(240, 400, gfx::kWhite);
    gfx::Canvas dc(page);
    const int32_t rowBefore = w.printRowHeight;
    w.printRowHeight = 3;
    w.printPage.pageHeight = 400;
    w.printPage.dstStartY = 0;
    const auto count = static_cast<int32_t>(reports.size() - 1);
    for (int32_t first = 0; first < count;) {
        const int printed = w.PrintDstReports(dc, reports.data(), first, count);
        if (printed == 0)
            break;
        first += printed;
    }
    w.printRowHeight = rowBefore;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    LogWindow& w = fuzz::Window();
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    const int kind = data[0] % 3;
    ++data;
    --size;
    if (kind == 2) {
        (void)sys::DeleteFile(fuzz::Folder() + "FUZZ.dst.old");
        fuzz::WriteInput("FUZZ.dst", data, size);
        DSTREPORT dst;
        for (const int32_t index : {-1, 0, 1 << 30})
            (void)dst_file::ReadDstAt(fuzz::Folder() + "FUZZ.dst", index, dst);
        w.LoadDstDepths();
        PrintDstPage(w);
        return 0;
    }
    if (kind == 0) {
        (void)sys::DeleteFile(fuzz::Folder() + "FUZZ.rpt.old");
        fuzz::WriteInput("FUZZ.rpt", data, size);
        int64_t bytes = 0;
        const std::optional<std::vector<REPORTEX>> reports = w.reports.ReadReportFile(bytes);
        // The reports go back without their spare, as a save writes them.
        if (reports)
            (void)w.reports.WriteReportFile(std::span<const REPORTEX>(*reports).first(reports->size() - 1));
        return 0;
    }
    fuzz::WriteInput("FUZZ.qpt", data, size);
    w.reports.LoadShortReports();
    DrawShortReports(w);
    const int32_t depth = w.reports.shortReportCount > 0 ? w.reports.shortReports[0].depth : 0;
    const int32_t report = w.reports.ShortReportAtOrBelow(depth);
    w.reports.PlaceShortReportBlock(report, report % 2 == 0, depth + 2, 7, 3);
    (void)w.reports.ShiftShortReports(20, depth, DepthShift::RecordBlock);
    (void)w.reports.ShiftShortReports(-10, 1, DepthShift::WholeWell);
    w.reports.TruncateShortReports(depth);
    return 0;
}
