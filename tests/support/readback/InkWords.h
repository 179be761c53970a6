#pragma once

#include <QImage>

#include <algorithm>
#include <vector>

// The words of a band of a shown window as its pixels give them: runs of dark ink (grey below
// inkBelow; the default takes coloured lines for ink, a low one only black text) across the
// band, split where more than a few columns stay clear.
struct InkWord {
    int left, right;
};

inline std::vector<InkWord> InkWordsAcross(const QImage& shot, int top, int bottom,
                                           int inkBelow = 110)
{
    std::vector<InkWord> words;
    int gap = 1000;
    for (int x = 0; x < shot.width(); ++x) {
        bool ink = false;
        for (int y = std::max(top, 0); y < std::min(bottom, shot.height()) && !ink; ++y)
            ink = qGray(shot.pixel(x, y)) < inkBelow;
        if (!ink) {
            ++gap;
            continue;
        }
        if (gap > 4)
            words.push_back({x, x});
        words.back().right = x;
        gap = 0;
    }
    return words;
}
