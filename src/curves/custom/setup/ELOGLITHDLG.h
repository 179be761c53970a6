#pragma once

#include <array>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/settings/ELOGLITHSETUP.h"

class DVEdit;
class LogWindow;

// The e-log lithology setup: a grid of the PE, gamma and separation windows of six rocks. SAVE
// stores them in the window's live block and in the well's settings file and leaves the dialog
// open; DONE, Escape and the close box drop what was typed since the last SAVE.
class ELOGLITHDLG final : public ui::Dialog {
public:
    static constexpr int kSave = 104;
    static constexpr int kRocks = 6;      // lime, dolomite, sand, shale, anhydrite, chert
    static constexpr int kColumns = 6;    // MIN PE, MAX PE, MIN GAM, MAX GAM, MIN SEP, MAX SEP
    static constexpr int kBoxes = kRocks * kColumns;
    // The edit boxes rock by rock, column by column: the order of the block's values.
    static constexpr std::array<int, kBoxes> kBoxIds = {
        102, 103, 101, 107, 108, 129, // LIME
        109, 110, 111, 112, 113, 130, // DOLOMITE
        114, 115, 116, 117, 118, 131, // SAND
        119, 120, 121, 122, 123, 132, // SHALE
        124, 125, 126, 127, 128, 133, // ANHYDRITE
        134, 135, 136, 137, 138, 139, // CHERT
    };

    explicit ELOGLITHDLG(LogWindow& owner);

    // Announces "defaults", then puts the default windows into the working block and the boxes.
    void ShowDefaults();
    // Puts the working block's values into the boxes.
    void ShowSettings();
    // Stores the boxes' numbers in the working block with the saved flag, makes it the window's
    // live block and writes it into the well's own settings file when the set-up read that file.
    // A box that holds no number in range is named and refused first, and nothing is stored.
    void CmSave();

protected:
    // Reads the well's settings; shows the stored windows when the lime and the shale PE minimum
    // are both set, else the defaults.
    void SetupWindow() override;

private:
    void ShowValue(int box, float value);

    LogWindow& owner_;
    // Whether the set-up read the well's own settings file (not the office default, not nothing):
    // only then may SAVE write into it.
    bool ownSettingsRead_ = false;
    std::array<DVEdit*, kBoxes> boxes_{};
    ELOGLITHSETUP setup_{};
};
