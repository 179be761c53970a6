// The driver library's reply handling through its own connections: the worker of a serial
// connection reads what a pseudo-terminal's far end answers to a request (RTU, ASCII, the
// Daniels forms and the Pason ASCII link, Modbus frames or raw text), and a Modbus TCP
// connection's I/O thread gathers what a server on 127.0.0.1 answers (MBAP messages, across
// segments, with the request's transaction identifier or another). The result is fetched in
// the completion callback, as a caller does. The first bytes choose the connection and the
// request; the rest is the reply.
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "FuzzSupport.h"
#include "MBAPI.h"
#include "support/FuzzInput.h"

namespace {

using Clock = std::chrono::steady_clock;

// The shortest reply time-out a connection takes.
constexpr int32_t kReplyTimeOutMs = 50;
constexpr uint8_t kGapMs = 3;
// Far beyond any exchange's own time-outs and the fuzzer's 5 s per input, which reports a
// library that hangs first.
constexpr auto kHangBound = std::chrono::seconds(30);
constexpr int kFirstComPort = 11;
constexpr std::array<uint8_t, 10> kFunctions{1, 2, 3, 4, 5, 6, 15, 16, 65, 0};
constexpr uint8_t kRawText = 0;
constexpr char kRawRequest[] = "&&\r\n01395000.00\r\n!!\r\n";
constexpr uint16_t kValues = 1920;

enum Line : std::size_t { kRtu, kAscii, kDanielsRtu, kDanielsAscii, kPasonAscii, kLines };

std::mutex noticeMutex;
std::condition_variable noticed;
bool completed = false;
bool lost = false;
intptr_t inFlight = 0;

// The result of the exchange, fetched on the connection's own thread as callers do.
int32_t OnCompletion(int32_t, int32_t, int32_t)
{
    MODBUSMSG answered{};
    std::array<uint16_t, kValues> values{};
    (void)MODBUSResponse(inFlight, &answered, values.data(), kValues);
    std::array<uint8_t, 1000> text{};
    uint16_t count = 0;
    (void)ReadTransparentResponse(inFlight, &count, text.data(), text.size());
    if (count > text.size())
        std::abort();
    {
        std::lock_guard lock(noticeMutex);
        completed = true;
    }
    noticed.notify_all();
    return 0;
}

void OnConnectionState(int32_t state)
{
    if (state != 4)
        return;
    {
        std::lock_guard lock(noticeMutex);
        lost = true;
    }
    noticed.notify_all();
}

// Waits for the flag; aborts when the library never raises it.
void Await(bool& flag)
{
    std::unique_lock lock(noticeMutex);
    if (!noticed.wait_for(lock, kHangBound, [&] { return flag; }))
        std::abort();
    flag = false;
}

// The fuzzer's own timer interrupts waits every second: a wait goes on until its deadline.
bool Readable(int fd, std::chrono::milliseconds wait)
{
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd pfd{fd, POLLIN, 0};
        const int ready = poll(&pfd, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR)
            return ready == 1;
    }
}

