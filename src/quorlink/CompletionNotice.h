// Traffic logging and the completion notice, shared by every transport.
#pragma once

#include <cstdint>

#include "MBGLOBALS.h"

namespace quorlink {

// Appends bytes to the slot's traffic ring (received ones marked), wrapping after 1023.
void LogTraffic(CONNECTION& slot, const uint8_t* bytes, int count, bool received);

// Ends an exchange whose result is already stored: clears the busy flags, calls the slot's
// callback, then posts the hooked notice with wParam = start and lParam = count.
void RaiseCompletion(CONNECTION& slot, int32_t start, int32_t count);

// Announces a TCP connection's state (3 made, 4 lost): the library-wide connection callback,
// then the slot's connection-state message with wParam = state.
void AnnounceConnectionState(CONNECTION& slot, int32_t state);

// Names the connection a notice came from: slot number and the slot's generation.
uint32_t NoticeTicket(const CONNECTION& slot);

}  // namespace quorlink
