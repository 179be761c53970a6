#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "paint/view/PageRequest.h"
#include "platform/print/Printout.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/records/RECORD.h"

class LogWindow;
struct PRINTOPTIONS;

// The printout of the strip log, driven page by page by the printer: it turns the run's options
// and the printer's page into the printed geometry, pens, fonts and page count, reads the run's
// window of depth records, and hands each page to its page routine: a band of the horizontal
// view, the tops list, the header page alone, a log page, then the DST reports. While the
// printer calls it, the window's painters draw for its request and for nothing of the screen's.
class LogPrintout final : public print::Printout {
public:
    LogPrintout(std::string title, LogWindow& owner, const paint::PageRequest& request);

    void BeginPrinting() override;
    bool HasPage(int page) const override;
    void PrintPage(int page, gfx::Canvas& dc) override;
    void EndPrinting() override;

    // What the run's pages are drawn as: the printer's request. A strip log whose page cannot
    // take the compressed scales draws them at two inches, and the pages count their rows on it.
    paint::PageRequest request;
    // Set by the creator before printing.
    int32_t startDepth = 0;               // first depth to print, feet
    int32_t endDepth = 0;                 // last depth to print, feet
    PRINTOPTIONS* options = nullptr;      // the run's options, owned by the creator

    // What BeginPrinting worked out, kept for the pages.
    float pageLength = 0;                 // inches
    float totalLength = 0;                // inches of the whole printout
    float wholePagesLength = 0;           // page count x page length
    float fill = 0;                       // inches of the last page left blank
    int32_t feetPerInch = 0;
    int32_t feet = 0;
    int32_t rowsPerPage = 0;
    int32_t pagesLeft = 0;                // the printout has a page while this is not 0
    // The run's depth records, count + 100 of them, zeroed past what the file and the fill gave,
    // so that the pages may read past the last row asked for.
    std::vector<RECORD> records;
    std::size_t nextRecord = 0;           // first record of the next page
    std::vector<DSTREPORT> dstReports;
    int32_t dstReportsLeft = 0;
    int32_t dstReportCount = 0;
    int32_t nextDstReport = 0;

private:
    // Which document the run prints, fixed when it begins.
    enum class Road { HorizontalView, TopsList, HeaderOnly, StripLog };
    // The print setup chose the horizontal view, and it is open.
    bool HorizontalViewRun() const;

    // The strip log's geometry, fonts, page count and records; false when the run failed.
    void PrepareStripLog(int32_t pageWidth, int32_t pageHeight);
    // Lays the log out for the page width, compressed when it is too wide; false (shown) when
    // it cannot fit.
    bool LayOutForPage(int32_t pageWidth);
    void CountPages(bool failed);
    // Reads the record window and fills it past the current depth; false (shown) when the
    // window could not be allocated.
    bool ReadRecordWindow();
    void FillPastCurrentDepth(std::size_t lastRead);
    void PrintStripLogPage(int page, gfx::Canvas& dc);
    // A later page has log rows to print: a record deeper than the last printed one is left.
    bool LogRowsLeft() const;
    void PrintDstPages(gfx::Canvas& dc);
    void JournalRun(const char* format);

    LogWindow& owner_;
    Road road_ = Road::StripLog;
    bool dstPageEmpty_ = false;           // the last DST page printed no report
};
