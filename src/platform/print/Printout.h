#pragma once

#include <string>

#include "platform/gfx/Geometry.h"

namespace gfx {
class Canvas;
}

// A printed document: the printer asks it page by page whether there is one more, and has it
// draw each page on a canvas of the printer's page in device pixels. Pages count from 1.
namespace print {

class Printout {
public:
    explicit Printout(std::string title) : title_(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    // The job's name in the print queue (and the PDF's title).
    const std::string& Title() const { return title_; }
    // The part of the sheet the device prints on, in device pixels: the printer sets it before
    // BeginPrinting (a printout driven on its own, as a benchmark drives one, is told it by its
    // driver).
    gfx::Size PageSize() const { return pageSize_; }
    void SetPageSize(gfx::Size sheet) { pageSize_ = sheet; }
    // The same part in the device's own pixels, which differ from the page's when the printout
    // lays its pages out at a resolution of its own.
    gfx::Size DevicePageSize() const { return devicePageSize_.cx > 0 ? devicePageSize_ : pageSize_; }
    // The resolution the printout lays its pages out at, whatever the device's: the printer
    // hands it a page and a canvas of that many pixels an inch and scales what it draws to the
    // device. 0: the device's own.
    int LayoutDotsPerInch() const { return layoutDotsPerInch_; }
    // The file a PDF printer writes this job to; empty leaves it to the printer.
    const std::string& PdfFile() const { return pdfFile_; }

    virtual void BeginPrinting() {}
    virtual bool HasPage(int page) const = 0;
    virtual void PrintPage(int page, gfx::Canvas& dc) = 0;
    virtual void EndPrinting() {}

protected:
    void LayOutAt(int dotsPerInch) { layoutDotsPerInch_ = dotsPerInch; }
    // Named in BeginPrinting; a printer that does not write PDF files ignores it.
    void SetPdfFile(std::string path) { pdfFile_ = std::move(path); }
    // The user cancelled the job in the abort dialog: the page asked for now is not wanted.
    bool JobCancelled() const { return cancelled_; }
    // The printout could not make its pages and has told the user why: the printer drops the
    // job as a cancelled one, so no half-made PDF stays behind nor is reported as printed.
    void AbandonJob() { abandoned_ = true; }

private:
    friend class Printer;

    std::string title_;
    std::string pdfFile_;
    gfx::Size pageSize_;
    gfx::Size devicePageSize_;
    int layoutDotsPerInch_ = 0;
    bool cancelled_ = false;
    bool abandoned_ = false;
};

} // namespace print
