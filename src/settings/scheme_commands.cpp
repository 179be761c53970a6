// The scheme commands of the main menu: the mud-log view and the custom-track view.
#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "app/dialogs/QBTNDLG.h"
#include "gasmon/AutoGas.h"
#include "platform/ui/menus/MenuBar.h"

void SettingsHost::CmSchemeMudlog() { SelectScheme(0); }

void SettingsHost::CmSchemeCustom() { SelectScheme(1); }

void SettingsHost::SelectScheme(int index)
{
    LogWindow& w = win();
    if (w.menu) {
        for (int id = kFirstSchemeId; id <= kLastSchemeId; ++id)
            w.menu->Check(id, id == kFirstSchemeId + index);
    }
    currentScheme = index;
    WELLSETTINGS settings;
    // A record that could not be read is not written back: it would replace the well's settings
    // with zeros.
    const bool settingsRead = w.LoadWellSettings(settings) != 0;
    settings.schemeIndex = index;
    if (index == 0) {
        paint::DisplayOptions options = w.Options();
        options.customTracksOn = false;
        w.TakeOptions(options);
    } else {
        w.openedSettings.profile25Variant = 0; // the custom view never uses the four curve tracks
    }

    ApplyScheme(index, true);
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    w.LoadCurveFile(w.curvePath);
    if (w.CustomTrackLayoutLoaded())
        w.LoadCustomTrackLayout(1);
    InvalidateWindow();
    if (index == 0 && w.quickViewBar)
        w.quickViewBar->SetCustomTrackCaption("Show C/T");
    KeepProfileDescriptionColumn();
    if (settingsRead)
        w.SaveWellSettings(settings);
    if (w.acquisition.gasMonitor)
        w.acquisition.gasMonitor->OpenDisplay();
}
