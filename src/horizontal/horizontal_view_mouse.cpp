// The horizontal view's mouse, wheel, key and scroll-bar handlers.
#include "horizontal/HorzDlg.h"

void HorzDlg::EvHScroll(uint32_t, int)
{
    // Not yet built: moves the horizontal offset as the scroll bar asks; moves nothing.
}
