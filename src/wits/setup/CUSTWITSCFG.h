#pragma once

#include <cstddef>
#include <cstdint>

// The connection settings of the custom WITS link, the TCP settings of the WITS link and of the
// total-gas analyser link, and what the custom link sends: "custwits.cfg" in the data folder, one
// record of 183 bytes, no header, little-endian, no gaps (several fields at odd offsets).
#pragma pack(push, 1)
struct CUSTWITSCFG {
    uint8_t reserved0[4] = {};
    int32_t connectionMode = 0;           // custom link mode 0..4
    int32_t comPort = 0;                  // custom link COM port
    int32_t trackDepth = 0;
    int32_t depthAndSpmOnly = 0;
    uint8_t reserved20[4] = {};
    int32_t sendTotalGas = 0;
    uint8_t reserved28[4] = {};
    int32_t baudIndex = 0;                // 4800, 9600, 19200, 38400, 57600, 115200 baud
    int32_t replyTimeOut = 0;             // ms; the links use the low 16 bits, 0 meaning 1500
    uint8_t reserved40[4] = {};
    float sendInterval = 0;               // seconds between reads or sends
    int32_t linkOption = 0;               // set by no dialog; copied by the links
    float custHwAttenuator = 0;
    float custChromAttenuator = 0;
    uint8_t reserved60[4] = {};
    int32_t tgaComPort = 0;               // COM port of the total-gas analyser
    int32_t sendChromat = 0;
    uint8_t extendedWitsOut = 0;
    uint8_t witsOnTcp = 0;                // the WITS link runs over TCP
    int32_t witsTcpPort = 0;              // the three links read its low 16 bits as their port
    int32_t witsIp[4] = {};               // IPv4 octets of the WITS link's peer
    uint8_t isServer = 0;                 // the program listens instead of connecting
    uint8_t sendLithOut = 0;
    int32_t lithIp[4] = {};
    uint8_t reserved112[8] = {};
    int32_t lithPort = 0;                 // read as 16 bits
    uint8_t sendTgAsPercent = 0;
    uint8_t custOnTcp = 0;                // the custom link runs over TCP
    uint8_t massSpecChrom = 0;
    uint8_t armEnabled = 0;
    uint8_t tgaOnTcp = 0;                 // set by no dialog
    uint8_t tgaOnWits = 0;                // the custom link starts the total-gas analyser link
    uint8_t sendXrfOut = 0;
    int32_t custIp[4] = {};               // IPv4 octets of the custom link's peer (low bytes)
    int32_t custTcpPort = 0;              // the TCP port typed in the custom form
    uint8_t reserved151[32] = {};
};
#pragma pack(pop)

static_assert(sizeof(CUSTWITSCFG) == 183);
static_assert(offsetof(CUSTWITSCFG, connectionMode) == 4);
static_assert(offsetof(CUSTWITSCFG, comPort) == 8);
static_assert(offsetof(CUSTWITSCFG, trackDepth) == 12);
static_assert(offsetof(CUSTWITSCFG, depthAndSpmOnly) == 16);
static_assert(offsetof(CUSTWITSCFG, sendTotalGas) == 24);
static_assert(offsetof(CUSTWITSCFG, baudIndex) == 32);
static_assert(offsetof(CUSTWITSCFG, replyTimeOut) == 36);
static_assert(offsetof(CUSTWITSCFG, sendInterval) == 44);
static_assert(offsetof(CUSTWITSCFG, linkOption) == 48);
static_assert(offsetof(CUSTWITSCFG, custHwAttenuator) == 52);
static_assert(offsetof(CUSTWITSCFG, custChromAttenuator) == 56);
static_assert(offsetof(CUSTWITSCFG, tgaComPort) == 64);
static_assert(offsetof(CUSTWITSCFG, sendChromat) == 68);
static_assert(offsetof(CUSTWITSCFG, extendedWitsOut) == 72);
static_assert(offsetof(CUSTWITSCFG, witsOnTcp) == 73);
static_assert(offsetof(CUSTWITSCFG, witsTcpPort) == 74);
static_assert(offsetof(CUSTWITSCFG, witsIp) == 78);
static_assert(offsetof(CUSTWITSCFG, isServer) == 94);
static_assert(offsetof(CUSTWITSCFG, sendLithOut) == 95);
static_assert(offsetof(CUSTWITSCFG, lithIp) == 96);
static_assert(offsetof(CUSTWITSCFG, lithPort) == 120);
static_assert(offsetof(CUSTWITSCFG, sendTgAsPercent) == 124);
static_assert(offsetof(CUSTWITSCFG, custOnTcp) == 125);
static_assert(offsetof(CUSTWITSCFG, massSpecChrom) == 126);
static_assert(offsetof(CUSTWITSCFG, armEnabled) == 127);
static_assert(offsetof(CUSTWITSCFG, tgaOnTcp) == 128);
static_assert(offsetof(CUSTWITSCFG, tgaOnWits) == 129);
static_assert(offsetof(CUSTWITSCFG, sendXrfOut) == 130);
static_assert(offsetof(CUSTWITSCFG, custIp) == 131);
static_assert(offsetof(CUSTWITSCFG, custTcpPort) == 147);
