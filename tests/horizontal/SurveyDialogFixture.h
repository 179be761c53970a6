#pragma once

#include <QListWidget>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "horizontal/SurveyFixture.h"
#include "horizontal/TvdDlg.h"

// The survey dialog run through its commands on a built well.
class SurveyDialogTest : public SurveyTest {
protected:
    static constexpr int kChecks = 0;     // 51708: entries are checked, not stored
    static constexpr int kStores = 1;     // 51918

    // Runs the command of the mode; each step works the open dialog, and the last one must end it.
    void RunSurveys(int mode, std::initializer_list<ui::ScriptedDialogHost::Step> steps)
    {
        for (const auto& step : steps)
            dialogs.Script(step);
        if (mode == kStores)
            window.CmSurveyInputs();
        else
            window.CmTvdFileData();
    }

    struct Typed {
        const char* md;
        const char* inclination;
        const char* azimuth;
        const char* tvd;
        const char* verticalSection = "";
        const char* dogLeg = "";
    };
    static void Type(ui::Dialog& d, const Typed& typed)
    {
        d.SetText(TvdDlg::kMd, typed.md);
        d.SetText(TvdDlg::kInclination, typed.inclination);
        d.SetText(TvdDlg::kAzimuth, typed.azimuth);
        d.SetText(TvdDlg::kTvd, typed.tvd);
        d.SetText(TvdDlg::kVerticalSection, typed.verticalSection);
        d.SetText(TvdDlg::kDogLeg, typed.dogLeg);
    }
    static void Save(ui::Dialog& d, const Typed& typed)
    {
        Type(d, typed);
        d.Press(TvdDlg::kSave);
    }
    // As the user chooses a line of the list.
    static void Choose(ui::Dialog& d, int line)
    {
        qobject_cast<QListWidget*>(d.Control(TvdDlg::kEntries))->setCurrentRow(line);
    }
    static std::vector<std::string> Lines(const ui::Dialog& d)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < d.GetCount(TvdDlg::kEntries); ++i)
            lines.push_back(d.GetString(TvdDlg::kEntries, i));
        return lines;
    }

    // A float of the record file as its bytes hold it: the record of depth, at a byte offset.
    float FileFloat(int32_t depth, std::size_t offset) const
    {
        const std::string bytes = folder.ReadBytes("well.dvw");
        const std::size_t at =
            static_cast<std::size_t>((depth - window.startDepth) / 2) * sizeof(RECORD) + offset;
        float value = 0;
        if (at + sizeof value <= bytes.size())
            std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }

    std::string WellBytes() const { return folder.ReadBytes("well.dvw"); }
};
