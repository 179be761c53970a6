// Window pixels of the horizontal view to depths: the MD under x, the TVD at y in the section
// under x, and the 2-ft row under x; window x to image x, and the offset kept on the image.
#include <algorithm>

#include "horizontal/HorzDlg.h"

int32_t HorzDlg::ImageX(int32_t x) const
{
    return x + horizontalOffset - leftMargin;
}

void HorzDlg::KeepOffsetOnImage()
{
    horizontalOffset = std::max(std::min(horizontalOffset, imageWidth - client.right), leftMargin);
}

int32_t HorzDlg::MdAtX(int32_t x) const
{
    return (ImageX(x) - leftMargin) / scale + firstMd;
}

int32_t HorzDlg::TvdAtY(int32_t y, int32_t x) const
{
    const HORZSECTION& s = viewSections[static_cast<std::size_t>(SectionAtX(x + horizontalOffset))];
    const float perFoot = s.verticalScale;
    if (perFoot <= 0)
        return static_cast<int32_t>(s.startTvd);
    return static_cast<int32_t>(s.startTvd +
                                static_cast<float>(y - layout.sectionPlotTop) / perFoot);
}

int32_t HorzDlg::RowAtX(int32_t x) const
{
    const int32_t fromStart = ImageX(x) - leftMargin;
    if (fromStart < 0)
        return -1;
    return fromStart / 2 / scale;
}