// Reads what the library sent; false when nothing came.
bool TakeRequest(int fd, std::string& request)
{
    request.clear();
    if (!Readable(fd, kHangBound))
        return false;
    char bytes[1024];
    do {
        const ssize_t got = read(fd, bytes, sizeof bytes);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        request.append(bytes, static_cast<std::size_t>(got));
    } while (Readable(fd, std::chrono::milliseconds(1)));
    return true;
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

struct SerialLine {
    int master = -1;
    intptr_t handle = 0;
};

intptr_t ConnectLine(Line line, int port)
{
    SERIALCONFIG settings{};
    settings.dwBaudRate = 9600;
    settings.bDataBits = 8;
    settings.charTimeOut = kGapMs;
    switch (line) {
    case kRtu: return ConnectRTU(port, kReplyTimeOutMs, &settings);
    case kAscii: return ConnectASCII(port, kReplyTimeOutMs, &settings);
    case kDanielsRtu: return ConnectDanielsRTU(port, kReplyTimeOutMs, &settings);
    case kDanielsAscii: return ConnectDanielsASCII(port, kReplyTimeOutMs, &settings);
    default: return ConnectPasonASCII(port, kReplyTimeOutMs, &settings);
    }
}

// One pseudo-terminal per kind of line, mapped to its COM port and connected once.
std::array<SerialLine, kLines>& SerialLines()
{
    static std::array<SerialLine, kLines> lines = [] {
        fuzz::Prepare();
        SetPollDelay(0);
        EnableConnectionCallback(OnConnectionState);
        std::array<SerialLine, kLines> made{};
        std::filesystem::create_directories(fuzz::Folder() + "drevano");
        std::ofstream map(fuzz::Folder() + "drevano/comports.conf");
        std::array<std::string, kLines> paths;
        for (std::size_t k = 0; k < kLines; ++k) {
            int slave = -1;
            char name[256];
            if (openpty(&made[k].master, &slave, name, nullptr, nullptr) != 0)
                std::abort();
            termios raw{};
            tcgetattr(slave, &raw);
            cfmakeraw(&raw);
            tcsetattr(slave, TCSANOW, &raw);
            // The master keeps the line open; the library opens the slave by its name.
            close(slave);
            map << "COM" << kFirstComPort + static_cast<int>(k) << "=" << name << "\n";
        }
        map.close();
        for (std::size_t k = 0; k < kLines; ++k) {
            made[k].handle = ConnectLine(static_cast<Line>(k), kFirstComPort + static_cast<int>(k));
            if (made[k].handle <= 0 || EnableModbusCallback(made[k].handle, OnCompletion) != 1)
                std::abort();
        }
        return made;
    }();
    return lines;
}

// Starts the request; false when the library refused it before anything went out.
bool Ask(intptr_t handle, uint8_t function, const MODBUSMSG& message)
{
    inFlight = handle;
    if (function == kRawText)
        return WriteTransparentString(handle, sizeof kRawRequest - 1,
                                      reinterpret_cast<const uint8_t*>(kRawRequest)) == 0;
    const bool write = function == 5 || function == 6 || function == 15 || function == 16;
    if (!write)
        return PollMODBUS(handle, &message) == 0;
    std::array<uint16_t, kValues> values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = static_cast<uint16_t>(k * 7);
    return WriteMODBUS(handle, &message, values.data()) == 0;
}

void SerialExchange(Line line, uint8_t function, const MODBUSMSG& message, std::string_view reply)
{
    // A raw RTU reply ends only after a quarter-second lull: its reading is the Pason line's.
    if (function == kRawText && (line == kRtu || line == kDanielsRtu))
        return;
    SerialLine& serial = SerialLines()[line];
    if (!Ask(serial.handle, function, message))
        return;
    std::string request;
    if (!TakeRequest(serial.master, request)) {
        std::fprintf(stderr, "line %zu: no request went out\n", static_cast<std::size_t>(line));
        std::abort();
    }
    WriteAll(serial.master, reply);
    Await(completed);
}

int Listener(uint16_t& port)
{
    static int listener = -1;
    static uint16_t bound = 0;
    if (listener < 0) {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (bind(listener, reinterpret_cast<sockaddr*>(&at), size) != 0 || listen(listener, 4) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            std::abort();
        bound = ntohs(at.sin_port);
    }
    port = bound;
    return listener;
}

// A connection of its own for each input: the server answers and closes, so every exchange
// ends, with its reply or with the loss of the connection.
void TcpExchange(uint8_t function, const MODBUSMSG& message, bool echoTransaction,
                 std::string_view reply)
{
    (void)SerialLines();
    uint16_t port = 0;
    const int listener = Listener(port);
    MBAPPARAMS params{};
    params.Timeout = kReplyTimeOutMs;
    const intptr_t handle = ConnectTCP2(htonl(INADDR_LOOPBACK), port, &params);
    if (handle <= 0 || EnableModbusCallback(handle, OnCompletion) != 1)
        std::abort();
    int server = -1;
    do
        server = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    while (server < 0 && errno == EINTR);
    if (server < 0)
        std::abort();
    const int on = 1;
    setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (Ask(handle, function, message)) {
        std::string request;
        if (!TakeRequest(server, request))
            std::abort();
        std::string answer(reply);
        if (echoTransaction && answer.size() >= 2 && request.size() >= 2)
            answer.replace(0, 2, request.substr(0, 2));
        WriteAll(server, answer);
    }
    shutdown(server, SHUT_WR);
    Await(lost);
    close(server);
    (void)CloseConnection(handle);
    std::lock_guard lock(noticeMutex);
    completed = false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const uint8_t connection = input.Byte() % (kLines + 1);
    const uint8_t function = input.OneOf(kFunctions);
    MODBUSMSG message{};
    message.CmdId = function;
    // Slave 0 is a broadcast, which waits half a second for nothing.
    message.SlaveId = static_cast<uint8_t>(1 + input.Byte() % 247);
    message.Address = static_cast<uint16_t>(input.Byte() << 8 | input.Byte());
    message.Length = static_cast<uint16_t>(1 + input.Byte());
    const bool echoTransaction = input.Byte() % 4 != 0;
    if (connection == kLines)
        TcpExchange(function, message, echoTransaction, input.Left());
    else
        SerialExchange(static_cast<Line>(connection), function, message, input.Left());
    return 0;
}
