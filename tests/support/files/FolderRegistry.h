#pragma once

#include "platform/sys/Folders.h"
#include "support/files/TempWellFolder.h"

// The user's registry file is the temporary folder's own ("config") while it lives, so settings a
// case writes reach neither the user's nor another suite's. Made before whatever reads the
// registry as it starts.
struct FolderRegistry {
    explicit FolderRegistry(const TempWellFolder& folder)
    {
        sys::OverrideFolder(sys::Folder::UserConfig, folder.File("config"));
    }
    ~FolderRegistry() { sys::OverrideFolder(sys::Folder::UserConfig, ""); }
    FolderRegistry(const FolderRegistry&) = delete;
    FolderRegistry& operator=(const FolderRegistry&) = delete;
};
