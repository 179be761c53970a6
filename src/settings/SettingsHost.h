#pragma once

#include <cstdint>

#include "paint/COLORITEM.h"

class LogWindow;

// Settings, schemes and well header: the window's part that keeps the display schemes and runs
// the setup and header dialogs.
class SettingsHost {
public:
    LogWindow& win();
    const LogWindow& win() const;

    int32_t currentScheme = 0;            // the display scheme applied last (0..5)

    // ---- Commands of the message table.
    void CmLinesAndScales();
    void CmHeader();
    void CmEditSchemes();
    void CmSchemeMudlog();
    void CmSchemeCustom();

    // ---- Pen colours dialog.
    // Runs "Pen Colors" (PenColorDlg) on the table, which it edits in place; IDOK on "Save".
    int ExecutePenColorDlg(ColourTable& table);
};
