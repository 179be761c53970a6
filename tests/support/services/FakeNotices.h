#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/Notices.h"

// What a part told the user and the journal, kept in order: the journal lines as given, the
// commands as (format, third), and the messages as the part worded them.
class FakeNotices final : public Notices {
public:
    void Journal(std::string_view line) override { journal.emplace_back(line); }
    void JournalCommand(const char* format, const std::string& third = {}) override
    {
        commands.emplace_back(format, third);
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> journal;
    std::vector<std::pair<std::string, std::string>> commands;
    std::vector<std::string> messages;
};
