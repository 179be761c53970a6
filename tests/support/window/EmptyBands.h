#pragma once

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <vector>

// The widest stretch of a dialog, at least `tallest` pixels high, that none of its shown controls
// reaches: a dialog laid out without waste has none wider than a column of its controls.
inline int WidestEmptyArea(const QWidget& dialog, int tallest)
{
    const int width = dialog.width();
    const int height = dialog.height();
    std::vector<QRect> controls;
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(&dialog))
            controls.push_back(control->geometry());
    }
    // For each pixel of a row, how many rows down to it are free of controls.
    std::vector<int> freeAbove(static_cast<std::size_t>(std::max(width, 0)), 0);
    int widest = 0;
    for (int y = 0; y < height; ++y) {
        std::vector<bool> taken(freeAbove.size(), false);
        for (const QRect& control : controls) {
            if (y < control.top() || y > control.bottom())
                continue;
            for (int x = std::max(control.left(), 0); x <= std::min(control.right(), width - 1); ++x)
                taken[static_cast<std::size_t>(x)] = true;
        }
        int run = 0;
        for (std::size_t x = 0; x < freeAbove.size(); ++x) {
            freeAbove[x] = taken[x] ? 0 : freeAbove[x] + 1;
            run = freeAbove[x] >= tallest ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    return widest;
}
