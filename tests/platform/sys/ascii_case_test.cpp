#include "platform/sys/AsciiCase.h"

#include <clocale>

#include <gtest/gtest.h>

namespace {

struct CaseChange {
    const char* text;
    const char* upper;
    const char* lower;
};

// Windows-1252 bytes above 0x7F ("\xE9" e acute, "\xC9" E acute, "\xFF" y diaeresis) are not
// letters to these functions, whatever the locale says.
TEST(AsciiCase, ChangesOnlyTheAsciiLettersUnderAnyLocale)
{
    const CaseChange cases[] = {
        {"well 7-a.dvw", "WELL 7-A.DVW", "well 7-a.dvw"},
        {"Dropbox\\Wells", "DROPBOX\\WELLS", "dropbox\\wells"},
        {"caf\xE9 \xC9T\xC9 \xFF", "CAF\xE9 \xC9T\xC9 \xFF", "caf\xE9 \xC9t\xC9 \xFF"},
        {"", "", ""},
    };
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    const std::string restore = previous ? previous : "C";
    for (const char* locale : {"C", "C.utf8", ""}) {
        if (!std::setlocale(LC_CTYPE, locale))
            continue;
        for (const CaseChange& c : cases) {
            EXPECT_EQ(sys::UpperAscii(c.text), c.upper) << c.text << " in locale " << locale;
            EXPECT_EQ(sys::LowerAscii(c.text), c.lower) << c.text << " in locale " << locale;
        }
    }
    std::setlocale(LC_CTYPE, restore.c_str());
}

} // namespace
