// The well header dialog: its resource, the site-profile variants, SAVE and PRINT.
#include "settings/HeaderDlg.h"

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "paint/layout/LayoutClass.h"

namespace {

using namespace header_control;
using ui::ControlKind;
using HD = HeaderDlg;

using header_layout::kEditX;
using header_layout::kLabelX;
using header_layout::kRightLabelX;
using header_layout::RowY;
// Right-hand edits span 286 to 414, which leaves a 6-unit margin in the 420-unit dialog.
constexpr int kHeaderRightEditX = 286;

// Captions that no code changes share id -1; those a profile relabels or hides carry an id of
// their own. A caption starts 2 units below its row, so its 8-unit text is centred on the 12-unit
// edit box. The engineer pair and the narrow-format box start hidden.
constexpr ui::ControlResource kHeaderControls[] = {
    {kTitleLine, ControlKind::Static, "", 6, 4, 408, 10, ui::AlignCenter},
    {-1, ControlKind::Static, "COMPANY:", kLabelX, RowY(0) + 2, 54, 8},
    {kCompany, ControlKind::Edit, "", kEditX, RowY(0), 144, 12},
    {-1, ControlKind::Static, "WELL:", kLabelX, RowY(1) + 2, 54, 8},
    {kWell, ControlKind::Edit, "", kEditX, RowY(1), 144, 12},
    {-1, ControlKind::Static, "FIELD:", kLabelX, RowY(2) + 2, 54, 8},
    {kField, ControlKind::Edit, "", kEditX, RowY(2), 144, 12},
    {-1, ControlKind::Static, "COUNTY:", kLabelX, RowY(3) + 2, 54, 8},
    {kCounty, ControlKind::Edit, "", kEditX, RowY(3), 144, 12},
    {-1, ControlKind::Static, "STATE:", kLabelX, RowY(4) + 2, 54, 8},
    {kState, ControlKind::Edit, "", kEditX, RowY(4), 144, 12},
    {-1, ControlKind::Static, "LOCATION:", kLabelX, RowY(5) + 2, 54, 8},
    {kLocation, ControlKind::Edit, "", kEditX, RowY(5), 144, 12},
    {kLocation2, ControlKind::Edit, "", kEditX, RowY(6), 144, 12},
    {-1, ControlKind::Static, "RIG:", kLabelX, RowY(7) + 2, 54, 8},
    {kRig, ControlKind::Edit, "", kEditX, RowY(7), 144, 12},
    {-1, ControlKind::Static, "LOGGERS", kLabelX, RowY(8) + 2, 54, 8},
    {kLoggers, ControlKind::Edit, "", kEditX, RowY(8), 144, 12},
    {kLoggers2, ControlKind::Edit, "", kEditX, RowY(9), 144, 12},
    {-1, ControlKind::Static, "GEOLOGIST:", kLabelX, RowY(10) + 2, 54, 8},
    {kGeologist, ControlKind::Edit, "", kEditX, RowY(10), 144, 12},
    {-1, ControlKind::Static, "FILE NAME:", kLabelX, RowY(11) + 2, 54, 8},
    {kFileName, ControlKind::Edit, "", kEditX, RowY(11), 144, 12},
    {-1, ControlKind::Static, "Unique Well ID", kLabelX, RowY(12) + 2, 54, 8},
    {kUniqueId, ControlKind::Edit, "", kEditX, RowY(12), 80, 12, ui::ReadOnly},

    {-1, ControlKind::Static, "SPUD DATE:", kRightLabelX, RowY(0) + 2, 70, 8},
    {kSpudDate, ControlKind::Edit, "", kHeaderRightEditX, RowY(0), 128, 12},
    {-1, ControlKind::Static, "START DATE:", kRightLabelX, RowY(1) + 2, 70, 8},
    {kStartDate, ControlKind::Edit, "", kHeaderRightEditX, RowY(1), 128, 12},
    {-1, ControlKind::Static, "END DATE:", kRightLabelX, RowY(2) + 2, 70, 8},
    {kEndDate, ControlKind::Edit, "", kHeaderRightEditX, RowY(2), 128, 12},
    {-1, ControlKind::Static, "START DEPTH:", kRightLabelX, RowY(3) + 2, 70, 8},
    {kStartDepth, ControlKind::Edit, "", kHeaderRightEditX, RowY(3), 128, 12},
    {-1, ControlKind::Static, "END DEPTH:", kRightLabelX, RowY(4) + 2, 70, 8},
    {kEndDepth, ControlKind::Edit, "", kHeaderRightEditX, RowY(4), 128, 12},
    {-1, ControlKind::Static, "G.L.:", kRightLabelX, RowY(5) + 2, 70, 8},
    {kGroundLevel, ControlKind::Edit, "", kHeaderRightEditX, RowY(5), 128, 12},
    {-1, ControlKind::Static, "K.B.:", kRightLabelX, RowY(6) + 2, 70, 8},
    {kKellyBushing, ControlKind::Edit, "", kHeaderRightEditX, RowY(6), 128, 12},
    {-1, ControlKind::Static, "OFFSET ELOG KB:", kRightLabelX, RowY(7) + 2, 70, 8},
    {kOffsetElogKb, ControlKind::Edit, "", kHeaderRightEditX, RowY(7), 128, 12},
    {-1, ControlKind::Static, "API NO.:", kRightLabelX, RowY(8) + 2, 70, 8},
    {kApiNumber, ControlKind::Edit, "", kHeaderRightEditX, RowY(8), 128, 12},
    {-1, ControlKind::Static, "UNIT NO.:", kRightLabelX, RowY(9) + 2, 70, 8},
    {kUnitNumber, ControlKind::Edit, "", kHeaderRightEditX, RowY(9), 128, 12},
    {HD::kFileNumberLabel, ControlKind::Static, "FILE NO", kRightLabelX, RowY(10) + 2, 70, 8},
    {kFileNumber, ControlKind::Edit, "", kHeaderRightEditX, RowY(10), 128, 12},
    {HD::kPhoneNumbersLabel, ControlKind::Static, "PHONE NUMBERS", kRightLabelX, RowY(11) + 2,
     70, 8},
    {kPhoneNumbers, ControlKind::Edit, "", kHeaderRightEditX, RowY(11), 128, 12},
    {kEngineerLabel, ControlKind::Static, "ENGINEER", kRightLabelX, RowY(12) + 2, 70, 8,
     ui::Hidden},
    {kEngineer, ControlKind::Edit, "", kHeaderRightEditX, RowY(12), 128, 12, ui::Hidden},

    {kStampOption, ControlKind::CheckBox, "", kLabelX, RowY(13) + 4, 10, 10},
    {kStampLabel, ControlKind::Static,
     "Update depth and date when opened, printed or sending files in drilling mode",
     kLabelX + 14, RowY(13) + 5, 300, 8},
    {kNarrowFormat, ControlKind::CheckBox, "Narrow Format:", 340, RowY(13) + 4, 70, 10,
     ui::Hidden},
    {HD::kSave, ControlKind::PushButton, "SAVE", 120, RowY(14) + 6, 50, 14},
    {kPrint, ControlKind::PushButton, "PRINT", 184, RowY(14) + 6, 50, 14},
    {ui::IDCANCEL, ControlKind::DefPushButton, "CLOSE", 248, RowY(14) + 6, 50, 14},
};

// The height follows RowY(15), one row past the buttons, so a row added above them means moving
// the stamp row, the buttons and this value together.
constexpr ui::DialogResource kHeaderDialog = {"DREVANO HEADER INFORMATION", "MS Sans Serif", 8,
                                              420, RowY(15) + 8, kHeaderControls};

// Profile 23 keeps the phone numbers box but captions it LOG TYPE, so what is typed there lands in
// the header's phone numbers field.
constexpr uint16_t kLogTypeProfile = 23;
// Profile 68 alone shows the file number box, captioned JOB NO., and it shows the phone numbers
// box as well.
constexpr uint16_t kJobNumberProfile = 68;
// INSTRUMENT ID replaces the engineer caption for profile 21 and for a profile whose layout class
// is 11.
constexpr uint16_t kInstrumentIdProfile = 21;
constexpr int kInstrumentIdLayoutClass = 11;
// Under this profile the settings byte of its variant hides the header print.
constexpr uint16_t kNoHeaderPrintProfile = 25;

// ApplyProfileVariants and ReadFields both ask this, so the box is read exactly when it is shown;
// if the two disagreed, a hidden box could overwrite the header.
bool PhoneNumbersShown(uint16_t profile)
{
    return profile == kLogTypeProfile || profile == kJobNumberProfile;
}

} // namespace

