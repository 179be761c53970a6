// Opening what is not a good well, as the program does it: the one message, the sample well in
// its place (made when the data folder has none), a real paint of the window, and nothing
// written beside the file that was refused.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QImage>

#include <csignal>
#include <filesystem>
#include <map>

#include "support/window/WellOpeningFixture.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/view/LogView.h"
#include "app/view/MainFrame.h"
#include "platform/sys/FileSearch.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// Every file of a folder with its bytes, to see that an opening changed nothing there.
std::map<std::string, std::string> FolderContents(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        contents[entry.path().filename().string()] =
            sys::ReadWholeFile(entry.path().string()).value_or("");
    return contents;
}

// Pixels of the log area (clear of the scroll bars) that are not white: a page of a well draws
// many, an empty window none.
int DrawnPixels(const QImage& image)
{
    int drawn = 0;
    for (int y = 160; y < image.height() - 40; y += 3)
        for (int x = 0; x < image.width() - 40; x += 3)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++drawn;
    return drawn;
}

class RefusedWell : public WellOpeningFixture {
protected:
    ~RefusedWell() override
    {
        // The paint made the quick-view bar a child of the frame; the frame must not delete it
        // under the window that owns it.
        if (window_)
            window_->quickViewBar.reset();
    }

    // Opens the path as the command line does, in a real frame, and paints the log view.
    QImage OpenAndPaint(const std::string& path)
    {
        window_ = OpenWindow();
        frame_ = std::make_unique<MainFrame>(*window_);
        frame_->resize(1000, 700);
        window_->OpenFileOrArchive(path);
        auto* view = frame_->findChild<LogView*>();
        EXPECT_NE(view, nullptr);
        return view ? view->grab().toImage() : QImage();
    }

    void ExpectSampleWellShown(const QImage& page)
    {
        EXPECT_EQ(window_->dvwPath, DataFile("DV_DEMO.dvw"));
        EXPECT_TRUE(window_->wellFileOpen);
        EXPECT_EQ(window_->siteProfile, 10);
        EXPECT_EQ(window_->startDepth, 2);
        EXPECT_EQ(window_->currentDepth, LogWindow::kSampleWellEndDepth);
        EXPECT_GT(DrawnPixels(page), 1000);
    }

    std::unique_ptr<LogWindow> window_;
    std::unique_ptr<MainFrame> frame_;
};

struct BadInput {
    const char* name;
    const char* file;     // written into "wells/" under the name; nullptr: no file at all
    const char* caption;  // of the one message; "" for the path itself
    const char* text;     // a part of its text
};

class BadInputOpening : public RefusedWell, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputOpening, ShowsOneMessageThenTheSampleWellAndWritesNothingBesideIt)
{
    const BadInput& input = GetParam();
    const std::string path = WellPath(std::string(input.name) + ".dvw");
    if (input.file)
        temp_.WriteBytes("wells/" + std::string(input.name) + ".dvw", input.file);
    const auto before = FolderContents(temp_.File("wells"));

    const QImage page = OpenAndPaint(path);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const std::string caption = *input.caption ? input.caption : path;
    EXPECT_EQ(boxes_.Boxes()[0].caption, caption);
    EXPECT_NE(boxes_.Boxes()[0].text.find(input.text), std::string::npos)
        << boxes_.Boxes()[0].text;
    EXPECT_EQ(FolderContents(temp_.File("wells")), before);
    ExpectSampleWellShown(page);
    for (const std::string& recent : window_->recentFiles)
        EXPECT_NE(recent, path);
}

