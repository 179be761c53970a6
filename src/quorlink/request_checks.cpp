// Limits of the request calls. The Modbus maxima keep every frame and reply within 256
// bytes, so no accepted request can overrun a buffer or carry a wrapped byte count.
#include "MBGLOBALS.h"
#include "ModbusFraming.h"
#include "RequestChecks.h"

namespace quorlink {

namespace {

bool OutsideAddressSpace(const MODBUSMSG& msg) {
  return msg.Length == 0 || msg.Address - 1 + msg.Length > 65535;
}

}  // namespace

int32_t CheckReadRequest(const MODBUSMSG& msg, uint16_t protocol) {
  if (msg.SlaveId == 0) return MB_BAD_SLAVE;
  if (msg.Address == 0) return MB_BAD_ADDRESS;
  if (OutsideAddressSpace(msg)) return MB_BAD_LENGTH;
  int limit = 0;
  switch (msg.CmdId) {
    case 1:
    case 2:
      limit = kMaxReadCoils;
      break;
    case 3:
    case 4:
      limit = UsesDanielsRule(msg, protocol) ? kMaxRead32BitValues : kMaxReadRegisters;
      break;
    case 65:
      limit = kMaxRead32BitValues;
      break;
    default:
      return MB_BAD_FUNCTION;
  }
  return msg.Length > limit ? MB_BAD_LENGTH : MB_OK;
}

int32_t CheckWriteRequest(const MODBUSMSG& msg, uint16_t protocol) {
  if (msg.Address == 0) return MB_BAD_ADDRESS;
  if (OutsideAddressSpace(msg)) return MB_BAD_LENGTH;
  switch (msg.CmdId) {
    case 5:
    case 6:
      return msg.Length == 1 ? MB_OK : MB_BAD_LENGTH;
    case 15:
      return msg.Length > kMaxWriteCoils ? MB_BAD_LENGTH : MB_OK;
    case 16: {
      const int limit = UsesDanielsRule(msg, protocol) ? kMaxWrite32BitValues : kMaxWriteRegisters;
      return msg.Length > limit ? MB_BAD_LENGTH : MB_OK;
    }
    case 22:
      return msg.Length == 2 ? MB_OK : MB_BAD_LENGTH;
    default:
      return MB_BAD_FUNCTION;
  }
}

}  // namespace quorlink
