#include "entry/descriptions/EditorClosing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"

namespace {

constexpr uint16_t kClipboardProfile = 62;

} // namespace

void EmptyClipboardForProfile(const LogWindow& w)
{
    if (w.siteProfile == kClipboardProfile && QGuiApplication::clipboard())
        QGuiApplication::clipboard()->clear();
}

void FocusLog(LogWindow& w)
{
    if (w.surface)
        w.surface->Widget().setFocus();
}
