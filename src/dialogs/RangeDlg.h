#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialogs/Dialog.h"

class DVEdit;
class QWidget;
class WellStore;

// Asks for a From/To depth interval within limits, with the optional LAS 3, tab and PPM switches.
// The caller's buffers and flags are written only when the user confirms and the limits hold;
// the caller converts the texts to depths itself.
class RangeDlg final : public ui::Dialog {
public:
    static constexpr int kStartEdit = 101;
    static constexpr int kEndEdit = 102;
    static constexpr int kLabel1 = 103;
    static constexpr int kLabel2 = 104;
    static constexpr int kLabel3 = 105;
    static constexpr int kAdvanced = 106;
    static constexpr int kLas3Check = 107;
    static constexpr int kTabCheck = 108;
    static constexpr int kPpmCheck = 110;
    static constexpr int kTextLimit = 10; // the depth buffers hold 9 characters and the zero

    // minimum <= 0 switches the start test off; maximum <= 0 the upper start test and the end
    // test. las3Flag -1 hides the LAS 3 and tab boxes, 1 pre-checks them; ppmFlag -1 hides PPM.
    // The open well's settings and its gas system in use say whether LAS 3 may be chosen and
    // whether PPM starts checked.
    RangeDlg(QWidget* parent, const WellStore& well, int gasSystem, std::string& startText,
             std::string& endText, std::string label1, std::string label2, std::string label3,
             std::string caption, int32_t minimum, int32_t maximum, int32_t* las3Flag,
             int32_t* tabFlag, int32_t* ppmFlag);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void Las3Clicked();
    // The depth edit `id` holds, as a whole number in text; none when the text is no number,
    // which is refused naming the box.
    std::optional<std::string> TypedDepth(int id, std::string_view name);

    const WellStore& well_;
    int gasSystem_;
    std::string& startText_;
    std::string& endText_;
    std::string labels_[3];
    std::string caption_;
    int32_t minimum_;
    int32_t maximum_;
    int32_t* las3Flag_;
    int32_t* tabFlag_;
    int32_t* ppmFlag_;
    DVEdit* startEdit_;
    DVEdit* endEdit_;
};
