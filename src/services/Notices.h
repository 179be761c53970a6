#pragma once

#include <string>
#include <string_view>

// What a part tells the user and the activity journal. Message boxes that wait for an answer go
// through the platform's ui::MessageBox; these are the notices that never wait.
class Notices {
public:
    // One line of the activity journal ("dvdata").
    virtual void Journal(std::string_view line) = 0;
    // A command's journal line: format takes the well's end depth, the time of day and third.
    virtual void JournalCommand(const char* format, const std::string& third = {}) = 0;
    // Shows the text in the window's message window, in place of any message before it; nothing
    // waits for the user to read it.
    virtual void ShowMessage(const std::string& text) = 0;

protected:
    ~Notices() = default;
};
