// Which entries a received package of well "W" may bring.
#include <gtest/gtest.h>

#include "transfer/packages/PackageRule.h"

namespace {

using transfer::PackageEntryUse;

TEST(PackageRuleTest, TheWellsOwnFilesPlainDataAndNothingElse)
{
    // Each row pairs an entry name with the use expected for a package of well W.
    struct Case {
        const char* name;
        PackageEntryUse use;
    };
    // Names match in any case, and the well name must be whole: W@ with a date is W's own, while
    // W2 and W-2 are other wells. Numbered extensions are not all accepted, as W.501 passes and
    // W.301 does not. For a foreign name the extension matters: offset.dvc is plain data, but
    // B.dvw is refused. Only the last extension counts, so W.dvw.bak is refused.
    const Case cases[] = {
        {"W.dvw", PackageEntryUse::OwnWell},         {"w.TOPX", PackageEntryUse::OwnWell},
        {"W.501", PackageEntryUse::OwnWell},         {"W.003", PackageEntryUse::OwnWell},
        {"W.212", PackageEntryUse::OwnWell},         {"W@12-01-26.wit", PackageEntryUse::OwnWell},
        {"W@12-01-26.cht", PackageEntryUse::OwnWell}, {"W-ISO@5310.jpg", PackageEntryUse::OwnWell},
        {"W-DT@12-01-26.txt", PackageEntryUse::OwnWell}, {"~.dvw", PackageEntryUse::OwnWell},
        {"W.td_", PackageEntryUse::OwnWell},         {"W.gas", PackageEntryUse::OwnWell},
        {"notes.txt", PackageEntryUse::OtherData},   {"offset.dvc", PackageEntryUse::OtherData},
        {"B.dvw", PackageEntryUse::Refused},         {"W2.dvw", PackageEntryUse::Refused},
        {"W-2.dvw", PackageEntryUse::Refused},       {"B@12-01-26.wit", PackageEntryUse::Refused},
        {"W.301", PackageEntryUse::Refused},         {"W.exe", PackageEntryUse::Refused},
        {"unzip.exe", PackageEntryUse::Refused},     {"default.cfg", PackageEntryUse::Refused},
        {"GASMON.CFG", PackageEntryUse::Refused},    {"dvdlcfg.cfg", PackageEntryUse::Refused},
        {"run.sh", PackageEntryUse::Refused},        {"W.dvw.bak", PackageEntryUse::Refused},
        // Installation settings and the texts the program hands on or acts on.
        {"registry.ini", PackageEntryUse::Refused},  {"startup.ini", PackageEntryUse::Refused},
        {"NEW_FEATURES.TXT", PackageEntryUse::Refused}, {"mailcmd.txt", PackageEntryUse::Refused},
        {"DV_Exit.txt", PackageEntryUse::Refused},   {"recent.lst", PackageEntryUse::Refused},
    };
    // Every row is checked even after one fails, and the entry's name is printed with the failure.
    for (const Case& c : cases)
        EXPECT_EQ(transfer::ClassifyPackageEntry(c.name, "W"), c.use) << c.name;
}

} // namespace
