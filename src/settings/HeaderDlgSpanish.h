#pragma once

#include "settings/HeaderDialogBase.h"

struct WELLHEADER;

// The well header in Spanish, for the installations whose site profile asks for it. It works on
// a transfer copy of the header's texts, which OK takes the edits into; "SALVAR" (OK) writes the
// header from the copy and closes only once it is written, "CERRAR" writes nothing, "IMPRESION"
// writes the header as the boxes hold it and prints it.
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
    // Takes the boxes into the transfer copy, writes the header from it and applies it to the
    // window; false when a number box refused its text or the write failed (both reported).
    bool SaveTypedHeader();
    void CmPrint();

    WELLHEADER& header_;
    HeaderTexts& transfer_;
};
