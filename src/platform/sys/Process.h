#pragma once

#include "platform/sys/Result.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace sys {

// Programs start from an argument vector and never through a shell: every argument reaches
// the program as it is, blanks, quotes and shell characters included. args[0] is looked up
// on PATH unless it holds a `/`. The program inherits the environment and the standard streams.

// Starts and leaves the program running; it is reaped in the background when it ends. The
// process id, when asked for, is for signalling it only.
Result StartProgram(const std::vector<std::string>& args, pid_t* pid = nullptr);

// True while the program started with that id has not ended. An id of 0 or less is never running.
bool ProgramRunning(pid_t pid);

// Starts and waits. exitCode is the program's exit status, or 128 + the signal that ended it.
Result RunProgram(const std::vector<std::string>& args, int& exitCode);

// Where the commands that open documents are configured in the registry file.
inline constexpr std::string_view kCommandsKey = "SOFTWARE\\DREVANO\\COMMANDS";
inline constexpr std::string_view kOpenCommandValue = "OPEN";

// The words of the command stored under the value `command` of kCommandsKey (split at blanks; a
// double-quoted part is one word); none when nothing is configured there.
std::vector<std::string> ConfiguredCommand(std::string_view command);

// The argument vector that opens a document: the command stored under the value `command` of
// kCommandsKey (words split at blanks; a double-quoted part is one word), else "xdg-open",
// followed by the document's actual path.
std::vector<std::string> OpenerCommand(std::string_view document, std::string_view command = kOpenCommandValue);

// Opens the document with that command, without waiting for it.
Result OpenDocument(std::string_view document, std::string_view command = kOpenCommandValue);

} // namespace sys
