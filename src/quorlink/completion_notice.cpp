// Traffic ring and completion notices: how a finished exchange reaches the caller.
#include "CompletionNotice.h"
#include "MBAPI.h"

namespace quorlink {

namespace {

std::atomic<MODBUSPOSTPROC> poster{nullptr};

constexpr uint32_t kTicketSlotBits = 4;
constexpr uint32_t kTicketSlotMask = (1u << kTicketSlotBits) - 1;

// Posts message to the slot's window token when both are set and a poster is registered.
void Post(const CONNECTION& slot, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  const uint32_t window = slot.hWnd.load(std::memory_order_acquire);
  MODBUSPOSTPROC post = poster.load(std::memory_order_acquire);
  if (window == 0 || message == 0 || !post) return;
  post(window, message, wParam, lParam, NoticeTicket(slot));
}

}  // namespace

void LogTraffic(CONNECTION& slot, const uint8_t* bytes, int count, bool received) {
  const uint16_t mark = received ? kReceivedMark : 0;
  int32_t index = slot.DebugIn.load(std::memory_order_relaxed);
  for (int i = 0; i < count; ++i) {
    slot.pDebugBuf[index].store(static_cast<uint16_t>(bytes[i] + mark), std::memory_order_relaxed);
    index = (index + 1) % kTrafficRingEntries;
  }
  slot.DebugIn.store(index, std::memory_order_release);
}

uint32_t NoticeTicket(const CONNECTION& slot) {
  const uint32_t slotNumber = static_cast<uint32_t>(SlotIndex(slot) + 1);
  return (slot.Generation.load(std::memory_order_acquire) << kTicketSlotBits) | slotNumber;
}

void RaiseCompletion(CONNECTION& slot, int32_t start, int32_t count) {
  slot.DoTransparent.store(0, std::memory_order_release);
  slot.PollInProgress.store(0, std::memory_order_release);
  if (MODBUSNOTIFYPROC callback = slot.lpNotifyProcedure.load(std::memory_order_acquire))
    callback(0, start, count);
  Post(slot, slot.Notification.load(std::memory_order_acquire), static_cast<uintptr_t>(start),
       count);
}

void AnnounceConnectionState(CONNECTION& slot, int32_t state) {
  if (MODBUSCONNECTPROC callback = lpConnectionCallback.load(std::memory_order_acquire))
    callback(state);
  Post(slot, slot.ConnectNotifyMsg.load(std::memory_order_acquire), static_cast<uintptr_t>(state),
       0);
}

}  // namespace quorlink

extern "C" {

void SetNotificationPoster(MODBUSPOSTPROC lpPoster) {
  quorlink::poster.store(lpPoster, std::memory_order_release);
}

int32_t IsNotificationCurrent(uint32_t ticket) {
  using namespace quorlink;
  const intptr_t handle = ticket & kTicketSlotMask;
  const CONNECTION* slot = LookupConnection(handle);
  if (!slot) return 0;
  return NoticeTicket(*slot) == ticket ? 1 : 0;
}
}
