// The import dialog: the curve and destination lists, pairing and unpairing, the flags Add sets,
// Import As TVD and Browse, and what closing with Import hands the import.
#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>

#include "fixtures/ImportDialogFixture.h"
#include "platform/sys/Folders.h"
#include "support/wells/WellBuilder.h"

namespace {

using D = ImportDlg;

// Counts the slots that hold a column. Zero means unpaired, which is unambiguous because LAS
// columns count from 1. Taking a span lets the elog map and the mud-log map's columns share this
// helper.
int PairedSlots(std::span<const int32_t> map)
{
    return static_cast<int>(std::count_if(map.begin(), map.end(), [](int32_t c) { return c; }));
}

TEST_F(ImportDialogTest, PairingCurvesWithElogChannelsFillsTheirSlots)
{
    std::vector<std::string> sources, destinations, pairs;
    dialogs.Script([&](ui::Dialog& d) {
        sources = Lines(d, D::kSourceList);
        destinations = Lines(d, D::kDestinationList);
        EXPECT_FALSE(d.IsEnabled(D::kDestinationList));
        EXPECT_FALSE(d.IsEnabled(D::kAdd));
        Pair(d, 1, 0);  // gamma
        Pair(d, 2, 11); // deep resistivity
        pairs = Lines(d, D::kPairList);
        EXPECT_FALSE(d.IsEnabled(D::kAdd));
        EXPECT_FALSE(d.IsEnabled(D::kDestinationList));
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);

    // The depth line is listed too, as entry 0, which is why the first real curve is entry 1. A
    // pair line is the curve's line, then " AS.." and the channel's name.
    EXPECT_EQ(sources, (std::vector<std::string>{" DEPT.F    : DEPTH", " GR  .GAPI : GAMMA RAY",
                                                 " RT90.OHMM : DEEP RESISTIVITY"}));
    ASSERT_EQ(destinations.size(), 14u);
    EXPECT_EQ(destinations[0], "Gamma");
    EXPECT_EQ(destinations[11], "Resistivity 90");
    EXPECT_EQ(destinations[13], "Caliper");
    EXPECT_EQ(pairs, (std::vector<std::string>{" GR  .GAPI : GAMMA RAY AS..Gamma",
                                               " RT90.OHMM : DEEP RESISTIVITY AS..Resistivity 90"}));
    EXPECT_EQ(elogMap[1], 2);
    EXPECT_EQ(elogMap[12], 3);
    EXPECT_EQ(PairedSlots(elogMap), 2);
    // One beep for each of the two Adds.
    EXPECT_EQ(messages.Beeps(), 2);
    EXPECT_EQ(dialogs.Captions().back(), "DREVANO ELOG IMPORT");
}

// Only the first curve line is judged; lines marked "#" near their start are not.
struct FirstCurveCase {
    // The curve section's lines, parted by line feeds, and the code the dialog must return for
    // them.
    const char* curves;
    int result;
};

class FirstCurveLine : public ImportDialogTest,
                       public ::testing::WithParamInterface<FirstCurveCase> {};

// The refused cases get no script, because Run has to come back with IDCANCEL without any press.
// The message box then shows the offending line itself, cut at the first line feed, so the user
// sees which curve stands in the depth's place.
TEST_P(FirstCurveLine, MustBeTheDepth)
{
    const FirstCurveCase& c = GetParam();
    if (c.result == ui::IDOK)
        dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
    EXPECT_EQ(Run(Mode::Elog, c.curves), c.result);
    if (c.result == ui::IDOK) {
        EXPECT_TRUE(messages.Boxes().empty());
        return;
    }
    ASSERT_EQ(messages.Boxes().size(), 1u);
    const std::string_view curves = c.curves;
    EXPECT_EQ(messages.Boxes()[0].text, curves.substr(0, curves.find('\n')));
    EXPECT_EQ(messages.Boxes()[0].caption, "Depth Track Out Of Place");
}

// The mnemonic decides, not the description: "DATE. : DATE OF DEPTH" is refused although it
// mentions depth, and "DEPTH.F : DATE AND TIME" is accepted although it mentions time. Case does
// not matter, as "dept.ft" shows. In the last case a blank stands before the "#", yet the line
// still counts as marked; without the mark its TIME would be refused as in the first case.
INSTANTIATE_TEST_SUITE_P(
    ImportDialog, FirstCurveLine,
    ::testing::Values(FirstCurveCase{"TIME.S : ELAPSED TIME\nGR.GAPI : GAMMA", ui::IDCANCEL},
                      FirstCurveCase{"DATE. : DATE OF DEPTH\nGR.GAPI : GAMMA", ui::IDCANCEL},
                      FirstCurveCase{"DEPTH.F : DATE AND TIME\nGR.GAPI : GAMMA", ui::IDOK},
                      FirstCurveCase{"dept.ft : depth\nTIME.S : TIME", ui::IDOK},
                      FirstCurveCase{"#MNEM.UNIT : DESCRIPTION\nDEPT.F : DEPTH", ui::IDOK},
                      FirstCurveCase{" #TIME.S : NOT JUDGED\nGR.GAPI : GAMMA", ui::IDOK}));

// Three of the six lines are comments, one of them indented, and they take no number. CGR is
// therefore entry 2 and column 3; counting the comment lines would give it column 6 and import the
// wrong data.
TEST_F(ImportDialogTest, CommentLinesAreNotListedAndShiftNoColumn)
{
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetCount(D::kSourceList), 3);
        Pair(d, 2, 0);
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Elog, "#MNEM.UNIT : DESC\nDEPT.F : DEPTH\nGR.GAPI : GAMMA\n"
                              "# RES.OHMM : taken out\n  #ALSO.OUT\nCGR.GAPI : CORRECTED GAMMA\n"),
              ui::IDOK);
    EXPECT_EQ(elogMap[1], 3);
}

