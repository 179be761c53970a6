#pragma once

// Where the well is read from when it is not this computer's alone: an office views the well
// from a shared folder; a rig logs it in a folder a file-synchronisation client shares with
// other computers.
class SharedFolderModes {
public:
    virtual bool ViewsSharedLiveWell() const = 0;
    virtual bool LogsInSharedFolder() const = 0;

protected:
    ~SharedFolderModes() = default;
};
