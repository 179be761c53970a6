// Services of the data-as-text windows that the log paint calls before they are built.
#include "las/TextDlg.h"

TextDlg::TextDlg(LogWindow&, int, int)
{
    // Not yet built: the data-as-text window for depth or curve records.
}

void TextDlg::Create()
{
    // Not yet built: creates the data-as-text window.
}

bool TextDlg::Ended() const
{
    // Not yet built: answers whether the window has closed; no window opens yet.
    return true;
}

void TextDlg::FillRows(const void*, int32_t, int)
{
    // Not yet built: fills the window with one line per record in view.
}
