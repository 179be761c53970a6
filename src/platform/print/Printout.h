#pragma once

#include <string>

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

    virtual void BeginPrinting() {}
    virtual bool HasPage(int page) const = 0;
    virtual void PrintPage(int page, gfx::Canvas& dc) = 0;
    virtual void EndPrinting() {}

private:
    std::string title_;
};

} // namespace print
