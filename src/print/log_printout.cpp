// The log printout's run: the road it takes, the page dispatch and the undoing of the run.
#include "print/LogPrintout.h"

#include <QWidget>

#include <algorithm>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "horizontal/HorzDlg.h"
#include "print/PRINTOPTIONS.h"
#include "paint/layout/PrinterTraits.h"
#include "wellfile/datafolder/PdfNames.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

// The printout's request is what the window's painters draw for while the printer calls the
// printout; the screen's own paints meanwhile draw for the screen.
class ForThePrinter {
public:
    ForThePrinter(LogWindow& w, const paint::PageRequest& request)
        : inputs_{.request = request, .overlay = nullptr, .layers = w.CurrentLayers()},
          scope_(w, inputs_)
    {
    }

private:
    LogPainter::PageInputs inputs_;
    LogPainter::PageScope scope_;
};

} // namespace

LogPrintout::LogPrintout(std::string title, LogWindow& owner, const paint::PageRequest& request)
    : print::Printout(std::move(title)), request(request), owner_(owner)
{
    LayOutAt(owner.printDotsPerInch);
}

void LogPrintout::JournalRun(const char* format)
{
    LogWindow& w = owner_;
    if (!w.drillingMode)
        return;
    std::string time;
    w.FormatTimeOfDay(time, -1, 0, 0);
    // Formats without the date take the first three texts only.
    w.AppendJournal(FormatText(format, w.printPdfName.c_str(), w.currentDepth, time.c_str(),
                               LogWindow::JournalDateText().c_str()),
                    0);
}

void LogPrintout::BeginPrinting()
{
    LogWindow& w = owner_;
    const ForThePrinter printer(w, request);
    JournalRun("Begin Printing %s at %d  %s %s ");
    // The horizontal view's bands draw with pens of their own.
    if (!HorizontalViewRun())
        w.MakePrintPens(0);
    w.printPage = PrintPageState{};
    pagesLeft = 0;
    w.largePrintPage = false;

    const gfx::Size page = PageSize();
    const float rowInches = static_cast<float>(std::max(w.printRowHeight, 1)) * 10.0f;
    w.printPage.pageHeight = page.cy;
    pageLength = page.cy > 0 ? static_cast<float>(page.cy) / rowInches : 11.0f;
    options->pageLength = pageLength;

    // A continuous form is known by its size on the device.
    if (IsContinuousPage(DevicePageSize())) {
        w.largePrintPage = true;
        options->fullHeader = 1;
        if (IsDoubleContinuousPage(page))
            for (int32_t& lift : w.printPage.lift)
                lift *= 2;
    }
    if (w.halfScalePrint)
        for (int32_t& lift : w.printPage.lift)
            lift /= 2;

    if (w.printDstPages) {
        int64_t bytes = 0;
        dstReports = w.LoadDstRecords(bytes);
        if (dstReports.empty()) {
            w.printDstPages = false;
        } else {
            // The loader keeps a spare report after the file's own; a report without its
            // "from" depth ends the list, so the pages count only those before it.
            const int64_t inFile = bytes / static_cast<int64_t>(sizeof(DSTREPORT));
            dstReportCount = static_cast<int32_t>(
                std::clamp<int64_t>(inFile, 0, static_cast<int64_t>(dstReports.size()) - 1));
            const auto listEnd = std::find_if(
                dstReports.begin(), dstReports.begin() + dstReportCount,
                [](const DSTREPORT& dst) { return FixedText(dst.fromDepth).empty(); });
            dstReportCount = static_cast<int32_t>(listEnd - dstReports.begin());
            dstReportsLeft = dstReportCount;
            if (dstReportCount == 0)
                w.printDstPages = false;
        }
    }

    options->pageWidth = static_cast<float>(page.cx) / rowInches;
    options->printRowUnit = w.printRowHeight;
    options->printWidthUnit = w.printWidthUnit;
    // The PDF is named after the depth the run prints to, no deeper than the well.
    const int32_t pdfDepth = std::min(endDepth, w.currentDepth);

    if (HorizontalViewRun()) {
        road_ = Road::HorizontalView;
        pagesLeft = 2;
        if (w.pdfPrinter) {
            w.printPdfName = UnusedPdfName(LogPdfName(w.dataFolder, w.wellBaseName, pdfDepth,
                                                      w.horizontalPrintScaleMode,
                                                      w.prefixedNamesPreset, true));
            SetPdfFile(w.printPdfName);
        }
        return;
    }
    if (w.printTopsList) {
        road_ = Road::TopsList;
        pagesLeft = 1;
        if (w.pdfPrinter) {
            w.printPdfName = UnusedPdfName(TopsPdfName(w.dataFolder, w.wellBaseName));
            SetPdfFile(w.printPdfName);
        }
        return;
    }
    if (w.headerOnlyPrint) {
        road_ = Road::HeaderOnly;
        pagesLeft = 1;
        (void)w.SetPrintLayout(w.printRowHeight, static_cast<float>(w.printWidthUnit), 0);
        w.MakePrintFonts();
        // The header page draws no log rows; its page routine still gets a record and the one
        // before it to look at.
        records.assign(2, RECORD{});
        nextRecord = 1;
        return;
    }
    road_ = Road::StripLog;
    PrepareStripLog(page.cx, page.cy);
    if (pagesLeft > 0 && w.pdfPrinter) {
        w.printPdfName = UnusedPdfName(LogPdfName(w.dataFolder, w.wellBaseName, pdfDepth,
                                                  request.scaleMode, w.prefixedNamesPreset,
                                                  false));
        SetPdfFile(w.printPdfName);
    }
}

