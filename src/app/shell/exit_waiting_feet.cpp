// The exit while drilled feet wait for the well's record files: the logger learns how many wait,
// for which file and why, and where they are kept, and may stay.
#include "app/LogWindow.h"

#include "drilling/Driller.h"
#include "platform/ui/MessageHost.h"

bool LogWindow::WaitingFeetLetExit()
{
    Driller* drilling = acquisition.driller.get();
    if (!drillingMode || !drilling || !drilling->FeetWait())
        return true;
    // A disk freed meanwhile takes them now.
    drilling->WriteWaitingFeet();
    if (!drilling->FeetWait())
        return true;
    const Driller::WaitingFeet waiting = drilling->Waiting();
    std::string text = "The " + waiting.Words() + " wait to go into the well:\n" +
                       waiting.refusal.failure.error + "\n\n";
    text += waiting.kept ? "They are kept in\n" + waiting.keptIn +
                               "\nand go into the well when drilling starts again and its files "
                               "take them."
                         : "They could not be kept beside the well:\n" + waiting.kept.error +
                               "\nExiting now loses them.";
    text += "\n\nExit all the same?";
    const unsigned icon = waiting.kept ? ui::MB_ICONWARNING : ui::MB_ICONERROR;
    return ui::MessageBox(text, "Drilled Feet Waiting", ui::MB_YESNO | icon | ui::MB_DEFBUTTON2) ==
           ui::IDYES;
}
