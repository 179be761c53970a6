/*
 * Lists pointers to this object's own layer members, in the order All hands them out.
 */
#include "app/painting/WindowLayers.h"

#include "app/LogWindow.h"

WindowLayers::WindowLayers(LogWindow& window)
    : elogCurves_(window), customTracks_(window), memos_(window), shortReports_(window.reports),
      all_{&elogCurves_, &customTracks_, &memos_, &shortReports_}
{
}
