/*
 * Supports tests of the WITS and analyser links over TCP: it writes the link settings, waits for a
 * client to finish, and reads back what reached the disk. Traffic logs are returned with their
 * line ends restored, and the day file is reduced to the slots that hold a sample. Waiting for the
 * exchange comes before reading results, since the client works while the test sleeps.
 */
#include "WitsTcpFixture.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "wellfile/dayfiles/WitsDayFile.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/tcp/TextClient.h"

namespace {

constexpr auto kExchangeBound = std::chrono::seconds(10);

} // namespace

WitsTcpFixture::WitsTcpFixture()
{
    acq.driller->lagDepth = 1234;
}

WitsTcpFixture::~WitsTcpFixture()
{
    if (acq.tgaWits)
        acq.ToggleTgaWits();
}

void WitsTcpFixture::WriteTcpSettings(bool server, uint16_t port, bool analyser)
{
    CUSTWITSCFG settings;
    (void)acq.ReadCustWitsCfg(settings);
    // Exactly one of the two links is put on TCP, chosen by analyser; both use the same port and
    // loopback address.
    settings.witsOnTcp = analyser ? 0 : 1;
    settings.tgaOnTcp = analyser ? 1 : 0;
    settings.isServer = server ? 1 : 0;
    settings.witsTcpPort = port;
    settings.witsIp[0] = 127;
    settings.witsIp[1] = 0;
    settings.witsIp[2] = 0;
    settings.witsIp[3] = 1;
    ASSERT_EQ(acq.WriteCustWitsCfg(settings), 1);
}

bool WitsTcpFixture::WaitForExchange(TextClient& client)
{
    const auto deadline = std::chrono::steady_clock::now() + kExchangeBound;
    // A client that is already idle returns true at once, so the exchange must have been started
    // before this call.
    while (!client.Idle()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string WitsTcpFixture::TrafficLog(const std::string& prefix)
{
    // The first matching file is returned and directory order is unspecified, so the prefix should
    // fit a single log.
    for (const auto& entry : std::filesystem::directory_iterator(temp.File("data"))) {
        if (!entry.path().filename().string().starts_with(prefix))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        // The log writes every line feed as carriage return and line feed, the texts' own too.
        std::string log = text.str();
        // A logged "A\r\r\n" becomes "A\r\n" again; the search resumes two characters on, just
        // past the repaired line end.
        for (std::size_t at = log.find("\r\r\n"); at != std::string::npos;
             at = log.find("\r\r\n", at + 2))
            log.erase(at, 1);
        return log;
    }
    // No matching file gives the same empty string as an empty log.
    return {};
}

std::vector<std::pair<std::size_t, WITSSAMPLE>> WitsTcpFixture::FilledDaySamples() const
{
    std::vector<std::pair<std::size_t, WITSSAMPLE>> filled;
    const std::string day = temp.ReadBytes("data/wits/test@3-05-24.wit");
    EXPECT_EQ(day.size(), wits_day::kSamples * sizeof(WITSSAMPLE)) << "a whole day of samples";
    // The division counts whole samples only, so a file of the wrong size is reported above but
    // never read past its end.
    for (std::size_t slot = 0; slot < day.size() / sizeof(WITSSAMPLE); ++slot) {
        WITSSAMPLE s;
        // Copying the bytes avoids reading a sample through a pointer that may not be aligned for
        // it.
        std::memcpy(&s, day.data() + slot * sizeof s, sizeof s);
        // A slot counts as filled only with a hole depth above zero; its index is kept to name it
        // in failures.
        if (s.holeDepth > 0)
            filled.emplace_back(slot, s);
    }
    return filled;
}

void WitsTcpFixture::ExpectDaySamplesWithin(float least, float most) const
{
    const auto filled = FilledDaySamples();
    // Without this check an empty day would pass, as the loop would compare nothing.
    EXPECT_FALSE(filled.empty()) << "no sample written";
    for (const auto& [slot, s] : filled) {
        EXPECT_GE(s.goodReplyPercent, least) << "slot " << slot;
        EXPECT_LE(s.goodReplyPercent, most) << "slot " << slot;
    }
}
