// The cuttings pictures clicked on the horizontal view, opened with the configured opener.
#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"
#include "horizontal/HorzDlg.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

bool HorzDlg::OpenPicture(int32_t picture)
{
    if (picture < 0 || static_cast<std::size_t>(picture) >= visiblePictures.size())
        return false;
    return ShellOpenFile(owner, owner.pictureFolder +
                                    visiblePictures[static_cast<std::size_t>(picture)].fileName);
}

void HorzDlg::EditPicture(int32_t picture)
{
    if (picture < 0 || static_cast<std::size_t>(picture) >= visiblePictures.size())
        return;
    if (OpenPicture(picture))
        return;
    // The opener is the one program a picture goes to: no command line is made of its name.
    ui::MessageBox(FormatText("%d %s", 2, "ERROR_FILE_NOT_FOUND"),
                   owner.pictureFolder + visiblePictures[static_cast<std::size_t>(picture)].fileName);
}
