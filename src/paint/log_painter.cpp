/*
 * Gives the painters one way to reach what they draw from and where they report. While a page is
 * being drawn, page_ supplies the request, overlay and layers; outside one, the same calls turn to
 * the screen source. The layer helpers walk Layers(), so they follow that choice too.
 * ScreenRequestHold freezes the screen's request for a stretch of work that must see one scale and
 * one top throughout.
 */
#include "paint/LogPainter.h"

#include "paint/LogRenderer.h"
#include "platform/image/PictureCache.h"

LogPainter::LogPainter() = default;
// Defined where the picture cache is a complete type.
LogPainter::~LogPainter() = default;

// The cast is unchecked, so this holds only for a LogPainter that is the base of a LogRenderer.
LogRenderer& LogPainter::renderer() { return static_cast<LogRenderer&>(*this); }
const LogRenderer& LogPainter::renderer() const { return static_cast<const LogRenderer&>(*this); }

const paint::PageRequest& LogPainter::Request() const
{
    if (page_ != nullptr)
        return page_->request;
    // Asked afresh each time: the screen's scale and top change between the calls.
    if (screenSource_ != nullptr && !looseRequestHeld_)
        looseRequest_ = screenSource_->CurrentRequest();
    // This refers to a member that the next call without a hold may overwrite, so copy what has to
    // outlast it.
    return looseRequest_;
}

LogPainter::ScreenRequestHold::ScreenRequestHold(const LogPainter& painter) : painter_(painter)
{
    // A page's request is already fixed, and under an outer hold the outer one alone clears the
    // flag, so an inner hold ending early does not unfreeze the request.
    if (painter.page_ != nullptr || painter.looseRequestHeld_)
        return;
    (void)painter.Request();
    // Set after the Request() above, which would otherwise skip the screen source and freeze an
    // old request.
    painter.looseRequestHeld_ = true;
    holds_ = true;
}

LogPainter::ScreenRequestHold::~ScreenRequestHold()
{
    if (holds_)
        painter_.looseRequestHeld_ = false;
}

paint::ScreenOverlay* LogPainter::Overlay() const
{
    if (page_ != nullptr)
        return page_->overlay;
    return screenSource_ != nullptr ? screenSource_->CurrentOverlay() : nullptr;
}

std::span<paint::LogLayer* const> LogPainter::Layers() const
{
    if (page_ != nullptr)
        return page_->layers;
    if (screenSource_ != nullptr)
        return screenSource_->CurrentLayers();
    return {};
}

void LogPainter::DrawLayers(gfx::Canvas& dc, paint::LayerSlot slot,
                            const paint::LayerRows& rows) const
{
    for (paint::LogLayer* layer : Layers())
        if (layer->Slot() == slot)
            layer->Draw(dc, rows);
}

std::vector<gfx::Rect> LogPainter::LayerTextBoxes(gfx::Canvas& dc, paint::LayerSlot slot,
                                                  const paint::LayerRows& rows) const
{
    std::vector<gfx::Rect> boxes;
    for (paint::LogLayer* layer : Layers())
        if (layer->Slot() == slot)
            layer->TextBoxes(dc, rows, boxes);
    return boxes;
}

bool LogPainter::LayerDrawsPictures() const
{
    for (const paint::LogLayer* layer : Layers())
        if (layer->DrawsPictures())
            return true;
    return false;
}

bool LogPainter::LayerShown(paint::LayerSlot slot) const
{
    for (const paint::LogLayer* layer : Layers())
        if (layer->Slot() == slot && layer->Shown())
            return true;
    return false;
}

void LogPainter::Tell(paint::PaintNotice notice) const
{
    // A page with a result collects its notices for the caller; the listener hears only those
    // raised without one.
    if (page_ != nullptr && page_->result != nullptr)
        page_->result->notices.push_back(std::move(notice));
    else if (listener_ != nullptr)
        listener_->NoticeRaised(notice);
}

void LogPainter::TellCo2ScaleCode(int32_t code) const
{
    // Unlike Tell, this goes to the listener even while a page is drawn.
    if (listener_ != nullptr)
        listener_->Co2ScaleCodeCorrected(code);
}

bool LogPainter::LayersHide(paint::LayerSlot slot) const
{
    for (const paint::LogLayer* layer : Layers())
        if (layer->Hides(slot))
            return true;
    return false;
}
