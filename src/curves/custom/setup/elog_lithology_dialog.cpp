// The e-log lithology setup dialog: its resource, the default windows, and SAVE into the live
// block and the well's settings file.
#include "curves/custom/setup/ELOGLITHDLG.h"

#include <cstddef>
#include <cstring>

#include "app/LogWindow.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "common/TypedNumbers.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

using ui::ControlKind;

constexpr int kBoxTextLimit = 10;
// Wide enough for every log's gamma, PE and separation, barite muds included, while a slip of
// the keys (1e30) is refused.
constexpr double kElogLargestWindow = 10000;
constexpr const char* kElogRockNames[ELOGLITHDLG::kRocks] = {"LIME",  "DOLOMITE",  "SAND",
                                                             "SHALE", "ANHYDRITE", "CHERT"};
constexpr const char* kElogColumnNames[ELOGLITHDLG::kColumns] = {"MIN PE",  "MAX PE",
                                                                 "MIN GAM", "MAX GAM",
                                                                 "MIN SEP", "MAX SEP"};

// The grid: a column x per value, a row y per rock, boxes of 30 by 12 units.
constexpr int kColumnX[ELOGLITHDLG::kColumns] = {101, 138, 189, 225, 284, 322};
constexpr int kRockY[ELOGLITHDLG::kRocks] = {28, 42, 56, 70, 84, 98};

constexpr ui::ControlResource GridBox(int box)
{
    return {ELOGLITHDLG::kBoxIds[box], ControlKind::Edit, "",
            kColumnX[box % ELOGLITHDLG::kColumns], kRockY[box / ELOGLITHDLG::kColumns], 30, 12};
}

constexpr ui::ControlResource RockLabel(int rock)
{
    return {-1, ControlKind::Static, kElogRockNames[rock], 20, kRockY[rock] + 2, 70, 8};
}

constexpr ui::ControlResource ColumnHeading(int column)
{
    return {-1, ControlKind::Static, kElogColumnNames[column], kColumnX[column], 14, 40, 8};
}

// Boxes in the block's order, so that Enter walks the grid rock by rock.
constexpr ui::ControlResource kElogLithControls[] = {
    {-1, ControlKind::Static, "LITHOLOGY", 20, 14, 60, 8},
    ColumnHeading(0), ColumnHeading(1), ColumnHeading(2),
    ColumnHeading(3), ColumnHeading(4), ColumnHeading(5),
    RockLabel(0), RockLabel(1), RockLabel(2),
    RockLabel(3), RockLabel(4), RockLabel(5),
    GridBox(0), GridBox(1), GridBox(2), GridBox(3), GridBox(4), GridBox(5),
    GridBox(6), GridBox(7), GridBox(8), GridBox(9), GridBox(10), GridBox(11),
    GridBox(12), GridBox(13), GridBox(14), GridBox(15), GridBox(16), GridBox(17),
    GridBox(18), GridBox(19), GridBox(20), GridBox(21), GridBox(22), GridBox(23),
    GridBox(24), GridBox(25), GridBox(26), GridBox(27), GridBox(28), GridBox(29),
    GridBox(30), GridBox(31), GridBox(32), GridBox(33), GridBox(34), GridBox(35),
    {ELOGLITHDLG::kSave, ControlKind::PushButton, "SAVE", 396, 61, 50, 14},
    {ui::IDOK, ControlKind::PushButton, "DONE", 392, 120, 50, 14},
};

constexpr ui::DialogResource kElogLithDialog = {"DREVANO ELOG LITHOLOGY SETUP", "MS Sans Serif",
                                                8, 461, 177, kElogLithControls};

// The windows the dialog offers, in the boxes' order.
constexpr float kDefaultWindows[ELOGLITHDLG::kBoxes] = {
    4.9f, 5.2f, 2, 30, -2, 4,    // LIME
    3, 3.3f, 14, 40, 8, 30,      // DOLOMITE
    1.7f, 2.4f, 15, 30, -7, 0,   // SAND
    3.2f, 3.8f, 60, 200, 13, 30, // SHALE
    5, 5.05f, 8, 15, 15, 30,     // ANHYDRITE
    1.6f, 1.8f, 5, 30, -2, 2,    // CHERT
};

