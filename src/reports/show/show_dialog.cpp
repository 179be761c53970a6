// The show report dialog: the command and the markers that open it, loading the well's shows,
// the set-up, a show in the controls and back, paging, the close and the screen's picture strip.
#include "reports/show/showDlg.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "common/TypedNumbers.h"
#include "paint/LogPainter.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/show/ShowResources.h"
#include "services/EditState.h"
#include "services/LocalClock.h"
#include "services/OpenWellStore.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/ProfileTraits.h"

namespace show_dialog {
namespace {

using S = showDlg;

// The text controls of a show and their fields.
struct ShowTextField {
    int id;
    // Byte offset of the text within SHOWREPORT. ShowFieldText and SetShowFieldText add it to the
    // record's address, so one table serves the text limits, the showing and the storing.
    std::size_t offset;
    std::size_t width;
};

// Offset and width both come from the member itself, so a resized field needs no change here. The
// rows written out by hand below are elements of arrays, and their steps of 35 and 80 bytes must
// follow the layout in SHOWREPORT.
#define SHOW_FIELD(id, member) \
    ShowTextField{id, offsetof(SHOWREPORT, member), sizeof(SHOWREPORT::member)}
const ShowTextField kShowTextFields[] = {
    SHOW_FIELD(S::kCompanyEdit, company),
    SHOW_FIELD(S::kWellEdit, well),
    SHOW_FIELD(S::kIntervalEdit, interval),
    SHOW_FIELD(S::kRopAboveEdit, ropAbove),
    SHOW_FIELD(S::kRopDuringEdit, ropDuring),
    SHOW_FIELD(S::kRopAfterEdit, ropAfter),
    SHOW_FIELD(S::kPorosityEdit, porosity),
    SHOW_FIELD(S::kFluorescenceEdit, fluorescence),
    SHOW_FIELD(S::kCutEdit, cut),
    SHOW_FIELD(S::kFormationEdit, formation),
    SHOW_FIELD(S::kLithologyEdit, lithology),
    {S::kDescriptionEdit1, offsetof(SHOWREPORT, description), sizeof(SHOWREPORT::description[0])},
    {S::kDescriptionEdit1 + 1, offsetof(SHOWREPORT, description) + 35, 35},
    {S::kDescriptionEdit1 + 2, offsetof(SHOWREPORT, description) + 70, 35},
    {S::kDescriptionEdit1 + 3, offsetof(SHOWREPORT, description) + 105, 35},
    {S::kCommentEdit1, offsetof(SHOWREPORT, comments), 80},
    {S::kCommentEdit2, offsetof(SHOWREPORT, comments) + 80, 80},
    {S::kCommentEdit3, offsetof(SHOWREPORT, comments) + 160, 80},
};
#undef SHOW_FIELD

// The gas text of row and column (0 total ... 5 NC4, 6 IC5, 7 NC5).
char* GasCell(SHOWREPORT& show, std::size_t row, std::size_t column)
{
    // gasRows holds six columns for each row, while IC5 and NC5 lie in arrays of their own with
    // one text per row. Row 1, column 6 is therefore ic5[1], the IC5 reading during the show.
    if (column < 6)
        return show.gasRows[row][column];
    return column == 6 ? show.ic5[row] : show.nc5[row];
}

constexpr std::size_t kGasCellWidth = 10;
// A million parts per million is all gas; the largest reading any column can hold.
constexpr double kShowHighestGas = 1000000;
constexpr double kShowHighestNumber = 999;

// Reads no further than the field's width, so a text that fills its field without a closing zero
// does not run on into the next field.
std::string TextAt(const char* at, std::size_t width)
{
    return std::string(at, strnlen(at, width));
}

void SetTextAt(char* at, std::size_t width, std::string_view text)
{
    // One byte stays back for the closing zero, so a longer text is cut. The width must be at
    // least 1, as the unsigned width - 1 would wrap round at 0.
    const std::size_t length = std::min(text.size(), width - 1);
    std::memcpy(at, text.data(), length);
    // Zeroes the rest of the field, so nothing of a longer old text stays in the record: "125" in
    // a gas cell of 10 writes three characters and seven zeros.
    std::memset(at + length, 0, width - length);
}

std::string ShowFieldText(const SHOWREPORT& show, std::size_t offset, std::size_t width)
{
    return TextAt(reinterpret_cast<const char*>(&show) + offset, width);
}

void SetShowFieldText(SHOWREPORT& show, std::size_t offset, std::size_t width,
                      std::string_view text)
{
    SetTextAt(reinterpret_cast<char*>(&show) + offset, width, text);
}

} // namespace
} // namespace show_dialog

