#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// The interval outline dialog: a bracket beside the depth column over a depth interval, with a
// short text down it one character per record, written straight into the record file in one of
// the two mark columns. Delete clears the chosen column over the interval.
class OutLineDlg final : public ui::Dialog {
public:
    static constexpr int kTop = 101;
    static constexpr int kBottom = 102;
    static constexpr int kText = 103;
    static constexpr int kNarrow = 105;
    static constexpr int kWide = 106;
    static constexpr int kSave = 107;
    static constexpr int kDelete = 108;

    OutLineDlg(LogWindow& owner, const paint::LogGeometry& geometry, int resourceId);

    void CmSave();
    void CmDelete();
    // Writes the bracket and the text (or, while Delete runs, code 0) into the records after the
    // top depth down to the bottom, in the wide or the narrow column; false when the write was
    // refused (the save error is shown).
    bool WriteOutline(int32_t top, int32_t bottom, bool wide, const std::string& text);
    void ClearFields();

protected:
    void SetupWindow() override;

private:
    // The codes of one outline in the column, over the records read for it.
    void MarkOutline(std::span<RECORD> records, bool wide, const std::string& text) const;

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    bool erase_ = false;
};
