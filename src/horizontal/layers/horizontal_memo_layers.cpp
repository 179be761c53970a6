// The memos and boxed description lines drawn over the horizontal view.
#include "horizontal/HorzDlg.h"

void HorzDlg::DrawDescriptionLines()
{
    // Not yet built: draws the boxed description lines; draws nothing.
}

void HorzDlg::DrawMemos()
{
    // Not yet built: draws the view's memos over the working image; draws nothing.
}
