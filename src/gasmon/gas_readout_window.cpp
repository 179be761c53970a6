// The gas readout window, until the readout window and test-gas values are built.
#include "gasmon/GasDisplayDlg.h"

GasDisplayDlg::GasDisplayDlg(LogWindow&)
{
    // Not yet built: the gas readout window of the owner.
}

void GasDisplayDlg::Create()
{
    // Not yet built: creates the readout window hidden.
}

gfx::Rect GasDisplayDlg::WindowRect() const
{
    // Not yet built: the readout window's rectangle on the screen.
    return {};
}

void GasDisplayDlg::SetCaption(std::string_view)
{
    // Not yet built: sets the readout window's caption.
}

void GasDisplayDlg::Place(const gfx::Rect&)
{
    // Not yet built: places and sizes the readout window.
}

void GasDisplayDlg::ShowWindow(bool)
{
    // Not yet built: shows or hides the readout window.
}

bool GasDisplayDlg::IsVisible() const
{
    // Not yet built: whether the readout window is on screen.
    return false;
}

void GasDisplayDlg::SetTexts(std::string_view, std::string_view, std::string_view, std::string_view)
{
    // Not yet built: shows the four readout lines.
}
