#pragma once

#include <QWidget>

#include <string_view>

#include "common/WindowSurface.h"

// A plain widget of its own as the window the main window object shows in, as the program's
// frame is to it; counts the repaints asked of it and keeps whether the last one erases.
class WidgetSurface final : public WindowSurface {
public:
    WidgetSurface() = default;
    WidgetSurface(int width, int height) { widget.resize(width, height); }

    void Invalidate(bool erase) override
    {
        ++invalidations;
        lastErase = erase;
    }
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {widget.width(), widget.height()}; }
    QWidget& Widget() override { return widget; }

    QWidget widget;
    int invalidations = 0;
    bool lastErase = false;
};
