// Choosing a scale in the setup: the interval asked, the scale code field rewritten in the
// depth records of the interval only, and in the records drilling has still to write.
#include <cstring>

#include "SetupFixture.h"
#include "support/PackedValue.h"

namespace {

using SU = SetupDlg;

class SetupScaleCodesTest : public SetupFixture {
protected:
    // The well from 4900 to 5200 ft; the settings otherwise as a new well has them.
    void OpenDeepWell(bool feetPerHour)
    {
        WELLSETTINGS settings{};
        settings.scaleMode = 1;
        settings.siteProfile = 1;
        settings.ratesInFeetPerHour = feetPerHour ? 1 : 0;
        Open(1, settings, 4900, 5200);
    }

    // The setup with list entry `index` chosen, the interval answered, then saved.
    void ChooseScale(int list, int index, const std::string& from, const std::string& to)
    {
        RunSetup({[list, index](ui::Dialog& d) {
                      ChooseListEntry(d, list, index);
                      d.Press(ui::IDOK);
                  },
                  Interval(from, to)});
    }

    // The record file as it was, but for the field of the depths from..to, which holds code;
    // the records are compared byte for byte.
    void ExpectCodes(const std::vector<RECORD>& before, ScaleCodeField field, int32_t from,
                     int32_t to, uint16_t code)
    {
        const std::vector<RECORD> after = StoredRecords();
        ASSERT_EQ(after.size(), before.size());
        int rewritten = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            RECORD expected = before[i];
            if (expected.depth >= from && expected.depth <= to) {
                SetScaleCode(expected, field, code);
                ++rewritten;
            }
            EXPECT_EQ(std::memcmp(&expected, &after[i], sizeof(RECORD)), 0)
                << "depth " << Value(expected.depth);
        }
        EXPECT_EQ(rewritten, (to - from) / 2 + 1);
    }
};

TEST_F(SetupScaleCodesTest, EachListRewritesItsOwnFieldInTheInterval)
{
    struct ListCase {
        const char* name;
        bool feetPerHour;
        int list;
        int index;
        ScaleCodeField field;
    };
    const ListCase cases[] = {
        {"rate in ft/hr", true, SU::kRateScales, 2, ScaleCodeField::RateFeetPerHour},
        {"rate in min/ft", false, SU::kRateScales, 6, ScaleCodeField::RateMinutesPerFoot},
        {"gas", false, SU::kGasScales, 1, ScaleCodeField::Gas},
        {"gas percent", false, SU::kGasPercentScales, 3, ScaleCodeField::GasPercent},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDeepWell(c.feetPerHour);
        // The gas-percent list is offered with the alternate gas grid.
        window->wellSettings.alternateGasGrid = c.list == SU::kGasPercentScales ? 1 : 0;
        const std::vector<RECORD> before = StoredRecords();
        ChooseScale(c.list, c.index, "5000", "5100");
        ExpectCodes(before, c.field, 5000, 5100, static_cast<uint16_t>(c.index + 1));
        window.reset();
    }
}

TEST_F(SetupScaleCodesTest, ARateIntervalWithoutLengthRunsToTheCurrentDepth)
{
    OpenDeepWell(false);
    const std::vector<RECORD> before = StoredRecords();
    ChooseScale(SU::kRateScales, 0, "5100", "5100");
    ExpectCodes(before, ScaleCodeField::RateMinutesPerFoot, 5100, 5200, 1);
}

TEST_F(SetupScaleCodesTest, AnUpsideDownGasIntervalRewritesNothing)
{
    OpenDeepWell(false);
    const auto before = temp_.ReadBytes("wells/w.dvw");
    ChooseScale(SU::kGasScales, 2, "5100", "5000");
    EXPECT_EQ(temp_.ReadBytes("wells/w.dvw"), before);
}

TEST_F(SetupScaleCodesTest, NoScaleChosenSaysSoAndRewritesNothing)
{
    OpenDeepWell(false);
    const auto before = temp_.ReadBytes("wells/w.dvw");
    RunSetup({[](ui::Dialog& d) {
        ChooseListEntry(d, SU::kGasScales, -1);
        d.Press(ui::IDOK);
    }});
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Gas Scale set to default");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Info");
    EXPECT_EQ(temp_.ReadBytes("wells/w.dvw"), before);
}

TEST_F(SetupScaleCodesTest, WhileDrillingAnIntervalToTheBitSetsTheRecordsToCome)
{
    OpenDeepWell(false);
    StartDrilling(false);
    ChooseScale(SU::kGasScales, 5, "5150", "5190");
    EXPECT_EQ(Value(window->acquisition.driller->evenRecord.gasScaleCode), 0);

    ChooseScale(SU::kGasScales, 5, "5150", "5200");
    EXPECT_EQ(Value(window->acquisition.driller->evenRecord.gasScaleCode), 6);
    EXPECT_EQ(Value(window->acquisition.driller->companionRecord.gasScaleCode), 6);
}

} // namespace
