#pragma once

#include <optional>
#include <string>
#include <string_view>

class QWidget;
struct NumberBox;

// A number asked by a one-line prompt over parent, starting from `text`; the prompt stays open
// over a refused text, the refusal beside it, until the text is one in the range of `box` (whose
// name the refusal gives); none on Cancel. `maxChars` > 0 limits what may be typed.
std::optional<double> InputNumber(QWidget* parent, std::string_view caption,
                                  std::string_view prompt, std::string text, const NumberBox& box,
                                  int maxChars);
