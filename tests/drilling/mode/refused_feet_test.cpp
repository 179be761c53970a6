// A well whose main record file stops taking writes while drilling: the logger is told which
// file and why at the first foot, without the drilling waiting for the answer; no foot goes into
// the extended file and not the main one, and the feet drilled meanwhile go in, in their places,
// once the file takes writes again. The next start of drilling tells it again.
#include <gtest/gtest.h>

#include "DrillingRigFixture.h"
#include "support/PackedValue.h"
#include "support/files/ImmutableFile.h"
#include "wellfile/records/FITRECORD.h"

namespace {

class RefusedFeet : public DrillingRigFixture {
protected:
    void SetUp() override
    {
        Open(MakeWell("well", WELLSETTINGS{}));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
        dvw_ = DataFile("well.dvw");
        if (!SetImmutable(dvw_, true))
            GTEST_SKIP() << "the immutable attribute cannot be set here";
        boxes_.Clear();
    }
    void TearDown() override { (void)SetImmutable(dvw_, false); }

    // What the intake queued for the logger since it was last looked at, "caption: text".
    std::vector<std::string> Told()
    {
        std::vector<std::string> told;
        told.swap(rig_.store.intakeNotices);
        return told;
    }

    std::string dvw_;
};

TEST_F(RefusedFeet, TheFirstFootNotWrittenIsToldByFileAndReasonAndTheFeetGoInLater)
{
    const std::string dvx = sys::ReadWholeFile(DataFile("well.dvx")).value_or("");
    for (int foot = 0; foot < 3; ++foot) {
        DrillFoot(60 + foot);
        EXPECT_TRUE(boxes_.Boxes().empty()) << "the drilling waited for the logger";
    }
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 3);
    EXPECT_EQ(sys::ReadWholeFile(DataFile("well.dvx")).value_or(""), dvx)
        << "a foot went into the extended file and not the main one";
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 1u) << "told once for the run";
    EXPECT_EQ(told[0].rfind("File Error: Unable to open file\n", 0), 0u) << told[0];
    EXPECT_NE(told[0].find(dvw_), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("Operation not permitted"), std::string::npos) << told[0];

    ASSERT_TRUE(SetImmutable(dvw_, false));
    rig_.redraws.requests.clear();
    DrillFoot(64);
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(rig_.redraws.requests, std::vector<bool>{false})
        << "the rows drawn while their feet waited are drawn again";
    const auto records = ReadRecords<RECORD>("well.dvw");
    ASSERT_EQ(records.size(), static_cast<std::size_t>((kEnd + 4 - kStart) / 2 + 1));
    EXPECT_EQ(Value(records[records.size() - 2].depth), kEnd + 2);
    EXPECT_FLOAT_EQ(Value(records[records.size() - 2].drillRateDeepFoot), 61.0f / 60)
        << "the foot drilled while the file was refused, not a blank";
    EXPECT_EQ(Value(records.back().depth), kEnd + 4);
    const auto feet = ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(feet.size(), static_cast<std::size_t>(kEnd + 4 - kStart + 1));
    for (int32_t depth = kEnd + 1; depth <= kEnd + 4; ++depth)
        EXPECT_EQ(Value(feet[static_cast<std::size_t>(depth - kStart)].depth),
                  static_cast<float>(depth));
}

TEST_F(RefusedFeet, TheNextStartOfDrillingTellsIt)
{
    (void)Told();
    SwitchDrillingOff();
    ASSERT_FALSE(DrillingOn());
    SwitchDrillingOn();
    ASSERT_TRUE(DrillingOn());
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(dvw_), std::string::npos) << told[0];
}

// The mass-spectrometer file refusing the feet of the custom link: the drilling goes on and the
// logger is told once, after the foot, naming the file.
class RefusedFitFile : public DrillingRigFixture {
protected:
    void SetUp() override
    {
        WELLSETTINGS settings{};
        settings.customWitsOn = 1;
        const std::string path = MakeWell("well", settings);
        std::vector<FITRECORD> fit(static_cast<std::size_t>(kEnd - kStart + 1));
        for (std::size_t i = 0; i < fit.size(); ++i)
            fit[i].depth = static_cast<float>(kStart + static_cast<int32_t>(i));
        WriteFile(DataFile("well.fit"), fit);
        Open(path);
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
        ASSERT_NE(rig_.acquisition.customWits, nullptr);
        rig_.installation.massSpectrometer = true;
        rig_.acquisition.customWits->massSpectrometer = true;
        const std::string stored = sys::ReadWholeFile(DataFile("well.fit")).value_or("");
        rig_.peers.massSpecRecords.assign(stored.begin(), stored.end());
        fit_ = DataFile("well.fit");
        if (!SetImmutable(fit_, true))
            GTEST_SKIP() << "the immutable attribute cannot be set here";
        boxes_.Clear();
    }
    void TearDown() override { (void)SetImmutable(fit_, false); }

    std::string fit_;
};

TEST_F(RefusedFitFile, IsToldOnceAfterTheFeetWithoutTheDrillingWaiting)
{
    DrillFoot(60);
    DrillFoot(61);
    EXPECT_TRUE(boxes_.Boxes().empty()) << "the drilling waited for the logger";
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 2);
    EXPECT_EQ(ReadRecords<RECORD>("well.dvw").size(),
              static_cast<std::size_t>((kEnd + 2 - kStart) / 2 + 1));

    const std::vector<std::string>& told = rig_.store.intakeNotices;
    ASSERT_EQ(told.size(), 1u) << "told once for the run";
    EXPECT_EQ(told[0].rfind(fit_ + ": ", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("Operation not permitted"), std::string::npos) << told[0];
}

} // namespace
