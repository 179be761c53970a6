#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "litho/LithologyDrawingOrder.h"
#include "paint/view/ElogCurveStore.h"
#include "wellfile/records/LithologyText.h"
#include "wellfile/records/RECORD.h"

namespace gfx {
class Canvas;
}
class LogRenderer;

// One kind of one row as the row painters hand it to a kind painter.
struct LithologyKindDraw {
    LithologyKind kind = lithology_kind::kBlank;
    int32_t share = 0;
    int32_t modifier = 0;
    int32_t size = 0;                     // the row height; stacked, the x of the pile
    int32_t y = 0;
    int32_t fractured = 0;
    bool stacked = false;                 // the printed painter has no stacked layout
    friend bool operator==(const LithologyKindDraw&, const LithologyKindDraw&) = default;
};

// The two kind painters the row painters choose between by the request's target: the renderer's
// own, or a recorder in tests.
class LithologyKindPainters {
public:
    virtual ~LithologyKindPainters() = default;
    virtual void OnScreen(gfx::Canvas& dc, const LithologyKindDraw& draw) = 0;
    virtual void Printed(gfx::Canvas& dc, const LithologyKindDraw& draw) = 0;
};

// Parses the lithology of a row, puts its kinds in the drawing order and hands them one by one
// to the kind painters, keeping the renderer's row state (row kinds, next kind, row counter).
class LithologyRowPainter {
public:
    // enteredOrder: the horizontal view asks for the kinds in the order they were entered.
    // curves: the e-log curve store, null while none is loaded.
    LithologyRowPainter(LogRenderer& renderer, LithologyKindPainters& painters, bool enteredOrder,
                        const ElogCurveStore* curves);

    // The fine row of one record; see LithoPainter::PaintLithologyRow.
    int32_t PaintRow(gfx::Canvas& dc, const RECORD& record, int32_t size, int32_t y, bool stacked,
                     bool queryShale);
    // The coarse row of the records from first on; see LithoPainter::PaintLithologyRowCoarse.
    void PaintCoarseRow(gfx::Canvas& dc, const RECORD& first, int32_t size, int32_t y,
                        bool stacked);

private:
    // Per-kind working values of one row; a kind named twice keeps the later item's values.
    struct KindValues {
        std::array<int32_t, lithology_kind::kCount> share{};
        std::array<int32_t, lithology_kind::kCount> modifier{};
        std::array<int32_t, lithology_kind::kCount> fractured{};
    };

    // The text a fine row draws: the e-log interpretation inside a custom track drawn from the
    // curves, where the curves cover the record's depth; else the record's own.
    std::string_view RowText(const RECORD& record, std::string& interpreted) const;
    void Draw(gfx::Canvas& dc, const LithologyKindDraw& draw);
    int32_t PaintItems(gfx::Canvas& dc, const LithologyItems& items, int32_t size, int32_t y,
                       bool stacked);
    // Draws the kinds that have a share in the drawing order, each after telling the row which
    // kind follows it. endWhenFull stops once the shares drawn pass 99.
    void WalkDrawingOrder(gfx::Canvas& dc, const KindValues& kinds, int32_t size, int32_t y,
                          bool stacked, bool endWhenFull);
    // Points the row's next kind at the first kind after position in the order with a share.
    void SetNextKind(const KindValues& kinds, std::size_t position);
    // The y step of a pile block: half a unit per ten percent.
    int32_t PileStep(int32_t share) const;
    // Closes a row the row painter drew itself: the row kinds become the row above.
    void CloseRow();
    // Stacked piles and custom tracks count their own rows; the page loops count the others.
    void CountOwnRow(bool stacked);

    LogRenderer& w_;
    LithologyKindPainters& painters_;
    bool enteredOrder_;
    const ElogCurveStore* curves_;
    const LithologyDrawingOrder& order_;
};
