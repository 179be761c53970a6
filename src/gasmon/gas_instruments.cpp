// The instrument types: their names and the request each is polled with.
#include "gasmon/GasInstruments.h"

#include <array>

namespace gasinstrument {

namespace {

// GASINSTRUMENTNAMES: 20 entries, the last four empty. Type 13's name ends in a blank.
constexpr std::array<std::string_view, 20> kNames = {
    "ANAL",        "CHESSEL SERIAL", "VARIAN",   "OTHER",         "ANAL_METH",
    "ACROMAG_TCP", "TIERRA",         "5100_TCP", "DV_CONTROL",    "UDP",
    "WITS",        "IBALL",          "BLUERAY",  "JTQ_WITS_DLS ", "WITS_SRI",
    "KRV_DIRECT",  "",               "",         "",              ""};

constexpr uint8_t kOneStopBit = 0;

SERIALCONFIG Line(uint8_t stopBits, uint8_t rtsDelayMs)
{
    SERIALCONFIG serial{};
    serial.dwBaudRate = 9600;
    serial.bParity = 0;
    serial.bStopBits = stopBits;
    serial.bDataBits = 8;
    serial.RTS_Delay[0] = rtsDelayMs;
    serial.RTS_Delay[1] = rtsDelayMs;
    serial.charTimeOut = 0;
    return serial;
}

// Builds the Request for one instrument type from header and line settings. The reply register
// count is not a parameter, so it keeps Request's own default unless the caller sets it
// afterwards, as the network chromatograph's case does.
Request Make(uint8_t slave, uint8_t function, uint16_t address, uint16_t count,
             const SERIALCONFIG& serial)
{
    Request request;
    request.header = {slave, function, address, count};
    request.serial = serial;
    return request;
}

} // namespace

std::string_view Name(int32_t type)
{
    // A negative type, or one of 20 and above, gives an empty view. Types 16 to 19 lie inside the
    // table and are empty too, so an empty result does not prove that the number was out of range.
    if (type < 0 || type >= static_cast<int32_t>(kNames.size()))
        return {};
    return kNames[static_cast<std::size_t>(type)];
}

Request RequestFor(int32_t type)
{
    switch (type) {
    case kChessel:
        return Make(1, 3, 1, 12, Line(kOneStopBit, 10));
    case kTierra:
        return Make(1, 3, 41434, 24, Line(kOneStopBit, 10));
    // The two Modbus TCP types, this one and kAnalogTcp, pass a zeroed SERIALCONFIG because
    // ConnectTcp never uses line settings.
    case kNetworkChromatograph: {
        Request request = Make(1, 3, 41434, 24, SERIALCONFIG{});
        request.replyRegisters = 24;
        return request;
    }
    case kAnalogTcp:
        return Make(247, 4, 10, 12, SERIALCONFIG{});
    case kSlave50:
        return Make(50, 4, 1, 12, Line(kOneStopBit, 5));
    default:
        // Unlisted numbers, negative ones included, land here, so a caller gets a usable request
        // and no sign that the type was unknown.
        return Make(247, 4, 3, 12, Line(kTwoStopBits, 5));
    }
}

bool ReadsInputRange(int32_t type)
{
    switch (type) {
    case 0: case 2: case 3: case 4: case 5: case 8: case 12: case 15:
        return true;
    default:
        return false;
    }
}

bool CountsOfFullScale(int32_t type)
{
    // Holds for the types of ReadsInputRange plus type 1; a change to one list usually needs a
    // look at the other.
    return (type >= 0 && type <= 5) || type == 8 || type == 12 || type == 15;
}

bool UsesModbusTcp(int32_t type)
{
    return type == kAnalogTcp || type == kNetworkChromatograph;
}

bool TakesChannelOptions(int32_t type)
{
    // Differs from ReadsInputRange in two places: type 2 is left out and type 16 is added.
    switch (type) {
    case 0: case 3: case 4: case 5: case 8: case 12: case 15: case 16:
        return true;
    default:
        return false;
    }
}

} // namespace gasinstrument
