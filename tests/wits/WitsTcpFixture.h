#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TcpPeers.h"
#include "WitsSerialFixture.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"
#include "wits/setup/CUSTWITSCFG.h"

// Acquisition of WitsSerialFixture with the connection settings of the WITS links on TCP at
// 127.0.0.1, lag depth 1234 ft and no gas monitor.
class WitsTcpFixture : public WitsSerialFixture {
protected:
    WitsTcpFixture();
    ~WitsTcpFixture() override;

    // Writes "custwits.cfg" for the WITS link (witsOnTcp) or the analyser link (tgaOnTcp).
    void WriteTcpSettings(bool server, uint16_t port, bool analyser = false);
    // Waits until the client of the link has ended its exchange; false when it had not within
    // a generous bound.
    static bool WaitForExchange(class TextClient& client);
    // The day's traffic log of the data folder whose name starts with prefix, each text's line
    // ends as sent; empty when none.
    std::string TrafficLog(const std::string& prefix);
    // The samples of the fixture's WITS day file that hold a hole depth, each with its slot;
    // fails the test when the file is not a whole day.
    std::vector<std::pair<std::size_t, WITSSAMPLE>> FilledDaySamples() const;
    // Every filled sample of the day file holds a good-reply percentage from least to most.
    void ExpectDaySamplesWithin(float least, float most) const;
};
