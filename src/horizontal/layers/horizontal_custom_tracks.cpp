// The main window's custom tracks drawn in the band above the horizontal view's gas track.
#include "horizontal/HorzDlg.h"

void HorzDlg::DrawCustomTracks()
{
    // Not yet built: draws the custom tracks through the custom-track state's horizontal painter; draws nothing.
}