void ReportHost::CmShowReport()
{
    if (edits_.DialogHoldsWell() || edits_.WindowBusy()) {
        ui::Beep();
        return;
    }
    (void)OpenShowDialog(0);
    WellStore& store = well_.Store();
    std::string time;
    const sys::SystemTime now = clock_.Now();
    store.FormatTimeOfDay(time, now.hour, now.minute, std::max<int>(now.second, 1));
    store.AppendJournal(FormatText("Close Show Dialog %d  %s  ", store.currentDepth, time.c_str()),
                        0);
}

int ReportHost::OpenShowDialog(int32_t showNumber)
{
    // The dialog is built and run inside HoldingWell, so loading and editing the shows happen
    // under the one hold.
    return HoldingWell([&] {
        showDlg dialog(*this, showNumber);
        return dialog.Execute();
    });
}

showDlg::showDlg(ReportHost& host, int32_t showNumber)
    : ui::Dialog(host.Frame().ReportParent(), show_resources::ShowDialog()), host_(host),
      wanted_(showNumber)
{
    using namespace show_dialog;
    for (const ShowTextField& field : kShowTextFields)
        SetTextLimit(field.id, static_cast<int>(field.width) - 1);
    SetTextLimit(kNumberEdit, 9);
    for (const auto& row : kGasEdits)
        for (int id : row)
            SetTextLimit(id, static_cast<int>(kGasCellWidth) - 1);
    On(kPreviousButton, ui::Notify::Clicked, [this] { PreviousShow(); });
    On(kNextButton, ui::Notify::Clicked, [this] { NextShow(); });
    On(kPrintButton, ui::Notify::Clicked, [this] { PrintShow(); });
    On(kNewButton, ui::Notify::Clicked, [this] { NewShow(); });
    On(kSaveButton, ui::Notify::Clicked, [this] { SaveShow(); });
    On(kPrinterSetupButton, ui::Notify::Clicked, [this] { PrinterSetup(); });
    On(kDeleteButton, ui::Notify::Clicked, [this] { DeleteShow(); });
}

SHOWREPORT& showDlg::Current()
{
    // The clamp keeps a stale index inside the array, but it needs at least one element. LoadArray
    // and NewShow keep the spare at the end, so with no shows this returns the spare.
    return shows_[static_cast<std::size_t>(
        std::clamp<int32_t>(current_, 0, static_cast<int32_t>(shows_.size()) - 1))];
}

bool showDlg::PercentGases() const
{
    return host_.Store().wellSettings.chromatographPercent != 0 ||
           ProfileHas(host_.Mode().InstalledSiteProfile(), ProfileTrait::ShowGasPercentRopFph);
}

void showDlg::Journal(const char* format)
{
    WellStore& store = host_.Store();
    const sys::SystemTime now = host_.Clock().Now();
    std::string time;
    store.FormatTimeOfDay(time, now.hour, now.minute, std::max<int>(now.second, 1));
    store.AppendJournal(FormatText(format, store.currentDepth, time.c_str()), 0);
}

