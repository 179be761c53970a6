#include "support/hosts/ui/ScriptedMessageHost.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// What Enter answers: the first button, or the second where the box makes it the default.
int DefaultButton(unsigned type)
{
    const bool second = (type & MB_DEFBUTTON2) != 0;
    switch (type & MB_BUTTONMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return second ? IDNO : IDYES;
    case MB_OKCANCEL: return second ? IDCANCEL : IDOK;
    default: return IDOK;
    }
}

} // namespace

ScriptedMessageHost::ScriptedMessageHost() : previous_(SetMessageHost(this)) {}

ScriptedMessageHost::~ScriptedMessageHost() { SetMessageHost(previous_); }

void ScriptedMessageHost::Clear()
{
    answers_.clear();
    boxes_.clear();
    beeps_ = 0;
}

int ScriptedMessageHost::Show(std::string_view text, std::string_view caption, unsigned type)
{
    // A box inside a step of the intake would hold the data up until the logger answered.
    if (!BoxesMayWait())
        ADD_FAILURE() << "a box waits for the logger inside a step of the intake: " << caption
                      << ": " << text;
    boxes_.push_back({std::string(text), std::string(caption), type});
    if (answers_.empty())
        return DefaultButton(type);
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace ui
