// The README names menu items and buttons as the logger reads them on screen: no accelerator
// ampersand, no space at either end or doubled, and a quoted name of a menu item spelled as that
// item shows.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/MenuResources.h"
#include "platform/sys/FileOps.h"

namespace {

// A label as the screen shows it: the key name after a tab left out, "&&" an ampersand and any
// other "&" only the underline of the next letter, blanks run together, none at either end.
std::string AsShown(std::string_view label)
{
    label = label.substr(0, label.find('\t'));
    std::string shown;
    bool blank = false;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        if (c == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = !shown.empty();
            continue;
        }
        if (blank)
            shown += ' ';
        blank = false;
        shown += c;
    }
    return shown;
}

// Each text between a pair of double quotes, a line break and the next line's indent read as
// the one space the page shows there.
std::vector<std::string> QuotedNames(const std::string& text)
{
    std::vector<std::string> names;
    for (std::size_t open = text.find('"'); open != std::string::npos;) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos)
            break;
        std::string name;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (text[i] != '\n') {
                name += text[i];
                continue;
            }
            name += ' ';
            while (i + 1 < close && text[i + 1] == ' ')
                ++i;
        }
        names.push_back(name);
        open = text.find('"', close + 1);
    }
    return names;
}

TEST(ReadmeMenuNames, EveryQuotedNameIsWrittenAsTheScreenShowsIt)
{
    const std::optional<std::string> readme = sys::ReadWholeFile(DREVANO_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme.has_value());
    std::set<std::string> menuItems;
    for (const int menu : {kStandardMenuId, kOfficeMenuId, kDrillingMenuId}) {
        for (const ui::MenuEntry& entry : MainMenuResource(menu)) {
            if (entry.kind == ui::MenuEntryKind::Item || entry.kind == ui::MenuEntryKind::Popup)
                menuItems.insert(AsShown(entry.text));
        }
    }
    int menuNames = 0;
    for (const std::string& name : QuotedNames(*readme)) {
        EXPECT_EQ(name, AsShown(name)) << "the README quotes \"" << name << "\"";
        menuNames += menuItems.count(AsShown(name)) > 0 ? 1 : 0;
    }
    // The rule is about the menus the README walks through; it must still be quoting them.
    EXPECT_GE(menuNames, 20);
}

} // namespace
