// The calls of message boxes, handed to the installed host. They need no Qt: the screen's host
// is the window part's (message_box.cpp).
#include "platform/ui/MessageHost.h"

#include <cstdio>

namespace ui {
namespace {

// A box with no host to show it: its caption and text on the standard error.
class StandardErrorMessages final : public MessageHost {
public:
    int Show(std::string_view text, std::string_view caption, unsigned type) override
    {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        return ClosedBoxAnswer(type);
    }
    void Beep() override {}
};

MessageHost* installedMessageHost = nullptr;
int stepsThatMayNotWait = 0;

MessageHost& Messages()
{
    static StandardErrorMessages standardError;
    return installedMessageHost ? *installedMessageHost : standardError;
}

} // namespace

MessageHost* SetMessageHost(MessageHost* host)
{
    MessageHost* previous = installedMessageHost;
    installedMessageHost = host;
    return previous;
}

int MessageBox(std::string_view text, std::string_view caption, unsigned type)
{
    return Messages().Show(text, caption, type);
}

void Beep() { Messages().Beep(); }

NoWaitingBoxes::NoWaitingBoxes() { ++stepsThatMayNotWait; }

NoWaitingBoxes::~NoWaitingBoxes() { --stepsThatMayNotWait; }

bool BoxesMayWait() { return stepsThatMayNotWait == 0; }

int ClosedBoxAnswer(unsigned type)
{
    switch (type & MB_BUTTONMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
    }
}

} // namespace ui