const std::string kText = [] {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "hello, this is a letter and not a well at all\n";
    return text;
}();

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputOpening,
    ::testing::Values(BadInput{"NOPE", nullptr, "File Not Found", "NOPE.dvw\ndoes not exist."},
                      BadInput{"TEXT", kText.c_str(), "", "is not a Drevano file or is corrupted"},
                      BadInput{"EMPTY", "", "", "is not a Drevano file or is corrupted"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefusedWell, AGoodWellIsPaintedAndAWindowWithoutAWellStaysEmpty)
{
    window_ = OpenWindow();
    frame_ = std::make_unique<MainFrame>(*window_);
    frame_->resize(1000, 700);
    auto* view = frame_->findChild<LogView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(DrawnPixels(view->grab().toImage()), 0) << "no well open yet";

    window_->OpenWell(MakeWell("good", 1000, 3000));
    EXPECT_GT(DrawnPixels(view->grab().toImage()), 1000);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// A well whose depths would run past the 32-bit range once renumbered is refused by its range.
TEST_F(RefusedWell, DepthsAtTheEndOfTheIntegerRangeAreRefusedByTheirRange)
{
    std::vector<RECORD> records(30);
    records[0].depth = 2147483646;
    temp_.WriteRecords<RECORD>("wells/edge.dvw", records);

    const QImage page = OpenAndPaint(WellPath("edge.dvw"));

    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Depth Out Of Range");
    EXPECT_EQ(boxes_.Boxes()[1].caption, WellPath("edge.dvw"));
    ExpectSampleWellShown(page);
}

// Writes beyond this many bytes fail for the scope (EFBIG), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(RefusedWell, ARepairThatCannotBeSavedIsToldAndOpensNoFalseDepth)
{
    // 1000 records whose last one claims 50,000,000 ft: the repair renumbers it to 2998 ft.
    std::vector<RECORD> records(1000);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = static_cast<int32_t>(2 * i + 1000);
    records.back().depth = 50000000;
    temp_.WriteRecords<RECORD>("wells/deep.dvw", records);
    const std::string before = temp_.ReadBytes("wells/deep.dvw");
    MakeWell("DV_DEMO", 0, 100); // small enough for its own repair to be saved
    ASSERT_TRUE(sys::MoveFile(WellPath("DV_DEMO.dvw"), DataFile("DV_DEMO.dvw")));
    auto window = OpenWindow();
    {
        const FileSizeLimit full(64 * 1024);
        window->OpenWell(WellPath("deep.dvw"));
    }

    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes()[0].caption, WellPath("deep.dvw"));
    EXPECT_NE(boxes_.Boxes()[0].text.find("could not be saved"), std::string::npos);
    EXPECT_NE(boxes_.Boxes()[0].text.find("File too large"), std::string::npos)
        << boxes_.Boxes()[0].text;
    EXPECT_EQ(boxes_.Boxes().size(), 1u) << "the repair's message is the only one";
    EXPECT_EQ(temp_.ReadBytes("wells/deep.dvw"), before);
    EXPECT_FALSE(temp_.Exists("wells/deep.dvx"));
    EXPECT_EQ(window->dvwPath, DataFile("DV_DEMO.dvw"));
    EXPECT_EQ(window->currentDepth, 100);
}

TEST_F(RefusedWell, AHeaderTooLargeForItsTextIsNotRewritten)
{
    const std::string path = MakeWell("nines", 1000, 3000);
    WELLHEADER header{};
    SetFixedText(header.groundLevel, std::string(29, '9'));
    SetFixedText(header.kellyBushing, "20");
    temp_.WriteRecords<WELLHEADER>("wells/nines.hdr", std::span<const WELLHEADER>(&header, 1));
    const std::string before = temp_.ReadBytes("wells/nines.hdr");
    auto window = OpenWindow();

    window->OpenWell(path);

    EXPECT_EQ(window->dvwPath, path);
    EXPECT_EQ(temp_.ReadBytes("wells/nines.hdr"), before);
}

TEST_F(RefusedWell, OpeningClearsOnlyTheWellsOwnAbandonedTemporaryFiles)
{
    const std::string path = MakeWell("litter", 1000, 1200);
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    for (const char* name : {".litter.dvw~Ab12Cd", ".litter.cfg~zz9ZZ9", ".other.dvw~Ab12Cd",
                             ".litter.dvw~short", "litter.dvw~Ab12Cd"}) {
        temp_.WriteBytes("wells/" + std::string(name), "half a save");
        ASSERT_EQ(::utimensat(AT_FDCWD, WellPath(name).c_str(), old, 0), 0);
    }
    temp_.WriteBytes("wells/.litter.hdr~Young1", "a save under way now");
    auto window = OpenWindow();

    window->OpenWell(path);

    EXPECT_FALSE(temp_.Exists("wells/.litter.dvw~Ab12Cd"));
    EXPECT_FALSE(temp_.Exists("wells/.litter.cfg~zz9ZZ9"));
    for (const char* kept : {".other.dvw~Ab12Cd", ".litter.dvw~short", "litter.dvw~Ab12Cd",
                             ".litter.hdr~Young1"})
        EXPECT_TRUE(temp_.Exists("wells/" + std::string(kept))) << kept;
}

} // namespace
