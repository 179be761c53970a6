/*
 * Makes the folders for a well and its data beneath the temporary folder and points the store at
 * them, trailing slashes included.
 */
#include "support/acquisition/AcquisitionFoldersFixture.h"

#include "platform/sys/FileOps.h"

AcquisitionFoldersFixture::AcquisitionFoldersFixture()
{
    (void)sys::CreateFolders(temp.File("well"));
    (void)sys::CreateFolders(temp.File("data/backup"));
    store.wellFolder = temp.File("well/");
    store.dataFolder = temp.File("data/");
    store.wellBaseName = "test";
    store.firstPaintPending = false;
}
