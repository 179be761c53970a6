// wits/readouts: the WITS feed window and the readouts the links prepare for it.
#pragma once

#include <optional>
#include <string>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wits/readouts/WitsReadouts.h"

class Acquisition;

// The WITS feed window (dialog 44): the latest drilling values of a WITS link, its byte
// counters, the good-reply percentage in a coloured box and the remote update status line.
class WitsDisplayDlg final : public ui::Dialog {
public:
    // Which link the window serves.
    static constexpr int kCustomLink = 0;
    static constexpr int kWitsOnTcp = 1;
    static constexpr int kWitsOnSerial = 2;

    static constexpr int kPercentBox = 113;
    static constexpr int kRtgLabel = 115;
    static constexpr int kRtgValue = 117;
    static constexpr int kRtgDepth = 118;
    static constexpr int kBytesOutLabel = 122;
    static constexpr int kBytesInLabel = 123;

    WitsDisplayDlg(Acquisition& owner, int kind);

    void MoveTo(int x, int y);
    void ShowWindow(bool visible);
    // The window's frame on the screen.
    gfx::Rect WindowRect() const;

    // Shows the link's texts; with drawBox the percentage box is filled in its colour.
    void ShowValues(const WitsReadouts& texts, bool drawBox);
    // The status line after a write of samples: green when the update went through, red when
    // it failed; from the third failure in a row every failure sounds "Alarm.wav".
    void ShowUpdateStatus(bool updated);

    // What the window shows now, as it paints it; no box colour while the box is plain.
    std::optional<gfx::Color> BoxColour() const
    {
        return boxFilled_ ? std::optional(boxColour_) : std::nullopt;
    }
    std::string StatusText() const { return statusText_; }

protected:
    void SetupWindow() override;
    bool WindowEvent(QEvent& event) override;

private:
    Acquisition& owner_;
    int kind_;
    gfx::Rect box_;                       // the percentage box, a pixel wider left and up
    bool boxFilled_ = false;              // false: a plain box, no percentage
    gfx::Color boxColour_ = gfx::kBlack;
    std::string boxText_;
    int previousPercent_ = 0;
    gfx::Rect statusRect_;
    gfx::Color statusColour_ = gfx::kBlack;
    std::string statusText_;
    int failures_ = 0;
};
