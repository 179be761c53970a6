#pragma once

#include <gtest/gtest.h>

#include "app/LogWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/readback/PageInk.h"
#include "support/store/RecordEdits.h"

// A main window on a 1024 x 768 screen at scale mode 1, laid out for the standard profile, with a
// well "well" of default records from 2 ft to the end depth in a temporary folder.
class PaintTest : public ::testing::Test {
protected:
    void OpenWell(int32_t endDepth, uint16_t profile = 1)
    {
        window.screenWidth = 1024;
        window.screenHeight = 768;
        window.gasSystem = -1;
        window.dataFolder = data.Path();
        window.siteProfile = profile;
        window.scaleMode = 1;
        window.BeginWellFileName(folder.File("well.dvw"));
        window.startDepth = 2;
        window.currentDepth = endDepth;
        ASSERT_EQ(window.CreateDepthFile(window.dvwPath, endDepth), 1);
        // A well has its extended records beside the depth records, as a new well is made.
        ASSERT_EQ(window.CreateExtFile(window.startDepth, endDepth), 1);
        window.wellFileOpen = true;
        window.ApplyLogLayout(profile, 0);
        window.visibleRows = (768 - window.logTopY - 10 * window.rowHeight) / window.rowHeight;
    }

    // Changes records of the well by index (depth = 2 + 2 x index).
    template <class Change>
    void EditRecords(int32_t firstIndex, int32_t count, Change change)
    {
        EditWellRecords(window, firstIndex, count, change);
    }

    // Paints the page with the window top at top into a fresh white page.
    void PaintAt(int32_t top)
    {
        window.windowTopDepth = top;
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    }

    // The y of the top of the row that shows the record of depth d.
    int32_t RowY(int32_t d) const
    {
        return window.logTopY + (d - window.windowTopDepth - 2) / 2 * window.rowHeight;
    }

    // True when some pixel of the rectangle is not white.
    bool Inked(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        return InkedIn(page, left, top, right, bottom);
    }

    TempWellFolder folder;
    TempWellFolder data;
    ui::ScriptedMessageHost messages;
    ui::ScriptedCommonDialogs fileDialogs; // the Open command a paint without a well runs
    LogWindow window;
    gfx::Bitmap page{1024, 768, gfx::kWhite};
};
