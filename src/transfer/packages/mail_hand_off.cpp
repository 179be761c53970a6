// The mail hand-off: the program mails nothing itself. It leaves the message and the command
// for an outside mail program in two files of the data folder and starts that program.
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Process.h"
#include "services/Notices.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// The registry value (under the commands key) that names the mail program and its arguments.
constexpr std::string_view kMailProgramValue = "MAIL PROGRAM";
constexpr std::string_view kMessageFile = "mailmsg.txt";
constexpr std::string_view kCommandFile = "mailcmd.txt";
constexpr std::string_view kCloseCommand = "DREVANO CLOSE";

// Every "\n" becomes "\r\n": the message and command files are Windows text files, the form
// the mail helpers of the offices' machines read.
std::string TextModeBytes(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

// Replaces the file whole, so that a program polling it reads the old hand-off or the new one,
// never half of one. 0, journalled, when it could not be written.
int WriteHandOff(const WellStore& store, Notices& told, std::string_view name,
                 std::string_view text)
{
    const std::string path = sys::JoinPath(store.dataFolder, name);
    if (const sys::Result written = sys::ReplaceFile(path, TextModeBytes(text)); !written) {
        told.Journal(FormatText("Mail hand-off not written: %s", written.error.c_str()));
        return 0;
    }
    return 1;
}

} // namespace

int WellTransfer::WriteMailMessage(std::string_view text, bool withWell)
{
    std::string message = std::string(text) + "\n\r";
    if (withWell)
        message += Store().wellBaseName + "\n\r" + "\n\r";
    return WriteHandOff(Store(), Told(), kMessageFile, message);
}

int WellTransfer::WriteMailCommand(std::string_view command, bool withWell)
{
    std::string text = std::string(command) + "\n";
    if (withWell)
        text += Store().wellBaseName + "\n" + "\n\r";
    return WriteHandOff(Store(), Told(), kCommandFile, text);
}

int WellTransfer::StartMailProgram()
{
    std::vector<std::string> args = sys::ConfiguredCommand(kMailProgramValue);
    if (args.empty())
        return 0;
    args.emplace_back("/a");
    pid_t started = 0;
    if (const sys::Result result = sys::StartProgram(args, &started); !result) {
        Told().Journal(FormatText("Mail program not started: %s", result.error.c_str()));
        return 0;
    }
    mailProgramId = started;
    mailHelperRunning = true;
    return 1;
}

bool WellTransfer::MailProgramRunning() const
{
    return sys::ProgramRunning(mailProgramId);
}

void WellTransfer::CloseMailHelper()
{
    if (!mailHelperRunning && !MailProgramRunning())
        return;
    mailHelperRunning = true;
    // The command goes while the program still runs to read it. A command not written leaves
    // the mark, so the next close tries again.
    if (WriteMailCommand(kCloseCommand, false) != 1)
        return;
    const WellStore& w = Store();
    (void)DeleteFiles(sys::JoinPath(w.dataFolder, kMessageFile), {}, false);
    mailHelperRunning = false;
    mailProgramId = 0;
    Told().Journal(FormatText("%s Close Mail ", w.dvwPath.c_str()));
}
