#include "paint/LogPainter.h"

void LogPainter::SetPictureFolder()
{
    // Not yet built: computes the well's picture folder beneath the data or the well folder.
}

void LogPainter::ImportDroppedPictures()
{
    // Not yet built: takes the pictures dropped into the well folder in as cuttings pictures.
}

void LogPainter::ListPictures()
{
    // Not yet built: rebuilds the list of the well's cuttings pictures.
}

int LogPainter::CopyPicturesFromFolder(std::string_view, std::string_view, int32_t)
{
    // Not yet built: copies the well's cuttings pictures down to the depth limit to a new name.
    return 0;
}

int LogPainter::LoadAccessoryBitmaps()
{
    // Not yet built: loads the accessory bitmaps of the data folder's accessory folder.
    return 0;
}

int LogPainter::DrawLithologyBitmap(gfx::Canvas&, int32_t, int32_t, int32_t)
{
    // Not yet built: draws a lithology pattern bitmap from the four pattern slots.
    return 0;
}
