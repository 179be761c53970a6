// Traffic logging and the notices that end exchanges and announce connection states.
#pragma once

#include <cstdint>

#include "MBGLOBALS.h"

namespace quorlink {

// Where a notice goes, taken from the slot before anything the notice announces can let the
// slot serve another connection.
struct NoticeTarget {
  uint32_t window = 0;
  uint32_t message = 0;
  uint32_t ticket = 0;
};

// Appends bytes to the slot's traffic ring (received ones marked), wrapping after 1023.
void LogTraffic(CONNECTION& slot, const uint8_t* bytes, int count, bool received);

// Ends an exchange whose result is already stored: clears the busy flags, calls the slot's
// callback, then posts the hooked notice with wParam = start and lParam = count. The
// callback may close the connection; nothing after it reads the slot.
void RaiseCompletion(CONNECTION& slot, int32_t start, int32_t count);

// The slot's connection-state notice: its ConnectMsg to its window.
NoticeTarget ConnectionStateTarget(const CONNECTION& slot);
// Announces a TCP connection's state (3 made, 4 lost): the library-wide connection callback,
// then the connection-state message with wParam = state.
void AnnounceConnectionState(const NoticeTarget& target, int32_t state);

// Names the connection a notice came from: slot number and the slot's generation.
uint32_t NoticeTicket(const CONNECTION& slot);

}  // namespace quorlink
