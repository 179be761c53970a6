#pragma once

#include <QWidget>

#include "common/WindowSurface.h"

// A plain 1200 x 800 widget as the window the log shows in.
class BenchSurface final : public WindowSurface {
public:
    BenchSurface() { widget.resize(1200, 800); }
    void Invalidate(bool) override {}
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {widget.width(), widget.height()}; }
    QWidget& Widget() override { return widget; }
    QWidget widget;
};
