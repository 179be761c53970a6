/*
 * Starts other programs and builds the command lines for them. Both StartProgram and RunProgram go
 * through Spawn and WaitForExit: the first waits on a detached thread, the second in the caller.
 * Commands are read from the user's registry file, split into words and, for documents, completed
 * with the file to open.
 */
#include "platform/sys/Process.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/RegistryFile.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace sys {

namespace {

// Fills pid only on success. The program is looked up in PATH when its name has no slash, and it
// inherits this process's environment.
Result Spawn(const std::vector<std::string>& args, pid_t& pid)
{
    if (args.empty() || args.front().empty())
        return Result::Failure("cannot start a program: no program named");
    std::vector<char*> argv;
    // The array borrows the strings of args, which must stay unchanged until the spawn returns;
    // the cast only meets the C signature.
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Signals the program ignores or blocks (a broken pipe, in worker threads) are not handed on.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without these flags the mask and default signals set above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // glibc's posix_spawn reports a failed exec here, so a missing program is an error now.
    const int err = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (err != 0)
        return Result::FromErrno("cannot start", args.front(), err);
    return Result::Success();
}

// Returns the exit code, 128 plus the signal number for a killed program (SIGKILL, 9, gives 137),
// or -1 with errno set when waiting fails.
int WaitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

// Splits at blanks and tabs outside double quotes: "a b" in quotes followed by c gives two words.
// Quotes are dropped and may stand inside a word, an empty pair makes an empty word, an unclosed
// one runs to the end, and a backslash is an ordinary character.
std::vector<std::string> SplitCommand(std::string_view command)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char c : command) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has no defined content, so it is cleared before the next word.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

} // namespace

Result StartProgram(const std::vector<std::string>& args, pid_t* pid)
{
    pid_t child = 0;
    if (Result started = Spawn(args, child); !started)
        return started;
    if (pid != nullptr)
        *pid = child;
    // An ended child stays in the process table until waited for, and ProgramRunning would go on
    // finding it.
    std::thread([child] { WaitForExit(child); }).detach();
    return Result::Success();
}

bool ProgramRunning(pid_t pid)
{
    // The background reaper collects the program when it ends, so signal 0 stops finding it.
    return pid > 0 && ::kill(pid, 0) == 0;
}

Result RunProgram(const std::vector<std::string>& args, int& exitCode)
{
    pid_t child = 0;
    if (Result started = Spawn(args, child); !started)
        return started;
    exitCode = WaitForExit(child);
    // errno is still the one waitpid left, so no call may come between the wait and this line.
    if (exitCode < 0)
        return Result::FromErrno("cannot wait for", args.front(), errno);
    return Result::Success();
}

std::vector<std::string> ConfiguredCommand(std::string_view command)
{
    return SplitCommand(RegistryFile::User().GetString(kCommandsKey, command).value_or(std::string()));
}

std::vector<std::string> OpenerCommand(std::string_view document, std::string_view command)
{
    std::vector<std::string> args = ConfiguredCommand(command);
    // With no command configured, the desktop's opener gets the document as its only argument.
    if (args.empty())
        args.push_back("xdg-open");
    args.push_back(ActualPath(document));
    return args;
}

Result OpenDocument(std::string_view document, std::string_view command)
{
    return StartProgram(OpenerCommand(document, command));
}

} // namespace sys
