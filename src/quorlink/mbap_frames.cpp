// Modbus TCP requests: the header, then the same bytes an RTU frame carries before its CRC.
// The transaction identifier goes low byte first, CmdLength high byte first.
#include <cstring>

#include "MbapFraming.h"

namespace quorlink {

namespace {

constexpr int kUnitOffset = 6;

void PutHeader(uint8_t* frame, uint16_t transactionId, int cmdLength) {
  frame[0] = static_cast<uint8_t>(transactionId & 0xFF);
  frame[1] = static_cast<uint8_t>(transactionId >> 8);
  frame[2] = 0;
  frame[3] = 0;
  frame[4] = static_cast<uint8_t>(cmdLength >> 8);
  frame[5] = static_cast<uint8_t>(cmdLength & 0xFF);
}

bool HasTcpForm(uint8_t function) {
  switch (function) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 15:
    case 16:
    case 65:
      return true;
    default:
      return false;
  }
}

}  // namespace

MbapRequest FormatMBAP(const FrameJob& job, uint16_t transactionId, uint8_t* frame) {
  if (!HasTcpForm(job.OutMsg.CmdId)) return {0, MB_TCP_BAD_WRITE};
  // Registers travel 16 bits wide over TCP whatever the slot's protocol.
  const FrameJob plain{job.OutMsg, MB_PROTOCOL_RTU, job.pBuf};
  const FrameBuild body = FormatRequestBytes(plain, frame + kUnitOffset);
  if (body.status != MB_OK) return {0, body.status};
  PutHeader(frame, transactionId, body.frameLength);
  return {kMbapPrefix + body.frameLength, MB_OK};
}

MbapRequest FormatCustomMBAP(const uint8_t* text, int count, uint16_t transactionId,
                             uint8_t* frame) {
  const int cmdLength = count - 2;  // the CRC stays behind
  if (cmdLength < 0 || cmdLength > kMaxCmdLength) return {0, MB_SEND_FAILED};
  PutHeader(frame, transactionId, cmdLength);
  std::memcpy(frame + kUnitOffset, text, cmdLength);
  return {kMbapPrefix + cmdLength, MB_OK};
}

}  // namespace quorlink
