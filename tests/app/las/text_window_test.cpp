// The data-as-text window: the lines its list shows for depth records and curve records, as the
// commands open it and the paint refills it, and its CLOSE.
#include "app/las/TextWindowFixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QListView>
#include <QScrollBar>

#include "curves/elog/Curves.h"
#include "gasmon/AutoGas.h"
#include "las/TextDlg.h"
#include "wellfile/records/FixedText.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

using T = TextDlg;

// Tests open the windows through the LogWindow commands and compare the list's text, line by line,
// with values worked out from FillRecord. Row 0 of the list is the header, so record lines start
// at index 1.
class TextWindowTest : public TextImportTest {
protected:
    TextWindowTest() { OpenWell(1000, 1100, FillRecord); }

    // Every record's values follow from its depth, so a line tells which record it shows.
    static void FillRecord(RECORD& r)
    {
        const auto d = static_cast<float>(r.depth);
        // The rates also serve the feet-per-hour display, which shows 60 divided by the value: 2
        // becomes 30.00 and 1.5 becomes 40.00, while 0 stays 0.00 and is not divided.
        r.drillRateTwoFoot = 2;
        r.drillRateShallowFoot = 1.5f;
        r.drillRateDeepFoot = 0;
        // The gas differs from record to record: 1012 gives 101.2, shown as 101, and 1050 gives
        // 105.
        r.totalGas = d / 10;
        r.c1 = 11;
        r.ic5 = 100;
        r.nc5 = 50;
        // The two scale codes differ so that the RS column tells which of them a profile shows.
        r.rateScaleCode = 1;
        r.rateScaleSelector = 4;
        SetFixedText(r.lithology, "SS 80 SH 20");
        // The two descriptions differ because the first row form prints this one and the second
        // form prints description2.
        SetFixedText(r.description, "Sand f-m gr");
        SetFixedText(r.description2, "Sandstone, fine to medium");
        r.surveyTvd = 1234.56f;
        r.surveyAzimuth = 45.5f;
        r.surveyInclination = 2.25f;
        // The fractions are chosen to tell cutting from rounding: 88.9 is listed as 88 and -3.7 as
        // -3, both cut towards zero.
        r.gammaFirst = 88.9f;
        r.gammaSecond = -3.7f;
        r.gasTestFactors[0] = 101.9f;
        r.nc5TestFactor = 7;
        // Only the second row form ends with this value; the first stops at the 7 of
        // nc5TestFactor.
        r.totalGasTestFactor = 55;
    }

    std::vector<std::string> Lines(const TextDlg& dialog) const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < dialog.GetCount(T::kRowList); ++i)
            lines.push_back(dialog.GetString(T::kRowList, i));
        return lines;
    }

    std::vector<std::string> DataLines() const { return Lines(*window.las.dataTextWindow); }

    void OpenDataWindow(int32_t top)
    {
        // The top is set before the command, which fills the list from it at once.
        window.windowTopDepth = top;
        window.CmDataAsText();
        ASSERT_TRUE(window.las.dataTextWindow);
    }

    std::string Journal() const { return folder.ReadBytes("dvdata.txt"); }
};

// Compared whole, spaces included, so a change to the spacing of any column shows up here.
constexpr const char* kStandardTextHeader =
    "Depth    2Ft     oddFt   oneFt    HW      C1     C2     C3     IC4    NC4    IC5   NC5      "
    "  RS  Lithology                        Descriptions                   TVD        AZM      "
    "   INCL   RT GAMMA       1% Test GAS";

TEST_F(TextWindowTest, TheCommandListsTheRecordsBelowTheFirstTenFeetAtOnce)
{
    OpenDataWindow(1000);
    const std::vector<std::string> lines = DataLines();
    // 1000 to 1010 are left out; 1012 to the log depth 1100 are listed.
    ASSERT_EQ(lines.size(), 1u + 45u);
    EXPECT_EQ(lines[0], kStandardTextHeader);
    EXPECT_EQ(lines[1],
              " 1012   2.00     1.50     0.00    101     11      0      0      0      0    100   "
              "  50        1   SS 80 SH 20                   Sand f-m gr                    "
              "1234.56      45.50       2.25   88   -3      101   0   0   0   0   0   7");
    EXPECT_EQ(lines.back().substr(0, 5), " 1100");
    EXPECT_EQ(window.las.dataTextWindow->Caption(), "Mudlog data ");
    // The journal names the log depth, 1100, and not the top of 1000 the window was opened at.
    EXPECT_NE(Journal().find("Open View Data As Text at  1100 "), std::string::npos);
}

