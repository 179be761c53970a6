// The Spanish well header dialog: its resource, the transfer copy it works on, OK and IMPRESION.
#include "settings/HeaderDlgSpanish.h"

#include "app/LogWindow.h"

namespace {

using namespace header_control;
using ui::ControlKind;

using header_layout::kEditX;
using header_layout::kLabelX;
using header_layout::kRightLabelX;
using header_layout::RowY;
// With 128-unit edits the right column ends at 434, 6 units short of the 440-unit width.
constexpr int kSpanishRightEditX = 306;

// The base class fills and reads these boxes by the same control ids as in HeaderDlg, but the
// captions differ in meaning: PAIS stands beside kField, ESTADO beside kCounty and CAMPO beside
// kState, so a state typed here is stored in the county field. The API number box stays hidden,
// yet its text still passes through a save. SALVAR is IDOK, so its save happens in CanClose.
constexpr ui::ControlResource kSpanishHeaderControls[] = {
    {kTitleLine, ControlKind::Static, "", 6, 4, 428, 10, ui::AlignCenter},
    {-1, ControlKind::Static, "COMPANIA", kLabelX, RowY(0) + 2, 54, 8},
    {kCompany, ControlKind::Edit, "", kEditX, RowY(0), 144, 12},
    {-1, ControlKind::Static, "POZO", kLabelX, RowY(1) + 2, 54, 8},
    {kWell, ControlKind::Edit, "", kEditX, RowY(1), 144, 12},
    {-1, ControlKind::Static, "PAIS", kLabelX, RowY(2) + 2, 54, 8},
    {kField, ControlKind::Edit, "", kEditX, RowY(2), 144, 12},
    {-1, ControlKind::Static, "ESTADO", kLabelX, RowY(3) + 2, 54, 8},
    {kCounty, ControlKind::Edit, "", kEditX, RowY(3), 144, 12},
    {-1, ControlKind::Static, "CAMPO", kLabelX, RowY(4) + 2, 54, 8},
    {kState, ControlKind::Edit, "", kEditX, RowY(4), 144, 12},
    {-1, ControlKind::Static, "LOACAION", kLabelX, RowY(5) + 2, 54, 8},
    {kLocation, ControlKind::Edit, "", kEditX, RowY(5), 144, 12},
    {kLocation2, ControlKind::Edit, "", kEditX, RowY(6), 144, 12},
    {-1, ControlKind::Static, "TALADRO", kLabelX, RowY(7) + 2, 54, 8},
    {kRig, ControlKind::Edit, "", kEditX, RowY(7), 144, 12},
    {-1, ControlKind::Static, "LOGGERS", kLabelX, RowY(8) + 2, 54, 8},
    {kLoggers, ControlKind::Edit, "", kEditX, RowY(8), 144, 12},
    {kLoggers2, ControlKind::Edit, "", kEditX, RowY(9), 144, 12},
    {-1, ControlKind::Static, "GEOLOGO", kLabelX, RowY(10) + 2, 54, 8},
    {kGeologist, ControlKind::Edit, "", kEditX, RowY(10), 144, 12},
    {-1, ControlKind::Static, "NOMBRE", kLabelX, RowY(11) + 2, 54, 8},
    {kFileName, ControlKind::Edit, "", kEditX, RowY(11), 144, 12},
    {HeaderDlgSpanish::kUniqueIdLabel, ControlKind::Static, "UNICO PAIS ID", kLabelX,
     RowY(12) + 2, 54, 8},
    {kUniqueId, ControlKind::Edit, "", kEditX, RowY(12), 80, 12, ui::ReadOnly},

    {-1, ControlKind::Static, "FECHA DE SPUD", kRightLabelX, RowY(0) + 2, 90, 8},
    {kSpudDate, ControlKind::Edit, "", kSpanishRightEditX, RowY(0), 128, 12},
    {-1, ControlKind::Static, "FECHA DE INICO", kRightLabelX, RowY(1) + 2, 90, 8},
    {kStartDate, ControlKind::Edit, "", kSpanishRightEditX, RowY(1), 128, 12},
    {-1, ControlKind::Static, "FECHA FINAL", kRightLabelX, RowY(2) + 2, 90, 8},
    {kEndDate, ControlKind::Edit, "", kSpanishRightEditX, RowY(2), 128, 12},
    {-1, ControlKind::Static, "PROFUNDIDAD DE INICO", kRightLabelX, RowY(3) + 2, 90, 8},
    {kStartDepth, ControlKind::Edit, "", kSpanishRightEditX, RowY(3), 128, 12},
    {-1, ControlKind::Static, "FIN", kRightLabelX, RowY(4) + 2, 90, 8},
    {kEndDepth, ControlKind::Edit, "", kSpanishRightEditX, RowY(4), 128, 12},
    {-1, ControlKind::Static, "G.L.", kRightLabelX, RowY(5) + 2, 90, 8},
    {kGroundLevel, ControlKind::Edit, "", kSpanishRightEditX, RowY(5), 128, 12},
    {-1, ControlKind::Static, "K.B", kRightLabelX, RowY(6) + 2, 90, 8},
    {kKellyBushing, ControlKind::Edit, "", kSpanishRightEditX, RowY(6), 128, 12},
    {-1, ControlKind::Static, "ELOG DESPLAZAMIENTO KB", kRightLabelX, RowY(7) + 2, 90, 8},
    {kOffsetElogKb, ControlKind::Edit, "", kSpanishRightEditX, RowY(7), 128, 12},
    {-1, ControlKind::Static, "API NO.:", kRightLabelX, RowY(8) + 2, 90, 8, ui::Hidden},
    {kApiNumber, ControlKind::Edit, "", kSpanishRightEditX, RowY(8), 128, 12, ui::Hidden},
    {-1, ControlKind::Static, "UNIDAD #", kRightLabelX, RowY(9) + 2, 90, 8},
    {kUnitNumber, ControlKind::Edit, "", kSpanishRightEditX, RowY(9), 128, 12},
    {-1, ControlKind::Static, "NUMERO DE EXPEDIENTE", kRightLabelX, RowY(10) + 2, 90, 8},
    {kFileNumber, ControlKind::Edit, "", kSpanishRightEditX, RowY(10), 128, 12},
    {-1, ControlKind::Static, "TELEFONO", kRightLabelX, RowY(11) + 2, 90, 8},
    {kPhoneNumbers, ControlKind::Edit, "", kSpanishRightEditX, RowY(11), 128, 12},
    {kEngineerLabel, ControlKind::Static, "INGENIERO", kRightLabelX, RowY(12) + 2, 90, 8,
     ui::Hidden},
    {kEngineer, ControlKind::Edit, "", kSpanishRightEditX, RowY(12), 128, 12, ui::Hidden},

    {kStampOption, ControlKind::CheckBox, "", kLabelX, RowY(13) + 4, 10, 10},
    {kStampLabel, ControlKind::Static,
     "Update depth and date when opened, printed or sending files in drilling mode",
     kLabelX + 14, RowY(13) + 5, 300, 8},
    {kNarrowFormat, ControlKind::CheckBox, "Formato estrecho", 350, RowY(13) + 4, 80, 10},
    {ui::IDOK, ControlKind::PushButton, "SALVAR", 130, RowY(14) + 6, 50, 14},
    {kPrint, ControlKind::PushButton, "IMPRESION", 194, RowY(14) + 6, 50, 14},
    {ui::IDCANCEL, ControlKind::DefPushButton, "CERRAR", 258, RowY(14) + 6, 50, 14},
};

constexpr ui::DialogResource kSpanishHeaderDialog = {
    "DREVANO HEADER INFORMATION", "MS Sans Serif", 8, 440, RowY(15) + 8, kSpanishHeaderControls};

// The file name follows the open well, not the stored header: base name W12 gives W12.dvw.
std::string WellFileName(const LogWindow& w)
{
    return w.wellBaseName + ".dvw";
}

} // namespace

