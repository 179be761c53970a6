#pragma once

#include <optional>
#include <string>
#include <string_view>

class LogWindow;
struct NumberBox;

// The number prompt of platform/ui/dialogs/NumberPrompt.h over the window.
std::optional<double> InputNumber(LogWindow& w, std::string_view caption, std::string_view prompt,
                                  std::string text, const NumberBox& box, int maxChars);
