// Request frames: the bytes of a request are built once, then framed as RTU (CRC) or ASCII
// (hexadecimal text with LRC). 16-bit fields go high byte first, 32-bit fields most
// significant byte first.
#include <cstring>

#include "ModbusFraming.h"

namespace quorlink {

namespace {

constexpr int kMaxBody = kMaxRtuFrame - 2;  // an RTU frame without its CRC

struct RequestBody {
  int length = 0;
  int rtuExpected = 0;  // RTU reply length; 0 when no reply is expected
  int32_t status = MB_OK;
};

int PutWord(uint8_t* out, int at, uint16_t value) {
  out[at] = static_cast<uint8_t>(value >> 8);
  out[at + 1] = static_cast<uint8_t>(value & 0xFF);
  return at + 2;
}

int PutDword(uint8_t* out, int at, uint32_t value) {
  out[at] = static_cast<uint8_t>(value >> 24);
  out[at + 1] = static_cast<uint8_t>(value >> 16);
  out[at + 2] = static_cast<uint8_t>(value >> 8);
  out[at + 3] = static_cast<uint8_t>(value & 0xFF);
  return at + 4;
}

uint32_t DwordAt(const uint16_t* values, int index) {
  uint32_t value;
  std::memcpy(&value, values + 2 * index, sizeof value);
  return value;
}

// Slave, function and the start address (counted from 0 on the wire).
int PutHead(const MODBUSMSG& msg, uint8_t* out) {
  out[0] = msg.SlaveId;
  out[1] = msg.CmdId;
  return PutWord(out, 2, static_cast<uint16_t>(msg.Address - 1));
}

// A broadcast write gets no reply.
int WriteReply(const MODBUSMSG& msg, int length) { return msg.SlaveId == 0 ? 0 : length; }

int CoilBytes(int coils) { return (coils + 7) / 8; }

RequestBody BuildBody(const FrameJob& job, uint8_t* out) {
  const MODBUSMSG& msg = job.OutMsg;
  const int n = msg.Length;
  if (!job.pBuf) return {0, 0, MB_NO_BUFFER};
  int at = PutHead(msg, out);
  switch (msg.CmdId) {
    case 1:
    case 2:
      at = PutWord(out, at, msg.Length);
      return {at, CoilBytes(n) + 5};
    case 3:
    case 4:
      at = PutWord(out, at, msg.Length);
      return {at, (UsesDanielsRule(msg, job.Protocol) ? 4 * n : 2 * n) + 5};
    case 65:
      at = PutWord(out, at, msg.Length);
      return {at, 4 * n + 5};
    case 5:
      at = PutWord(out, at, job.pBuf[0] ? 0xFF00 : 0x0000);
      return {at, WriteReply(msg, 8)};
    case 6:
      at = PutWord(out, at, job.pBuf[0]);
      return {at, WriteReply(msg, 8)};
    case 15: {
      const int bytes = CoilBytes(n);
      if (at + 3 + bytes > kMaxBody) return {0, 0, MB_BAD_LENGTH};
      at = PutWord(out, at, msg.Length);
      out[at++] = static_cast<uint8_t>(bytes);
      std::memset(out + at, 0, bytes);
      for (int i = 0; i < n; ++i)
        if (job.pBuf[i]) out[at + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
      return {at + bytes, WriteReply(msg, 8)};
    }
    case 16: {
      const bool wide = UsesDanielsRule(msg, job.Protocol);
      const int bytes = (wide ? 4 : 2) * n;
      if (at + 3 + bytes > kMaxBody) return {0, 0, MB_BAD_LENGTH};
      at = PutWord(out, at, msg.Length);
      out[at++] = static_cast<uint8_t>(bytes & 0xFF);
      for (int i = 0; i < n; ++i)
        at = wide ? PutDword(out, at, DwordAt(job.pBuf, i)) : PutWord(out, at, job.pBuf[i]);
      return {at, WriteReply(msg, 8)};
    }
    case 22:
      at = PutWord(out, at, job.pBuf[0]);
      at = PutWord(out, at, job.pBuf[1]);
      return {at, WriteReply(msg, 10)};
    default:
      return {0, 0, MB_BAD_FUNCTION};
  }
}

}  // namespace

// Refuses a request whose reply could not fit a serial frame.
FrameBuild FormatRequestBytes(const FrameJob& job, uint8_t* out) {
  const RequestBody body = BuildBody(job, out);
  if (body.status != MB_OK) return {0, 0, body.status};
  if (body.rtuExpected > kMaxRtuFrame) return {0, 0, MB_BAD_LENGTH};
  return {body.length, body.rtuExpected, MB_OK};
}

bool UsesDanielsRule(const MODBUSMSG& msg, uint16_t protocol) {
  const bool danielsSlot =
      protocol == MB_PROTOCOL_DANIELS_ASCII || protocol == MB_PROTOCOL_DANIELS_RTU;
  return danielsSlot && msg.Address > 5000;
}

FrameBuild FormatRTU(const FrameJob& job, uint8_t* frame) {
  const FrameBuild body = FormatRequestBytes(job, frame);
  if (body.status != MB_OK) return body;
  Calc_CRC(frame, body.frameLength);
  return {body.frameLength + 2, body.expectedLength, MB_OK};
}

FrameBuild FormatASCII(const FrameJob& job, uint8_t* frame) {
  uint8_t bytes[kMaxBody];
  const FrameBuild body = FormatRequestBytes(job, bytes);
  if (body.status != MB_OK) return body;
  int at = 0;
  frame[at++] = ':';
  for (int i = 0; i < body.frameLength; ++i) at += BytetoAscii(bytes[i], frame + at);
  at += BytetoAscii(Lrc(bytes, body.frameLength), frame + at);
  frame[at++] = '\r';
  frame[at++] = '\n';
  // The ASCII reply carries the RTU reply's bytes but its CRC as text, an LRC, ":" and CR LF.
  const int expected = body.expectedLength == 0 ? 0 : 2 * (body.expectedLength - 2) + 5;
  return {at, expected, MB_OK};
}

}  // namespace quorlink
