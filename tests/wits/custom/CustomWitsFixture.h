#pragma once

#include <functional>
#include <memory>
#include <string>

#include "SocatLine.h"
#include "WitsTcpFixture.h"
#include "wits/setup/CUSTWITSCFG.h"

// Acquisition of WitsTcpFixture with no WITS link, the custom link's COM 3 on one end of a socat
// line whose other end the test plays as the device, and "custwits.cfg" for a serial link in
// mode 1 at 9600 baud with a short reply time-out.
class CustomWitsFixture : public WitsTcpFixture {
protected:
    CustomWitsFixture();
    ~CustomWitsFixture() override;

    // Changes the saved custom settings.
    void EditSettings(const std::function<void(CUSTWITSCFG&)>& edit);
    // The custom link's settings for a TCP role on 127.0.0.1 at port.
    void UseTcp(bool server, uint16_t port);
    // What the link sent on the line: count bytes, or less when the line fell silent.
    std::string ReadFromLink(std::size_t count);
    // Everything that came within the wait, until the line fell silent.
    std::string ReadAllFromLink(int quietMs = 300);
    void WriteToLink(const std::string& text);
    // The device's text on the line, taken in through the driver's notice.
    void Reply(const std::string& text);
    void TickCustom();

    SocatLine line;
    int deviceFd = -1;
};
