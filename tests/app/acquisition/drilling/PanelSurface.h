#pragma once

#include <QDialog>
#include <QWidget>

#include "common/WindowSurface.h"

// A plain widget as the window the log shows in, counting the repaints asked for. The window's
// dialogs belong to the drilling state, which a test may keep beyond the surface: they are let
// go before the widget would delete them.
class PanelSurface final : public WindowSurface {
public:
    PanelSurface() { widget.resize(1024, 768); }
    ~PanelSurface() override
    {
        for (QDialog* dialog : widget.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            dialog->setParent(nullptr);
    }
    void Invalidate(bool) override { ++invalidations; }
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {widget.width(), widget.height()}; }
    QWidget& Widget() override { return widget; }

    QWidget widget;
    int invalidations = 0;
};
