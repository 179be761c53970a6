// The section of the horizontal view under an image column.
#include "horizontal/HorzDlg.h"

int32_t HorzDlg::SectionAtX(int32_t v) const
{
    const int32_t column = (v == 0 ? horizontalOffset : v) - leftMargin;
    for (int32_t i = 0; i < viewSectionCount && i < HORZSTATE::kSections; ++i)
        if (column < viewSections[static_cast<std::size_t>(i)].endX)
            return i;
    return 0;
}
