#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Geometry.h"

class AcquisitionFrame;
class QPushButton;

// The push button (id 111) that reminds the logger of a backup that failed or is due. It sits on
// the log while the window shows; its click runs command 111 as the window's.
class BackupButton {
public:
    static constexpr int kCommandId = 111;

    BackupButton(AcquisitionFrame& frame, const std::string& caption, const gfx::Rect& place);
    ~BackupButton();
    BackupButton(const BackupButton&) = delete;
    BackupButton& operator=(const BackupButton&) = delete;

    const std::string& Caption() const { return caption_; }
    const gfx::Rect& Place() const { return place_; }
    bool Visible() const { return visible_; }
    void Show();
    void Hide();

private:
    std::string caption_;
    gfx::Rect place_;
    bool visible_ = false;
    std::unique_ptr<QPushButton> button_; // only while the window has a surface
};
