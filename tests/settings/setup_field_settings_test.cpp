// A rig station's choice between its own settings of a shared well and the field's: the settings
// file the next opening of the well reads and writes follows the choice the setup dialog stored.
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "support/PackedValue.h"

namespace {

using SU = SetupDlg;

constexpr int32_t kFieldMark = 1;
constexpr int32_t kLocalMark = 2;
constexpr int32_t kWrittenMark = 3;

WELLSETTINGS MarkedSettings(int32_t mark)
{
    WELLSETTINGS settings{};
    settings.scaleMode = 1;
    settings.siteProfile = 23;
    settings.kopDepth = mark;
    return settings;
}

class SetupFieldSettingsTest : public SetupFixture {
protected:
    // The well lives in "wells/", this computer's data folder is elsewhere and holds its own copy.
    void OpenWithBothCopies()
    {
        const WELLSETTINGS local = MarkedSettings(kLocalMark);
        temp_.WriteRecords<WELLSETTINGS>("program/w.cfg", std::span<const WELLSETTINGS>(&local, 1));
        Open(23, MarkedSettings(kFieldMark));
        ASSERT_FALSE(window->officeInstallation);
    }

    void Reopen()
    {
        window.reset();
        window = OpenWindow();
        ASSERT_EQ(window->OpenWell(WellPath("w.dvw")), 1);
    }

    int32_t MarkIn(const std::string& relative) const
    {
        return Value(temp_.ReadRecords<WELLSETTINGS>(relative).at(0).kopDepth);
    }
};

struct ChoiceCase {
    int presses;             // clicks on the field-settings button before the well is closed
    const char* caption;     // the button's caption when the well is opened again
    const char* readFrom;    // the settings file the reopened well takes
    const char* otherFile;
};

TEST_F(SetupFieldSettingsTest, TheStoredChoiceDecidesWhichSettingsFileTheReopenedWellUses)
{
    const std::vector<ChoiceCase> cases = {
        {0, "Use Local Settings", "wells/w.cfg", "program/w.cfg"},
        {1, "Use Field Settings", "program/w.cfg", "wells/w.cfg"},
        {2, "Use Local Settings", "wells/w.cfg", "program/w.cfg"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.presses);
        OpenWithBothCopies();
        RunSetup({[&](ui::Dialog& d) {
            for (int i = 0; i < c.presses; ++i)
                d.Press(SU::kFieldSettings);
            d.Press(ui::IDCANCEL);
        }});
        Reopen();
        const int32_t expected = c.presses % 2 == 1 ? kLocalMark : kFieldMark;
        EXPECT_EQ(Value(window->wellSettings.kopDepth), expected);
        RunSetup({[&](ui::Dialog& d) {
            EXPECT_EQ(d.GetText(SU::kFieldSettings), c.caption);
            d.Press(ui::IDCANCEL);
        }});

        const int32_t untouched = MarkIn(c.otherFile);
        WELLSETTINGS record = window->wellSettings;
        record.kopDepth = kWrittenMark;
        ASSERT_EQ(window->SaveWellSettings(record), 1);
        EXPECT_EQ(MarkIn(c.readFrom), kWrittenMark);
        EXPECT_EQ(MarkIn(c.otherFile), untouched);
        window.reset();
        (void)sys::DeleteFile(DataFile("w.dbc"));
    }
}

} // namespace