void showDlg::LoadArray()
{
    int64_t size = 0;
    shows_ = host_.Store().LoadShows(size);
    // A file that cannot be opened holds no shows; the array always ends in a zeroed spare.
    const int64_t whole = size / static_cast<int64_t>(sizeof(SHOWREPORT)) - 1;
    const auto room = static_cast<int64_t>(shows_.size()) - 1;
    count_ = static_cast<int32_t>(std::max<int64_t>(std::min(whole, room), 0));
    shows_.resize(static_cast<std::size_t>(count_) + 1);
    shows_.back() = SHOWREPORT{};
}

void showDlg::SetupWindow()
{
    WellStore& store = host_.Store();
    LoadArray();
    newCancelled_ = false;
    Show(kNewButton, true);
    Show(kSaveButton, true);
    // The factors must be set before NewShow below, which divides C1 to NC4 by them in percent
    // mode. A factor that is not finite or not above zero becomes 1, which leaves the reading
    // unchanged.
    if (const std::optional<RECORD> last = store.ReadLastDepthRecord(store.dvwPath)) {
        const float stored[6] = {1,
                                 last->gasTestFactors[0],
                                 last->gasTestFactors[1],
                                 last->gasTestFactors[2],
                                 last->gasTestFactors[3],
                                 last->gasTestFactors[4]};
        for (std::size_t k = 1; k < gasFactors_.size(); ++k)
            gasFactors_[k] = std::isfinite(stored[k]) && stored[k] > 0 ? stored[k] : 1;
    }
    Show(kDeleteButton, host_.Mode().RunsDrillingMode() || host_.officeEditMode);
    // The band under the controls is the picture strip's: a well without pictures has none.
    if (!host_.Renderer().picturesListed)
        FitHeightToControls();
    if (count_ == 0) {
        NewShow();
        // NewShow enabled the button for the show it added, so it is turned off afterwards. A
        // cancelled NewShow leaves nothing to display, and the dialog ends.
        Enable(kDeleteButton, false);
        if (newCancelled_) {
            ui::Beep();
            EndDialog(ui::IDCANCEL);
            return;
        }
    }
    // The last show is the default, and a wanted number outside the list falls back to it: with
    // five shows, 2 opens index 1, while 0 or 9 opens index 4.
    current_ = std::max(count_ - 1, 0);
    if (wanted_ > 0 && wanted_ <= count_)
        current_ = wanted_ - 1;
    ShowCurrent();
    const char* headings[] = {host_.Renderer().hotWireTotal ? "HW" : "TOT", "C1",  "C2",  "C3",
                              "IC4",                         "NC4", "IC5", "NC5"};
    for (std::size_t column = 0; column < kGasHeadings.size(); ++column)
        SetText(kGasHeadings[column], headings[column]);
    for (int id : {kPictureFileLabel, kPictureFileEdit, kBrowseButton})
        Show(id, false);
    Journal(" Open Show Dialog %d  %s");
}

// Replaces the total of each gas row by the sum of columns 1 to 5 as whole numbers: 120, 30, 10, 5
// and 5 give 170. It writes into the record, so a total typed by hand does not last. With a hot
// wire total the stored text stands.
void showDlg::SetComputedTotals(SHOWREPORT& show) const
{
    if (host_.Renderer().hotWireTotal)
        return;
    for (auto& row : show.gasRows) {
        int32_t sum = 0;
        for (std::size_t column = 1; column < 6; ++column)
            sum += TypedInteger(FixedText(row[column]));
        SetFixedText(row[0], FormatText("%d", sum));
    }
}

// Computes the totals before filling the controls, so that box and stored text agree;
// FieldsHoldNumbers relies on that to spot edits. Texts not yet stored by StoreControls are
// overwritten.
void showDlg::ShowCurrent()
{
    using namespace show_dialog;
    SHOWREPORT& show = Current();
    SetComputedTotals(show);
    for (const ShowTextField& field : kShowTextFields)
        SetText(field.id, ShowFieldText(show, field.offset, field.width));
    SetText(kNumberEdit, FormatText("%d", show.showNumber));
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 8; ++column)
            SetText(kGasEdits[row][column], TextAt(GasCell(show, row, column), kGasCellWidth));
    // The picture strip is drawn in the paint event, so it needs a repaint to follow the show just
    // displayed.
    if (QWidget* window = Window())
        window->update();
}

