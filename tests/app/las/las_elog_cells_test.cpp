// The custom LAS file's e-log cells read the curve set the window loaded from the well's curve
// file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "support/window/WindowFoldersFixture.h"
#include "wellfile/records/CURVERECORD.h"

namespace {

using las_catalogue::LasCellRow;

class LasElogCells : public WindowFoldersFixture {
protected:
    LasElogCells()
    {
        window.startDepth = 1000;
        window.siteProfile = 1;
        record.depth = 1250;
        below.depth = 1252;
    }

    std::string Cell(int index, int rowPart)
    {
        std::string out;
        window.las.WriteLasCell(LasCellRow{.record = record, .below = &below, .rowPart = rowPart},
                                index, out);
        return out;
    }

    RECORD record{};
    RECORD below{};                       // the record two feet deeper, at 1252
};

// The e-log values come from the loaded curve file: gamma up to 3000 API, LLS and LLD.
TEST_F(LasElogCells, ElogValuesComeFromTheCurveRecordOfTheRowsDepth)
{
    std::vector<CURVERECORD> file(1300);
    for (std::size_t d = 0; d < file.size(); ++d)
        file[d].values[curve_value::kDepth] = static_cast<float>(d);
    file[1250].values[curve_value::kGamma] = 3000.5f;
    file[1251].values[curve_value::kGamma] = 3000;
    file[1250].values[curve_value::kRes10] = 4.5f;
    file[1250].values[curve_value::kRes30] = 8;
    temp.WriteRecords<CURVERECORD>("well/test.dvc", file);
    window.currentDepth = 2000;
    window.curves.Hold(std::make_shared<Curves>(window, window.PageGeometry()));
    ASSERT_EQ(window.curves->Load(temp.File("well/test.dvc")), 1);

    EXPECT_EQ(Cell(9, 0), "-999.25  ");
    EXPECT_EQ(Cell(9, 1), "3000.00  ");
    EXPECT_EQ(Cell(140, 0), "   4.50  ");
    EXPECT_EQ(Cell(141, 0), "   8.00  ");
    record.depth = 1298;
    EXPECT_EQ(Cell(141, 1), "-999.25  ");
}

} // namespace
