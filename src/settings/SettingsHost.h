#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "paint/layout/COLORITEM.h"
#include "paint/layout/GridPens.h"
#include "paint/layout/LFGFILE.h"
#include "platform/sys/Result.h"
#include "settings/OperatorPresets.h"
#include "settings/SCHEME.h"
#include "settings/ScaleCodes.h"

class LogWindow;
struct WELLHEADER;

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

    // ---- Lines and scales setup.
    // Sets the scale code field of the depth records from `from` to `to` (and, while drilling
    // reaches the interval's end, of the two records still to be completed); false when the
    // interval is upside down or the records could not be rewritten (reported).
    bool SetRecordScaleCodes(ScaleCodeField field, int32_t from, int32_t to, uint16_t code);

    // ---- Pen colours dialog and the Log Colors command.
    // Runs "Pen Colors" (PenColorDlg) on the table, which it edits in place; IDOK on "Save".
    int ExecutePenColorDlg(ColourTable& table);
    // The Log Colors command (51906): the pen colours dialog on the window's colour table, then
    // the journal line.
    void EditLogColours();
    // The Log Colors command after "Save": stores items 44 to 52 in the line-and-fill record,
    // writes both files, sets the table up again and rebuilds the curve pens, and the grid
    // bitmaps when the grid pens changed; gridBefore is what GridPenState() gave before.
    void SaveEditedColours(LFGFILE& record, const GridPens& gridBefore);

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
    // Turns the mud-log scheme's gamma ray switch on, stores it and applies the current scheme
    // again: a curve file that arrives or is imported is wanted for its gamma ray.
    void SwitchOnSchemeGammaRay();
    // The scheme editor's "Use Local Settings" / "Use Field Settings": flips the local-schemes
    // flag, stores it and shows the log again under the current scheme.
    void ToggleLocalSchemes();
    // The scheme editor's "Save" may write the schemes: false, told once, where they are a well's
    // this copy only reads (WellStore::MaySaveAsked).
    bool MaySaveSchemes();

    // ---- Well header dialogs, header stamp and operator presets.
    // The Header command under the site profile with the Spanish header.
    void CmHeaderAlternate();
    // While drilling with the header-stamp option on: END DEPTH becomes the current depth and
    // END DATE today's date, and the header is written. A header that cannot be read is left
    // alone.
    void StampHeaderDepthAndDate();
    // After a header save: the header start depth, then the presets and logo the company
    // selects; a header-format preset that changes while drilling goes into the record file.
    // Invalidates the window.
    void ApplyOperatorPresets(const WELLHEADER& header);
    // Fills `logo` from logo row `index` and answers 1, for indexes 1 to 20; 0, with `logo`
    // untouched, for any other.
    int GetOperatorLogo(OperatorLogo& logo, int32_t index);
    // The logo index, its slot and the presets the company of a header just read selects.
    void SelectOperatorFromHeader(const WELLHEADER& header);
    bool OperatorPresetOn(OperatorPreset preset) const;
    // A header dialog has written the header (which set the caption's well name): the window's
    // KB elevation, offset e-log KB and its copy of the company follow it, the presets are
    // applied and the heading shows it.
    void ApplySavedHeader(const WELLHEADER& header);
    // The header page alone, as the header dialogs' print buttons print it.
    void PrintHeaderPage(bool narrow);

    int32_t operatorLogoIndex = 0;        // 0 none, else 1..20
    std::array<OperatorLogo, kOperatorLogoCount + 1> operatorLogos{}; // one slot per index
    OperatorPresetBytes operatorPresets{}; // by OperatorPreset
    // The units the logo table's width and height factors count in.
    int32_t logoWidthUnit = 1;
    int32_t logoHeightUnit = 1;

private:
    // The window's values whose change after the setup asks for a new layout.
    struct SetupLayoutValues {
        bool feetPerHour = false;
        bool alternateFormat = false;
        uint8_t secondAlternateFormat = 0;
        bool customTracksShown = false;
        bool zoomShown = false;
        bool alternateSurveyPosition = false;
        friend bool operator==(const SetupLayoutValues&, const SetupLayoutValues&) = default;
    };
    SetupLayoutValues CurrentSetupLayoutValues() const;
    // After "Save and Close": the layout, curves, grid, zoom image and scroll bar as the changed
    // options need them.
    void RebuildAfterSetup(const SetupLayoutValues& before);
    // The header-format preset into record 0 of the record file; says that it waits for a
    // restart.
    void StoreHeaderFormat(bool on);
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
