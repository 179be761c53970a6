#pragma once

#include <string>

// What transfer asks of the window once it has put other files in place of the open well's: to
// open the well again as an opening does, with what ran on it; and to open a live well in place
// of the open one.
class WellReopening {
public:
    // Opens the well at path; a mass-spectrometer file the reopened well has is read into the
    // per-foot buffer again, and drilling mode, when it ran, starts again on the reopened well.
    virtual void ReopenWell(const std::string& path) = 0;

    // A live well opens in place of the open one, unless the notes or the data text window
    // are open on it.
    virtual bool NoteOrTextWindowOpen() const = 0;
    // What belongs to the well being left goes first: the tooltip, the gas shown as a percent,
    // the horizontal view (which keeps its state in the well's files), the charts, and the
    // custom tracks; the user's login log says the well was closed.
    virtual void LeaveOpenWell() = 0;
    // Opens the well at path as the window's opening does.
    virtual void OpenWell(const std::string& path) = 0;
    // The user's login log says the well was opened, and the menu is made for it.
    virtual void EnterOpenedWell() = 0;

protected:
    ~WellReopening() = default;
};