// Where a box's value lies in the block: the rock's group, then the columns from the PE minimum
// on, one float each.
static_assert(offsetof(ElogLithologyLimits, separationMax) ==
              offsetof(ElogLithologyLimits, peMin) + (ELOGLITHDLG::kColumns - 1) * sizeof(float));

std::size_t BoxOffset(int box)
{
    const auto rock = static_cast<std::size_t>(box / ELOGLITHDLG::kColumns);
    const auto column = static_cast<std::size_t>(box % ELOGLITHDLG::kColumns);
    return rock * sizeof(ElogLithologyLimits) + offsetof(ElogLithologyLimits, peMin) +
           column * sizeof(float);
}

float BoxValue(const ELOGLITHSETUP& setup, int box)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&setup) + BoxOffset(box),
                sizeof value);
    return value;
}

void SetBoxValue(ELOGLITHSETUP& setup, int box, float value)
{
    std::memcpy(reinterpret_cast<unsigned char*>(&setup) + BoxOffset(box), &value, sizeof value);
}

} // namespace

ELOGLITHDLG::ELOGLITHDLG(LogWindow& owner)
    : ui::Dialog(DialogParent(owner.surface), kElogLithDialog), owner_(owner)
{
    for (int box = 0; box < kBoxes; ++box)
        boxes_[box] = new DVEdit(*this, kBoxIds[box], kBoxTextLimit);
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
}

void ELOGLITHDLG::SetupWindow()
{
    WELLSETTINGS settings;
    ownSettingsRead_ = owner_.LoadWellSettings(settings) == 1 && !owner_.OfficeSettingsInForce();
    setup_ = settings.elogLithologyRanges;
    if (setup_.lime.peMin > 0 && setup_.shale.peMin > 0)
        ShowSettings();
    else
        ShowDefaults();
}

void ELOGLITHDLG::ShowDefaults()
{
    ui::MessageBox("defaults", "");
    for (int box = 0; box < kBoxes; ++box) {
        SetBoxValue(setup_, box, kDefaultWindows[box]);
        ShowValue(box, kDefaultWindows[box]);
    }
}

void ELOGLITHDLG::ShowSettings()
{
    for (int box = 0; box < kBoxes; ++box)
        ShowValue(box, BoxValue(setup_, box));
}

void ELOGLITHDLG::ShowValue(int box, float value)
{
    boxes_[box]->SetText(FormatText("%.2f", static_cast<double>(value)));
}

void ELOGLITHDLG::CmSave()
{
    for (int box = 0; box < kBoxes; ++box) {
        const std::string name = std::string(kElogRockNames[box / kColumns]) + " " +
                                 kElogColumnNames[box % kColumns];
        if (!NumberBoxHolds(*this, {kBoxIds[box], name, -kElogLargestWindow, kElogLargestWindow,
                                    false}))
            return;
    }
    for (int box = 0; box < kBoxes; ++box)
        SetBoxValue(setup_, box, TypedFloat(boxes_[box]->GetText()));
    setup_.saved = 1;
    owner_.elogLithologySetup = setup_;
    // Settings that were never read from the well's own file (the office default, or nothing)
    // are not written over it.
    if (!ownSettingsRead_)
        return;
    // The file is read again: drilling mode may have saved other settings while the dialog was
    // open, and only the e-log windows are the dialog's to change.
    const std::string path = owner_.OwnWellSettingsPath();
    WELLSETTINGS settings;
    if (!ReadSingleRecord(path, settings)) {
        owner_.ReportWriteFailure(path, sys::Result::Failure("cannot read " + path + " again"));
        return;
    }
    settings.elogLithologyRanges = setup_;
    (void)owner_.SaveWellSettings(settings);
}
