#pragma once

#include <array>
#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "settings/HeaderFields.h"

// Where the header dialogs place their rows of labels and edits, in dialog units.
namespace header_layout {
inline constexpr int kLabelX = 6;
inline constexpr int kEditX = 62;
inline constexpr int kRightLabelX = 214;
constexpr int RowY(int row) { return 20 + row * 15; }
} // namespace header_layout

class DVEdit;
class LogWindow;

// What the two well header dialogs share: an entry edit for every header field, limited to the
// field, the well's unique ID and the installation's banner, and the header-stamp box, whose
// option follows it at once.
class HeaderDialogBase : public ui::Dialog {
protected:
    HeaderDialogBase(LogWindow& owner, const ui::DialogResource& resource);

    // Fills the edits, the unique ID and the banner line.
    void ShowTexts(const HeaderTexts& texts);
    std::string TypedText(const HeaderField& field) const;
    // The depth and elevation boxes hold numbers in their ranges; the first that does not is
    // refused, keeping its text.
    bool NumbersHold();
    // Outside drilling mode the box goes and the option is off; while drilling the box shows the
    // option, or is checked and fixed when `forcedOn`.
    void SetUpStampOption(bool forcedOn);
    bool DashedDates() const;

    LogWindow& owner_;

private:
    void CmStampOption();

    std::array<DVEdit*, kHeaderFields.size()> edits_{};
};
