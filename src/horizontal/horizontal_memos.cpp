// The memos of the horizontal view (base name + ".hxt").
#include "horizontal/HorzDlg.h"

int HorzDlg::ReadMemos()
{
    // Not yet built: reads the memo file into the view's memos; reads nothing.
    return 0;
}
