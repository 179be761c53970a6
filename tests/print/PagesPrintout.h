#pragma once

#include <functional>
#include <vector>

#include "platform/print/Printout.h"

// A printout of several pages, each drawing what a test asks on the printer's canvas.
class PagesPrintout final : public print::Printout {
public:
    using Drawing = std::function<void(gfx::Canvas& dc)>;
    // The pages draw what the log printout draws, laid out at its resolution (the window's
    // probed print resolution).
    PagesPrintout(std::vector<Drawing> pages, int layoutDotsPerInch)
        : print::Printout("DREVANO"), pages_(std::move(pages))
    {
        LayOutAt(layoutDotsPerInch);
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
