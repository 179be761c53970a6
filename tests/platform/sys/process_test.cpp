/*
 * Starts real programs and checks what reaches them: the exact arguments, the exit code, the
 * signal state and the command chosen to open a document. A small shell script records its
 * arguments in a file or named pipe, and the tests split that record back into a list to compare.
 * Where the program is not waited for, the pipe does the synchronising, so it must exist before
 * the start.
 */
#include "SysSandbox.h"

#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Args = std::vector<std::string>;

// A program that writes its arguments after the first, each ended by a NUL byte, into the
// file (or pipe) named by the first, then exits with status 7.
std::string WriteArgvScript(const TempFolder& temp, const std::string& relative)
{
    // NUL is the one byte an argument cannot hold, so it separates them without doubt even when
    // one is empty or holds a line break. The unusual exit status 7 shows that the script ran to
    // its end.
    temp.Write(relative, "#!/bin/sh\n"
                         "out=$1\n"
                         "shift\n"
                         "{ for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > \"$out\"\n"
                         "exit 7\n");
    const std::string path = temp / relative;
    chmod(path.c_str(), 0755);
    return path;
}

// An empty argument survives as an empty string, since two NULs in a row still yield an entry:
// "a", NUL, NUL gives "a" and "". Bytes after the last NUL are dropped.
Args SplitAtNul(const std::string& bytes)
{
    Args args;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        args.push_back(bytes.substr(start, end - start));
    return args;
}

// Reading a named pipe blocks until the started program has written and closed it: the test
// waits for the program without a clock.
std::string ReadFifo(const std::string& path)
{
    // The open itself waits until the script opens the pipe for writing; the loop then ends when
    // read returns 0, once the writing end is closed.
    const int fd = open(path.c_str(), O_RDONLY);
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return bytes;
}

// A shell would expand, split or run most of these, so they arrive unchanged only if no shell
// stands between.
const Args kAwkwardArgs{"two words", "$HOME", "`id`", "$(id)", "a;b|c&d>e", "'single'", "\"double\"",
                        "*", "", "line\nbreak", "back\\slash", "x (2).dv_"};

TEST(RunProgram, PassesEveryArgumentLiterallyAndReportsTheExitCode)
{
    TempFolder temp;
    const std::string script = WriteArgvScript(temp, "argv.sh");
    Args args{script, temp / "out.bin"};
    args.insert(args.end(), kAwkwardArgs.begin(), kAwkwardArgs.end());

    // Starting from -1 keeps a code that was never set from passing for a real one.
    int exitCode = -1;
    ASSERT_TRUE(sys::RunProgram(args, exitCode));
    EXPECT_EQ(exitCode, 7);
    EXPECT_EQ(SplitAtNul(temp.Read("out.bin")), kAwkwardArgs);
    EXPECT_EQ(temp.Entries(), (Args{"argv.sh", "out.bin"})); // "a;b|c&d>e" redirected nothing
}

struct ExitCase {
    Args args;
    int exitCode;
};

TEST(RunProgram, ExitCodesOfProgramsFoundOnThePath)
{
    // A program killed by a signal reports 128 plus its number, as shells do: SIGTERM is 15, so
    // 143.
    const ExitCase cases[] = {
        {{"true"}, 0},
        {{"sh", "-c", "exit 3"}, 3},
        {{"sh", "-c", "kill -TERM $$"}, 128 + SIGTERM},
    };
    for (const auto& c : cases) {
        int exitCode = -1;
        ASSERT_TRUE(sys::RunProgram(c.args, exitCode)) << c.args.back();
        EXPECT_EQ(exitCode, c.exitCode) << c.args.back();
    }
}

