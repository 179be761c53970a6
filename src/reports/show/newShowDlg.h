#pragma once

#include <cstdint>

#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"

class ReportHost;

// The interval of a new show (dialog 22): a top and a bottom within the logged well.
class newShowDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 22;
    static constexpr int kTopEdit = 101;
    static constexpr int kBottomEdit = 102;

    struct Depths {
        int32_t top = 0;
        int32_t bottom = 0;
    };

    // range: on entry the file start depth and the current depth; on OK the typed interval.
    newShowDlg(ReportHost& host, Depths& range);

protected:
    bool CanClose() override;

private:
    Depths& range_;
    const Depths allowed_;
};