TEST_F(TextWindowTest, FeetPerHourAndJoinedPentanesAreShownAsTheLogShowsThem)
{
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.rateFeetPerHour = true; });
    // Profile and rate option are both set before the window opens, because the command builds the
    // lines as it opens.
    window.siteProfile = 60;
    OpenDataWindow(1050);
    const std::string line = DataLines().at(1);
    EXPECT_EQ(line.substr(0, 30), " 1050  30.00    40.00     0.00");
    // IC5 + NC5, NC5, then the second rate scale code.
    EXPECT_NE(line.find("    0    150     50        4   SS 80"), std::string::npos) << line;
}

// The same row is reached by two independent ways, first a gas monitor with baselineExport and
// then profile 17 without a monitor. It differs from the first form in its spacing, the longer
// description, a whole-number TVD and the closing 55.
TEST_F(TextWindowTest, AnIntegratorOrAPercentProfileTakesTheSecondRowForm)
{
    window.acquisition.gasMonitor = std::make_unique<AutoGas>(window.acquisition, 10);
    window.acquisition.gasMonitor->baselineExport = true;
    OpenDataWindow(1050);
    std::vector<std::string> lines = DataLines();
    EXPECT_EQ(lines[0], kStandardTextHeader) << "the header follows the profile alone";
    const std::string integratorLine =
        " 1050    2.00    1.50     0.00   105     11     0      0      0     0    100     50   "
        "     1   SS 80 SH 20                   Sandstone, fine to medium       1234      "
        "45.50      2.25    88   -3           101 0 0 0 0 0 7 55";
    EXPECT_EQ(lines[1], integratorLine);

    // The open window goes first and the monitor after it, so that the second half starts with a
    // new list and the profile alone decides the form.
    window.las.dataTextWindow.reset();
    window.acquisition.gasMonitor.reset();
    window.siteProfile = 17;
    OpenDataWindow(1050);
    lines = DataLines();
    EXPECT_EQ(lines[0].substr(0, 40), "Depth     2Ft    oddFt    oneFt   HW    ");
    EXPECT_EQ(lines[1], integratorLine);
}

TEST_F(TextWindowTest, TheListEndsAtTheLogDepthAndWithoutRecordsHoldsTheHeaderAlone)
{
    OpenDataWindow(1000);
    TextDlg& dialog = *window.las.dataTextWindow;
    // Forty records from 1040 to 1118, zero but for their depths, run past the log depth set
    // below.
    std::vector<RECORD> records(40);
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k].depth = 1040 + 2 * static_cast<int32_t>(k);
    // Lowering the log depth ends the list early: 1040 to 1060 in steps of 2 are 11 records,
    // though 40 are handed over.
    window.currentDepth = 1060;
    dialog.FillRows(records.data(), 40, T::kDepthRecords);
    EXPECT_EQ(Lines(dialog).size(), 1u + 11u);
    EXPECT_EQ(Lines(dialog).back().substr(0, 5), " 1060");

    // A count of 0 also clears the lines of the fill before, leaving the header.
    dialog.FillRows(records.data(), 0, T::kDepthRecords);
    EXPECT_EQ(Lines(dialog), std::vector<std::string>{kStandardTextHeader});
}

TEST_F(TextWindowTest, TheWholeOfEveryLineCanBeScrolledTo)
{
    // The data lines run longer than the header above them.
    OpenDataWindow(1000);
    auto* list = qobject_cast<QListView*>(window.las.dataTextWindow->Control(T::kRowList));
    ASSERT_TRUE(list);
    // The list lays out its items lazily, so the scroll range is brought up to date before it is
    // read.
    list->doItemsLayout();
    QCoreApplication::processEvents();
    const int widest = QFontMetrics(list->font()).horizontalAdvance(
        QString::fromStdString(DataLines().at(1)));
    // The scroll bar's maximum plus the visible width is the rightmost pixel that can be reached;
    // it must cover the full width of a data line in the list's own font.
    EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), widest);
}

