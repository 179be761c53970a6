#pragma once

#include <QWidget>

#include "app/view/WindowSurface.h"

// A plain widget as the window the log shows in, counting the repaints asked for.
class PanelSurface final : public WindowSurface {
public:
    PanelSurface() { widget.resize(1024, 768); }
    void Invalidate(bool) override { ++invalidations; }
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {widget.width(), widget.height()}; }
    QWidget& Widget() override { return widget; }

    QWidget widget;
    int invalidations = 0;
};
