#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"

class LogWindow;

// The gas readout window (dialog 41): four lines of the latest readings.
class GasDisplayDlg {
public:
    explicit GasDisplayDlg(LogWindow& owner);
    // Creates the window hidden.
    void Create();
    // Its rectangle on the screen; empty while it has none.
    gfx::Rect WindowRect() const;
    void SetCaption(std::string_view caption);
    // The heading line above the four lines (control 141).
    std::string Heading() const;
    void SetHeading(std::string_view heading);
    // Places and sizes it without activating, re-ordering or redrawing it.
    void Place(const gfx::Rect& place);
    void ShowWindow(bool visible);
    bool IsVisible() const;
    // Status line, values line, detail line A and detail line B.
    void SetTexts(std::string_view status, std::string_view values, std::string_view detailA,
                  std::string_view detailB);
};
