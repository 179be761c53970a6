#pragma once

#include <functional>
#include <string>
#include <vector>

#include "LasFixture.h"
#include "las/import/IMPORTCFG.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

// One data row of a test LAS file: its depth and the cells after it ("-999.25" for a null).
struct LasRow {
    double depth;
    std::vector<double> cells;
};

// A LAS 2.0 text with the given interval and step and one curve per mnemonic after the depth.
inline std::string MudlogLas(double strt, double stop, double step,
                             const std::vector<std::string>& mnemonics,
                             const std::vector<LasRow>& rows)
{
    std::string text = "~Version\r\n VERS. 2.0 :\r\n WRAP. NO :\r\n~Well\r\n";
    text += FormatText(" STRT.F %.1f :\r\n STOP.F %.1f :\r\n STEP.F %.2f :\r\n", strt, stop, step);
    text += " NULL. -999.25 :\r\n~Curve\r\n DEPT.F : DEPTH\r\n";
    for (const std::string& mnemonic : mnemonics)
        text += " " + mnemonic + ". : CURVE\r\n";
    text += "~A\r\n";
    for (const LasRow& row : rows) {
        text += FormatText("%.2f", row.depth);
        for (const double cell : row.cells)
            text += FormatText(" %.4f", cell);
        text += "\r\n";
    }
    return text;
}

// Rows from first to last (both included) every step, each with the cells of its depth.
inline std::vector<LasRow> RowsEvery(double first, double last, double step,
                                     const std::function<std::vector<double>(double)>& cells)
{
    std::vector<LasRow> rows;
    for (double depth = first; depth <= last + 1e-9; depth += step)
        rows.push_back({depth, cells(depth)});
    return rows;
}

// The open well "M" (file start 0, log depth `currentDepth`) in a temporary folder that is its
// data folder too, with its depth records and its settings file; the LAS file "import.las".
class MudlogImportTest : public LasFileTest {
protected:
    MudlogImportTest() { OpenWell(2000); }

    void OpenWell(int32_t currentDepth, const std::function<void(RECORD&)>& fill = {})
    {
        window.dataFolder = folder.Path();
        window.wellFolder = folder.Path();
        window.wellBaseName = "M";
        window.dvwPath = folder.File("M.dvw");
        window.dvxPath = folder.File("M.dvx");
        window.fitPath = folder.File("M.fit");
        window.xrfPath = folder.File("M.xrf");
        window.wellFileOpen = true;
        window.startDepth = 0;
        window.currentDepth = currentDepth;
        std::vector<RECORD> records;
        for (int32_t depth = 0; depth <= currentDepth; depth += 2) {
            RECORD record{};
            record.depth = depth;
            if (fill)
                fill(record);
            records.push_back(record);
        }
        folder.WriteRecords<RECORD>("M.dvw", records);
        WriteSettings();
    }

    void WriteSettings() const
    {
        folder.WriteRecords<WELLSETTINGS>("M.cfg", std::span<const WELLSETTINGS>(&settings, 1));
    }

    // Maps each slot to the LAS column after the depth in the order given (slot k: column k + 2).
    static IMPORTMAP MapOf(std::initializer_list<int32_t> destinations)
    {
        IMPORTMAP map;
        int32_t column = 2;
        for (const int32_t slot : destinations)
            map.columns[static_cast<std::size_t>(slot)] = column++;
        return map;
    }

    // The header as the reader takes it from the text, with the dialog's flags and interval.
    int Import(std::string_view text, const IMPORTMAP& map,
               const std::function<void(LASHEADER&)>& dialog = {})
    {
        lasPath = WriteLas(text);
        LASHEADER header;
        float bitSize = 0;
        EXPECT_EQ(ReadLasHeader(header, lasPath, bitSize), 1);
        if (dialog)
            dialog(header);
        return window.las.ImportLasToDepthRecords(lasPath, header, map);
    }

    RECORD RecordAt(int32_t depth) const
    {
        return folder.ReadRecords<RECORD>("M.dvw").at(static_cast<std::size_t>(depth / 2));
    }
    extRecord ExtAt(int32_t depth) const
    {
        return folder.ReadRecords<extRecord>("M.dvx").at(static_cast<std::size_t>(depth));
    }
    FITRECORD FitAt(int32_t depth) const
    {
        return folder.ReadRecords<FITRECORD>("M.fit").at(static_cast<std::size_t>(depth));
    }
    XRFRECORD XrfAt(int32_t depth) const
    {
        return folder.ReadRecords<XRFRECORD>("M.xrf").at(static_cast<std::size_t>(depth));
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : messages.Boxes())
            texts.push_back(box.text + " / " + box.caption);
        return texts;
    }

    LogWindow window;
    WELLSETTINGS settings{};
    std::string lasPath;
};
