// The horizontal view saved as an image file in "Bitmaps/<well>/", in the format the
// "Save as Image File" order names: a bitmap at every render, the other formats once.
#include <memory>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/image/ImageLibrary.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "wellfile/records/FormatText.h"

namespace {

enum SavedImageKind : int32_t { kSaveBmp = 1, kSaveJpg = 2, kSaveTif = 3, kSavePng = 4 };
constexpr int kViewJpegQuality = 80;
constexpr int kViewPaletteColours = 256;

const char* SavedImageExtension(int32_t kind)
{
    switch (kind) {
    case kSaveBmp:
        return ".bmp";
    case kSaveJpg:
        return ".jpg";
    case kSaveTif:
        return ".tif";
    default:
        return ".png";
    }
}

// The 8-bit copy of the view saved in the ordered format; 0 or the image library's error.
int SavePalettedView(const std::string& file, const image::ImageDescriptor& view, int32_t kind)
{
    image::ImageDescriptor paletted;
    int result = image::AllocImage(paletted, view.Width(), view.Height(), 8);
    if (result == image::kImageOk)
        result = image::ConvertRgbToPalette(kViewPaletteColours, view, paletted);
    if (result == image::kImageOk) {
        if (kind == kSaveJpg)
            result = image::SaveJpg(file, paletted, kViewJpegQuality);
        else if (kind == kSaveTif)
            result = image::SaveTif(file, paletted, 0);
        else
            result = image::SavePng(file, paletted, 0);
    }
    image::FreeImage(paletted);
    return result;
}

} // namespace

std::string HorzDlg::ViewImageFilePath(int32_t kind) const
{
    const LogWindow& w = owner;
    const char* form = "%s@%d-%d-5in";
    if (scale == 2)
        form = "%s@%d-%d-2in";
    else if (scale == 1)
        form = "%s@%d-%d-1in";
    const std::string folder = sys::JoinPath(sys::JoinPath(w.dataFolder, "Bitmaps"), w.wellBaseName);
    return sys::JoinPath(folder, FormatText(form, w.wellBaseName.c_str(), firstMd, lastMd) +
                                     "-hor" + SavedImageExtension(kind));
}

int HorzDlg::SaveViewImageFile()
{
    const int32_t kind = settings.saveAsImageFile;
    const std::string file = ViewImageFilePath(kind);
    (void)sys::CreateFolders(sys::JoinPath(sys::JoinPath(owner.dataFolder, "Bitmaps"),
                                           owner.wellBaseName));

    // The file holds the whole view, which the window never does: it is drawn for the file
    // alone and let go once written. The writers take a whole picture (the palette copy is
    // chosen over all of it), so it is drawn in one piece.
    image::ImageDescriptor view;
    view.bitsPerPixel = 24;
    int result = image::kImageNoMemory;
    if (DrawViewRange(view.bitmap, 0, imageWidth)) {
        if (kind == kSaveBmp)
            result = image::SaveBmp(file, view, 0);
        else
            result = SavePalettedView(file, view, kind);
    }
    view.bitmap = gfx::Bitmap();

    // A bitmap order stands: every render writes the file again, so it follows the view.
    if (kind == kSaveBmp) {
        if (result == image::kImageOk)
            return 1;
        ui::MessageBox("Image Allocation Failed ", "");
        return 0;
    }
    // The other formats are written once: the next render saves nothing.
    settings.saveAsImageFile = 0;
    auto state = std::make_unique<HORZSTATE>();
    if (ReadState(*state)) {
        state->saveAsImageFile = 0;
        (void)WriteState(*state);
    }
    if (result != image::kImageOk) {
        ui::MessageBox(FormatText("Error code= %d, file save failed on\n%s", result, file.c_str()),
                       "");
        ui::MessageBox("Create Image Failed", "");
        return 1;
    }
    const std::string saved =
        FormatText("HORZ IMAGE FILE HAS BEEN SAVED TO\n%s\nTO SAVE TO ANOTHER LOCATION CLICK OK",
                   file.c_str());
    if (ui::MessageBox(saved, "SAVE IMAGE AS", ui::MB_OKCANCEL) == ui::IDOK)
        owner.logImageExport.CopyImageFileAs(file, kind - 1);
    return 1;
}
