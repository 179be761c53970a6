// The readout window's heading line, until the readout window is built.
#include "gasmon/GasDisplayDlg.h"

std::string GasDisplayDlg::Heading() const
{
    // Not yet built: the text of the readout window's heading line.
    return {};
}

void GasDisplayDlg::SetHeading(std::string_view)
{
    // Not yet built: replaces the readout window's heading line.
}
