#pragma once

#include <cstdint>
#include <string_view>

#include "MODBUSM.h"

// The gas instruments the monitor reads, by the type index the well settings keep (0..16).
namespace gasinstrument {

inline constexpr int32_t kAnalog = 0;         // analog input module on a serial line
inline constexpr int32_t kChessel = 1;
inline constexpr int32_t kVarian = 2;
inline constexpr int32_t kOther = 3;
inline constexpr int32_t kAnalogMethane = 4;
inline constexpr int32_t kAnalogTcp = 5;      // analog input module on the network
inline constexpr int32_t kTierra = 6;
inline constexpr int32_t kNetworkChromatograph = 7;
inline constexpr int32_t kDvControl = 8;
inline constexpr int32_t kUdpFeed = 9;        // no Modbus at all
inline constexpr int32_t kWitsGas = 10;       // the gas comes over the WITS link
inline constexpr int32_t kIball = 11;         // a WITS detector polled with "dvstart"
inline constexpr int32_t kBlueray = 12;
inline constexpr int32_t kWitsDls = 13;
inline constexpr int32_t kWitsSri = 14;       // WITS link with analyser result files
inline constexpr int32_t kKrvDirect = 15;
inline constexpr int32_t kSlave50 = 16;

// The short name the journal and the setup list print; empty for 16 to 19, "" outside 0..19.
std::string_view Name(int32_t type);

// SERIALCONFIG's stop-bit code of the modules on the gas monitor's line.
inline constexpr uint8_t kTwoStopBits = 2;

// What Connect asks of the driver for a type.
struct Request {
    MODBUSMSG header{};                   // slave, function, data register address, count
    SERIALCONFIG serial{};                // for the serial types
    uint16_t replyRegisters = 12;         // the most a reply may hand over
};
Request RequestFor(int32_t type);

// The analog modules, whose input range is read (register 2) before their data.
bool ReadsInputRange(int32_t type);
// Types whose channels are counts of the full scale, scaled by their factors.
bool CountsOfFullScale(int32_t type);
// The two network instruments, reached by Modbus TCP on port 502.
bool UsesModbusTcp(int32_t type);
// Isotube interval, automatic thermal conductivity and the custom value on channel 3 apply.
bool TakesChannelOptions(int32_t type);

} // namespace gasinstrument