// transfer_ holds one text for each entry of kHeaderFields, in the same order. It is filled here,
// shown by SetupWindow, and refilled from the edits by SaveTypedHeader.
HeaderDlgSpanish::HeaderDlgSpanish(LogWindow& owner, WELLHEADER& header, HeaderTexts& transfer)
    : HeaderDialogBase(owner, kSpanishHeaderDialog), header_(header), transfer_(transfer)
{
    transfer_ = ShownHeaderTexts(header_, DashedDates());
    // Must follow the line above, which fills every entry and would put the stored file name back.
    transfer_[HeaderFieldIndex(kFileName)] = WellFileName(owner);
    // PRINT is the one button wired here; OK saves through CanClose.
    On(kPrint, ui::Notify::Clicked, [this] { CmPrint(); });
}

// Shows transfer_ rather than header_, so the file name box opens with the open well's name.
void HeaderDlgSpanish::SetupWindow()
{
    ShowTexts(transfer_);
    Show(kEngineerLabel, true);
    Show(kEngineer, true);
    // Ticked and then hidden: the user cannot change it, and CmPrint finds it ticked.
    Check(kNarrowFormat, true);
    Show(kNarrowFormat, false);
    // No profile or operator preset forces the stamp in this dialog; in drilling mode the box
    // shows the stored option and the user may change it.
    SetUpStampOption(false);
}

// Works from transfer_, not from the edits, so SaveTypedHeader has to copy the edits there first.
// Unlike HeaderDlg it skips no field: the text of a hidden box is stored back too.
void HeaderDlgSpanish::ReadFields()
{
    for (std::size_t i = 0; i < kHeaderFields.size(); ++i)
        StoreTypedHeaderText(header_, kHeaderFields[i], transfer_[i]);
    ApplyKellyBushingRule(header_);
    // Comes after the loop so that the open well's name replaces anything typed in the file name
    // box.
    SetHeaderFieldText(header_, kFileName, WellFileName(owner_));
}

// OK and PRINT share this. The order matters: the numbers are checked before header_ changes, and
// the window takes the header only once the file has it. False means that a number was refused or
// the write failed, and either way ApplySavedHeader has not run.
bool HeaderDlgSpanish::SaveTypedHeader()
{
    if (!NumbersHold())
        return false;
    for (std::size_t i = 0; i < kHeaderFields.size(); ++i)
        transfer_[i] = TypedText(kHeaderFields[i]);
    ReadFields();
    if (!owner_.SaveWellHeader(header_))
        return false;
    owner_.ApplySavedHeader(header_);
    return true;
}

// CmHeaderAlternate counts on this save: on IDOK it journals Save Header without writing anything
// itself.
bool HeaderDlgSpanish::CanClose()
{
    // A header that could not be written keeps the dialog open with what was typed.
    return SaveTypedHeader();
}

void HeaderDlgSpanish::CmPrint()
{
    // The page printed is the header the boxes show, as this dialog has no save of its own.
    if (!SaveTypedHeader())
        return;
    owner_.PrintHeaderPage(IsChecked(kNarrowFormat) || owner_.narrowHeader);
}
