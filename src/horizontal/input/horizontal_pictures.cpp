// The cuttings pictures clicked on the horizontal view, opened with the configured opener.
#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"
#include "horizontal/HorzDlg.h"

// Gives false both for an index outside visiblePictures and for an open that fails.
bool HorzDlg::OpenPicture(int32_t picture)
{
    if (picture < 0 || static_cast<std::size_t>(picture) >= visiblePictures.size())
        return false;
    return ShellOpenFile(owner, owner.pictureFolder +
                                    visiblePictures[static_cast<std::size_t>(picture)].fileName);
}

void HorzDlg::EditPicture(int32_t picture)
{
    // The index is checked here as well because a false from OpenPicture does not tell a bad index
    // from a failed open, and the message below indexes the list itself.
    if (picture < 0 || static_cast<std::size_t>(picture) >= visiblePictures.size())
        return;
    if (OpenPicture(picture))
        return;
    SayPictureNotOpened(owner.pictureFolder +
                        visiblePictures[static_cast<std::size_t>(picture)].fileName);
}
