// The horizontal view printed band by band on the log printer.
#include "horizontal/HorzDlg.h"

int HorzDlg::PrintViewBand(gfx::Canvas&, PRINTOPTIONS&, double, int)
{
    // Not yet built: prints the next band of the horizontal view; answers 0 (no band to come).
    return 0;
}
