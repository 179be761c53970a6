#pragma once

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace ui {

// The controls of the prompt, for tests that answer it through the scripted dialog host.
inline constexpr int InputPromptId = 100;
inline constexpr int InputEditId = 101;

// Whether a prompt's typed text may close it; a refusal is told by the check itself.
using InputCheck = std::function<bool(const std::string& typed)>;

// A modal one-line prompt: the prompt text, an edit holding `text`, OK and Cancel. OK answers
// true with the typed text in `text`; Cancel answers false and leaves `text` as it was.
// `maxChars` > 0 limits what the user may type. A text `accepts` refuses keeps the prompt open
// over it, so that the refusal stands beside the prompt it is about. Runs through the installed
// DialogHost.
bool InputText(QWidget* parent, std::string_view caption, std::string_view prompt,
               std::string& text, int maxChars = 0, const InputCheck& accepts = {});

} // namespace ui