// CLOSE gets no handler here and is left to ui::Dialog. SAVE has its own id instead of IDOK and
// its handler leaves the dialog open, so the user can save several times before closing.
HeaderDlg::HeaderDlg(LogWindow& owner, WELLHEADER& header, uint16_t siteProfile)
    : HeaderDialogBase(owner, kHeaderDialog), header_(header), siteProfile_(siteProfile)
{
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
    On(kPrint, ui::Notify::Clicked, [this] { CmPrint(); });
}

void HeaderDlg::SetupWindow()
{
    ShowTexts(ShownHeaderTexts(header_, DashedDates()));
    ApplyProfileVariants();
}

// One resource serves all profiles, and this relabels or hides its controls by profile number. The
// text in the edits is left alone, so it can run after ShowTexts.
void HeaderDlg::ApplyProfileVariants()
{
    const uint16_t p = siteProfile_;
    Show(kEngineerLabel, true);
    Show(kEngineer, true);
    // The resource hides this box and nothing here shows it, so the tick set now is what CmPrint
    // passes on as narrow.
    Check(kNarrowFormat, true);
    if (p == kLogTypeProfile)
        SetText(kPhoneNumbersLabel, "LOG TYPE");
    if (p == kJobNumberProfile)
        SetText(kFileNumberLabel, "JOB NO.");
    // Profile 17, for example, passes this test and the next, and loses both the phone and the
    // file number pairs; 23 loses just the file number pair, and 68 keeps both.
    if (!PhoneNumbersShown(p)) {
        Show(kPhoneNumbersLabel, false);
        Show(kPhoneNumbers, false);
    }
    if (p != kJobNumberProfile) {
        Show(kFileNumber, false);
        Show(kFileNumberLabel, false);
    }
    if (p == kInstrumentIdProfile || LayoutClassOf(p) == kInstrumentIdLayoutClass)
        SetText(kEngineerLabel, "INSTRUMENT ID");
    if (p == kNoHeaderPrintProfile && owner_.openedSettings.profile25Variant != 0) {
        Show(kPrint, false);
        Show(kNarrowFormat, false);
    }
    if (owner_.narrowHeader)
        Show(kNarrowFormat, false);
    // Forcing takes effect only in drilling mode: otherwise SetUpStampOption hides the box and
    // clears the stored option, even for profiles 37, 35 and 21.
    SetUpStampOption(OneOf(p, {37, 35, 21}) || owner_.OperatorPresetOn(OperatorPreset::StampHeader));
}

