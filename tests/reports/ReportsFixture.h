#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/view/StoreWellView.h"
#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "reports/ReportCopies.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/ReportPrinter.h"
#include "reports/ShortReportFiles.h"
#include "reports/shortreports/ShortReportHits.h"
#include "reports/text/EndOfWellSources.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/services/FakeEditState.h"
#include "support/services/FakeInstallation.h"
#include "support/services/FakeLocalClock.h"
#include "support/services/FakeRedraws.h"
#include "support/services/FakeWellSession.h"

// The reports with no window: the open well "test" in "well/" (its data folder "data/", with the
// folders the start-up makes) is a store in a temporary folder behind the open well's fake; the
// other services are their fakes, the short reports draw with a renderer of the test's own, and
// what the reports ask of the window (its frame, the report files' other copies, drilling mode,
// the entries and the printer) is answered from fields the test sets, and the frame keeps the
// short reports' boxes it is handed. Message boxes are recorded.
class ReportsFixture : public ::testing::Test {
protected:
    class TestEntries final : public EndOfWellSources {
    public:
        std::span<const DVMEMO> MemosInUse() const override { return memos; }
        float MudWeightIn() const override { return mudWeightIn; }
        float MudWeightOut() const override { return mudWeightOut; }
        uint8_t HeaderStampOption() const override { return headerStamp; }
        void SetHeaderStampOption(uint8_t option) override { headerStamp = option; }

        std::vector<DVMEMO> memos;
        float mudWeightIn = 0;
        float mudWeightOut = 0;
        uint8_t headerStamp = 0;
    };

    class TestFrame final : public ReportFrame {
    public:
        QWidget* ReportParent() const override { return nullptr; }
        gfx::Size ScreenSize() const override { return {1024, 768}; }
        int32_t LogTopDepth() const override { return logTopDepth; }
        void ShowNoteRuler() override {}
        bool HorizontalViewShown() const override { return horizontalViewShown; }
        bool WellHasSurveys() const override { return false; }
        int32_t FirstSurveyStationTvd() const override { return 0; }
        std::string DescribeLithology(std::string_view text, bool) const override
        {
            return std::string(text);
        }
        void ShortReportsPlaced(const ShortReportHits& hits) override
        {
            placed = hits;
            ++placings;
        }

        int32_t logTopDepth = 0;
        bool horizontalViewShown = false;
        // The blocks' boxes of the last drawing of the short reports, and how many drawings
        // handed them.
        ShortReportHits placed;
        int placings = 0;
    };

    // The well has no backup, received or sent copies of its report files here.
    class NoCopies final : public ReportCopies {
    public:
        void BackupFileIfGrown(std::string_view, int64_t) override {}
        void MergeReceivedReportParts() override {}
        void DeleteMatchingFiles(std::string_view) override {}
    };

    // Drilling mode is not running.
    class StoppedDrilling final : public ReportDrilling {
    public:
        float RateFeetPerHour() const override { return 0; }
        int32_t LagDepth() const override { return 0; }
        std::optional<float> RigClockLag() const override { return std::nullopt; }
        bool LagCountedInStrokes() const override { return false; }
        float LastFootMinutes() const override { return 0; }
        const LAGTABLE* LagData() const override { return nullptr; }
        const WITSSAMPLE* LiveSample() const override { return nullptr; }
    };

    class TestPrinter final : public ReportPrinter {
    public:
        print::Printer& SharedPrinter() override
        {
            if (!printer)
                printer = std::make_unique<print::Printer>();
            return *printer;
        }
        bool ProbeWritesPdf() override { return false; }
        void SetModelPrinter(bool) override {}

        std::unique_ptr<print::Printer> printer;
    };

    // What the renderer asks of the screen when it draws on its own: a 1024 x 768 screen.
    class RequestedScreen final : public paint::ScreenSource {
    public:
        paint::PageRequest CurrentRequest() const override
        {
            paint::PageRequest request;
            request.screenSize = {1024, 768};
            return request;
        }
        paint::ScreenOverlay* CurrentOverlay() override { return nullptr; }
        std::span<paint::LogLayer* const> CurrentLayers() override { return {}; }
    };

    ReportsFixture()
    {
        (void)sys::CreateFolders(temp.File("well"));
        (void)sys::CreateFolders(temp.File("data/backup"));
        (void)sys::CreateFolders(temp.File("data/sendfile"));
        (void)store.BeginWellFileName(temp.File("well/test.dvw"));
        store.dataFolder = temp.File("data/");
    }

    static QREPORT ShortReport(int32_t depth, std::string_view tag = "",
                               int32_t type = kShortReportBothBlocks)
    {
        return ShortReportFiles::ShortReport(depth, tag, type);
    }
    void WriteShortReports(const std::vector<QREPORT>& reports) const { files.Write(reports); }
    std::vector<QREPORT> FileShortReports() const { return files.Read(); }
    std::vector<int32_t> FileShortReportDepths() const { return files.Depths(); }

    // The bytes of a record, as the file holds them.
    template <class R>
    static std::string BytesOf(const R& record)
    {
        std::string bytes(sizeof(R), '\0');
        std::memcpy(bytes.data(), &record, sizeof(R));
        return bytes;
    }

    TempWellFolder temp;
    ShortReportFiles files{temp};
    ui::ScriptedMessageHost boxes;
    FakeWellSession session;
    StoreUnderTest& store = session.store;
    FakeInstallation installation;
    FakeEditState edits;
    FakeLocalClock clock{sys::SystemTime{2024, 2, 5, 2, 9, 30, 0, 0}};
    FakeRedraws redraws;
    RequestedScreen screen;
    paint::StoreWellView view{store, {}};
    LogRenderer renderer{view, &screen};
    TestEntries entries;
    TestFrame frame;
    NoCopies copies;
    StoppedDrilling drilling;
    TestPrinter printer;
    ReportHost host{session, session,  installation, installation, edits,    clock,  redraws,
                    renderer, entries, frame,        copies,       drilling, printer};
};
