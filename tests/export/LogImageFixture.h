#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "export/LogImageExport.h"
#include "export/LogImageScreen.h"
#include "paint/LogRenderer.h"
#include "paint/view/StoreWellView.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/services/FakeNotices.h"
#include "support/services/FakeWellSession.h"
#include "support/store/DefaultWell.h"
#include "support/store/RecordEdits.h"

// Save As Image with no window: the open well is a store in a temporary folder behind the open
// well's fake, the screen a renderer of its own on a 1024 x 768 screen at scale mode 1, laid out
// for the standard profile with every scheme switch on and no gas instrument chosen. OpenWell
// makes a well "well" of default records from 2 ft to the end depth and lays the page out for it.
class LogImageFixture : public ::testing::Test {
protected:
    static constexpr uint16_t kProfile = 1;

    // The screen the image is drawn for: the test's renderer and request, with no layers.
    class TestScreen final : public LogImageScreen {
    public:
        explicit TestScreen(LogImageFixture& test) : test_(test) {}
        LogRenderer& Renderer() override { return test_.renderer; }
        paint::PageRequest CurrentRequest() const override { return test_.request; }
        std::span<paint::LogLayer* const> CurrentLayers() override { return {}; }
        int GasSystem() const override { return test_.gasSystem; }
        WindowSurface* Surface() const override { return nullptr; }

    private:
        LogImageFixture& test_;
    };

    // What the renderer asks of the screen when it draws on its own: the test's request.
    class RequestedScreen final : public paint::ScreenSource {
    public:
        explicit RequestedScreen(const paint::PageRequest& request) : request_(request) {}
        paint::PageRequest CurrentRequest() const override { return request_; }
        paint::ScreenOverlay* CurrentOverlay() override { return nullptr; }
        std::span<paint::LogLayer* const> CurrentLayers() override { return {}; }

    private:
        const paint::PageRequest& request_;
    };

    LogImageFixture()
    {
        request.screenSize = {1024, 768};
        request.trackSwitches.fill(1);
    }

    void OpenWell(int32_t endDepth)
    {
        request.scaleMode = 1;
        ASSERT_NO_FATAL_FAILURE(
            OpenDefaultWell(store, folder.File("well.dvw"), data.Path(), kProfile, endDepth));
        const LogPainter::LayoutOutcome outcome = renderer.LayOutPage(kProfile, 0, gasSystem);
        request.screenSize.cx = outcome.screenWidth;
        gasSystem = outcome.gasSystem;
        renderer.visibleRows =
            (768 - renderer.logTopY - 10 * renderer.rowHeight) / renderer.rowHeight;
        renderer.BuildGridBitmaps();
        store.wellBaseName = "well";
    }

    // Changes records of the well by index (depth = 2 + 2 x index).
    template <class Change>
    void EditRecords(int32_t firstIndex, int32_t count, Change change)
    {
        EditWellRecords(store, firstIndex, count, change);
    }

    TempWellFolder folder;
    TempWellFolder data;
    ui::ScriptedMessageHost messages;
    ui::ScriptedCommonDialogs fileDialogs;
    FakeWellSession session;
    StoreUnderTest& store = session.store;
    FakeNotices notices;
    paint::PageRequest request;
    int gasSystem = -1; // the gas system in use, as the layout leaves it
    RequestedScreen screen{request};
    paint::StoreWellView view{store, {.siteProfile = kProfile}};
    LogRenderer renderer{view, &screen};
    TestScreen imageScreen{*this};
    LogImageExport exporter{session, notices, imageScreen};
};
