/*
 * Holds the program's one CommandLine, built on the first call.
 */
#include "app/CommandLine.h"

CommandLine& ProcessCommandLine()
{
    static CommandLine commandLine;
    return commandLine;
}
