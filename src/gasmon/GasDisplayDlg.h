#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"
#include "platform/ui/dialogs/Dialog.h"

class Acquisition;

// The heading the gas readout window takes for the gas source that runs.
std::string GasReadoutHeading(const Acquisition& acq);

// The gas readout window (dialog 41): a heading and four lines of the latest readings, in a
// fixed-pitch font. Its creator (gas monitor, WITS link, custom WITS link) captions, places and
// fills it.
class GasDisplayDlg final : public ui::Dialog {
public:
    static constexpr int kHeading = 141;
    static constexpr int kLine1 = 199;
    static constexpr int kLine2 = 200;
    static constexpr int kLine3 = 202;
    static constexpr int kLine4 = 201;

    explicit GasDisplayDlg(Acquisition& acq);
    // Creates the window hidden.
    void Create();
    // Its rectangle on the screen.
    gfx::Rect WindowRect() const;
    // The heading line above the four lines; elution learning shows its own while it runs.
    std::string Heading() const;
    void SetHeading(std::string_view heading);
    // Puts its frame's corner where WindowRect reports it and sizes it, without activating it.
    void Place(const gfx::Rect& place);
    void ShowWindow(bool visible);
    using ui::Dialog::IsVisible;
    bool IsVisible() const;
    // Lines 2, 3 and 4, then line 1; a line given as none keeps its text.
    void SetTexts(std::optional<std::string_view> line1, std::optional<std::string_view> line2,
                  std::optional<std::string_view> line3, std::optional<std::string_view> line4);

protected:
    void SetupWindow() override;

private:
    Acquisition& acq_;
};
