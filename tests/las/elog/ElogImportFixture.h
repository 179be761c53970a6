#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LasFixture.h"
#include "wellfile/records/CURVERECORD.h"
#include "las/import/ImportDlg.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLSETTINGS.h"

// The value of curve column c (2 on: the first after the depth) on the line of a depth.
using LasValue = std::function<double(int column, double depth)>;

// A LAS 2.0 text whose data lines run from strt by step while they have not passed stop; the
// first curve is the depth, then one curve per mnemonic.
inline std::string MakeLas(double strt, double stop, double step,
                           const std::vector<std::string>& mnemonics, const LasValue& value)
{
    std::string text = "~Version\r\n VERS. 2.0 :\r\n WRAP. NO :\r\n~Well\r\n";
    text += FormatText(" STRT.F %.1f :\r\n STOP.F %.1f :\r\n STEP.F %.1f :\r\n", strt, stop, step);
    text += " NULL. -999.25 :\r\n EKB.F 20.0 :\r\n~Curve\r\n DEPT.F : DEPTH\r\n";
    for (const std::string& mnemonic : mnemonics)
        text += " " + mnemonic + ". : CURVE\r\n";
    text += "~A\r\n";
    const double lines = std::floor((stop - strt) / step + 1e-9);
    for (int k = 0; k <= static_cast<int>(lines); ++k) {
        const double depth = strt + k * step;
        text += FormatText("%.2f", depth);
        for (std::size_t c = 0; c < mnemonics.size(); ++c)
            text += FormatText(" %.4f", value(static_cast<int>(c) + 2, depth));
        text += "\r\n";
    }
    return text;
}

// The well "W" in a temporary folder, which is its data folder too, with a settings file whose
// six curve entries hold depth shifts; LAS files imported into its curve file "W.dvc".
using ElogColumnMap = std::array<int32_t, ImportDlg::kElogSlotCount>;

class ElogImportTest : public LasFileTest {
protected:

    ElogImportTest()
    {
        window.dataFolder = folder.Path();
        window.wellFolder = folder.Path();
        window.wellBaseName = "W";
        window.wellFileOpen = true;
        WELLSETTINGS settings{};
        settings.curveOption = 5;
        for (CURVEFILEENTRY& entry : settings.furtherCurveFiles)
            entry.depthShift = 6;
        settings.sixthCurveFileShift = 7;
        folder.WriteRecords<WELLSETTINGS>("W.cfg", std::span<const WELLSETTINGS>(&settings, 1));
    }

    std::string CurvePath() const { return folder.File("W.dvc"); }
    std::vector<CURVERECORD> Curves() const { return folder.ReadRecords<CURVERECORD>("W.dvc"); }

    // The LAS text as "import.las", its header read by the program's reader.
    LASHEADER WriteAndRead(std::string_view text)
    {
        lasPath = WriteLas(text);
        LASHEADER header;
        float bitSize = 0;
        EXPECT_EQ(ReadLasHeader(header, lasPath, bitSize), 1);
        return header;
    }

    int ImportNew(std::string_view text, const ElogColumnMap& map)
    {
        const LASHEADER header = WriteAndRead(text);
        return window.las.ImportLasToCurveFile(lasPath, CurvePath(), header, map);
    }

    int Update(std::string_view text, const ElogColumnMap& map)
    {
        const LASHEADER header = WriteAndRead(text);
        return window.las.AppendLasToCurveFile(lasPath, CurvePath(), header, map);
    }

    // Records of depths 0 to count - 1, every channel of record d holding d / 10 + the channel,
    // but the crossplot porosity, which lies midway between the two others as the import makes it.
    std::vector<CURVERECORD> WriteExistingCurves(int32_t count) const
    {
        std::vector<CURVERECORD> records(static_cast<std::size_t>(count));
        for (int32_t d = 0; d < count; ++d) {
            auto& v = records[static_cast<std::size_t>(d)].values;
            v[0] = static_cast<float>(d);
            for (std::size_t c = 1; c < v.size(); ++c)
                v[c] = static_cast<float>(d) / 10 + static_cast<float>(c);
            v[4] = v[2] + (v[3] - v[2]) * 0.5f;
        }
        folder.WriteRecords<CURVERECORD>("W.dvc", records);
        return records;
    }

    static int32_t ShiftAt(const std::string& settingsBytes, int entry)
    {
        int32_t shift = 0;
        std::memcpy(&shift, settingsBytes.data() + 124 + 269 * entry, sizeof shift);
        return shift;
    }

    LogWindow window;
    std::string lasPath;
};
