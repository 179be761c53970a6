// Traffic ring and completion notices: how a finished exchange reaches the caller.
#include "CompletionNotice.h"
#include "MBAPI.h"
#include "WorkerThread.h"

namespace quorlink {

namespace {

std::atomic<MODBUSPOSTPROC> poster{nullptr};

constexpr uint32_t kTicketSlotBits = 4;
constexpr uint32_t kTicketSlotMask = (1u << kTicketSlotBits) - 1;

// Posts the target's message with wParam and lParam when its window and message are set and
// a poster is registered.
void Post(const NoticeTarget& target, uintptr_t wParam, intptr_t lParam) {
  MODBUSPOSTPROC post = poster.load(std::memory_order_acquire);
  if (target.window == 0 || target.message == 0 || !post) return;
  post(target.window, target.message, wParam, lParam, target.ticket);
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
  // Once the flag is clear another thread may close the slot and a new connection take it.
  const NoticeTarget target{slot.hWnd.load(std::memory_order_acquire),
                            slot.Notification.load(std::memory_order_acquire),
                            NoticeTicket(slot)};
  MODBUSNOTIFYPROC callback = slot.lpNotifyProcedure.load(std::memory_order_acquire);
  slot.DoTransparent.store(0, std::memory_order_release);
  slot.PollInProgress.store(0, std::memory_order_release);
  if (callback) {
    const WorkerThread::CallbackScope running;
    callback(0, start, count);
  }
  Post(target, static_cast<uintptr_t>(start), count);
}

NoticeTarget ConnectionStateTarget(const CONNECTION& slot) {
  return {slot.hWnd.load(std::memory_order_acquire),
          slot.ConnectNotifyMsg.load(std::memory_order_acquire), NoticeTicket(slot)};
}

void AnnounceConnectionState(const NoticeTarget& target, int32_t state) {
  if (MODBUSCONNECTPROC callback = lpConnectionCallback.load(std::memory_order_acquire))
    callback(state);
  Post(target, static_cast<uintptr_t>(state), 0);
}

}  // namespace quorlink

extern "C" {

void SetNotificationPoster(MODBUSPOSTPROC lpPoster) {
  quorlink::poster.store(lpPoster, std::memory_order_release);
}

int32_t IsNotificationCurrent(uint32_t ticket) {
  using namespace quorlink;
  const OpenSlot slot(ticket & kTicketSlotMask);
  if (!slot) return 0;
  return NoticeTicket(*slot) == ticket ? 1 : 0;
}
}
