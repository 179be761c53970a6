#pragma once

#include <cstdint>

#include "settings/HeaderDialogBase.h"

struct WELLHEADER;

// "DREVANO HEADER INFORMATION": the well header over the caller's buffer. "SAVE" writes the
// edits and applies them to the window and the dialog stays open; "PRINT" prints the header as
// last written; "CLOSE" alone ends the dialog.
class HeaderDlg final : public HeaderDialogBase {
public:
    static constexpr int kSave = 200;
    static constexpr int kFileNumberLabel = 127;
    static constexpr int kPhoneNumbersLabel = 130;

    HeaderDlg(LogWindow& owner, WELLHEADER& header, uint16_t siteProfile);

protected:
    void SetupWindow() override;

private:
    void ApplyProfileVariants();
    // The edits into the buffer; the K.B. rule on the result.
    void ReadFields();
    void CmSave();
    void CmPrint();

    WELLHEADER& header_;
    uint16_t siteProfile_;
};
