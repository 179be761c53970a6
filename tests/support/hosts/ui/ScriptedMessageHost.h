#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui/MessageHost.h"

namespace ui {

// The message host of the tests: installs itself for its lifetime, records every box and beep,
// and answers boxes from a script. A box with no scripted answer gets its default button (the
// first, or the second with MB_DEFBUTTON2), which is what pressing Enter on it does.
class ScriptedMessageHost final : public MessageHost {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned type;
        // The text's first line: a failure's headline ("save error"); the lines after it say
        // which file and why.
        std::string Headline() const { return text.substr(0, text.find('\n')); }
    };

    ScriptedMessageHost();
    ~ScriptedMessageHost() override;
    ScriptedMessageHost(const ScriptedMessageHost&) = delete;
    ScriptedMessageHost& operator=(const ScriptedMessageHost&) = delete;

    // Queues the answer of the next box (IDOK, IDCANCEL, IDYES, IDNO).
    void Answer(int answer) { answers_.push_back(answer); }

    const std::vector<Shown>& Boxes() const { return boxes_; }
    int Beeps() const { return beeps_; }
    void Clear();

    int Show(std::string_view text, std::string_view caption, unsigned type) override;
    void Beep() override { ++beeps_; }

private:
    MessageHost* previous_;
    std::deque<int> answers_;
    std::vector<Shown> boxes_;
    int beeps_ = 0;
};

} // namespace ui
