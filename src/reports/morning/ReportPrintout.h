// reports/morning: what both morning report dialogs share on paper.
#pragma once

#include <cstdint>
#include <string>

#include "platform/print/Printout.h"

class LogWindow;

namespace report_printout {

// The job of a printed report. On a PDF device the report is named "<well>-RPT_No<n>@<depth>"
// ("<depth><well>-RPT_No<n>" under the prefixed-names preset) as the job title and the PDF in the
// data folder, and the window is told to move that PDF on; otherwise the plain title.
struct Job {
    std::string title = "Drevano Report";
    std::string pdfFile;
};
Job PrepareJob(LogWindow& w, int32_t depth, int reportNumber);

// A report's one page, painted by the dialog that shows it.
class OnePagePrintout : public print::Printout {
public:
    explicit OnePagePrintout(const Job& job);
    void BeginPrinting() override;
    bool HasPage(int page) const override;
    void PrintPage(int page, gfx::Canvas& dc) override;

protected:
    virtual void PaintOnePage(gfx::Canvas& dc) = 0;

private:
    std::string pdfFile_;
    int pagesLeft_ = 1;
};

} // namespace report_printout
