/*
 * Gives all callers one command-line record, built on first use.
 */
#include "app/shell/CommandLine.h"

CommandLine& ProcessCommandLine()
{
    static CommandLine commandLine;
    return commandLine;
}
