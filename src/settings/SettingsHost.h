#pragma once

#include <cstdint>
#include <string>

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

    // ---- Services the well opening calls.
    // The display scheme file of the open well: read into the window, written back; 1 when done.
    int ReadSchemes();
    int WriteSchemes();
    // Applies display scheme `index` to the track switches; repaints when asked.
    void ApplyScheme(int index, bool repaint);
    // The name of display scheme `index` as the scheme file holds it.
    std::string SchemeName(int index) const;
    // Replaces a display scheme that has no name or no first field with the defaults and writes
    // the scheme file; 1 when it did.
    int RepairScheme(int index);
};
