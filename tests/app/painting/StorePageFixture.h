#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>

#include "app/LogWindow.h"
#include "paint/LogRenderer.h"
#include "paint/view/StoreWellView.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/FileOps.h"
#include "support/store/StoreUnderTest.h"
#include "support/window/WellOpeningFixture.h"

// The demo well opened twice on one machine: by a window, as a logger opens it, and by a well
// store alone, whose well view a renderer of its own draws pages from with no window at all.
class StorePageFixture : public WellOpeningFixture {
protected:
    // What the renderer's own set-up is asked for: the request of the page, nothing over it.
    class RequestedScreen final : public paint::ScreenSource {
    public:
        explicit RequestedScreen(const paint::PageRequest& request) : request_(request) {}
        paint::PageRequest CurrentRequest() const override { return request_; }
        paint::ScreenOverlay* CurrentOverlay() override { return nullptr; }
        std::span<paint::LogLayer* const> CurrentLayers() override { return {}; }

    private:
        paint::PageRequest request_;
    };

    void SetUp() override
    {
        for (const auto& file : std::filesystem::directory_iterator(DREVANO_DEMO_WELL))
            (void)sys::CopyFile(file.path().string(),
                                WellPath(file.path().filename().string()), true);
        AddToWell();
        window = OpenWindow();
        window->OpenWell(WellPath("DEMO.dvw"));
        ASSERT_TRUE(window->wellFileOpen);
        window->firstPaintPending = false;

        store.siteProfile = window->siteProfile;
        store.officeInstallation = window->officeInstallation;
        store.drillingMode = window->drillingMode;
        store.developerSwitch = window->developerSwitch;
        store.dataFolder = window->dataFolder;
        ASSERT_TRUE(store.ValidateWellFile(WellPath("DEMO.dvw")));
        WELLSETTINGS settings;
        ASSERT_EQ(store.LoadWellSettings(settings), 1);
        store.TakeSettingsRecord(settings);
        ASSERT_EQ(store.LoadTops(), 1);
        store.LoadShowDepths();
        store.LoadDstDepths();
        store.LoadReportDepths();
        store.LoadDowntimeDepths();
        store.LoadHeaderSummary();
    }

    // What a case writes into the well's folder before both open it.
    virtual void AddToWell() {}

    // The window's own paint of its screen.
    gfx::Bitmap WindowPage()
    {
        gfx::Bitmap page(kWidth, kHeight, gfx::kWhite);
        gfx::Canvas dc(page);
        window->Paint(dc, true, gfx::Rect{0, 0, kWidth, kHeight});
        return page;
    }

    // The store's well view with the e-log curves and the custom track layout the window loaded:
    // both are live, loaded by the curve subsystem above painting, so a store alone has neither.
    class StoreViewWithCurves final : public paint::StoreWellView {
    public:
        StoreViewWithCurves(StoreUnderTest& store, const LogWindow& window)
            : StoreWellView(store, {.siteProfile = window.siteProfile,
                                    .officeInstallation = window.officeInstallation,
                                    .drillingMode = window.drillingMode}),
              window_(window)
        {
        }
        const ElogCurveFile* ElogCurves() const override
        {
            return window_.paintView.ElogCurves();
        }
        paint::CustomTrackRoom CustomTracks() const override
        {
            return window_.paintView.CustomTracks();
        }

    private:
        const LogWindow& window_;
    };

    // A renderer of its own over the store's well view, set up from the view as an opening sets
    // the window's up, for the screen of the request.
    class StoreRenderer {
    public:
        StoreRenderer(StoreUnderTest& store, const LogWindow& window,
                      const paint::PageRequest& screen)
            : view(store, window),
              screen_(screen), renderer(view, &screen_)
        {
            renderer.TakeDisplaySettings(view.Settings());
            (void)renderer.SetUpColourTable(0);
            (void)renderer.ReadAccessoryBitmaps();
            (void)renderer.LayOutPage(view.SiteProfile(), 0, view.Settings().gasSystem);
            renderer.BuildGridBitmaps();
            (void)renderer.ListPictures();
        }

        StoreViewWithCurves view;

    private:
        RequestedScreen screen_;

    public:
        LogRenderer renderer;
    };

    // The page of the request drawn by a store's renderer with the layers its caller hands it and
    // no overlay; what the page learned goes to result when given.
    static gfx::Bitmap StorePage(StoreRenderer& store, const paint::PageRequest& request,
                                 paint::PaintResult* result = nullptr,
                                 std::span<paint::LogLayer* const> layers = {})
    {
        gfx::Bitmap page(kWidth, kHeight, gfx::kWhite);
        gfx::Canvas dc(page);
        paint::PaintResult drawn = store.renderer.DrawLogPage(dc, request, layers, nullptr);
        if (result != nullptr)
            *result = std::move(drawn);
        return page;
    }

    // The page of the request drawn from the store by a renderer that has drawn nothing, with the
    // layers its caller hands it.
    gfx::Bitmap StorePage(const paint::PageRequest& request, paint::PaintResult* result = nullptr,
                          std::span<paint::LogLayer* const> layers = {})
    {
        StoreRenderer store(this->store, *window, request);
        return StorePage(store, request, result, layers);
    }

    // Pixels of two drawings that differ; every pixel of a drawing of another size.
    static int64_t DifferingPixels(const gfx::Bitmap& a, const gfx::Bitmap& b)
    {
        if (a.Width() != b.Width() || a.Height() != b.Height())
            return int64_t{a.Width()} * a.Height();
        int64_t count = 0;
        for (int32_t y = 0; y < a.Height(); ++y)
            for (int32_t x = 0; x < a.Width(); ++x)
                count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
        return count;
    }

    // The part of a drawing inside the box, cut to the drawing.
    static gfx::Bitmap Crop(const gfx::Bitmap& page, gfx::Rect box)
    {
        box.left = std::max(box.left, 0);
        box.top = std::max(box.top, 0);
        box.right = std::min(box.right, page.Width());
        box.bottom = std::min(box.bottom, page.Height());
        gfx::Bitmap part(std::max(box.right - box.left, 0), std::max(box.bottom - box.top, 0),
                         gfx::kWhite);
        for (int32_t y = box.top; y < box.bottom; ++y)
            for (int32_t x = box.left; x < box.right; ++x)
                part.SetPixel(x - box.left, y - box.top, page.Pixel(x, y));
        return part;
    }

    static int64_t InkedPixels(const gfx::Bitmap& page)
    {
        int64_t count = 0;
        for (int32_t y = 0; y < page.Height(); ++y)
            for (int32_t x = 0; x < page.Width(); ++x)
                count += page.Pixel(x, y) != gfx::kWhite ? 1 : 0;
        return count;
    }

    static int64_t PixelsOf(const gfx::Bitmap& page, gfx::Color colour)
    {
        int64_t count = 0;
        for (int32_t y = 0; y < page.Height(); ++y)
            for (int32_t x = 0; x < page.Width(); ++x)
                count += page.Pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    static constexpr int32_t kWidth = 1280;
    static constexpr int32_t kHeight = 1024;
    std::unique_ptr<LogWindow> window;
    StoreUnderTest store;
};
