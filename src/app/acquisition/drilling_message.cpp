#include "app/acquisition/DrillingMessage.h"

#include "app/LogWindow.h"
#include "app/dialogs/DV_MESSAGE_DLG.h"

void ShowDrillingMessage(LogWindow& w, const std::string& text)
{
    w.messageWindow.reset();
    // The window keeps a reference to its text: the text lives with acquisition's state.
    w.acquisition.messageText = text;
    w.messageWindow = std::make_unique<DV_MESSAGE_DLG>(w, w.acquisition.messageText);
    w.messageWindow->Create();
}
