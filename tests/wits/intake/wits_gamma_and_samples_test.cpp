// What the intake writes into files: gamma pairs into the depth records, resistivity peaks into
// the extended records, and the completed samples into the WITS day file.
#include <gtest/gtest.h>

#include <cstring>

#include "WitsIntakeFixture.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

// Checks the intake by what ends up on disk: a test starts drilling on a prepared well, feeds
// texts or calls the storing function directly, then reads the file back and compares it with what
// stood there before. One fixture cuts single depth records out of the well file, the other reads
// samples of the day file by slot, and the raw floats at fixed offsets go through one helper.
// Snapshots have to be taken after the setup and before the text under test, or the comparison
// would count bytes the setup itself wrote.
float FloatAt(const std::string& bytes, std::size_t offset)
{
    float value = 0;
    // Copied rather than read through a cast pointer, since a byte offset in a string need not be
    // aligned for a float; the offset must leave four bytes within the string.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

class WitsGammaPair : public WitsIntakeFixture {
protected:
    // One record covers two feet, so depth 4000 with the well starting at 1000 is record 1500. A
    // record that would reach past the end of the file, or a file that can't be read, gives an
    // empty string.
    std::string RecordBytes(int32_t depth)
    {
        const std::string file = sys::ReadWholeFile(DataFile("well.dvw")).value_or("");
        const std::size_t at = static_cast<std::size_t>((depth - kStart) / 2) * sizeof(RECORD);
        return at + sizeof(RECORD) <= file.size() ? file.substr(at, sizeof(RECORD)) : "";
    }
};

struct GammaPairCase {
    const char* name;
    int32_t depth;
    float odd, even;
    // When this is false the last two values are not looked at; the record must then keep its old
    // bytes.
    bool stored;
    float storedOdd, storedEven;
};

TEST_F(WitsGammaPair, APairIsStoredOnlyWithinTheDrilledWell)
{
    StartDrilling();
    // The rows pin the edges: 1050 is accepted and 1048 refused, so the limit of start + 50 is
    // inclusive. One bad value is stored as 0 beside its good partner (3500 and 80 give 0 and 80),
    // but a pair with nothing usable in it, such as 3001 and -1, is not written.
    const GammaPairCase cases[] = {
        {"inside", 4000, 55, 66.5f, true, 55, 66.5f},
        {"a value above 3000 is stored as 0", 4100, 3500, 80, true, 0, 80},
        {"at start + 50", 1050, 10, 20, true, 10, 20},
        {"below start + 50", 1048, 10, 20, false, 0, 0},
        {"both values 0", 4200, 0, 0, false, 0, 0},
        {"both out of range", 4300, 3001, -1, false, 0, 0},
        {"the current depth's record", 5000, 1, 2, true, 1, 2},
    };
    for (const GammaPairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = RecordBytes(c.depth);
        EXPECT_EQ(rig_.acquisition.StoreWitsGammaPair(c.depth, c.odd, c.even),
                  c.stored ? 1 : 0);
        const std::string after = RecordBytes(c.depth);
        if (!c.stored) {
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_FLOAT_EQ(FloatAt(after, 348), c.storedOdd);
        EXPECT_FLOAT_EQ(FloatAt(after, 352), c.storedEven);
        // The pair takes bytes 348 to 355, four for each float, so everything before 348 and from
        // 356 on must be as it was.
        EXPECT_EQ(after.substr(0, 348), before.substr(0, 348));
        EXPECT_EQ(after.substr(356), before.substr(356));
    }
    // The size is taken first because 5002 would be the very next record after 5000: a refused
    // pair must not lengthen the file.
    const auto size = sys::FileSize(DataFile("well.dvw"));
    EXPECT_EQ(rig_.acquisition.StoreWitsGammaPair(5002, 1, 2), 0)
        << "beyond the current record";
    EXPECT_EQ(sys::FileSize(DataFile("well.dvw")), size);
}

TEST_F(WitsGammaPair, GammaBehindTheBitIsStoredAtTheEvenFootOfEachPair)
{
    StartDrilling();
    // The sensor foot is the current depth less this offset: 4999 gives 4978.5, which belongs to
    // even foot 4978, and 5000 gives 4979.5, which belongs to odd foot 4979.
    rig_.acquisition.gammaSensorOffsetFt = 20.5f;
    rig_.store.currentDepth = 4999;
    Receive({"082345"});
    EXPECT_FLOAT_EQ(Link().gammaDepth, 4978.5f);
    EXPECT_FLOAT_EQ(Link().evenFootGamma, 45);
    rig_.store.currentDepth = 5000;
    Receive({"082450"});
    EXPECT_FLOAT_EQ(Link().oddFootGamma, 50) << "4979 is the odd foot";
    rig_.store.currentDepth = 5001;
    // 5001 less 20.5 is 4980.5, so this value of 60 belongs to even foot 4980 and completes the
    // pair begun by the 50 at 4979. Both land in the record of 4980. The three texts also show
    // gamma being taken from items 0823, 0824 and 0146.
    Receive({"014660"});
    const std::string record = RecordBytes(4980);
    EXPECT_FLOAT_EQ(FloatAt(record, 348), 50);
    EXPECT_FLOAT_EQ(FloatAt(record, 352), 60);
}

TEST_F(WitsGammaPair, ResistivityPeaksLandInTheTwoExtendedRecordsOfTheirPair)
{
    StartDrilling();
    const std::string before = sys::ReadWholeFile(DataFile("well.dvx")).value_or("");
    // The first four digits are the item and the rest its value, so this is depth 3999 with 5 and
    // 7. The next text brings 3 and 9 for the same foot, leaving peaks of 5 and 9; at 4000 the
    // later 4 must not replace the 6.
    Receive({"08133999", "08165", "08207"});
    Receive({"08133999", "08163", "08209"});
    Receive({"08134000", "08166", "08208", "08164"});
    const std::string after = sys::ReadWholeFile(DataFile("well.dvx")).value_or("");
    ASSERT_EQ(after.size(), before.size());
    // Extended records are one to a foot and begin at start + 1, so 3999 is record 2998 and 4000
    // the one after it.
    const std::size_t odd = (4000 - kStart - 2) * sizeof(extRecord);
    const std::size_t even = odd + sizeof(extRecord);
    // The odd foot is stored shifted and the even foot plain: 5 + 250 is 255 for A, and 9 - 150 is
    // -141 for B.
    EXPECT_FLOAT_EQ(FloatAt(after, odd + 16), 255) << "the odd-foot peak of A, offset";
    EXPECT_FLOAT_EQ(FloatAt(after, odd + 20), -141) << "the odd-foot peak of B, offset";
    EXPECT_FLOAT_EQ(FloatAt(after, even + 16), 6);
    EXPECT_FLOAT_EQ(FloatAt(after, even + 20), 8);
    std::string expected = before;
    for (const std::size_t at : {odd + 16, odd + 20, even + 16, even + 20})
        std::memcpy(expected.data() + at, after.data() + at, 4);
    EXPECT_EQ(after, expected) << "no other byte changes";
    // The peaks are back at zero once the pair is written, so the next pair does not inherit them.
    EXPECT_EQ(Link().resistivityPeaks, (std::array<float, 4>{}));
}

TEST_F(WitsGammaPair, AResistivityDepthOutsideTheDrilledWellIsIgnored)
{
    StartDrilling();
    // An accepted depth comes first, so that there is a known value for the refused ones to leave
    // in place.
    Receive({"08133999", "08166"});
    const std::string before = sys::ReadWholeFile(DataFile("well.dvx")).value_or("");
    // In turn: deeper than the current 5000, only one foot below the start, and negative.
    for (const char* depth : {"08136000", "08131001", "0813-40"}) {
        SCOPED_TRACE(depth);
        Receive({depth, "08166", "08208"});
        EXPECT_EQ(Link().resistivityDepth, 3999);
    }
    EXPECT_EQ(sys::ReadWholeFile(DataFile("well.dvx")).value_or(""), before);
}

class WitsSampleCompletion : public WitsIntakeFixture {
protected:
    std::string DayFile() { return rig_.acquisition.WitsDayFilePath(); }

    // The slot number is the sample's index in the file. A slot the file does not reach gives a
    // zeroed sample, which fails the caller's depth check.
    WITSSAMPLE DaySample(int32_t slot)
    {
        const std::string bytes = sys::ReadWholeFile(DayFile()).value_or("");
        WITSSAMPLE s{};
        const std::size_t at = static_cast<std::size_t>(slot) * sizeof(WITSSAMPLE);
        if (at + sizeof s <= bytes.size())
            std::memcpy(&s, bytes.data() + at, sizeof s);
        return s;
    }
};

TEST_F(WitsSampleCompletion, EachTextCompletesOneSampleStampedToItsSixSecondSlot)
{
    StartDrilling();
    Drilling().rateFeetPerHour = 85;
    Drilling().lagDepth = 4950;
    ReceiveDepth("5000.0");
    const WITSSAMPLE& s = LastSample();
    EXPECT_EQ(Link().sampleIndex, 1);
    EXPECT_EQ(s.hour, 12);
    EXPECT_EQ(s.minute, 30);
    EXPECT_EQ(s.second, 12);
    // Ten slots to a minute and 600 to an hour: 12:30:12 is 7200 + 300 + 2, slot 7502.
    EXPECT_EQ(s.slot, 12 * 600 + 30 * 10 + 2);
    EXPECT_EQ(s.day, 5);
    EXPECT_EQ(s.month, 3);
    EXPECT_EQ(s.yearSince2000, 26);
    EXPECT_FLOAT_EQ(s.ropFeetPerHour, 85);
    EXPECT_EQ(s.lagDepth, 4950u);
}

TEST_F(WitsSampleCompletion, EveryFifthTextWritesTheFiveSamplesAtTheirSlots)
{
    StartDrilling();
    ASSERT_EQ(rig_.acquisition.SaveWitsSamples({}, "", true), 1);
    const std::string before = sys::ReadWholeFile(DayFile()).value_or("");
    // Each step of 6000 ms moves the clock on by exactly one slot, so the five samples fall on
    // 7502 to 7506 without sharing one.
    for (int i = 0; i < 4; ++i) {
        ReceiveDepth(FormatText("%d.0", 5000 + i));
        clock_.Advance(6000);
    }
    EXPECT_EQ(sys::ReadWholeFile(DayFile()).value_or(""), before) << "four samples wait";
    ReceiveDepth("5004.0");
    EXPECT_EQ(Link().sampleIndex, 0);
    const int32_t first = 12 * 600 + 30 * 10 + 2;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const WITSSAMPLE s = DaySample(first + i);
        EXPECT_EQ(s.slot, first + i);
        EXPECT_FLOAT_EQ(s.holeDepth, static_cast<float>(5000 + i));
        EXPECT_FLOAT_EQ(s.bitDepth, static_cast<float>(5000 + i));
    }
    EXPECT_EQ(Link().samples[0].slot, 0) << "the ring starts empty again";
}

// The last samples of a day written after midnight, and those of a clock set on across it, go
// into the file of their own day, and the new day's first six seconds are kept.
TEST_F(WitsSampleCompletion, SamplesAcrossMidnightGoIntoTheFilesOfTheirOwnDays)
{
    struct Case {
        const char* name;
        std::vector<int> steps;    // seconds to the next text
        std::vector<int32_t> sampleSlots; // of the five samples
    };
    // 23:59:48 is slot 14398, and six seconds later comes 14399, the last of the day. From there 6
    // seconds lead to slot 0, while 3606 seconds lead to 01:00:00, slot 600.
    const Case cases[] = {
        {"the clock running", {6, 6, 6, 6}, {14398, 14399, 0, 1, 2}},
        {"the clock set on an hour", {6, 3606, 6, 6}, {14398, 14399, 600, 601, 602}},
    };
    StartDrilling();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields run year, month, day of the week, day, so the 4 is Thursday and the 5 the
        // date. Both cases share one rig, so the clock is put back for each.
        clock_.Set(sys::SystemTime{2026, 3, 4, 5, 23, 59, 48, 0});
        ASSERT_EQ(rig_.acquisition.SaveWitsSamples({}, "", true), 1);
        const std::string today = DayFile();
        // Deleted before the texts, as the first case leaves this file behind and the second must
        // see it made anew.
        const std::string tomorrow =
            sys::JoinPath(rig_.store.dataFolder, "wits/" + rig_.store.wellBaseName + "@3-06-26.wit");
        (void)sys::DeleteFile(tomorrow);
        for (int i = 0; i < 5; ++i) {
            ReceiveDepth(FormatText("%d.0", 5000 + i));
            if (i < 4)
                clock_.Advance(c.steps[static_cast<std::size_t>(i)] * 1000);
        }
        ASSERT_EQ(Link().sampleIndex, 0) << "the five samples were written";

        // Takes the path as an argument because two days' files are compared here.
        const auto sampleOf = [](const std::string& file, int32_t slot) {
            const std::string bytes = sys::ReadWholeFile(file).value_or("");
            WITSSAMPLE s{};
            const std::size_t at = static_cast<std::size_t>(slot) * sizeof(WITSSAMPLE);
            if (at + sizeof s <= bytes.size())
                std::memcpy(&s, bytes.data() + at, sizeof s);
            return s;
        };
        // A whole day at once: 14400 slots of 208 bytes, though only three samples of that day
        // have been received.
        EXPECT_EQ(sys::FileSize(tomorrow).value_or(0), 2995200u);
        for (int i = 0; i < 5; ++i) {
            const std::string& file = i < 2 ? today : tomorrow;
            const WITSSAMPLE s = sampleOf(file, c.sampleSlots[static_cast<std::size_t>(i)]);
            EXPECT_FLOAT_EQ(s.holeDepth, static_cast<float>(5000 + i)) << i;
            EXPECT_EQ(s.day, i < 2 ? 5 : 6) << i;
        }
        // The new day's file holds nothing of the day before at its last slots.
        for (const int32_t slot : {14398, 14399}) {
            // Unused slots already carry the date of their file, so an empty one is known by its
            // depth of 0, not by its day.
            EXPECT_FLOAT_EQ(sampleOf(tomorrow, slot).holeDepth, 0.0f) << slot;
            EXPECT_EQ(sampleOf(tomorrow, slot).day, 6) << slot;
        }
    }
}

} // namespace
