#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "support/window/WellOpeningFixture.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "settings/SCHEME.h"
#include "wellfile/records/FixedText.h"

// The bytes of six schemes as the scheme file holds them.
inline std::string Bytes(const SchemeSet& schemes)
{
    return std::string(reinterpret_cast<const char*>(schemes.data()), sizeof(SchemeSet));
}

// Every switch of every scheme on, with names of the user's own.
inline SchemeSet OwnSchemes()
{
    SchemeSet schemes;
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        for (std::size_t k = 0; k < std::extent_v<decltype(SCHEME::switches)>; ++k)
            schemes[i].switches[k] = 1;
        SetFixedText(schemes[i].name, "Own " + std::to_string(i));
    }
    return schemes;
}

// A window on the well "w" (1000 to 1100 ft) opened for real in a temporary folder, with the
// scheme file and the settings record at hand as the files hold them.
class SchemeFixture : public WellOpeningFixture {
protected:
    // The well is opened by the test, so it can lay files down first.
    void Open(uint16_t siteProfile = 0)
    {
        const std::string path = MakeWell("w", 1000, 1100);
        if (siteProfile != 0)
            SetInstallation("SITE PROFILE", siteProfile);
        window = OpenWindow();
        ASSERT_EQ(window->OpenWell(path), 1);
    }

    std::string SchemeBytes() const { return temp_.ReadBytes("wells/w.sch"); }
    void StoreSchemeBytes(const std::string& bytes) const
    {
        temp_.WriteBytes("wells/w.sch", bytes);
    }
    void StoreSchemes(const SchemeSet& schemes) const { StoreSchemeBytes(Bytes(schemes)); }

    // The custom track layout file a painted well has, keeping beside the custom tracks the
    // mud-log tracks the custom scheme shows, so that loading it changes no scheme. (The layout
    // always keeps the rate of penetration: switch 22 of that scheme must be on.)
    void StoreLayoutShowing(const SCHEME& custom) const
    {
        CUSTCHARTCFGEX layout{};
        for (int s = 0; s < CUSTCHARTCFGEX::kSwitches; ++s)
            layout.mudlogTrack[s] = custom.switches[s];
        layout.mudlogTrack[mudlog_switch::kUnbound34] = 1; // no repair of the switches
        temp_.WriteRecords<CUSTCHARTCFGEX>("wells/w.grdx",
                                           std::span<const CUSTCHARTCFGEX>(&layout, 1));
    }

    WELLSETTINGS StoredSettings() const
    {
        return temp_.ReadRecords<WELLSETTINGS>("wells/w.cfg").at(0);
    }
    void StoreSettings(const WELLSETTINGS& settings) const { WriteSettings("w", settings); }

    std::unique_ptr<LogWindow> window;
};
