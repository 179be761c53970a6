#pragma once

#include <string>
#include <string_view>

class QWidget;

namespace ui {

// The controls of the prompt, for tests that answer it through the scripted dialog host.
inline constexpr int InputPromptId = 100;
inline constexpr int InputEditId = 101;

// A modal one-line prompt: the prompt text, an edit holding `text`, OK and Cancel. OK answers
// true with the typed text in `text`; Cancel answers false and leaves `text` as it was.
// `maxChars` > 0 limits what the user may type. Runs through the installed DialogHost.
bool InputText(QWidget* parent, std::string_view caption, std::string_view prompt,
               std::string& text, int maxChars = 0);

} // namespace ui
