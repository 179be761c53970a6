#pragma once

#include <string>
#include <vector>

#include "ElogImportFixture.h"
#include "curves/elog/Curves.h"
#include "platform/sys/FileWrite.h"
#include "support/ComboChoice.h"
#include "support/WellOpeningFixture.h"
#include "support/hosts/ui/ScriptedDialogHost.h"

// A machine whose well "w" (0 to 1200 ft) lies in the data folder, opened in a set-up window;
// file and import dialogs answered by script.
class ElogCommandTest : public WellOpeningFixture {
protected:
    void Open()
    {
        std::vector<RECORD> records;
        for (int32_t depth = 0; depth <= 1200; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        temp_.WriteRecords<RECORD>("program/w.dvw", records);
        window = OpenWindow();
        ASSERT_EQ(window->OpenWell(DataFile("w.dvw")), 1);
    }

    // A curve file of depths 0 to 1199 whose gamma is `gamma` everywhere.
    void WriteCurveFile(const std::string& path, float gamma) const
    {
        std::vector<CURVERECORD> records(1200);
        for (std::size_t d = 0; d < records.size(); ++d) {
            records[d].values[0] = static_cast<float>(d);
            records[d].values[curve_value::kGamma] = gamma;
        }
        const std::string bytes(reinterpret_cast<const char*>(records.data()),
                                records.size() * sizeof(CURVERECORD));
        (void)sys::ReplaceFile(path, bytes);
    }

    // The LAS file of 1000 to 1100 ft whose gamma is the depth less 900, chosen in the file
    // dialog.
    void ChooseLas(std::string text = MakeLas(1000, 1100, 0.5, {"GR"},
                                              [](int, double depth) { return depth - 900; }))
    {
        temp_.WriteBytes("docs/gamma.las", text);
        fileDialogs_.AnswerFile(temp_.File("docs/gamma.las"));
    }

    // The user pairs the gamma curve with "Gamma", optionally names the destination, and
    // presses Import.
    void ImportGammaInto(std::string destination = {})
    {
        dialogs.Script([destination](ui::Dialog& d) {
            if (!destination.empty())
                d.SetText(ImportDlg::kDestinationPath, destination);
            ChooseComboEntry(d, ImportDlg::kSourceList, 1);
            ChooseComboEntry(d, ImportDlg::kDestinationList, 0);
            d.Press(ImportDlg::kAdd);
            d.Press(ui::IDOK);
        });
    }

    float GammaShownAt(std::size_t depth) const
    {
        return window->curves->records.at(depth).values[curve_value::kGamma];
    }

    ui::ScriptedDialogHost dialogs;
    std::unique_ptr<LogWindow> window;
};