bool LogPrintout::HorizontalViewRun() const
{
    return owner_.printHorizontalView && owner_.horizontalView;
}

bool LogPrintout::HasPage(int page) const
{
    if (pagesLeft == 0)
        return false;
    // The page count is reckoned from nominal lengths: a strip log whose rows all stand on the
    // pages printed starts no page of grid alone, unless DST reports are still to follow.
    const bool dstReportsToCome = owner_.printDstPages && dstReportsLeft > 0;
    return road_ != Road::StripLog || page == 1 || LogRowsLeft() || dstReportsToCome;
}

void LogPrintout::PrintPage(int page, gfx::Canvas& dc)
{
    LogWindow& w = owner_;
    const ForThePrinter printer(w, request);
    if (JobCancelled()) {
        pagesLeft = 0;
        if (w.surface)
            w.surface->Widget().setFocus();
        return;
    }
    switch (road_) {
    case Road::HorizontalView:
        if (page == 0)
            return;
        pagesLeft = w.horizontalView->PrintViewBand(dc, *options,
                                                    static_cast<double>(w.printWidthUnit), page);
        if (pagesLeft == 0)
            JournalRun("End Printing Horz %s at %d  %s ");
        return;
    case Road::TopsList:
        pagesLeft = 1;
        (void)w.PrintTopsList(dc);
        pagesLeft = 0;
        w.printTopsList = false;
        return;
    case Road::HeaderOnly:
        options->fullHeader = 1;
        (void)w.PrintLogPage(dc, request, records.data() + nextRecord, rowsPerPage, endDepth,
                             *options);
        options->fullHeader = 0;
        options->shortHeader = 0;
        pagesLeft = 0;
        w.InvalidateWindow(true);
        return;
    case Road::StripLog:
        PrintStripLogPage(page, dc);
        PrintDstPages(dc);
        return;
    }
}

void LogPrintout::PrintStripLogPage(int page, gfx::Canvas& dc)
{
    LogWindow& w = owner_;
    if (page == 0)
        return;
    // A page that only carries DST reports draws no empty log row over their place.
    if (startDepth < endDepth && (page == 1 || LogRowsLeft())) {
        const RECORD* first = records.data() + nextRecord;
        const int32_t consumed =
            request.Coarse()
                ? w.PrintLogPageCoarse(dc, request, first, rowsPerPage, endDepth, *options)
                : w.PrintLogPage(dc, request, first, rowsPerPage, endDepth, *options);
        // The next page starts inside the window, at its last record (depth 0) at the furthest.
        nextRecord = std::min(nextRecord + static_cast<std::size_t>(std::max(consumed, 0)),
                              records.size() - 1);
    }
    // A page is spent even when the range held nothing to print, so that the run ends.
    --pagesLeft;
    // Only the first page carries the header.
    options->fullHeader = 0;
    options->shortHeader = 0;
}

bool LogPrintout::LogRowsLeft() const
{
    // A page starts again at rows the page before ended with; only a deeper one is new.
    const int32_t lastPrinted = owner_.printPage.lastPrintedDepth;
    for (std::size_t i = nextRecord; i < records.size(); ++i) {
        const int32_t depth = records[i].depth;
        // The rows of a run end above its end depth, whatever the window holds below it.
        if (depth < 1 || depth > owner_.printEndLimit || depth >= endDepth)
            return false;
        if (depth > lastPrinted)
            return true;
    }
    return false;
}

void LogPrintout::PrintDstPages(gfx::Canvas& dc)
{
    LogWindow& w = owner_;
    if (!w.printDstPages || dstReportsLeft <= 0 || pagesLeft > dstReportsLeft)
        return;
    pagesLeft = dstReportsLeft;
    const int printed = w.PrintDstReports(dc, dstReports.data(), nextDstReport, dstReportCount);
    nextDstReport += printed;
    dstReportsLeft -= printed;
    pagesLeft -= printed;
    // A fresh page that holds no report after a page that held none means none ever fits.
    const bool emptyAgain = printed == 0 && dstPageEmpty_;
    dstPageEmpty_ = printed == 0;
    if (nextDstReport >= dstReportCount || emptyAgain)
        pagesLeft = 0;
}

void LogPrintout::EndPrinting()
{
    LogWindow& w = owner_;
    const ForThePrinter printer(w, request);
    // The print setup's choices of pages and rates were for this run only.
    w.printDstPages = false;
    w.printDataAsText = false;
    w.printOneFootRatesOnOneInch = false;
    // The print setup chooses the horizontal view for one run; a later tops list or header page
    // prints what it was asked for.
    w.printHorizontalView = false;
    w.printEndLimit = w.currentDepth;
    w.MakePrintPens(1);
    if (road_ != Road::StripLog)
        return;
    // The record window and the DST reports go with the printout, which lives for the run only.
    w.ReleasePrintFonts();
    w.printCustomData.reset();
    w.halfScalePrint = false;
    w.printPage.compression = 1.0f;
    // The printed pages marked the memos they carried over; the file has none of the marks.
    if (!w.memos.empty())
        w.LoadMemos();
    JournalRun("End Printing %s at %d  %s ");
}
