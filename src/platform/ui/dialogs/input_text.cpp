/*
 * Asks the user for a line of text in a small modal dialog. InputText builds the dialog and runs
 * it; SetupWindow fills the controls, and CanClose lets the caller's check hold the dialog open.
 * The caller's string changes only when the dialog ends with IDOK.
 */
#include "platform/ui/dialogs/InputText.h"

#include "platform/ui/dialogs/Dialog.h"

namespace ui {
namespace {

constexpr ControlResource kInputControls[] = {
    {InputPromptId, ControlKind::Static, "", 6, 6, 178, 10},
    {InputEditId, ControlKind::Edit, "", 6, 18, 178, 12},
    {IDOK, ControlKind::DefPushButton, "OK", 40, 38, 44, 14},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 106, 38, 44, 14},
};

constexpr DialogResource kInputDialog = {"", "MS Sans Serif", 8, 190, 58, kInputControls};

class InputTextDialog final : public Dialog {
public:
    InputTextDialog(QWidget* parent, std::string_view caption, std::string_view prompt,
                    const std::string& text, int maxChars, const InputCheck& accepts)
        : Dialog(parent, kInputDialog), caption_(caption), prompt_(prompt), text_(text),
          maxChars_(maxChars), accepts_(accepts)
    {
    }

protected:
    void SetupWindow() override
    {
        SetCaption(caption_);
        SetText(InputPromptId, prompt_);
        SetTextLimit(InputEditId, maxChars_);
        SetText(InputEditId, text_);
        SetFocus(InputEditId);
    }

    // Without a check any text is accepted. A refused text stays in the edit, which gets the focus
    // back for correction.
    bool CanClose() override
    {
        if (!accepts_ || accepts_(GetText(InputEditId)))
            return true;
        SetFocus(InputEditId);
        return false;
    }

private:
    std::string caption_;
    std::string prompt_;
    std::string text_;
    int maxChars_;
    // A reference, not a copy: the caller's check must outlive the dialog, as it does for the
    // local one in InputText.
    const InputCheck& accepts_;
};

} // namespace

bool InputText(QWidget* parent, std::string_view caption, std::string_view prompt,
               std::string& text, int maxChars, const InputCheck& accepts)
{
    InputTextDialog dialog(parent, caption, prompt, text, maxChars, accepts);
    if (dialog.Execute() != IDOK)
        return false;
    // Read while the dialog object still exists, since its controls hold the text.
    text = dialog.GetText(InputEditId);
    return true;
}

} // namespace ui
