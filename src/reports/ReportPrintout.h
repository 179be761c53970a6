#pragma once

#include <functional>
#include <string>

#include "platform/print/Printout.h"

// The one page a report dialog prints: the dialog draws it; on a PDF printer the job's file is
// named for the report.
class ReportPrintout final : public print::Printout {
public:
    using Paint = std::function<void(gfx::Canvas&)>;

    // pdfFile: the file a PDF printer writes; empty leaves the printer's own choice.
    // layoutDotsPerInch: the resolution a page drawn in print units is laid out at; 0 draws in
    // the device's own pixels.
    ReportPrintout(std::string title, Paint paint, std::string pdfFile, int layoutDotsPerInch = 0)
        : print::Printout(std::move(title)), paint_(std::move(paint)), pdfFile_(std::move(pdfFile))
    {
        LayOutAt(layoutDotsPerInch);
    }
    void BeginPrinting() override
    {
        pagesLeft_ = 1;
        if (!pdfFile_.empty())
            SetPdfFile(pdfFile_);
    }
    bool HasPage(int) const override { return pagesLeft_ != 0 && !JobCancelled(); }
    void PrintPage(int page, gfx::Canvas& dc) override
    {
        if (page == 0)
            return;
        paint_(dc);
        --pagesLeft_;
    }

private:
    Paint paint_;
    std::string pdfFile_;
    int pagesLeft_ = 1;
};
