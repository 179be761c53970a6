/*
 * Runs one table of text and part pairs through both the search anywhere and the prefix test, so a
 * row shows where the two answers differ.
 */
#include "platform/sys/NoCase.h"

#include <gtest/gtest.h>

namespace {

struct PartCase {
    const char* text;
    const char* part;
    bool contains;
    bool startsWith;
};

// Only ASCII letters fold: "\xE9" (e acute) and "\xC9" (E acute) stay different.
TEST(NoCase, FindsPartsAndPrefixesInAnyLetterCase)
{
    // Leading blanks count: "~c" is found in "  ~Curve" but is no prefix of it. An empty part
    // matches "~A" both ways.
    const PartCase cases[] = {
        {"WRAP.  YES : one line", "wrap", true, true},
        {"  ~Curve", "~c", true, false},
        {"DEPT.F", "DEPTH", false, false},
        {"gr.gapi : Gamma", "GAPI", true, false},
        {"caf\xE9", "CAF\xC9", false, false},
        {"~A", "", true, true},
        {"", "~A", false, false},
    };
    for (const PartCase& c : cases) {
        EXPECT_EQ(sys::ContainsNoCase(c.text, c.part), c.contains) << c.text << " / " << c.part;
        EXPECT_EQ(sys::StartsWithNoCase(c.text, c.part), c.startsWith) << c.text << " / " << c.part;
    }
}

} // namespace
