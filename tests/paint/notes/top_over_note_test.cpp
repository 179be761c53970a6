// A formation top's name on the five-inch log image, written on the rows of a note: read back
// from the image's pixels, the note stays whole and the name covers none of it, in the compact
// layouts, the one-inch painter's layouts (profiles 17 and 88 with notes) and the small labels
// of the stacked-survey layouts.
#include <cstring>
#include <optional>
#include <vector>

#include "paint/image/LogImageDrawing.h"
#include "paint/notes/NotesFixture.h"
#include "support/readback/ColourGroups.h"

namespace {

constexpr int32_t kImageTop = 1200;
constexpr int32_t kImageBottom = 1300;
constexpr int32_t kNoteDepth = 1250;

class TopOverNote : public NotesTest {
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        renderer.notesOn = true;
        renderer.topsShown = true;
        // Record i stands at 2 (i + 1) ft.
        EditWellRecords(store, kNoteDepth / 2 - 1, 1,
                        [](RECORD& r) { std::strcpy(r.note, "Trip gas"); });
    }

    void PlaceNote(uint16_t slot)
    {
        EditWellRecords(store, kNoteDepth / 2 - 1, 1,
                        [&](RECORD& r) { r.notePosition = slot; });
    }

    // The box of the ink of a colour in the image, if any.
    static std::optional<gfx::Rect> InkOf(const gfx::Bitmap& image, gfx::Color colour)
    {
        const std::vector<gfx::Rect> groups =
            ColourGroups(image, colour, {0, 0, image.Width(), image.Height()}, 2);
        if (groups.empty())
            return std::nullopt;
        gfx::Rect all = groups.front();
        for (const gfx::Rect& g : groups)
            all = {std::min(all.left, g.left), std::min(all.top, g.top),
                   std::max(all.right, g.right), std::max(all.bottom, g.bottom)};
        return all;
    }

    // The five-inch image of kImageTop to kImageBottom, as Save As Image draws it.
    gfx::Bitmap Image()
    {
        paint::PageRequest imageRequest = request;
        imageRequest.target = paint::PageTarget::Image;
        paint::LogImageDrawing drawing(renderer, imageRequest, {}, gasSystem);
        const int32_t rows = (kImageBottom - kImageTop) / 2;
        // The record before the first row, the interval and spare ones.
        std::vector<RECORD> read(static_cast<std::size_t>(rows + 20));
        (void)store.ReadDepthRecords(read, store.dvwPath, (kImageTop - store.startDepth) / 2 - 1,
                                     static_cast<int32_t>(read.size()) - 11);
        gfx::Bitmap image(drawing.Width(), renderer.logTopY + (rows + 2) * drawing.RowHeight(),
                          gfx::kWhite);
        gfx::Canvas dc(image);
        const LogPainter::LogImageRows run{.records = read, .rows = rows, .from = kImageTop, .to = kImageBottom};
        (void)drawing.Draw(dc, run, false);
        return image;
    }
};

TEST_F(TopOverNote, ATopsNameRisesClearOfANoteOnItsRows)
{
    for (const uint16_t profile : {8, 31}) {
        SCOPED_TRACE(profile);
        store.siteProfile = profile;
        store.tops.clear();
        const gfx::Bitmap bare = Image();
        const std::vector<gfx::Rect> letters =
            ColourGroups(bare, kNotesBlue, {0, 0, bare.Width(), bare.Height()}, 2);
        ASSERT_FALSE(letters.empty()) << "the note";
        gfx::Rect note = letters.front();
        for (const gfx::Rect& letter : letters)
            note = {std::min(note.left, letter.left), std::min(note.top, letter.top),
                    std::max(note.right, letter.right), std::max(note.bottom, letter.bottom)};

        AddTop(kNoteDepth, "Kestrel Sand", kRed);
        const gfx::Bitmap image = Image();
        int32_t covered = 0;
        for (int32_t y = note.top; y < note.bottom; ++y)
            for (int32_t x = note.left; x < note.right; ++x)
                if (bare.Pixel(x, y) == kNotesBlue && image.Pixel(x, y) != kNotesBlue)
                    ++covered;
        EXPECT_EQ(covered, 0) << "the note's letters covered";
        EXPECT_FALSE(ColourIn(image, kRed, note.left, note.top, note.right, note.bottom))
            << "the name over the note";
        EXPECT_TRUE(ColourIn(image, kRed, note.left, note.top - 2 * renderer.rowHeight,
                             note.right, note.top))
            << "the name just above the note";
    }
}

// The layouts whose tops the one-inch painter draws (profiles 17 and 88 with notes on) and the
// small labels of the stacked-survey layouts: a note written where the name stands keeps it
// whole; the name rises clear of it.
TEST_F(TopOverNote, ATopsNameRisesClearOfANoteInEveryLayout)
{
    struct Layout {
        uint16_t profile;
        bool smallLabels;
    };
    for (const Layout layout : {Layout{17, false}, Layout{88, false}, Layout{21, true}}) {
        SCOPED_TRACE(layout.profile);
        store.siteProfile = layout.profile;
        renderer.altLayout = layout.smallLabels;
        store.tops.clear();
        AddTop(kNoteDepth, "Kestrel Sand");
        // The name alone, then a note in the first slot that reaches under it.
        EditWellRecords(store, kNoteDepth / 2 - 1, 1, [](RECORD& r) { r.note[0] = 0; });
        const std::optional<gfx::Rect> name = InkOf(Image(), kRed);
        ASSERT_TRUE(name.has_value()) << "the top's name";
        EditWellRecords(store, kNoteDepth / 2 - 1, 1,
                        [](RECORD& r) { std::strcpy(r.note, "Trip gas"); });
        store.tops.clear();
        std::optional<gfx::Rect> note;
        for (uint16_t slot = 0; slot < 20 && !note; ++slot) {
            PlaceNote(slot);
            note = InkOf(Image(), kNotesBlue);
            if (note && (note->right <= name->left || name->right <= note->left))
                note.reset();
        }
        ASSERT_TRUE(note.has_value()) << "a slot that puts the note under the name";
        const gfx::Bitmap bare = Image();

        AddTop(kNoteDepth, "Kestrel Sand");
        const gfx::Bitmap image = Image();
        int32_t covered = 0;
        for (int32_t y = note->top; y < note->bottom; ++y)
            for (int32_t x = note->left; x < note->right; ++x)
                if (bare.Pixel(x, y) == kNotesBlue && image.Pixel(x, y) != kNotesBlue)
                    ++covered;
        EXPECT_EQ(covered, 0) << "the note's letters covered";
        EXPECT_FALSE(ColourIn(image, kRed, note->left, note->top, note->right, note->bottom))
            << "the name over the note";
    }
}

} // namespace