TEST(RunProgram, ProgramDoesNotInheritIgnoredSignals)
{
    // Network code ignores broken pipes; a started program must still die of one by default.
    struct sigaction ignore {}, old {};
    // An ignored signal stays ignored across exec, so the child would inherit this setting unless
    // it is reset before the program starts. The shell would then survive its own signal and exit
    // with 0.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    int exitCode = -1;
    const sys::Result result = sys::RunProgram({"sh", "-c", "kill -PIPE $$; exit 0"}, exitCode);
    // The old handling is put back before the assertions, because a failed ASSERT leaves the test
    // at once and would leave SIGPIPE ignored for later tests.
    sigaction(SIGPIPE, &old, nullptr);

    ASSERT_TRUE(result);
    EXPECT_EQ(exitCode, 128 + SIGPIPE);
}

TEST(RunProgram, MissingProgramIsAnErrorWithItsName)
{
    int exitCode = -1;
    const sys::Result missing = sys::RunProgram({"/nonexistent/viewer", "x"}, exitCode);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "cannot start /nonexistent/viewer: No such file or directory");
    // An empty argument list names no program and is refused. A start that is not waited for must
    // still report that the program was not found.
    EXPECT_FALSE(sys::RunProgram({}, exitCode));
    EXPECT_FALSE(sys::StartProgram({"drevano-no-such-program"}));
}

TEST(StartProgram, RunsWithoutWaiting)
{
    TempFolder temp;
    const std::string script = WriteArgvScript(temp, "argv.sh");
    const std::string fifo = temp / "pipe";
    // Without the pipe in place the script's redirection would create a plain file, and the reader
    // could find it missing or half written.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    pid_t pid = 0;
    ASSERT_TRUE(sys::StartProgram({script, fifo, "two words", "a;b"}, &pid));
    EXPECT_GT(pid, 0);
    // The script cannot get past opening the pipe until this read begins, so a start that waited
    // for its end would never return.
    EXPECT_EQ(SplitAtNul(ReadFifo(fifo)), (Args{"two words", "a;b"}));
}

TEST(OpenerCommand, DefaultsToXdgOpenWithTheActualPath)
{
    SysSandbox sandbox;
    sandbox.temp.Write("Reports/Morning Report.PDF", "%PDF");

    // The path asked for differs in letter case from the file on disk; the command must carry the
    // name as it is on disk.
    EXPECT_EQ(sys::OpenerCommand(sandbox.temp / "reports/morning report.pdf"),
              (Args{"xdg-open", sandbox.temp / "Reports/Morning Report.PDF"}));
}

TEST(OpenerCommand, ConfiguredCommandSplitsAtBlanksAndKeepsQuotedParts)
{
    SysSandbox sandbox;
    const auto registry = sys::RegistryFile::User();
    ASSERT_TRUE(registry.SetString(sys::kCommandsKey, "TEXT VIEWER", "\"/opt/my tools/view\"  --new-window -t"));

    // Quotes group a part with blanks and are then dropped, the double blank makes no empty
    // argument, and the document goes last.
    EXPECT_EQ(sys::OpenerCommand("/tmp/a.txt", "TEXT VIEWER"),
              (Args{"/opt/my tools/view", "--new-window", "-t", "/tmp/a.txt"}));
    EXPECT_EQ(sys::OpenerCommand("/tmp/a.txt"), (Args{"xdg-open", "/tmp/a.txt"}));
}

TEST(OpenDocument, StartsTheConfiguredCommandOnTheDocument)
{
    SysSandbox sandbox;
    const std::string script = WriteArgvScript(sandbox.temp, "my tools/argv.sh");
    const std::string fifo = sandbox.temp / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    sandbox.temp.Write("bitmaps/Shale (1).JPG", "jpeg");
    // The script path is quoted because its folder holds a blank. The pipe becomes the script's
    // first argument, its output, so the appended document is the only argument recorded.
    ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                    "\"" + script + "\" " + fifo));

    ASSERT_TRUE(sys::OpenDocument(sandbox.temp / "BITMAPS/shale (1).jpg"));
    EXPECT_EQ(SplitAtNul(ReadFifo(fifo)), Args{sandbox.temp / "bitmaps/Shale (1).JPG"});
}

} // namespace