// Adds a curve set that covers only part of the well, 1050 to 1090 in a log from 1000 to 1100,
// with one record per foot.
class ElogTextWindowTest : public TextWindowTest {
protected:
    ElogTextWindowTest()
    {
        auto curves = std::make_shared<Curves>(window, window.PageGeometry());
        // The records are indexed by depth itself, so the vector has to reach beyond the deepest
        // foot used, with the spare records Curves asks for behind it.
        curves->records.resize(1200 + Curves::kSpareRecords);
        for (int32_t depth = 1050; depth <= 1090; ++depth) {
            auto& v = curves->records[static_cast<std::size_t>(depth)].values;
            v[0] = static_cast<float>(depth);
            v[1] = 75.25f;                            // Gam
            v[18] = 0.045f;                           // Rw
            v[13] = 12.5f;                            // Res120
        }
        curves->firstDepth = 1050;
        curves->lastDepth = 1090;
        window.curves.Hold(curves);
        window.curveOption = 4;
    }
};

TEST_F(ElogTextWindowTest, CurveRecordsAreListedFromTheTopToTheCurveEnd)
{
    window.windowTopDepth = 1000; // raised to the curve start
    window.CmElogDataAsText();
    ASSERT_TRUE(window.las.elogTextWindow);
    const std::vector<std::string> lines = Lines(*window.las.elogTextWindow);
    // Both ends count: 1050 to 1090 at one line per foot are 41 lines.
    ASSERT_EQ(lines.size(), 1u + 41u);
    EXPECT_EQ(lines[0].substr(0, 30), "Depth      Rw        SwA      ");
    // Each line reads 4 ft less than its record's depth: record 1050 is listed as 1046 and record
    // 1090 as 1086. The 75.25 proves that the first line shows record 1050, since the records
    // above it were given no values.
    EXPECT_EQ(lines[1],
              " 1046     0.045     0.000     0.00      0.00       75.25        0.00      0.000   "
              "    0.000       0.000       0.00         0.00       0.00       0.00      12.50    ");
    EXPECT_EQ(lines.back().substr(0, 5), " 1086");
    EXPECT_EQ(window.las.elogTextWindow->Caption(), "Elog data ");

    // The paint's refill may ask for more than the curve set holds after the pointer.
    window.las.elogTextWindow->FillRows(window.curves->RecordsFromDepth(1090), 200, T::kCurveRecords);
    EXPECT_EQ(Lines(*window.las.elogTextWindow).size(), 2u);
}

TEST_F(ElogTextWindowTest, CloseJournalsAndEmptiesBothSlots)
{
    window.windowTopDepth = 1050;
    window.CmElogDataAsText();
    ASSERT_TRUE(window.las.elogTextWindow);
    // The pointer is taken out beforehand because pressing CLOSE empties the slot that owns the
    // dialog.
    TextDlg* dialog = window.las.elogTextWindow.get();
    dialog->Press(T::kClose);

    EXPECT_FALSE(window.las.elogTextWindow);
    EXPECT_FALSE(window.las.dataTextWindow);
    EXPECT_NE(Journal().find("Close View Elog Data As Text at  1100 "), std::string::npos);
    // Qt holds deferred deletions back from an ordinary processEvents call, so they are sent by
    // name to finish the closed window here and not in a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The other window opens without a beep once the first is closed.
    OpenDataWindow(1000);
    EXPECT_EQ(messages.Beeps(), 0);
    // Escape, or the system's close request, is CLOSE: the window has no close box.
    static_cast<QDialog*>(window.las.dataTextWindow->Window())->reject();
    EXPECT_FALSE(window.las.dataTextWindow);
    EXPECT_NE(Journal().find("Close View Data As Text at  1100 "), std::string::npos);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
