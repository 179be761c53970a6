// The fine row of the lithology column (one depth record per row) and the shale query.
#include <cstring>
#include <optional>

#include "wellfile/records/CURVERECORD.h"
#include "litho/LithologyRowPainter.h"
#include "paint/LogRenderer.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/LithologyText.h"

namespace {

namespace kind = lithology_kind;

constexpr int32_t kNoShale = -1;

// The shale value of a text: the share in the single form, the number as written (modifier
// included) in the item form; -1 when no item read names shale.
int32_t ShaleValue(std::string_view text)
{
    const LithologyItems items = ReadLithologyItems(text);
    for (const LithologyItem& item : items.Items())
        if (item.kind == kind::kShale)
            return items.singleForm ? item.share : item.number;
    return kNoShale;
}

} // namespace

LithologyRowPainter::LithologyRowPainter(LogRenderer& renderer, LithologyKindPainters& painters,
                                         bool enteredOrder, const ElogCurveStore* curves)
    : w_(renderer), painters_(painters), enteredOrder_(enteredOrder), curves_(curves),
      order_(ChooseLithologyDrawingOrder(renderer.View().SiteProfile(),
                                         renderer.View().Settings().shaleOnLeft != 0))
{
}

int32_t LithologyRowPainter::PaintRow(gfx::Canvas& dc, const RECORD& record, int32_t size,
                                      int32_t y, bool stacked, bool queryShale)
{
    // The query is a question about the record: it draws nothing and touches no row state, at
    // every scale, so the lithology entry stores a true shale value.
    if (queryShale)
        return ShaleValue(FixedText(record.lithology));

    w_.lithRowShare = 0;
    if (w_.Request().Coarse() && !stacked) {
        PaintCoarseRow(dc, record, size, y, false);
        return 1;
    }
    w_.lithRowKinds.fill(kind::kBlank);
    std::string interpreted;
    const LithologyItems items = ReadLithologyItems(RowText(record, interpreted));
    if (items.singleForm) {
        const LithologyItem& item = items.Items().front();
        Draw(dc, {item.kind, item.share, item.modifier, size, y, item.fractured, stacked});
        // A blank or part-share row never fills the row, so the kind painter leaves it open.
        CloseRow();
        CountOwnRow(stacked);
        return 0;
    }
    return PaintItems(dc, items, size, y, stacked);
}

int32_t LithologyRowPainter::PaintItems(gfx::Canvas& dc, const LithologyItems& items,
                                        int32_t size, int32_t y, bool stacked)
{
    KindValues kinds;
    std::optional<LithologyItem> firstItem;
    for (const LithologyItem& item : items.Items()) {
        kinds.share[item.kind] = item.share;
        kinds.modifier[item.kind] = item.modifier;
        kinds.fractured[item.kind] = item.fractured;
        if (enteredOrder_) {
            Draw(dc, {item.kind, item.share, item.modifier, size, y, item.fractured, stacked});
            if (stacked)
                y += PileStep(item.share);
        }
        // A dominant-lithology track counts the first item as the whole row.
        if (w_.customLithologyFirstItemOnly != 0) {
            firstItem = item;
            break;
        }
    }
    if (enteredOrder_) {
        CloseRow();
        CountOwnRow(stacked);
        return 1;
    }
    if (firstItem) {
        Draw(dc, {firstItem->kind, kFullShare, firstItem->modifier, size, y, firstItem->fractured,
                  false});
        CloseRow();
        ++w_.rowsDrawn;
        return 1;
    }
    WalkDrawingOrder(dc, kinds, size, y, stacked, false);
    CloseRow();
    CountOwnRow(stacked);
    return 0;
}

std::string_view LithologyRowPainter::RowText(const RECORD& record,
                                              std::string& interpreted) const
{
    const std::string_view own = FixedText(record.lithology);
    if (!curves_ || !w_.elogLithologyOn || record.depth < 0 || record.depth > curves_->LastDepth())
        return own;
    const void* stored = curves_->RecordsFromDepth(record.depth);
    if (!stored)
        return own;
    CURVERECORD curve;
    std::memcpy(&curve, stored, sizeof curve);
    // A curve record the file never filled has depth 0 (or no number at all): no interpretation.
    if (!(curve.values[curve_value::kDepth] > static_cast<float>(w_.View().StartDepth())) ||
        !curves_->CurvePenOn(kPhotoElectricCurve))
        return own;
    interpreted = w_.InterpretElogLithology(record, curve);
    return interpreted;
}

void LithologyRowPainter::Draw(gfx::Canvas& dc, const LithologyKindDraw& draw)
{
    if (w_.Printing())
        painters_.Printed(dc, draw);
    else
        painters_.OnScreen(dc, draw);
}

void LithologyRowPainter::WalkDrawingOrder(gfx::Canvas& dc, const KindValues& kinds, int32_t size,
                                           int32_t y, bool stacked, bool endWhenFull)
{
    int32_t drawn = 0;
    for (std::size_t position = 0; position < order_.size(); ++position) {
        const LithologyKind k = order_[position];
        const int32_t share = kinds.share[k];
        if (share == 0)
            continue;
        SetNextKind(kinds, position);
        Draw(dc, {k, share, kinds.modifier[k], size, y, kinds.fractured[k], stacked});
        drawn += share;
        if (endWhenFull && drawn >= kFullShare)
            return;
        if (stacked)
            y += PileStep(share);
    }
}

void LithologyRowPainter::SetNextKind(const KindValues& kinds, std::size_t position)
{
    for (std::size_t next = position + 1; next < order_.size(); ++next) {
        if (kinds.share[order_[next]] != 0) {
            w_.lithNextKind = order_[next];
            return;
        }
    }
}

int32_t LithologyRowPainter::PileStep(int32_t share) const
{
    return share / 10 * w_.charWidth / 2;
}

void LithologyRowPainter::CloseRow()
{
    w_.lithNextKind = kind::kBlank;
    w_.lithPrevRowKinds = w_.lithRowKinds;
}

void LithologyRowPainter::CountOwnRow(bool stacked)
{
    if (stacked || w_.customLithologyTrackX != 0)
        ++w_.rowsDrawn;
}
