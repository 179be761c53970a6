// The backup reminder button on the log, and its click.
#include "drilling/mode/BackupButton.h"

#include <QPushButton>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "drilling/DrillingHost.h"
#include "platform/gfx/QtMapping.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr std::size_t kLongestOwnCaption = 39;
constexpr int32_t kButtonWidth = 180;
constexpr int32_t kButtonHeight = 30;
constexpr int32_t kRowsAboveLog = 5;

} // namespace

BackupButton::BackupButton(LogWindow& owner, const std::string& caption, const gfx::Rect& place)
    : caption_(caption), place_(place)
{
    if (!owner.surface)
        return;
    button_ = std::make_unique<QPushButton>(QString::fromLatin1(caption.c_str()),
                                            &owner.surface->Widget());
    button_->setGeometry(gfx::ToQRect(place));
    button_->hide();
    QObject::connect(button_.get(), &QPushButton::clicked,
                     [&owner] { owner.EvCommand(kCommandId); });
}

BackupButton::~BackupButton()
{
    // The click that ends the button runs inside the button's own signal: Qt deletes it after.
    if (button_) {
        button_->hide();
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

void DrillingHost::ShowBackupButton(int32_t depth, std::string_view text)
{
    LogWindow& w = win();
    if (!backupButton) {
        const std::string caption = !text.empty() && text.size() <= kLongestOwnCaption
                                        ? std::string(text)
                                        : FormatText("Last Full Back Up = %d", depth);
        const int32_t top = w.logTopY - kRowsAboveLog * w.rowHeight;
        const gfx::Rect place{w.depthTrackX, top, w.depthTrackX + kButtonWidth,
                              top + kButtonHeight};
        backupButton = std::make_unique<BackupButton>(w, caption, place);
    }
    if (!backupButton->Visible())
        backupButton->Show();
}

void DrillingHost::CmBackupButton()
{
    if (!backupButton)
        return;
    backupButton->Hide();
    backupButton.reset();
    LogWindow& w = win();
    if (w.surface && w.surface->Widget().isVisible())
        w.surface->Widget().setFocus();
}