TEST_F(ImportDialogTest, AddingTwoPairsAndRemovingBothClearsTheirSlots)
{
    dialogs.Script([](ui::Dialog& d) {
        Pair(d, 1, 0);
        Pair(d, 2, 11);
        EXPECT_FALSE(d.IsEnabled(D::kRemove));
        RemovePair(d, 0);
        EXPECT_EQ(Lines(d, D::kPairList),
                  (std::vector<std::string>{" RT90.OHMM : DEEP RESISTIVITY AS..Resistivity 90"}));
        EXPECT_FALSE(d.IsEnabled(D::kRemove));
        RemovePair(d, 0);
        EXPECT_EQ(d.GetCount(D::kPairList), 0);
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(PairedSlots(elogMap), 0);
    EXPECT_EQ(messages.Beeps(), 4);
}

// More pairs than a fixed table of 36 would hold: every one is kept, and each Remove clears the
// slot of the line it takes out.
TEST_F(ImportDialogTest, ManyPairsAreAllKeptAndRemovable)
{
    // Without the mass spectrometer the list would end at slot 65, and the slots used here start
    // at 66.
    installation.massSpectrometer = true;
    std::string curves = "DEPT.F : DEPTH\n";
    for (int k = 1; k <= 60; ++k)
        curves += "MS" + std::to_string(k) + ".PPM : CHANNEL\n";
    IMPORTMAP afterAdding;
    IMPORTMAP afterOneRemoved;
    dialogs.Script([&](ui::Dialog& d) {
        // Curve k goes to list entry 64 + k, which is slot 65 + k, and carries column k + 1. So k
        // = 1 fills slot 66 with column 2, and k = 60 fills slot 125 with column 61.
        for (int k = 1; k <= 60; ++k)
            Pair(d, k, 64 + k); // slots 66 to 125
        // Copied while the dialog is open: the map changes with each Add and Remove, not just when
        // the dialog closes.
        afterAdding = mudlogMap;
        RemovePair(d, 10);
        afterOneRemoved = mudlogMap;
        // Takes out the middle line each time, from index 29 of 59 down to index 0 of 1. Lines on
        // both sides keep shifting, so a pair line that lost its link to its slot would leave some
        // slot filled at the end.
        for (int left = 59; left >= 1; --left)
            RemovePair(d, (left - 1) / 2);
        EXPECT_EQ(d.GetCount(D::kPairList), 0);
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, curves), ui::IDOK);
    EXPECT_EQ(PairedSlots(afterAdding.columns), 60);
    EXPECT_EQ(afterAdding.columns[66], 2);
    EXPECT_EQ(afterAdding.columns[125], 61);
    EXPECT_EQ(PairedSlots(afterOneRemoved.columns), 59);
    EXPECT_EQ(afterOneRemoved.columns[76], 0);
    EXPECT_EQ(afterOneRemoved.columns[77], 13);
    EXPECT_EQ(PairedSlots(mudlogMap.columns), 0);
}

// A curve line, the name of the channel it is paired with, and which of the three unit flags the
// header must then carry.
struct FlagCase {
    const char* curve;
    const char* destination;
    bool ppm;
    bool percent;
    bool rop;
};

class FlagsOfAdd : public ImportDialogTest, public ::testing::WithParamInterface<FlagCase> {};

// The channel is looked up by name because its position depends on the list's options; the offset
// found is the index Pair expects. The header's flags are compared with zero, so any non-zero
// value counts as set.
TEST_P(FlagsOfAdd, FollowTheCurvesUnitAndItsDestination)
{
    const FlagCase& c = GetParam();
    dialogs.Script([&](ui::Dialog& d) {
        const auto names = Lines(d, D::kDestinationList);
        const auto at = std::find(names.begin(), names.end(), c.destination);
        ASSERT_NE(at, names.end());
        Pair(d, 1, static_cast<int>(at - names.begin()));
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, std::string("DEPT.F : DEPTH\n") + c.curve + "\n"), ui::IDOK);
    EXPECT_EQ(header.ppmFlag != 0, c.ppm);
    EXPECT_EQ(header.percentFlag != 0, c.percent);
    EXPECT_EQ(header.ropFeetPerHourFlag != 0, c.rop);
}

// The unit alone is not enough: PPM sets its flag for a curve going to C1 but not for one going to
// C2. Percent is recognised as "%" and as "per", feet per hour as "FT/HR" and as "fph", while
// minutes per foot sets no flag.
INSTANTIATE_TEST_SUITE_P(ImportDialog, FlagsOfAdd,
                         ::testing::Values(FlagCase{"METH.PPM : METHANE", "C1", true, false, false},
                                           FlagCase{"ETH.PPM : ETHANE", "C2", false, false, false},
                                           FlagCase{"METH.% : METHANE", "C1", false, true, false},
                                           FlagCase{"METH.per : METHANE", "C1", false, true, false},
                                           FlagCase{"ROP.FT/HR : RATE", "ROP", false, false, true},
                                           FlagCase{"ROP.fph : RATE", "ROP", false, false, true},
                                           FlagCase{"ROP.MIN/FT : RATE", "ROP", false, false, false}));

// A TVD curve starts below the deepest survey station, which the scan of the well's records
// finds.
TEST_F(ImportDialogTest, ATvdCurveStartsBelowTheDeepestSurvey)
{
    WellBuilder well(1000, 6000);
    // The start follows a station's first number, 4400 for the deepest one. Using the second,
    // 4300, would give a different start.
    well.Station(3000, 2990).Station(4400, 4300);
    store.dvwPath = well.Write(folder, "A12");
    // What the scan of the well's records finds.
    store.depthFacts.maxSurveyDepth = 4400;
    std::string from;
    dialogs.Script([&](ui::Dialog& d) {
        // Adding this pair moves the From box at once, before Import is pressed: 4400 + 10 gives
        // 4410 in place of the file's 1500. Entry 10 of the list is slot 11 of the map.
        Pair(d, 1, 10); // "TVD"
        from = d.GetText(D::kFromEdit);
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, "DEPT.F : DEPTH\nTVD.F : TRUE VERTICAL DEPTH\n"), ui::IDOK);
    EXPECT_EQ(from, "4410");
    EXPECT_EQ(header.startDepth, 4410);
    EXPECT_EQ(mudlogMap.columns[11], 2);
}

// With no station there is nothing to start below, so pairing the TVD channel leaves the file's
// own start of 1500 in place.
TEST_F(ImportDialogTest, ATvdCurveOfAWellWithoutSurveysKeepsTheStart)
{
    dialogs.Script([](ui::Dialog& d) {
        Pair(d, 1, 10);
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, "DEPT.F : DEPTH\nTVD.F : TRUE VERTICAL DEPTH\n"), ui::IDOK);
    EXPECT_EQ(header.startDepth, 1500);
}

// For a plain well name the new file gets "@5000" after it, the same number as the file's end
// depth, while a name that begins with "~" is used as it is. The path box is locked afterwards, so
// the chosen name cannot be edited. The TVD curve is the third line, hence depth column 3, and no
// pair is needed for the import to go ahead.
TEST_F(ImportDialogTest, ImportAsTvdNamesATvdCurveFileInTheDataFolder)
{
    for (const char* base : {"A12", "~A12"}) {
        store.wellBaseName = base;
        bool pathLocked = false;
        dialogs.Script([&](ui::Dialog& d) {
            EXPECT_TRUE(d.IsEnabled(D::kImportAsTvd));
            d.Press(D::kImportAsTvd);
            pathLocked = !d.IsEnabled(D::kDestinationPath);
            d.Press(ui::IDOK);
        });
        ASSERT_EQ(Run(Mode::Elog, "DEPT.F : DEPTH\nGR.GAPI : GAMMA\nTVD.F : TVD\n"), ui::IDOK);
        // Comparing with a std::string compares the text; two char pointers would be compared by
        // address.
        EXPECT_EQ(destination, data.File(base == std::string("A12") ? "A12@5000.dvc" : "~A12.dvc"));
        EXPECT_TRUE(pathLocked);
        EXPECT_EQ(las.importOptions.tvdDepthColumn, 3);
        // The replace box, unchecked, does not take the new file's replacement back.
        EXPECT_TRUE(las.importOptions.replaceCurveFile);
    }
}

// A depth column of 0 means that the import uses the file's normal depth, so it must stay 0 when
// no TVD curve is listed.
TEST_F(ImportDialogTest, ImportAsTvdIsOfferedOnlyWithATvdCurve)
{
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_FALSE(d.IsEnabled(D::kImportAsTvd));
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(las.importOptions.tvdDepthColumn, 0);
}

TEST_F(ImportDialogTest, ImportHandsOnTheTypedDepthsKbAndOptions)
{
    // Every option starts out set, so one that the dialog failed to reset would show up in the
    // checks below.
    las.importOptions = {true, true, true, true, 4}; // left from an earlier run
    std::vector<std::string> shown;
    dialogs.Script([&](ui::Dialog& d) {
        // Read before anything is typed, these are the values the dialog offers by itself: the
        // file's interval, the KB elevation and the well's own curve file.
        shown = {d.GetText(D::kIntervalLabel), d.GetText(D::kFromEdit), d.GetText(D::kToEdit),
                 d.GetText(D::kKbEdit), d.GetText(D::kLasPathLabel),
                 d.GetText(D::kDestinationPath)};
        // Checked while the dialog is still open: the old options are cleared before the user
        // acts, not on closing.
        EXPECT_FALSE(las.importOptions.importXrf);
        d.SetText(D::kFromEdit, "1500.7");
        d.SetText(D::kToEdit, "");
        d.SetText(D::kKbEdit, "31.5");
        d.SetText(D::kDestinationPath, "/wells/gamma");
        d.Check(D::kReplaceCheck);
        d.Check(D::kStoreConfiguration);
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);

    EXPECT_EQ(shown, (std::vector<std::string>{"1500  to  5000", "1500", "5000", " 25.5",
                                               "/las/a12.las", "/wells/A12.dvc"}));
    // The fraction is dropped, not rounded: 1500.7 becomes 1500, where rounding would give 1501.
    EXPECT_EQ(header.startDepth, 1500);
    // An empty To box is accepted and read as 0, unlike letters in a depth box, which are refused.
    EXPECT_EQ(header.stopDepth, 0);
    EXPECT_FLOAT_EQ(header.kbElevation, 31.5f);
    EXPECT_EQ(destination, "/wells/gamma.dvc");
    EXPECT_TRUE(las.importOptions.replaceCurveFile);
    EXPECT_TRUE(las.importOptions.storeConfiguration);
    EXPECT_FALSE(las.importOptions.useStoredConfiguration);
    EXPECT_EQ(las.importOptions.tvdDepthColumn, 0);
}

// Choosing a curve offers the channel list without opening it; letters in a depth box are
// refused by the box's name and the dialog stays open with the curves already paired.
TEST_F(ImportDialogTest, LettersInADepthAreRefusedByNameAndThePairsStay)
{
    dialogs.Script([&](ui::Dialog& d) {
        ChooseComboEntry(d, D::kSourceList, 1);
        // The cast gives null if the control is not a combo box, so it is checked before the list
        // is used.
        auto* channels = qobject_cast<QComboBox*>(d.Control(D::kDestinationList));
        ASSERT_NE(channels, nullptr);
        EXPECT_TRUE(channels->isEnabled());
        EXPECT_FALSE(channels->view()->isVisible()) << "the list waits to be opened";
        ChooseComboEntry(d, D::kDestinationList, 0);
        d.Press(D::kAdd);
        d.SetText(D::kFromEdit, "abc");
        d.Press(ui::IDOK);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        // Only the start of the message is compared, so the upper limit that follows is not fixed
        // by this test.
        EXPECT_TRUE(messages.Boxes()[0].text.starts_with("Import From must be a number from 0"))
            << messages.Boxes()[0].text;
        EXPECT_EQ(d.GetCount(D::kPairList), 1) << "the chosen pair is still listed";
        d.SetText(D::kFromEdit, "1500");
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(header.startDepth, 1500);
    EXPECT_EQ(elogMap[1], 2);
}

// The extension is looked for in the file's name, not in the folders above it.
TEST_F(ImportDialogTest, ADestinationWithoutExtensionGetsTheCurveFiles)
{
    // An extension in capitals is recognised and kept as typed, with no second one added. The
    // folder "v1.2" has a dot of its own, which must not pass for an extension of "gamma".
    const std::pair<const char*, const char*> cases[] = {
        {"/wells/v1.2/gamma.DVC", "/wells/v1.2/gamma.DVC"},
        {"/wells/v1.2/gamma", "/wells/v1.2/gamma.dvc"},
        {"gamma", "gamma.dvc"},
    };
    for (const auto& [typed, taken] : cases) {
        // The capture copies the structured binding under its own name, since a plain capture of
        // one is not allowed before C++20.
        dialogs.Script([typed = typed](ui::Dialog& d) {
            d.SetText(D::kDestinationPath, typed);
            d.Press(ui::IDOK);
        });
        ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);
        EXPECT_EQ(destination, taken);
    }
}

// The path has 7 + 200 + 8 = 215 characters, and all of them must come back, including the
// extension at the end.
TEST_F(ImportDialogTest, ALongDestinationPathIsKeptWhole)
{
    const std::string path = "/wells/" + std::string(200, 'd') + "/A12.dvc";
    dialogs.Script([&](ui::Dialog& d) {
        d.SetText(D::kDestinationPath, path);
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(destination, path);
}

// Two answers are queued, one for each press of Browse: a file, then a cancel. The file is not
// created here, so the path comes from the answer alone.
TEST_F(ImportDialogTest, BrowseChoosesAnExistingCurveFile)
{
    const std::string chosen = folder.File("offset.dvc");
    fileDialogs.AnswerFile(chosen);
    fileDialogs.AnswerFile(std::nullopt);
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const std::string startFolder = sys::CurrentFolder();
    (void)sys::ChangeCurrentFolder(folder.Path());
    dialogs.Script([](ui::Dialog& d) {
        d.Press(D::kBrowse);
        d.Press(D::kBrowse); // cancelled: the path stays
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(destination, chosen);
    ASSERT_EQ(fileDialogs.FileRequests().size(), 2u);
    EXPECT_EQ(fileDialogs.FileRequests()[0].filter, "Drevano Files (*.DVC)|*.dvc|");
    // The test moved to a different folder before the run, so finding the data folder here shows
    // that the run itself switched to it.
    EXPECT_EQ(sys::CurrentFolder(), data.Path());
    (void)sys::ChangeCurrentFolder(startFolder);
}

// The log ends at 6000, and an end up to 20 below it passes without a word: 6020 is quiet, 6021
// brings the box. It is a warning and not a refusal, as both rounds still close with IDOK.
TEST_F(ImportDialogTest, AFileReachingFarBelowTheLogIsWarnedOf)
{
    for (const int32_t stop : {6020, 6021}) {
        // Without this, a box from an earlier round would be counted in this one.
        messages.Clear();
        header.stopDepth = stop;
        dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
        ASSERT_EQ(Run(Mode::Elog, kThreeCurves), ui::IDOK);
        if (stop == 6020) {
            EXPECT_TRUE(messages.Boxes().empty());
            continue;
        }
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].caption, "File Depth Error");
        // A result of 0 means that the text begins with this phrase; the two blanks after "The"
        // are part of the match.
        EXPECT_EQ(messages.Boxes()[0].text.rfind("The  depth in the LAS file is greater", 0), 0u);
    }
}

} // namespace
