// Serial connections: the worker thread that runs one exchange each time a request call
// wakes it, and the reply-reading rules of the raw-text exchanges.
#include <chrono>
#include <thread>

#include "CompletionNotice.h"
#include "ModbusFraming.h"
#include "PortMap.h"
#include "SerialConnection.h"

namespace quorlink {

namespace {

// A raw RTU reply ends when the line has been quiet this long after its first byte.
constexpr int kRawRtuByteGapMs = 250;
// A request that expects no reply (a broadcast) is given this long to be acted on.
constexpr int kNoReplyPauseMs = 500;

void SleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool UsesAsciiFrames(uint16_t protocol) {
  return protocol == MB_PROTOCOL_ASCII || protocol == MB_PROTOCOL_DANIELS_ASCII ||
         protocol == MB_PROTOCOL_PASON_ASCII;
}

}  // namespace

std::unique_ptr<SerialConnection> SerialConnection::Open(CONNECTION& slot, int portNo,
                                                         const SERIALCONFIG& cfg) {
  std::unique_ptr<SerialPort> port = SerialPort::OpenExclusive(DevicePathOfPort(portNo));
  if (!port) return nullptr;
  port->DiscardAll();
  if (!port->Configure(cfg)) return nullptr;
  return std::unique_ptr<SerialConnection>(
      new SerialConnection(slot, std::move(port), cfg.charTimeOut));
}

SerialConnection::SerialConnection(CONNECTION& slot, std::unique_ptr<SerialPort> port,
                                   uint8_t charTimeOut)
    : slot_(slot), port_(std::move(port)), charTimeOut_(charTimeOut) {}

SerialConnection::~SerialConnection() { StopWorker(); }

bool SerialConnection::Start() {
  return worker_.Start([this] { Control_Proc(); });
}

int32_t SerialConnection::StartExchange() {
  ThreadEnable.Set();
  return MB_OK;
}

// From the worker's own thread (its completion callback) the port is let go at once, so a
// new connection may open it from the same callback; the worker touches it no more.
void SerialConnection::Close() {
  if (OnOwnThread()) {
    IsClosing.store(true, std::memory_order_release);
    port_.reset();
    return;
  }
  StopWorker();
}

bool SerialConnection::CloseIfInCallback() {
  if (!worker_.StopUnlessInCallback(IsClosing)) return false;
  port_.reset();
  return true;
}

// A worker in the middle of an exchange finishes it (its read is bounded by the time-out),
// raises its notice and pauses before it sees the flag.
void SerialConnection::StopWorker() {
  if (port_) port_->DiscardAll();
  IsClosing.store(true, std::memory_order_release);
  ThreadEnable.Set();
  worker_.Join();
}

void SerialConnection::Control_Proc() {
  while (!IsClosing.load(std::memory_order_acquire)) {
    ThreadEnable.Wait();
    if (IsClosing.load(std::memory_order_acquire)) return;
    RunExchange();
    SleepMs(PollDelay.load(std::memory_order_relaxed));
  }
}

void SerialConnection::RunExchange() {
  uint8_t frame[kMaxAsciiFrame];
  const bool transparent = slot_.DoTransparent.load(std::memory_order_acquire) != 0;
  const bool ascii = UsesAsciiFrames(slot_.Protocol);
  const FrameJob job{slot_.OutMsg, slot_.Protocol, slot_.pBuf.get()};

  const uint8_t* out = slot_.TransparentBuf;
  FrameBuild build{slot_.TransparentOut, 0, MB_OK};
  if (!transparent) {
    out = frame;
    build = ascii ? FormatASCII(job, frame) : FormatRTU(job, frame);
    if (build.status != MB_OK) slot_.Exception = build.status;
  }

  const int written = Transmit(out, build.frameLength);
  const int32_t start = slot_.DebugIn.load(std::memory_order_relaxed);
  LogTraffic(slot_, out, written, false);
  int32_t count = written;

  if (transparent) {
    const int held = ReadRawReply();
    slot_.TransparentIn = held;
    LogTraffic(slot_, slot_.TransparentBuf, held, true);
    count += held;
  } else if (build.expectedLength > 0) {
    const int expected = build.expectedLength;
    const int got = port_->Read(frame, expected, slot_.TimeOut, charTimeOut_);
    slot_.Exception =
        ascii ? InterpretASCII(job, frame, got, expected) : InterpretRTU(job, frame, got, expected);
    LogTraffic(slot_, frame, got, true);
    count += got;
  } else {
    SleepMs(kNoReplyPauseMs);
  }
  RaiseCompletion(slot_, start, count);
}

int SerialConnection::Transmit(const uint8_t* frame, int length) {
  port_->SetRts(true);
  SleepMs(slot_.RTS_Delay[0]);
  // What came before the request (a late reply to an earlier one, line noise) is not its
  // reply. Nothing is discarded after the write: a slave may answer before the worker
  // runs again, and that reply must not be lost.
  port_->DiscardInput();
  const int written = port_->Write(frame, length, slot_.TimeOut);
  port_->WaitUntilSent();
  SleepMs(slot_.RTS_Delay[1]);
  port_->SetRts(false);
  return written;
}

int SerialConnection::ReadRawBytes(uint8_t* into, int room, int firstTimeoutMs, int nextTimeoutMs) {
  int held = 0;
  int timeout = firstTimeoutMs;
  while (held < room && port_->Read(into + held, 1, timeout, 0) == 1) {
    ++held;
    timeout = nextTimeoutMs;
  }
  return held;
}

int SerialConnection::ReadRawReply() {
  uint8_t* text = slot_.TransparentBuf;
  const int timeOut = slot_.TimeOut;
  switch (slot_.Protocol) {
    case MB_PROTOCOL_ASCII:
    case MB_PROTOCOL_DANIELS_ASCII: {
      // A WITS block runs from "&" to the first "!"; what comes before it is line noise.
      uint8_t byte = 0;
      do {
        if (port_->Read(&byte, 1, timeOut, 0) != 1) return 0;
      } while (byte != '&');
      text[0] = byte;
      int held = 1;
      while (held < kTransparentBufSize && port_->Read(&byte, 1, timeOut, 0) == 1) {
        text[held++] = byte;
        if (byte == '!') break;
      }
      return held;
    }
    case MB_PROTOCOL_PASON_ASCII:
      return ReadRawBytes(text, kTransparentBufSize, timeOut, timeOut);
    case MB_PROTOCOL_RTU:
    case MB_PROTOCOL_DANIELS_RTU: {
      const int held = ReadRawBytes(text, kTransparentBufSize, timeOut, kRawRtuByteGapMs);
      // After a raw reply the port keeps no inter-character limit for later exchanges.
      if (held > 0) charTimeOut_ = 0;
      return held;
    }
    default:
      return 0;
  }
}

}  // namespace quorlink
