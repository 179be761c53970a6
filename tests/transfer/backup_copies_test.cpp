// The depths in backup copies' names, and their order by depth.
#include "TransferFixture.h"

namespace {

class BackupCopies : public TransferFixture {
protected:
    // A name without an at sign is given the well's start depth, so W.dvw counts as 3000.
    BackupCopies() { store.startDepth = 3000; }
};

TEST_F(BackupCopies, TheDepthStandsBetweenTheAtSignAndTheNextDashOrDot)
{
    struct Case {
        const char* name;
        int depth;
    };
    // An at sign with no digits gives 0, not the start depth, and so does a number too large for
    // an int.
    for (const Case& c : {Case{"W@5312-1405.dvw", 5312}, Case{"W@5312-145.dvw", 5312},
                          Case{"W@8000.dvc", 8000}, Case{"W.dvw", 3000}, Case{"W@.dvw", 0},
                          Case{"W@99999999999-1.dvw", 0}})
        EXPECT_EQ(transfer.BackupCopyDepth(c.name), c.depth) << c.name;
}

TEST_F(BackupCopies, TheSortIsShallowestFirstAndKeepsCopiesOfOneDepthInListingOrder)
{
    // W.dvw sorts as 3000. By name 1405 would come before 145, so the two copies at 5312 show that
    // ties keep their listing order. The sixth name lies outside the count of 5 and is already in
    // place.
    std::vector<std::string> names = {"W@5400-93.dvw", "W@5312-145.dvw", "W.dvw",
                                      "W@5312-1405.dvw", "W@4100-7.dvw", "W@9000-1.dvw"};
    transfer.SortBackupCopiesByDepth(names, 5);
    EXPECT_EQ(names, (std::vector<std::string>{"W.dvw", "W@4100-7.dvw", "W@5312-145.dvw",
                                               "W@5312-1405.dvw", "W@5400-93.dvw", "W@9000-1.dvw"}));

    std::vector<std::string> tail = {"W@2-1.dvw", "W@1-1.dvw"};
    transfer.SortBackupCopiesByDepth(tail, 1);
    EXPECT_EQ(tail[0], "W@2-1.dvw") << "only the first count names are sorted";
}

} // namespace
