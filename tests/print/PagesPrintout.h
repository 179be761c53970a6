#pragma once

#include <functional>
#include <vector>

#include "platform/print/Printout.h"
#include "print/PrinterTraits.h"

// A printout of several pages, each drawing what a test asks on the printer's canvas.
class PagesPrintout final : public print::Printout {
public:
    using Drawing = std::function<void(gfx::Canvas& dc)>;
    explicit PagesPrintout(std::vector<Drawing> pages)
        : print::Printout("DREVANO"), pages_(std::move(pages))
    {
        // The pages draw what the log printout draws, at its resolution.
        LayOutAt(kPrintedLogDotsPerInch);
    }
    bool HasPage(int page) const override { return page <= static_cast<int>(pages_.size()); }
    void PrintPage(int page, gfx::Canvas& dc) override
    {
        if (page >= 1)
            pages_[static_cast<std::size_t>(page - 1)](dc);
    }

private:
    std::vector<Drawing> pages_;
};