// Copies the controls into the current record in memory, not into the file. FieldsHoldNumbers must
// run first, because afterwards box and record agree and no edit would be seen any more.
void showDlg::StoreControls()
{
    using namespace show_dialog;
    SHOWREPORT& show = Current();
    for (const ShowTextField& field : kShowTextFields)
        SetShowFieldText(show, field.offset, field.width, GetText(field.id));
    // showNumber has 16 bits, so a larger number is clamped rather than wrapped: 70000 becomes
    // 32767.
    show.showNumber = static_cast<int16_t>(std::clamp<int32_t>(TypedInteger(GetText(kNumberEdit)),
                                                               INT16_MIN, INT16_MAX));
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 8; ++column)
            SetTextAt(GasCell(show, row, column), kGasCellWidth, GetText(kGasEdits[row][column]));
}

bool showDlg::FieldsHoldNumbers()
{
    using namespace show_dialog;
    SHOWREPORT& show = Current();
    // A box that still shows the stored number is not checked, so a record numbered 0 can be kept.
    // A changed one must be a whole number from 1 to 999.
    if (GetText(kNumberEdit) != FormatText("%d", show.showNumber) &&
        !NumberBoxHolds(*this, {kNumberEdit, "SHOW NO.", 1, kShowHighestNumber, true}))
        return false;
    static constexpr const char* kRows[3] = {"GAS ABOVE", "GAS DURING", "GAS AFTER"};
    static constexpr const char* kColumns[8] = {"", "C1", "C2", "C3", "IC4", "NC4", "IC5", "NC5"};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 8; ++column) {
            const int id = kGasEdits[row][column];
            if (GetText(id) == TextAt(GasCell(show, row, column), kGasCellWidth))
                continue;
            const std::string name = std::string(kRows[row]) + " " +
                                     (column > 0 ? kColumns[column]
                                                 : host_.Renderer().hotWireTotal ? "HW" : "TOT");
            if (!NumberBoxHolds(*this, {id, name, 0, kShowHighestGas, false, true}))
                return false;
        }
    }
    return true;
}

void showDlg::PreviousShow()
{
    // Paging stops with a beep at the ends instead of wrapping round. It does not store the
    // controls, so the show being left keeps its stored texts.
    if (current_ <= 0) {
        ui::Beep();
        return;
    }
    --current_;
    ShowCurrent();
}

void showDlg::NextShow()
{
    // With no shows count_ - 1 is -1, so this test also refuses an empty list.
    if (current_ >= count_ - 1) {
        ui::Beep();
        return;
    }
    ++current_;
    ShowCurrent();
}

bool showDlg::CanClose()
{
    WellStore& store = host_.Store();
    // After a cancelled first show the dialog closes without the reload, the copy and the journal
    // line below.
    if (newCancelled_) {
        ui::Beep();
        return true;
    }
    store.LoadShowDepths();
    if (host_.Mode().RunsDrillingMode()) {
        // The result of the copy is dropped, so a failure does not keep the dialog open. The
        // folder text is joined to the name with a plain +, so it has to end in its separator.
        const std::string name = store.wellBaseName + ".sho";
        (void)sys::CopyFile(sys::JoinPath(store.wellFolder, name),
                            DataSubfolder(store.dataFolder, kSendFolderName) + name, true);
    }
    Journal(" Close Show Dialog %d  %s");
    return true;
}

bool showDlg::WindowEvent(QEvent& event)
{
    if (event.type() != QEvent::Paint)
        return false;
    gfx::Canvas dc(*Window());
    // The strip is drawn for current_, the same index that ShowCurrent puts into the controls.
    DrawPictureStrip(dc, current_, false);
    return true;
}
