/*
 * Clears the clipboard when the installed site profile is 62, and gives the keyboard focus to the
 * log's widget; without a clipboard or surface nothing happens.
 */
#include "entry/descriptions/EditorClosing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "services/RunMode.h"

namespace {

constexpr uint16_t kClipboardProfile = 62;

} // namespace

void EmptyClipboardForProfile(const RunMode& mode)
{
    if (mode.InstalledSiteProfile() == kClipboardProfile && QGuiApplication::clipboard())
        QGuiApplication::clipboard()->clear();
}

void FocusLog(LogWindow& w)
{
    if (w.surface)
        w.surface->Widget().setFocus();
}
