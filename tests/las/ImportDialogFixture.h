#pragma once

#include <QListWidget>

#include <array>
#include <string>
#include <string_view>

#include "LasFixture.h"
#include "las/import/IMPORTCFG.h"
#include "las/import/ImportDlg.h"
#include "las/reading/LASHEADER.h"
#include "support/ComboChoice.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedDialogHost.h"

// The import dialog run on the window's open well "A12" (file start 1000 ft, current depth
// 6000 ft) for a LAS file from 1500 to 5000 ft; the user's steps are scripted.
class ImportDialogTest : public LasFileTest {
protected:
    using Mode = ImportDlg::Mode;

    ImportDialogTest()
    {
        window.dataFolder = data.Path();
        window.wellFolder = folder.Path();
        window.wellBaseName = "A12";
        window.wellFileOpen = true;
        window.startDepth = 1000;
        window.currentDepth = 6000;
        header.startDepth = 1500;
        header.stopDepth = 5000;
        header.kbElevation = 25.5f;
    }

    int Run(Mode mode, std::string_view curves)
    {
        const std::span<int32_t> map =
            mode == Mode::Elog ? std::span<int32_t>(elogMap) : std::span<int32_t>(mudlogMap.columns);
        ImportDlg dialog(window, "/las/a12.las", destination, header, curves, map, mode);
        return dialog.Execute();
    }

    // The user chooses a curve, then a destination, and presses ADD.
    static void Pair(ui::Dialog& d, int sourceIndex, int destinationIndex)
    {
        ChooseComboEntry(d, ImportDlg::kSourceList, sourceIndex);
        ChooseComboEntry(d, ImportDlg::kDestinationList, destinationIndex);
        d.Press(ImportDlg::kAdd);
    }

    // The user selects a line of the pair list and presses Remove.
    static void RemovePair(ui::Dialog& d, int row)
    {
        qobject_cast<QListWidget*>(d.Control(ImportDlg::kPairList))->setCurrentRow(row);
        d.Press(ImportDlg::kRemove);
    }

    static std::vector<std::string> Lines(const ui::Dialog& d, int id)
    {
        std::vector<std::string> lines;
        for (int k = 0; k < d.GetCount(id); ++k)
            lines.push_back(d.GetString(id, k));
        return lines;
    }

    TempWellFolder data;
    ui::ScriptedDialogHost dialogs;
    ui::ScriptedCommonDialogs fileDialogs;
    LogWindow window;
    LASHEADER header;
    std::string destination = "/wells/A12.dvc";
    std::array<int32_t, ImportDlg::kElogSlotCount> elogMap{};
    IMPORTMAP mudlogMap;
};

// A depth, a gamma and a deep resistivity curve.
inline constexpr std::string_view kThreeCurves =
    " DEPT.F    : DEPTH\r\n GR  .GAPI : GAMMA RAY\r\n RT90.OHMM : DEEP RESISTIVITY\r\n";
