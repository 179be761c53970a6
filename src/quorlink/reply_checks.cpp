// Reply checks and unpacking. An ASCII reply is turned back into the bytes an RTU reply
// carries, so both framings unpack through the same code.
#include <cstring>

#include "ModbusFraming.h"

namespace quorlink {

namespace {

constexpr int kRtuDataOffset = 3;  // slave, function, byte count, then the data

uint16_t WordAt(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }

uint32_t DwordAt(const uint8_t* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
         uint32_t{bytes[3]};
}

void ProcessDanielsRegs(const FrameJob& job, const uint8_t* data) {
  for (int i = 0; i < job.OutMsg.Length; ++i) {
    const uint32_t value = DwordAt(data + 4 * i);
    std::memcpy(job.pBuf + 2 * i, &value, sizeof value);
  }
}

// Unpacks a reply whose length and checksum have been checked, so its data is all there.
int32_t Unpack(const FrameJob& job, const uint8_t* reply) {
  const uint8_t* data = reply + kRtuDataOffset;
  switch (job.OutMsg.CmdId) {
    case 1:
    case 2:
      UnpackCoils(job.pBuf, data, job.OutMsg.Length);
      return MB_OK;
    case 3:
    case 4:
      if (UsesDanielsRule(job.OutMsg, job.Protocol))
        ProcessDanielsRegs(job, data);
      else
        UnpackRegisters(job.pBuf, data, job.OutMsg.Length);
      return MB_OK;
    case 65:
      UnpackRegisters(job.pBuf, data, 2 * job.OutMsg.Length);
      return MB_OK;
    case 5:
    case 6:
    case 15:
    case 16:
    case 22:
      return MB_OK;
    default:
      return MB_BAD_FUNCTION;
  }
}

}  // namespace

void UnpackCoils(uint16_t* values, const uint8_t* data, int count) {
  for (int i = 0; i < count; ++i) values[i] = (data[i / 8] >> (i % 8)) & 1;
}

void UnpackRegisters(uint16_t* values, const uint8_t* data, int count) {
  for (int i = 0; i < count; ++i) values[i] = WordAt(data + 2 * i);
}

int32_t InterpretRTU(const FrameJob& job, const uint8_t* reply, int received, int expected) {
  if (received < 1) return MB_NO_REPLY;
  if (reply[0] != job.OutMsg.SlaveId) return MB_WRONG_SLAVE;
  if (received >= 2 && (reply[1] & 0x80))
    return received >= 3 ? int32_t{reply[2]} : int32_t{MB_NO_REPLY};
  if (received != expected || received < kRtuDataOffset + 2) return MB_NO_REPLY;
  const uint16_t crc = Crc16(reply, received - 2);
  if (reply[received - 2] != (crc & 0xFF) || reply[received - 1] != (crc >> 8))
    return MB_BAD_CHECKSUM;
  return Unpack(job, reply);
}

int32_t InterpretASCII(const FrameJob& job, const uint8_t* reply, int received, int expected) {
  if (received < 3) return MB_NO_REPLY;
  if (AsciitoByte(reply + 1) != job.OutMsg.SlaveId) return MB_WRONG_SLAVE;
  if (received >= 4 && reply[3] == '8')
    return received >= 7 ? int32_t{AsciitoByte(reply + 5)} : int32_t{MB_NO_REPLY};
  if (received != expected || received > kMaxAsciiFrame) return MB_NO_REPLY;
  // Characters 1 to received - 5 are the reply's bytes; the LRC follows, then CR LF.
  uint8_t bytes[kMaxRtuFrame];
  const int count = (received - 5) / 2;
  if (count < kRtuDataOffset) return MB_NO_REPLY;
  for (int i = 0; i < count; ++i) bytes[i] = AsciitoByte(reply + 1 + 2 * i);
  if (Lrc(bytes, count) != AsciitoByte(reply + received - 4)) return MB_BAD_CHECKSUM;
  return Unpack(job, bytes);
}

}  // namespace quorlink
