// The exit while drilled feet wait for the well's record files: the logger learns how many wait,
// for which file and why, and where they are kept, and may stay.
#include "app/LogWindow.h"

#include "drilling/Driller.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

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
    const bool one = waiting.Single();
    const char* they = one ? "It" : "They";
    const char* them = one ? "it" : "them";
    std::string text = FormatText("The %s %s to go into the well:\n%s\n\n",
                                  waiting.Words().c_str(), one ? "waits" : "wait",
                                  waiting.refusal.failure.error.c_str());
    if (waiting.kept)
        text += FormatText("%s %s kept in\n%s\nand %s into the well when drilling starts again "
                           "and its files take %s.",
                           they, one ? "is" : "are", waiting.keptIn.c_str(),
                           one ? "goes" : "go", them);
    else
        text += FormatText("%s could not be kept beside the well:\n%s\nExiting now loses %s.",
                           they, waiting.kept.error.c_str(), them);
    text += "\n\nExit all the same?";
    const unsigned icon = waiting.kept ? ui::MB_ICONWARNING : ui::MB_ICONERROR;
    return ui::MessageBox(text, "Drilled Feet Waiting", ui::MB_YESNO | icon | ui::MB_DEFBUTTON2) ==
           ui::IDYES;
}
