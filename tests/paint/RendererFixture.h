#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/view/StoreWellView.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/files/TempWellFolder.h"
#include "support/readback/PageInk.h"
#include "support/store/DefaultWell.h"
#include "support/store/RecordEdits.h"
#include "support/store/StoreUnderTest.h"

// A renderer of its own over a well store, with no window: a 1024 x 768 screen at scale mode 1
// with every scheme switch on and no gas instrument chosen. OpenWell makes a well "well" of
// default records through the store in a temporary folder and lays the page out for it.
class RendererTest : public ::testing::Test {
protected:
    // What the window answers the painters called on their own: here the request the test sets,
    // with no overlay and no layers.
    class RequestedScreen final : public paint::ScreenSource {
    public:
        RequestedScreen()
        {
            request.screenSize = {1024, 768};
            request.trackSwitches.fill(1);
        }
        paint::PageRequest CurrentRequest() const override { return request; }
        paint::ScreenOverlay* CurrentOverlay() override { return nullptr; }
        std::span<paint::LogLayer* const> CurrentLayers() override { return {}; }

        paint::PageRequest request;
    };

    // The store's well view with the installation facts the store's fields hold now, so that a
    // test changes the site profile or drilling on the store as an opening does; lag marks are
    // shown when the test says the drilling window's switch would show them, and the custom track
    // layout asks for the room the test gives it, as the curve subsystem's would.
    class StoreFactsView final : public paint::StoreWellView {
    public:
        explicit StoreFactsView(StoreUnderTest& store) : StoreWellView(store, {}), store_(store) {}
        uint16_t SiteProfile() const override { return store_.siteProfile; }
        bool OfficeInstallation() const override { return store_.officeInstallation; }
        bool DrillingMode() const override { return store_.drillingMode; }
        bool LagMarksShown() const override { return lagMarksShown; }
        paint::CustomTrackRoom CustomTracks() const override { return customTracks; }

        bool lagMarksShown = false;
        paint::CustomTrackRoom customTracks;

    private:
        const StoreUnderTest& store_;
    };

    // Keeps what painting tells its owner into the store, as the window keeps it, and counts
    // what only the window acts on.
    class KeepingListener final : public paint::PaintListener {
    public:
        explicit KeepingListener(StoreUnderTest& store) : store_(store) {}
        void TopColourChosen(std::size_t index, gfx::Color colour) override
        {
            if (index < store_.tops.size())
                store_.tops[index].colour = colour;
        }
        void Co2ScaleCodeCorrected(int32_t code) override { store_.wellSettings.co2ScaleCode = code; }
        void PrintedCustomTracksLaidOut() override { ++printedCustomTrackLayouts; }
        void NoticeRaised(const paint::PaintNotice& notice) override { notices.push_back(notice); }

        int printedCustomTrackLayouts = 0;
        std::vector<paint::PaintNotice> notices;

    private:
        StoreUnderTest& store_;
    };

    // The painters drawing for a printer or an image while it lives, as inside a print run or a
    // log image: for the screen's request as it stands when this is made (Refresh takes it
    // again), whatever the screen asks meanwhile.
    class TargetScope {
    protected:
        TargetScope(RendererTest& test, paint::PageTarget target, bool monochrome)
            : test_(test), target_(target), monochrome_(monochrome), request(RequestNow()),
              inputs_{.request = request, .overlay = nullptr, .layers = {}},
              scope_(test.renderer, inputs_)
        {
        }
    public:
        TargetScope(const TargetScope&) = delete;
        TargetScope& operator=(const TargetScope&) = delete;

        // The screen's scale, switches, line styles and rate unit as they stand now; the rows
        // printed so far stay counted.
        void Refresh()
        {
            const int32_t printRow = request.printRow;
            request = RequestNow();
            request.printRow = printRow;
        }

    private:
        paint::PageRequest RequestNow() const
        {
            paint::PageRequest now = test_.screen.request;
            now.target = target_;
            // The printer follows the print set-up's colour choice as it stands.
            now.monochrome = target_ == paint::PageTarget::Printer ? !test_.printInColour
                                                                   : monochrome_;
            return now;
        }

        RendererTest& test_;
        paint::PageTarget target_;
        bool monochrome_;

    public:
        // What the painters draw for; a test may count printed rows on it as printed pages do.
        paint::PageRequest request;

    private:
        LogPainter::PageInputs inputs_;
        LogPainter::PageScope scope_;
    };
    // For the printer, in colour when the print set-up chose colour.
    class PrinterTarget final : public TargetScope {
    public:
        explicit PrinterTarget(RendererTest& test)
            : TargetScope(test, paint::PageTarget::Printer, false)
        {
        }
    };
    // For a log image, in colour or in black and white.
    class ImageTarget final : public TargetScope {
    public:
        explicit ImageTarget(RendererTest& test, bool monochrome = false)
            : TargetScope(test, paint::PageTarget::Image, monochrome)
        {
        }
    };

    // Lays the page out for the profile on the request's screen, keeping what the layout found
    // as the window keeps it.
    void LayOut(uint16_t profile, int32_t rowHeight = 0)
    {
        store.siteProfile = profile;
        const LogPainter::LayoutOutcome outcome = renderer.LayOutPage(profile, rowHeight, gasSystem);
        request.screenSize.cx = outcome.screenWidth;
        gasSystem = outcome.gasSystem;
    }
    // Row height, unit and log top for the request's screen, keeping the width laid out for.
    void SetBlockSizes() { request.screenSize.cx = renderer.LayOutBlocks(); }

    void OpenWell(int32_t endDepth, uint16_t profile = 1)
    {
        request.scaleMode = 1;
        ASSERT_NO_FATAL_FAILURE(
            OpenDefaultWell(store, folder.File("well.dvw"), data.Path(), profile, endDepth));
        LayOut(profile);
        renderer.visibleRows = (768 - renderer.logTopY - 10 * renderer.rowHeight) / renderer.rowHeight;
    }

    // Changes records of the well by index (depth = 2 + 2 x index).
    template <class Change>
    void EditRecords(int32_t firstIndex, int32_t count, Change change)
    {
        EditWellRecords(store, firstIndex, count, change);
    }

    // Draws the screen's page with the top at top into a fresh white page, with the layers
    // given and no overlay.
    paint::PaintResult PaintAt(int32_t top, std::span<paint::LogLayer* const> layers = {})
    {
        request.topDepth = top;
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        return renderer.DrawLogPage(dc, request, layers, nullptr);
    }

    // The y of the top of the row that shows the record of depth d.
    int32_t RowY(int32_t d) const
    {
        return renderer.logTopY + (d - request.topDepth - 2) / 2 * renderer.rowHeight;
    }

    // True when some pixel of the rectangle is not white.
    bool Inked(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        return InkedIn(page, left, top, right, bottom);
    }

    TempWellFolder folder;
    TempWellFolder data;
    StoreUnderTest store;
    StoreFactsView view{store};
    RequestedScreen screen;
    paint::PageRequest& request = screen.request;
    KeepingListener listener{store};
    LogRenderer renderer{view, &screen, &listener};
    int gasSystem = -1;         // the gas system in use, as the layout leaves it
    bool printInColour = false; // the print set-up's colour choice
    gfx::Bitmap page{1024, 768, gfx::kWhite};
};
