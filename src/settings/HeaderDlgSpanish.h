#pragma once

#include "settings/HeaderDialogBase.h"

struct WELLHEADER;

// The well header in Spanish, for the installations whose site profile asks for it. It works on
// a transfer copy of the header's texts, which OK takes the edits into; "SALVAR" (OK) writes the
// header from the copy and closes only once it is written, "CERRAR" writes nothing, "IMPRESION"
// writes the header from the copy as it stands and prints it.
class HeaderDlgSpanish final : public HeaderDialogBase {
public:
    static constexpr int kUniqueIdLabel = 218;

    // Fills `transfer` from the header at once.
    HeaderDlgSpanish(LogWindow& owner, WELLHEADER& header, HeaderTexts& transfer);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    // The transfer copy into the header: the typed texts, the K.B. rule and the file name,
    // which is always the well's own.
    void ReadFields();
    // Writes the header from the transfer copy and applies it to the window; false when the
    // write failed (reported).
    bool SaveFromTransfer();
    void CmPrint();

    WELLHEADER& header_;
    HeaderTexts& transfer_;
};
