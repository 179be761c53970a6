#pragma once

#include <string>
#include <string_view>

#include "platform/sys/Result.h"

// Report texts go out as the office's programs read them: every "\n" becomes CR LF, so the many
// lines that end "\n\r" end in the bytes 13, 10, 13.
std::string ToTextMode(std::string_view text);

// Writes the text in text mode as the whole file, or after the file's bytes when appending.
// Either way the file is written aside and renamed, so a failure leaves it as it was.
sys::Result WriteTextModeFile(std::string_view path, std::string_view text, bool append);
