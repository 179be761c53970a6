// A well drilled here opens again as drilling wrote it: the opening's repair finds nothing to
// change in its depth, extended and mass-spectrometer files, and every completed foot stays,
// whether drilling was switched off or the program was killed between two feet.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "app/acquisition/drilling/DrillingFixture.h"
#include "support/PackedValue.h"
#include "wellfile/records/FITRECORD.h"

namespace {

constexpr int32_t kFeet = 205;

class DrilledWellReopens : public DrillingFixture {
protected:
    // Drilling on a well with a mass-spectrometer file beside it, fed by the custom link.
    void StartDrilling()
    {
        WELLSETTINGS settings{};
        settings.customWitsOn = 1;
        const std::string path = MakeWell("well", settings);
        std::vector<FITRECORD> fit(static_cast<std::size_t>(kEnd - kStart + 1));
        for (std::size_t i = 0; i < fit.size(); ++i)
            fit[i].depth = static_cast<float>(kStart + static_cast<int32_t>(i));
        WriteFile(DataFile("well.fit"), fit);
        Open(path);
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
        ASSERT_NE(window_->acquisition.customWits, nullptr);
        window_->features.massSpectrometer = true;
        window_->acquisition.customWits->massSpectrometer = true;
        const std::string stored = sys::ReadWholeFile(DataFile("well.fit")).value_or("");
        window_->fitBuffer.assign(stored.begin(), stored.end());
    }

    // The three files' bytes and their inodes: a file written aside and renamed over gets a
    // new inode even with the same bytes.
    struct Files {
        std::string dvw, dvx, fit;
        std::array<ino_t, 3> inodes{};
        bool operator==(const Files&) const = default;
    };
    Files Read() const
    {
        Files files{sys::ReadWholeFile(DataFile("well.dvw")).value_or(""),
                    sys::ReadWholeFile(DataFile("well.dvx")).value_or(""),
                    sys::ReadWholeFile(DataFile("well.fit")).value_or("")};
        const char* names[] = {"well.dvw", "well.dvx", "well.fit"};
        for (std::size_t i = 0; i < 3; ++i) {
            struct stat st {};
            EXPECT_EQ(::stat(DataFile(names[i]).c_str(), &st), 0);
            files.inodes[i] = st.st_ino;
        }
        return files;
    }

    // Every foot from the start to the deepest one drilled is in the per-foot files, and every
    // second foot in the depth file.
    void ExpectEveryFoot(int32_t deepest)
    {
        const auto dvw = ReadRecords<RECORD>("well.dvw");
        ASSERT_FALSE(dvw.empty());
        const int32_t lastEven = deepest - deepest % 2;
        EXPECT_EQ(Value(dvw.back().depth), lastEven);
        EXPECT_EQ(dvw.size(), static_cast<std::size_t>((lastEven - kStart) / 2 + 1));
        const auto dvx = ReadRecords<extRecord>("well.dvx");
        const auto fit = ReadRecords<FITRECORD>("well.fit");
        ASSERT_EQ(dvx.size(), static_cast<std::size_t>(deepest - kStart + 1));
        ASSERT_EQ(fit.size(), dvx.size());
        for (std::size_t i = 0; i < dvx.size(); ++i) {
            const auto depth = static_cast<float>(kStart + static_cast<int32_t>(i));
            ASSERT_EQ(Value(dvx[i].depth), depth);
            ASSERT_EQ(Value(fit[i].depth), depth);
        }
    }

    void Reopen()
    {
        window_ = OpenWindow();
        window_->firstCopy = true;
        Open(DataFile("well.dvw"));
    }
};

TEST_F(DrilledWellReopens, AfterTheModeIsSwitchedOffTheFilesOpenUnchanged)
{
    StartDrilling();
    for (int32_t foot = 0; foot < kFeet; ++foot)
        DrillFoot();
    window_->CmDrilling();
    const Files drilled = Read();
    ExpectEveryFoot(kEnd + kFeet);

    Reopen();

    EXPECT_TRUE(Read() == drilled) << "the opening rewrote a drilled file";
    ExpectEveryFoot(kEnd + kFeet);
}

TEST_F(DrilledWellReopens, AfterAKillBetweenTwoFeetTheFilesOpenUnchanged)
{
    StartDrilling();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int32_t foot = 0; foot < kFeet; ++foot)
            DrillFoot();
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // This process's window stands for nothing of the killed run: it goes before the files are
    // looked at, and a new window opens the well.
    window_.reset();
    const Files drilled = Read();
    ExpectEveryFoot(kEnd + kFeet);

    Reopen();

    EXPECT_TRUE(Read() == drilled) << "the opening rewrote a drilled file";
    ExpectEveryFoot(kEnd + kFeet);
}

} // namespace
