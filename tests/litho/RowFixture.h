#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LithoFixture.h"
#include "litho/LithologyRowPainter.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

// What a kind painter was asked to draw, and the next kind the row told it.
struct RecordedKind {
    LithologyKindDraw draw;
    bool printed = false;
    LithologyKind nextKind = 0;
};

// Kind painters that only record their calls.
class RecordingKindPainters final : public LithologyKindPainters {
public:
    explicit RecordingKindPainters(const LithoPainter& painter) : painter_(painter) {}
    void OnScreen(gfx::Canvas&, const LithologyKindDraw& draw) override
    {
        calls.push_back({draw, false, painter_.lithNextKind});
    }
    void Printed(gfx::Canvas&, const LithologyKindDraw& draw) override
    {
        calls.push_back({draw, true, painter_.lithNextKind});
    }
    std::vector<RecordedKind> calls;

private:
    const LithoPainter& painter_;
};

// A renderer at the five-inch scale of the standard profile whose lithology rows are drawn
// through the recording kind painters.
class RowTest : public LithoTest {
protected:
    static constexpr int32_t kRowHeight = 12;
    static constexpr int32_t kRowY = 200;

    RowTest()
    {
        store.siteProfile = 1;
        request.scaleMode = 1;
        renderer.charWidth = 8;
    }

    static RECORD Record(const std::string& lithology, int32_t depth = 1000)
    {
        RECORD record;
        record.depth = depth;
        SetFixedText(record.lithology, lithology);
        return record;
    }

    int32_t PaintRow(const std::string& lithology, bool stacked = false, bool query = false,
                     bool enteredOrder = false)
    {
        const RECORD record = Record(lithology);
        return Painter(enteredOrder).PaintRow(dc, record, kRowHeight, kRowY, stacked, query);
    }

    // Rows of records 2 ft apart whose first row record has the depth firstDepth; element 0 is
    // the record above the row.
    void PaintCoarseRow(int32_t firstDepth, const std::vector<std::string>& texts)
    {
        std::vector<RECORD> records;
        records.push_back(Record("100bl", firstDepth - 2));
        for (std::size_t i = 0; i < texts.size(); ++i)
            records.push_back(Record(texts[i], firstDepth + 2 * static_cast<int32_t>(i)));
        records.resize(std::max<std::size_t>(records.size(), 6)); // never more than 5 are read
        Painter(false).PaintCoarseRow(dc, records[1], kRowHeight, kRowY, false);
    }

    LithologyRowPainter Painter(bool enteredOrder)
    {
        return LithologyRowPainter(renderer, kinds, enteredOrder, curveStore);
    }

    // The kinds drawn, left to right.
    std::vector<LithologyKind> KindsDrawn() const
    {
        std::vector<LithologyKind> drawn;
        for (const RecordedKind& call : kinds.calls)
            drawn.push_back(call.draw.kind);
        return drawn;
    }

    // (kind, share) of every call.
    std::vector<std::pair<LithologyKind, int32_t>> SharesDrawn() const
    {
        std::vector<std::pair<LithologyKind, int32_t>> drawn;
        for (const RecordedKind& call : kinds.calls)
            drawn.emplace_back(call.draw.kind, call.draw.share);
        return drawn;
    }

    RecordingKindPainters kinds{renderer};
    const ElogCurveStore* curveStore = nullptr; // the e-log curves the rows see
    gfx::Bitmap sheet{16, 16, gfx::kWhite};
    gfx::Canvas dc{sheet};
};
