// Modbus TCP replies: the header's length is checked before anything is gathered by it, and
// a read reply is unpacked only when its byte count is the one the request asked for.
#include "MbapFraming.h"

namespace quorlink {

namespace {

constexpr int kFunctionOffset = 7;
constexpr int kByteCountOffset = 8;
constexpr int kMbapDataOffset = 9;

// Data bytes a read reply must carry; -1 for a write, whose reply brings nothing to store.
int ReadReplyBytes(const MODBUSMSG& msg) {
  switch (msg.CmdId) {
    case 1:
    case 2:
      return (msg.Length + 7) / 8;
    case 3:
    case 4:
      return 2 * msg.Length;
    case 65:
      return 4 * msg.Length;
    default:
      return -1;
  }
}

}  // namespace

int MbapMessageLength(const uint8_t* header) {
  const int cmdLength = (header[4] << 8) | header[5];
  if (cmdLength < kMinCmdLength || cmdLength > kMaxCmdLength) return 0;
  return kMbapPrefix + cmdLength;
}

uint16_t MbapTransactionId(const uint8_t* message) {
  return static_cast<uint16_t>(message[0] | (message[1] << 8));
}

int32_t InterpretMBAP(const FrameJob& job, const uint8_t* message, int length) {
  if (message[kFunctionOffset] & 0x80)
    return length > kByteCountOffset ? int32_t{message[kByteCountOffset]} : int32_t{MB_NO_REPLY};
  const int expected = ReadReplyBytes(job.OutMsg);
  if (expected < 0) return MB_OK;
  if (length < kMbapDataOffset + expected || message[kByteCountOffset] != expected)
    return MB_NO_REPLY;
  switch (job.OutMsg.CmdId) {
    case 1:
    case 2:
      UnpackCoils(job.pBuf, message + kMbapDataOffset, job.OutMsg.Length);
      return MB_OK;
    case 3:
    case 4:
      UnpackRegisters(job.pBuf, message + kMbapDataOffset, job.OutMsg.Length);
      return MB_OK;
    default:
      return MB_OK;  // a function-65 reply over TCP ends the exchange without values
  }
}

}  // namespace quorlink
