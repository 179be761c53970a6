// The window's side of the log, curves and pictures transfer keeps in step with the well's files,
// and of the files Send File asks for.
#include "app/transfer/WindowTransferLog.h"

#include <new>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "common/WindowSurface.h"
#include "entry/EditorRefusals.h"
#include "transfer/live/DV_LIVEDLG.h"

QWidget* WindowTransferLog::DialogParent() const
{
    // The leading :: picks the free function; the bare name would find this method, which takes no
    // argument.
    return ::DialogParent(window_.surface);
}

FollowedLog::LogMetrics WindowTransferLog::Metrics() const
{
    // The values are matched to LogMetrics by position, so their order has to follow the order of
    // its fields.
    return {window_.rowHeight, window_.charWidth, window_.screenWidth, window_.logWidth};
}

bool WindowTransferLog::MouseDragOnLog() const
{
    return ::MouseDragOnLog(window_);
}

bool WindowTransferLog::LasImportRunning() const
{
    return window_.las.lasImportRunning;
}

void WindowTransferLog::RescanLiveWells()
{
    if (window_.liveWellsBar)
        window_.liveWellsBar->RescanSharedFolders();
}

bool WindowTransferLog::DrawingImage() const
{
    return window_.Request().ForImage();
}

bool WindowTransferLog::BeforeFirstPaint() const
{
    return window_.firstPaintPending;
}

bool WindowTransferLog::Painting() const
{
    return window_.paintingGuard;
}

// True once the top depth reaches the current depth less the top offset. With a current depth of
// 5000 and an offset of 40, a top of 4960 or deeper is true and 4958 is false.
bool WindowTransferLog::ShowsWellEnd() const
{
    return window_.windowTopDepth >= window_.currentDepth - window_.windowTopOffset;
}

// Sets exactly the limit ShowsWellEnd tests, so that method answers true right afterwards. No
// repaint is asked for here.
void WindowTransferLog::ScrollToWellEnd()
{
    window_.windowTopDepth = window_.currentDepth - window_.windowTopOffset;
}

void WindowTransferLog::SetLastUpdateText(const std::string& text)
{
    window_.lastUpdateText = text;
}

// The title is stored even when there is no surface to show it on.
void WindowTransferLog::ShowCaption(const std::string& caption)
{
    window_.windowTitle = caption;
    if (window_.surface)
        window_.surface->SetCaption(window_.windowTitle);
}

int32_t WindowTransferLog::ExtRecordsGrownAtDepth() const
{
    return window_.acquisition.extBufferGrownAtDepth;
}

// The depth is recorded only after the resize has succeeded, so when memory runs out
// ExtRecordsGrownAtDepth keeps its former answer and the caller gets false.
bool WindowTransferLog::GrowExtRecords(std::size_t records, int32_t depth)
{
    try {
        window_.extRecordBuffer.resize(records);
    } catch (const std::bad_alloc&) {
        return false;
    }
    window_.acquisition.extBufferGrownAtDepth = depth;
    return true;
}

// An empty buffer skips the read altogether. This method does not enlarge the buffer;
// GrowExtRecords does that.
void WindowTransferLog::ReadExtRecordsAgain(int32_t count)
{
    if (!window_.extRecordBuffer.empty())
        (void)window_.ReadExtRecords(window_.extRecordBuffer, window_.dvxPath, 0, count);
}

void WindowTransferLog::ReloadMemos()
{
    window_.LoadMemos();
}

// Both flags are set before the window is invalidated, so the paint that follows finds them
// already raised.
void WindowTransferLog::RedrawReadRows()
{
    window_.reloadWellData = true;
    window_.renderPending = true;
    window_.InvalidateWindow(false);
}

std::string WindowTransferLog::CurveFilePath() const
{
    return window_.curvePath;
}

void WindowTransferLog::SetCurveFilePath(const std::string& path)
{
    window_.curvePath = path;
}

// Looks at the curves object, not the path: SetCurveFilePath alone does not change the answer.
bool WindowTransferLog::CurvesLoaded() const
{
    return static_cast<bool>(window_.curves);
}

int WindowTransferLog::LoadCurveFile(const std::string& path)
{
    return window_.LoadCurveFile(path);
}

void WindowTransferLog::SwitchOnGammaRay()
{
    window_.SwitchOnSchemeGammaRay();
}

std::string WindowTransferLog::PictureFolder() const
{
    return window_.pictureFolder;
}

void WindowTransferLog::SetPictureFolder(const std::string& folder)
{
    window_.pictureFolder = folder;
}

// SetPictureFolder leaves this flag alone and lists nothing, so a new folder needs its own call of
// ListPictures.
bool WindowTransferLog::PicturesListed() const
{
    return window_.picturesListed;
}

void WindowTransferLog::ListPictures()
{
    (void)window_.ListPictures();
}

void WindowTransferLog::WriteLasFile()
{
    window_.las.CreateLasFile(true);
}

// Only stores the choice in the opened settings; the header is stamped by the separate call
// StampHeaderDepthAndDate.
void WindowTransferLog::KeepHeaderStampOption(uint8_t option)
{
    window_.openedSettings.headerStampOption = option;
}

void WindowTransferLog::StampHeaderDepthAndDate()
{
    window_.StampHeaderDepthAndDate();
}
