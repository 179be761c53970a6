#pragma once

#include "paint/layout/COLORITEM.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/Dialog.h"

class LogWindow;

// "Pen Colors": the colour, line style and width of every pen of the log, and for the custom
// lithologies their label and symbol. Every change goes straight into the caller's colour table,
// so "Cancel" (IDCANCEL) leaves the edits in memory; "Save" (IDOK) lets the caller write them.
class PenColorDlg final : public ui::Dialog {
public:
    static constexpr int kLine = 101;
    static constexpr int kChooseColour = 102;
    static constexpr int kColourText = 110;
    static constexpr int kSolid = 105;
    static constexpr int kDashed = 106;
    static constexpr int kThin = 107;
    static constexpr int kMedium = 108;
    static constexpr int kHeavy = 109;
    static constexpr int kRectangle = 112;
    static constexpr int kTransparent = 113;
    static constexpr int kPlusSymbol = 114;
    static constexpr int kWashSymbol = 115;
    static constexpr int kLithLabel = 116;
    static constexpr int kLithLabelCaption = 117;
    static constexpr int kLithSymbol = 118;
    static constexpr int kLithSymbolCaption = 119;
    static constexpr int kLithCharacterCaption = 120;
    static constexpr int kLithCharacter = 121;
    static constexpr int kSetToDefault = 111;

    PenColorDlg(LogWindow& owner, ColourTable& table);

protected:
    void SetupWindow() override;

private:
    // The entry selected in the list.
    int Selected() const;
    COLORITEM& Item();
    void ShowColourText();
    void ShowStyleAndWidth();
    void HideLithologyControls();

    void EvLineSelected();
    void CmChooseColor();
    void EvStyleClicked();
    void EvWidthClicked();
    void EvLithOptionsChanged();
    void EvTransparentClicked();
    void EvSymbolSelected();
    void CmSetToDefault();

    LogWindow& owner_;
    ColourTable& table_;
    // The colour chooser's custom colours, kept while the program runs.
    static ui::CustomColours customColours_;
};
