// The WITS link started by the program's own start-up: the well named in the start-up file
// reopens in drilling mode with its link, before the start-up has set up its working folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/window/WellOpeningFixture.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "wits/Wits.h"
#include "wits/setup/CUSTWITSCFG.h"

namespace {

class WitsAtStartup : public WellOpeningFixture {
protected:
    static std::vector<std::string> DayFilesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const sys::FoundFile& file : sys::FindFiles(folder + "*.wit"))
            names.push_back(file.name);
        return names;
    }
};

TEST_F(WitsAtStartup, AWellReopenedDrillingWritesItsDayFileInTheWitsFolder)
{
    std::vector<RECORD> records;
    for (int32_t depth = 1000; depth <= 2000; depth += 2) {
        RECORD record{};
        record.depth = depth;
        records.push_back(record);
    }
    ASSERT_TRUE(sys::ReplaceFile(DataFile("well.dvw"), records.data(),
                                 records.size() * sizeof(RECORD)));
    WELLSETTINGS settings{};
    settings.drillingModeOn = 1;
    settings.witsLinkOn = 1;
    ASSERT_TRUE(sys::ReplaceFile(DataFile("well.cfg"), &settings, sizeof settings));
    ASSERT_TRUE(sys::ReplaceFile(DataFile("startup.ini"),
                                 std::string("well.dvw\nLeft=10\nTop=10\nWidth=800\n"
                                             "Height=600\nEnd=2000\n")));
    auto window = OpenWindow();
    // The link listens on a port of the kernel's choosing: no rig is needed to start it.
    CUSTWITSCFG tcp;
    (void)window->acquisition.ReadCustWitsCfg(tcp);
    tcp.witsOnTcp = 1;
    tcp.isServer = 1;
    tcp.witsTcpPort = 0;
    ASSERT_TRUE(sys::ReplaceFile(DataFile("custwits.cfg"), &tcp, sizeof tcp));

    ASSERT_EQ(window->Initialize(), 1);

    ASSERT_TRUE(window->drillingMode);
    ASSERT_NE(window->acquisition.witsLink, nullptr);
    EXPECT_EQ(DayFilesIn(DataFile("WITS/")).size(), 1u);
    EXPECT_TRUE(DayFilesIn(DataFile("")).empty());
    EXPECT_TRUE(DayFilesIn(StartFile("")).empty());
    EXPECT_EQ(Journal().find("Wits File Open Failed"), std::string::npos);
    window->CmDrilling();
}

} // namespace
