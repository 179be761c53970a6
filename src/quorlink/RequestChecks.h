// Argument checks of the read and write request calls, in the order the callers rely on.
#pragma once

#include <cstdint>

#include "MODBUSM.h"

namespace quorlink {

// 0 when a read request is acceptable on a slot of this protocol, else its status code.
int32_t CheckReadRequest(const MODBUSMSG& msg, uint16_t protocol);
// 0 when a write request is acceptable on a slot of this protocol, else its status code.
int32_t CheckWriteRequest(const MODBUSMSG& msg, uint16_t protocol);

}  // namespace quorlink
