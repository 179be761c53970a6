// PREVIOUS and NEXT of the record dialogs: one record at a time, five with Ctrl while five
// remain that way, nothing at either end.
#include <gtest/gtest.h>

#include "dialogs/RecordPaging.h"

namespace {

struct PagingCase {
    int32_t current;
    int32_t count;
    int direction;
    bool controlHeld;
    std::optional<int32_t> shown;
};

const PagingCase kPagingCases[] = {
    {0, 10, -1, false, std::nullopt}, {0, 10, -1, true, std::nullopt},
    {9, 10, 1, false, std::nullopt},  {9, 10, 1, true, std::nullopt},
    {0, 0, 1, false, std::nullopt},   {0, 1, 1, true, std::nullopt},
    {3, 10, -1, false, 2},            {3, 10, 1, false, 4},
    {6, 10, -1, true, 1},             {5, 10, -1, true, 4},
    {4, 10, 1, true, 9},              {5, 10, 1, true, 6},
};

} // namespace

TEST(RecordPaging, StepsOneOrFiveAndStopsAtEitherEnd)
{
    for (const PagingCase& c : kPagingCases)
        EXPECT_EQ(PagedRecord(c.current, c.count, c.direction, c.controlHeld), c.shown)
            << c.current << " of " << c.count << " dir " << c.direction << " ctrl "
            << c.controlHeld;
}
