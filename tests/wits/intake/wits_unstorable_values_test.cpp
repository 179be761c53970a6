// Item values that no field can hold (the spellings of NaN and of the infinities that strtod
// takes, numbers beyond a float): each is no reading, so it meets the item's range as 0 and the
// well never stores one. The texts are those the fuzz target reached the well with.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "WitsIntakeFixture.h"

namespace {

const std::vector<std::string> kUnstorable{"inf",      "-inf",  "nan",   "-nan", "nan(1)",
                                           "INFINITY", "1e999", "-1e39", "0x1p200"};

class UnstorableWitsValues : public WitsIntakeFixture {};

TEST_F(UnstorableWitsValues, ReadZeroWhateverTheRangeOfTheItem)
{
    StartWitsGas();
    struct Field {
        const char* code;
        std::function<float(const WITSSAMPLE&)> value;
    };
    const Field fields[] = {
        {"0108", [](const WITSSAMPLE& s) { return s.bitDepth; }},
        {"0114", [](const WITSSAMPLE& s) { return s.hookload; }},
        {"0122", [](const WITSSAMPLE& s) { return s.casingPressure; }},
        {"0126", [](const WITSSAMPLE& s) { return s.pitVolume; }},
        {"0127", [](const WITSSAMPLE& s) { return s.pitVolumeChange; }},
        {"0130", [](const WITSSAMPLE& s) { return s.flowIn; }},
        {"0131", [](const WITSSAMPLE& s) { return s.item0131; }},
        {"0141", [](const WITSSAMPLE& s) { return s.item0141; }},
        {"0140", [](const WITSSAMPLE& s) { return s.totalGas; }},
    };
    for (const std::string& value : kUnstorable) {
        for (const Field& field : fields) {
            SCOPED_TRACE(field.code + value);
            Receive({field.code + value});
            EXPECT_EQ(field.value(LastSample()), 0);
        }
        Receive({"1212" + value, "1213" + value});
        EXPECT_EQ(Link().gasValues[1], 0) << value;
        EXPECT_EQ(Link().gasValues[2], 0) << value;
        EXPECT_EQ(rig_.acquisition.currentFootGas[0], 0) << value;
    }
}

TEST_F(UnstorableWitsValues, NeverReachTheDepthRecordOfTheLagDepth)
{
    StartWitsGas();
    Link().laggedGasStored = false;
    Receive({"01081350.0", "01101350.0", "0140inf", "1212nan", "1213-inf", "0130 1e999"});
    Drilling().lagDepth = 4000;
    ASSERT_EQ(Link().StoreLaggedGas(), 1);
    const std::vector<RECORD> records = ReadRecords<RECORD>("well.dvw");
    const RECORD& record = records[(4000 - kStart) / 2];
    ASSERT_EQ(record.depth, 4000);
    const float stored[] = {record.totalGas, record.c1, record.c2};
    for (const float value : stored)
        EXPECT_EQ(value, 0);
}

} // namespace
