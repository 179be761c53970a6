/*
 * Prepares a well, a run of records and formation tops for tests that draw text over the log, and
 * offers pixel checks to see what was drawn. A test first builds its run with MakeRecords, then
 * places texts through At and AddTop, draws, and asks the bitmap with ColourIn, SamePixels or
 * ShowsTextAt. The colours are distinct, so a pixel tells which kind of item drew it.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "paint/RendererFixture.h"
#include "wellfile/companions/TOPSEX.h"

// Runs of records for the note, top and column painters, and what their drawing shows.
class NotesTest : public RendererTest {
public:
    static constexpr gfx::Color kTopTeal = gfx::Rgb(0, 128, 128);
    static constexpr gfx::Color kRed = gfx::Rgb(255, 0, 0);
    static constexpr gfx::Color kNotesBlue = gfx::Rgb(0, 0, 200);
    static constexpr gfx::Color kDescriptionBrown = gfx::Rgb(150, 60, 0);

protected:
    void SetUp() override
    {
        OpenWell(6000);
        // With the track switches off, a test turns on just the track it wants to see.
        request.trackSwitches.fill(0);
        renderer.colourTable[colour_item::kNotes].colour = kNotesBlue;
        renderer.colourTable[colour_item::kDescriptions].colour = kDescriptionBrown;
    }

    // Records of depth from, from + 2, ... with one record before them; the run starts at
    // records[1].
    void MakeRecords(int32_t from, int32_t count)
    {
        // Replaces the whole run, which also wipes notes and descriptions and ends the references
        // handed out by At. For from 4990 and count 200, records[0] is 4988, records[1] is 4990
        // and records[201] is 5390; the six after that keep depth 0.
        records.assign(static_cast<std::size_t>(count) + 8, RECORD{});
        for (int32_t i = 0; i <= count + 1; ++i)
            records[static_cast<std::size_t>(i)].depth = from - 2 + 2 * i;
    }

    // Needs MakeRecords first and a depth inside the run. Records lie 2 ft apart, so an odd depth
    // gives the one before it: 5001 finds 5000.
    RECORD& At(int32_t depth)
    {
        return records[static_cast<std::size_t>((depth - records[0].depth) / 2)];
    }

    TOPSEX& AddTop(int32_t depth, const char* text, gfx::Color colour = kTopTeal)
    {
        TOPSEX top;
        top.depth = depth;
        top.colour = colour;
        // A longer text is cut to leave the last byte for the terminator.
        std::strncpy(top.text, text, sizeof top.text - 1);
        store.tops.push_back(top);
        return store.tops.back();
    }

    // Looks for an exact match, so blended edge pixels of a letter do not count. Right and bottom
    // are exclusive, and the area is clipped to the bitmap; an empty area gives false.
    static bool ColourIn(const gfx::Bitmap& b, gfx::Color colour, int32_t left, int32_t top,
                         int32_t right, int32_t bottom)
    {
        for (int32_t y = std::max(top, 0); y < std::min(bottom, b.Height()); ++y)
            for (int32_t x = std::max(left, 0); x < std::min(right, b.Width()); ++x)
                if (b.Pixel(x, y) == colour)
                    return true;
        return false;
    }

    // Walks the size of the first bitmap, so both must be equally large.
    static bool SamePixels(const gfx::Bitmap& a, const gfx::Bitmap& b)
    {
        for (int32_t y = 0; y < a.Height(); ++y)
            for (int32_t x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y))
                    return false;
        return true;
    }

    // True when every pixel the text inks, written at (x, y) in the font and colour with the
    // alignment given, has that ink on the target too.
    static bool ShowsTextAt(const gfx::Bitmap& target, const std::string& text,
                            const gfx::Font& font, gfx::Color colour, int32_t x, int32_t y,
                            gfx::TextAlign align = {})
    {
        // As large as the target, so that the same coordinates apply to both.
        gfx::Bitmap expected(target.Width(), target.Height(), gfx::kWhite);
        gfx::Size extent;
        {
            gfx::Canvas dc(expected);
            dc.SetFont(font);
            dc.SetTextColor(colour);
            dc.SetBkMode(gfx::BkMode::Transparent);
            dc.SetTextAlign(align);
            dc.TextOut(x, y, text);
            extent = dc.TextExtent(text);
        }
        bool inked = false;
        // The alignment may put the text on either side of (x, y), so the search reaches twice its
        // extent each way. A 40 by 12 text at (100, 100) is looked for from 16 to 183 across and
        // from 72 to 127 down.
        const int32_t bottom = std::min(y + 2 * extent.cy + 4, expected.Height());
        const int32_t right = std::min(x + 2 * extent.cx + 4, expected.Width());
        for (int32_t j = std::max(y - 2 * extent.cy - 4, 0); j < bottom; ++j) {
            for (int32_t i = std::max(x - 2 * extent.cx - 4, 0); i < right; ++i) {
                const gfx::Color ink = expected.Pixel(i, j);
                if (ink == gfx::kWhite)
                    continue;
                // Only missing or differently coloured ink fails; further ink on the target is
                // accepted.
                if (target.Pixel(i, j) != ink)
                    return false;
                inked = true;
            }
        }
        // False when the text left no ink at all, so an empty text or one off the page never
        // counts as shown.
        return inked;
    }

    std::vector<RECORD> records;
};
