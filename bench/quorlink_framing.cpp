// Framing speed of the driver library: building a million Modbus requests with their
// checksums, and checking and unpacking a million replies.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ModbusFraming.h"

namespace {

// One iteration handles this many messages, so a reported time of 1 ms per iteration means 1 ns
// per message.
constexpr int kFramedMessages = 1000000;

void BM_RtuReadRequests(benchmark::State& state) {
  uint16_t values[128] = {};
  uint8_t frame[quorlink::kMaxAsciiFrame];
  for (auto _ : state) {
    for (int i = 0; i < kFramedMessages; ++i) {
      // The mask keeps the address between 1 and 16384: i = 16383 gives 16384 and i = 16384 starts
      // again at 1, so consecutive requests differ.
      const MODBUSMSG msg{1, 3, static_cast<uint16_t>(1 + (i & 0x3FFF)), 10};
      benchmark::DoNotOptimize(quorlink::FormatRTU({msg, MB_PROTOCOL_RTU, values}, frame));
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFramedMessages);
}
BENCHMARK(BM_RtuReadRequests)->Unit(benchmark::kMillisecond);

void BM_AsciiWriteRequests(benchmark::State& state) {
  uint16_t values[16];
  // The largest value is 15 * 311 = 4665, so the cast to 16 bits loses nothing.
  for (int i = 0; i < 16; ++i) values[i] = static_cast<uint16_t>(i * 311);
  uint8_t frame[quorlink::kMaxAsciiFrame];
  for (auto _ : state) {
    for (int i = 0; i < kFramedMessages; ++i) {
      const MODBUSMSG msg{7, 16, static_cast<uint16_t>(1 + (i & 0x3FFF)), 16};
      benchmark::DoNotOptimize(quorlink::FormatASCII({msg, MB_PROTOCOL_ASCII, values}, frame));
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFramedMessages);
}
BENCHMARK(BM_AsciiWriteRequests)->Unit(benchmark::kMillisecond);

void BM_RtuRegisterReplies(benchmark::State& state) {
  // Slave 1, function 3 and a byte count of 20, for ten registers of two bytes; 3 header bytes, 20
  // data bytes and a 2-byte CRC make 25.
  uint8_t reply[25] = {1, 3, 20};
  for (int i = 0; i < 20; ++i) reply[3 + i] = static_cast<uint8_t>(i * 13);
  // Must follow the data fill, since the checksum covers the first 23 bytes.
  quorlink::Calc_CRC(reply, 23);
  uint16_t values[128];
  // The count of 10 has to match the reply's 20 data bytes.
  const MODBUSMSG msg{1, 3, 1, 10};
  for (auto _ : state) {
    for (int i = 0; i < kFramedMessages; ++i)
      benchmark::DoNotOptimize(
          quorlink::InterpretRTU({msg, MB_PROTOCOL_RTU, values}, reply, 25, 25));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFramedMessages);
}
BENCHMARK(BM_RtuRegisterReplies)->Unit(benchmark::kMillisecond);

}  // namespace
