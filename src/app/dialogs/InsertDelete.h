#pragma once

#include <cstdint>

#include "platform/ui/dialogs/Dialog.h"

class DVEdit;
class LogWindow;

// Inserts blank depth records, deletes records, or checks the record file for depth breaks.
// Each Continue runs one operation to the end; the dialog stays open until Done or Cancel, and
// Cancel undoes nothing.
class InsertDelete final : public ui::Dialog {
public:
    static constexpr int kOptionGroup = 101;
    static constexpr int kInsertRadio = 102;
    static constexpr int kDeleteRadio = 103;
    static constexpr int kCheckRadio = 104;
    static constexpr int kDepthEdit = 105;
    static constexpr int kCountEdit = 106;
    static constexpr int kStatus = 107;
    static constexpr int kContinue = 108;

    enum class Mode { Check = 0, InsertDelete = 1 };

    InsertDelete(LogWindow& owner, Mode mode);

protected:
    void SetupWindow() override;

private:
    enum class Operation { Check = 1, Delete = 2, Insert = 3 };

    void EvEntryFocus();
    void EvCheckOption();
    void EvCountEntered();
    void CmContinue();
    Operation ChosenOperation() const;
    void EnableEntries(bool enabled);

    LogWindow& owner_;
    Mode mode_;
    Operation operation_ = Operation::Check;
    int32_t depth_ = 0;  // the first depth the operation moves (the step after the entered one)
    int32_t count_ = 0;  // records
    DVEdit* depthEdit_;
    DVEdit* countEdit_;
};
