// The options dialog of the log image: its resource, set-up and what OK hands back.
#include "export/ImageDlg.h"

#include "export/LogImageNames.h"
#include "platform/ui/StandardIds.h"

namespace {

// Entries with id -1 are texts the code never addresses. The ui::Group flag sits on the first
// button of each radio set, so a button added to a set belongs after that one.
constexpr ui::ControlResource kImageControls[] = {
    {-1, ui::ControlKind::Static, "Select Type", 10, 8, 50, 8},
    {ImageDlg::kTypeList, ui::ControlKind::ComboBox, "Image Type", 10, 18, 50, 70, ui::DropList},
    {-1, ui::ControlKind::Static,
     "After selecting file type, you will be prompted for an interval. Each image is saved as "
     "one file in the folder bitmaps/<well name> of the data folder. JPG images at 5 in/100 ft "
     "hold at most 6000 ft; JPG and GIF images are at most 65,500 and 65,535 pixels high, and a "
     "longer interval keeps its deepest part. TIF files are single page files. A Save As dialog "
     "will open after the file is created, allowing you to save it to a location of your "
     "choice. Long files may take up to a minute to create on some machines.",
     70, 8, 170, 80},
    {ImageDlg::kColourGroup, ui::ControlKind::GroupBox, "Color", 10, 92, 75, 52},
    {ImageDlg::kColour, ui::ControlKind::RadioButton, "Color", 16, 104, 60, 10, ui::Group},
    {ImageDlg::kGreyScale, ui::ControlKind::RadioButton, "Gray Scale", 16, 116, 60, 10},
    {ImageDlg::kBlackAndWhite, ui::ControlKind::RadioButton, "Black and White", 16, 128, 65, 10},
    {ImageDlg::kCompressionGroup, ui::ControlKind::GroupBox, "Compression", 92, 92, 100, 40},
    {ImageDlg::kCompressed, ui::ControlKind::RadioButton, "LZW or  ( G4 for B&W )", 98, 104, 90,
     10, ui::Group},
    {ImageDlg::kUncompressed, ui::ControlKind::RadioButton, "No Compression", 98, 116, 90, 10},
    {ImageDlg::kResolutionGroup, ui::ControlKind::GroupBox, "Vertical Resolution", 198, 92, 60,
     40, ui::Hidden},
    {ImageDlg::kHalfScale, ui::ControlKind::RadioButton, "2.5 in/100 ft", 202, 104, 52, 10,
     ui::Hidden | ui::Disabled | ui::Group},
    {ImageDlg::kFullScale, ui::ControlKind::RadioButton, "5 in/100 ft", 202, 116, 52, 10,
     ui::Hidden | ui::Disabled},
    {ImageDlg::kScale300Dpi, ui::ControlKind::CheckBox, "Scale to 300 dpi for printing", 10, 150,
     120, 10},
    {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 150, 150, 40, 14},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 200, 150, 40, 14},
};

constexpr ui::DialogResource kImageDialog = {"Drevano Save As Image", "MS Sans Serif", 8, 250,
                                             172, kImageControls};

} // namespace

// Only references to the caller's variables are kept, so these must outlive the dialog. Their
// starting values are not read; SetupWindow sets its own opening state.
ImageDlg::ImageDlg(QWidget* parent, bool& scale300Dpi, std::string& typeName, int& type,
                   int& colourMode, int& compression)
    : ui::Dialog(parent, kImageDialog), scale300Dpi_(scale300Dpi), typeName_(typeName),
      type_(type), colourMode_(colourMode), compression_(compression)
{
    On(kTypeList, ui::Notify::SelChange, [this] { TypeChanged(); });
}

void ImageDlg::SetupWindow()
{
    // Entries are added in type order because the list position is used as the type number:
    // position 2 is "tif".
    for (int t = 0; t < kLogImageTypeCount; ++t)
        AddString(kTypeList, LogImageExtension(t));
    SetSelIndex(kTypeList, kLogImageTif);
    Check(kColour);
    Check(kUncompressed, false);
    Check(kCompressed);
    // The vertical resolution set gets a state but stays disabled and hidden, and CanClose does
    // not read it.
    Check(kFullScale);
    Enable(kHalfScale, false);
    Enable(kFullScale, false);
    Show(kResolutionGroup, false);
    Show(kHalfScale, false);
    Show(kFullScale, false);
    Check(kScale300Dpi, false);
}

// Keeps the compression buttons in step with the type. Every change to TIFF selects compression
// again, so an earlier choice of no compression is lost after a visit to another type.
void ImageDlg::TypeChanged()
{
    const bool tif = GetSelIndex(kTypeList) == kLogImageTif;
    Enable(kCompressed, tif);
    Check(kCompressed, tif);
    Check(kUncompressed, !tif);
}

// Copies the control states into the caller's variables and never refuses to close.
bool ImageDlg::CanClose()
{
    scale300Dpi_ = IsChecked(kScale300Dpi);
    type_ = GetSelIndex(kTypeList);
    // A negative index means nothing is selected; it must not reach the extension table, and the
    // name is left empty.
    typeName_ = type_ >= 0 ? LogImageExtension(type_) : "";
    // Black and white is found by elimination: neither of the other two buttons is checked. The
    // numbers must match kImageColour, kImageGreyScale and kImageBlackAndWhite.
    colourMode_ = IsChecked(kColour) ? 1 : IsChecked(kGreyScale) ? 2 : 3;
    compression_ = IsChecked(kCompressed) ? 1 : 0;
    return true;
}
