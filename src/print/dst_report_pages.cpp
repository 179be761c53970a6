// The DST report pages that follow the log, and the loader of the well's DST reports.
#include <string>
#include <string_view>
#include <vector>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "wellfile/companions/DSTREPORT.h"
#include "reports/files/DstFile.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

// The room one report block takes, in row units.
constexpr int32_t kDstBlockRows = 54;

// The pen is 3 wide at row units of exactly 30 and 36, otherwise 2 below 60 and 6 from there up:
// 35 gives 2, 36 gives 3.
int32_t DstPenWidth(int32_t r)
{
    if (r == 30 || r == 36)
        return 3;
    return r < 60 ? 2 : 6;
}

// One report's block from y in the text font; the y of its last line.
class DstBlockPrinter {
public:
    // The font is held by reference, so it must outlive the printer.
    DstBlockPrinter(PrintHost& host, gfx::Canvas& dc, const gfx::Font& font, int32_t r)
        : host_(host), dc_(dc), font_(font), r_(r), s_(2 * r), x0_(2 * r)
    {
    }

    // Sets y_ afresh, so one printer serves report after report. The steps add up to 22.95 lines,
    // about 45.9 row units, and kDstBlockRows must cover them and the last line's own height;
    // check it when adding a line here.
    int32_t Print(const DSTREPORT& dst, int32_t y)
    {
        y_ = y;
        Text(0, FormatText("DST NO.: %s   From:  %s  TO:  %s",
                           std::string(FixedText(dst.number)).c_str(),
                           std::string(FixedText(dst.fromDepth)).c_str(),
                           std::string(FixedText(dst.toDepth)).c_str()),
             true);
        Step(1.5);
        Text(0, "FORMATION:");
        Text(12, FormatText("%s ", std::string(FixedText(dst.formation)).c_str()));
        Step(1.25);
        Text(10, "PRESSURE (psi) ");
        Text(35, "TIME (min)");
        Step(1.25);
        Text(0, "INITIAL HYD:");
        Text(14, FixedText(dst.initialHydrostatic));
        Step(1.3);
        Timed("INITIAL FLOW:", FixedText(dst.initialFlowPressure), FixedText(dst.initialFlowTime));
        Step(1.3);
        Timed("INITIAL SHUT IN:", FixedText(dst.initialShutInPressure),
              FixedText(dst.initialShutInTime));
        Step(1.3);
        Timed("FINAL FLOW:", FixedText(dst.finalFlowPressure), FixedText(dst.finalFlowTime));
        Step(1.3);
        Timed("FINAL SHUT IN:", FixedText(dst.finalShutInPressure), FixedText(dst.finalShutInTime));
        Step(1.3);
        Text(0, "FINAL HYD:");
        Text(14, FixedText(dst.finalHydrostatic));
        Step(1.5);
        Text(0, "DRILL PIPE RECOVERY:");
        Step(1.25);
        Text(0, FixedText(dst.drillPipeRecovery[0]));
        Step(1.3);
        Text(0, FixedText(dst.drillPipeRecovery[1]));
        Step(1.25);
        Text(0, "SAMPLER RECOVERY:");
        Step(1.25);
        Text(0, FixedText(dst.samplerRecovery[0]));
        Step(1.3);
        Text(0, FixedText(dst.samplerRecovery[1]));
        Step(1.0);
        Text(0, "COMMENTS:");
        // An empty comment still takes its step, so blocks are equally high whatever their text.
        for (const std::string_view comment :
             {FixedText(dst.comment1), FixedText(dst.comments23[0]), FixedText(dst.comments23[1])}) {
            Step(1.2);
            Text(0, comment);
        }
        return y_;
    }

private:
    // Each step is cut to a whole number on its own: at a row unit of 25, 1.25 lines of 50 give
    // 62.
    void Step(double lines) { y_ += Trunc(lines * s_); }
    // rowsRight counts row units from the left margin: at a row unit of 30, column 14 lands at 60
    // + 420 = 480.
    void Text(int32_t rowsRight, std::string_view text, bool underline = false)
    {
        (void)host_.DrawHeaderText(dc_, text, font_, x0_ + rowsRight * r_, y_, underline, 0);
    }
    void Timed(std::string_view label, std::string_view pressure, std::string_view time)
    {
        Text(0, label);
        Text(14, pressure);
        Text(35, time);
    }

    PrintHost& host_;
    gfx::Canvas& dc_;
    const gfx::Font& font_;
    const int32_t r_;
    const int32_t s_;
    const int32_t x0_;
    int32_t y_ = 0;
};

} // namespace

// The next call can go on from first plus the result, with printPage.dstStartY carrying the
// vertical position between calls.
int PrintHost::PrintDstReports(gfx::Canvas& dc, const DSTREPORT* reports, int32_t first,
                               int32_t count)
{
    LogWindow& w = win();
    const int32_t r = w.printRowHeight;
    const int32_t block = kDstBlockRows * r;
    int32_t y = printPage.dstStartY + r;
    // The room is tested before the title is drawn, yet covers it: the title's 3 row units and a
    // block's 45.9 come to 48.9 of the 54. Without room, the start moves to 10 row units, and the
    // next call, adding one, begins at 11.
    if (printPage.pageHeight < y + block) {
        printPage.dstStartY = 10 * r;
        return 0;
    }

    // The matching Restore undoes the pen, the alignment and the font that DrawHeaderText leaves
    // selected.
    dc.Save();
    dc.SetPen({gfx::PenStyle::Solid, DstPenWidth(r), gfx::kBlack});
    dc.SetTextAlign({});
    gfx::Font title;
    title.face = "ARIAL";
    title.height = -2 * r;
    title.width = Trunc(1.3 * r);
    title.weight = 400;
    gfx::Font text = title;
    text.height = -Trunc(1.7 * r);
    text.width = 0;
    const int32_t s = 2 * r;

    if (first == 0) {
        dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
        (void)DrawHeaderText(dc, "DST REPORTS", title, w.printLogWidth / 2, y, false, 0);
        dc.SetTextAlign({});
        y += Trunc(1.5 * s);
    }

    DstBlockPrinter printer(*this, dc, text, r);
    int printed = 0;
    for (int32_t i = first; i < count; ++i) {
        const DSTREPORT& dst = reports[i];
        // A report without a from depth ends the list, even if filled ones follow it.
        if (FixedText(dst.fromDepth).empty())
            break;
        y = printer.Print(dst, y) + Trunc(1.75 * s);
        printPage.dstStartY = y;
        ++printed;
        // The next block must fit whole below the gap; otherwise the start returns to 0, and the
        // next call begins one row unit down.
        if (printPage.pageHeight < y + block) {
            printPage.dstStartY = 0;
            break;
        }
    }
    dc.Restore();
    return printed;
}

std::vector<DSTREPORT> PrintHost::LoadDstRecords(int64_t& byteLength)
{
    LogWindow& w = win();
    const std::string path = sys::JoinPath(w.wellFolder, w.wellBaseName + ".dst");
    // A file of the older, shorter reports is brought to the present form first, as the DST
    // dialog does, so that no report is read across two of them.
    const std::optional<uint64_t> size = sys::FileSize(path);
    // A failed conversion answers as a missing file does: an empty list, with byteLength
    // untouched. A file whose size cannot be read skips the conversion and goes straight to the
    // loader.
    if (size && dst_file::IsOlderDstFile(static_cast<int64_t>(*size)) &&
        !dst_file::ConvertOlderDstFile(path))
        return {};
    return LoadCompanionRecords<DSTREPORT>(path, 1, byteLength).value_or(std::vector<DSTREPORT>{});
}