// Fills header_ in memory; writing the file is left to CmSave.
void HeaderDlg::ReadFields()
{
    for (const HeaderField& field : kHeaderFields) {
        // A field the profile hides keeps what the header holds.
        if (field.control == kFileNumber && siteProfile_ != kJobNumberProfile)
            continue;
        if (field.control == kPhoneNumbers && !PhoneNumbersShown(siteProfile_))
            continue;
        StoreTypedHeaderText(header_, field, TypedText(field));
    }
    // Runs after the loop because the rule works from the ground level and K.B. texts together and
    // needs both as just typed.
    ApplyKellyBushingRule(header_);
}

void HeaderDlg::CmSave()
{
    // Checked before ReadFields, so a refused number leaves header_ as it was.
    if (!NumbersHold())
        return;
    ReadFields();
    // A header that did not reach the file is not applied: the window keeps what the file says.
    if (!owner_.SaveWellHeader(header_))
        return;
    owner_.ApplySavedHeader(header_);
    // The rule in ReadFields may have rewritten the K.B., so the box is refreshed to match what
    // was saved.
    SetText(kKellyBushing, HeaderFieldText(header_, kKellyBushing));
}

void HeaderDlg::CmPrint()
{
    // The printed header reads the file: what was typed since the last SAVE stays out of it.
    if (!owner_.SaveWellHeader(header_))
        return;
    owner_.PrintHeaderPage(IsChecked(kNarrowFormat));
}
