// The backup reminder button on the log, and its click.
#include "drilling/mode/BackupButton.h"

#include <QPushButton>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "common/WindowSurface.h"
#include "drilling/DrillingHost.h"
#include "platform/gfx/QtMapping.h"
#include "wellfile/records/FormatText.h"

namespace {

// A text of 39 characters is used as the caption; an empty one or one of 40 gives way to the depth
// caption.
constexpr std::size_t kLongestOwnCaption = 39;
constexpr int32_t kButtonWidth = 180;
constexpr int32_t kButtonHeight = 30;

} // namespace

// Without a surface no widget is made, but caption, place and visibility are still kept, so the
// other methods work either way. The frame must outlive the button, because the click handler
// holds a reference to it.
BackupButton::BackupButton(AcquisitionFrame& frame, const std::string& caption,
                           const gfx::Rect& place)
    : caption_(caption), place_(place)
{
    WindowSurface* surface = frame.Surface();
    if (!surface)
        return;
    button_ = std::make_unique<QPushButton>(QString::fromLatin1(caption.c_str()),
                                            &surface->Widget());
    button_->setGeometry(gfx::ToQRect(place));
    button_->hide();
    QObject::connect(button_.get(), &QPushButton::clicked,
                     [&frame] { frame.Command(kCommandId); });
}

BackupButton::~BackupButton()
{
    // The click that ends the button runs inside the button's own signal: Qt deletes it after.
    if (button_) {
        button_->hide();
        // Ownership is released first; otherwise the smart pointer would delete the widget at
        // once, in the middle of its signal.
        button_.release()->deleteLater();
    }
}

void BackupButton::Show()
{
    visible_ = true;
    if (button_)
        button_->show();
}

void BackupButton::Hide()
{
    visible_ = false;
    if (button_)
        button_->hide();
}

// A button that already exists keeps its caption, and the new depth and text are ignored until it
// has been clicked away.
void DrillingHost::ShowBackupButton(int32_t depth, std::string_view text)
{
    if (!backupButton) {
        const std::string caption = !text.empty() && text.size() <= kLongestOwnCaption
                                        ? std::string(text)
                                        : FormatText("Last Full Back Up = %d", depth);
        const gfx::Point corner = acq().frame.BackupButtonCorner();
        // The place is given by its edges: a corner at 10, 20 gives right 190 and bottom 50.
        const gfx::Rect place{corner.x, corner.y, corner.x + kButtonWidth,
                              corner.y + kButtonHeight};
        backupButton = std::make_unique<BackupButton>(acq().frame, caption, place);
    }
    if (!backupButton->Visible())
        backupButton->Show();
}

// Drops the button altogether, so the next reminder builds one with a fresh caption. Keyboard
// focus then returns to the log if it is showing.
void DrillingHost::CmBackupButton()
{
    if (!backupButton)
        return;
    backupButton->Hide();
    backupButton.reset();
    WindowSurface* surface = acq().frame.Surface();
    if (surface && surface->Widget().isVisible())
        surface->Widget().setFocus();
}
