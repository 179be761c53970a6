// Services of the data-as-text windows that the log paint calls before they are built.
#include "las/TextDlg.h"

void TextDlg::FillRows(const void*, int32_t, int)
{
    // Not yet built: fills the window with one line per record in view.
}
