#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "paint/layout/COLORITEM.h"
#include "platform/sys/Result.h"
#include "settings/SCHEME.h"

class LogWindow;

// The main window's part that keeps the display schemes and runs the setup and header dialogs.
class SettingsHost {
public:
    LogWindow& win();
    const LogWindow& win() const;

    int32_t currentScheme = 0;            // the display scheme applied last (0..5)
    // The schemes among the shared well state's file kinds: the window's local-schemes flag is
    // filesInDataFolder[kSchemesKind], set while this computer's scheme edits are in force.
    static constexpr std::size_t kSchemesKind = 3;

    // ---- Commands of the message table.
    void CmLinesAndScales();
    void CmHeader();
    void CmEditSchemes();
    void CmSchemeMudlog();
    void CmSchemeCustom();

    // ---- Well header.
    // While drilling with the header-stamp option, writes the current depth and date into the
    // well header's last-logged fields; the printed headers call it first.
    void StampHeaderDepthAndDate();

    // ---- Pen colours dialog.
    // Runs "Pen Colors" (PenColorDlg) on the table, which it edits in place; IDOK on "Save".
    int ExecutePenColorDlg(ColourTable& table);

    // ---- Display schemes (the six schemes of <well>.sch and the live track-switch table).
    // The well's schemes; a missing, wrongly sized or unusable file is replaced by the built-in
    // schemes first. Null only when the array cannot be allocated (reported).
    std::unique_ptr<SchemeSet> ReadSchemes();
    // The built-in schemes for the site profile; the scheme number goes back to 0.
    std::unique_ptr<SchemeSet> DefaultSchemes();
    // Replaces the scheme file whole; 0 when it cannot be written, the old file then untouched.
    int WriteSchemes(const SchemeSet& schemes);
    // Copies scheme `index` into the live track switches and makes it current; invalidates the
    // window when repaint is set. 1.
    int ApplyScheme(int index, bool repaint);
    // The scheme editor's "Use Local Settings" / "Use Field Settings": flips the local-schemes
    // flag, stores it and shows the log again under the current scheme.
    void ToggleLocalSchemes();

private:
    std::string SchemeFilePath();
    sys::Result ReplaceSchemeFile(const SchemeSet& schemes);
    // Sets the local-schemes flag and stores it in the shared well state.
    void SetLocalSchemesFlag(int32_t flag);
    // After the editor closed with its schemes written: the scheme applied, the log laid out,
    // the curves and custom tracks reloaded, the menu and the depth scroll bar rebuilt.
    void ShowEditedSchemes(bool calcimeterBefore);
    // Mud-log (0) or custom (1) scheme chosen from the menu: applied, laid out, stored.
    void SelectScheme(int index);
    void ApplyBuiltInSwitches();
    // Site profile 62 always shows the description column and never the memo descriptions.
    void KeepProfileDescriptionColumn();
    void InvalidateWindow();
};
