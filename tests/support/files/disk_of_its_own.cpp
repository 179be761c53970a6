#include "support/files/DiskOfItsOwn.h"

#include "support/files/ChildRun.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

bool WriteText(const char* path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file.flush());
}

// A mount namespace of the child's own: as root directly, else inside a user namespace that
// maps the user to root there.
bool OwnMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !WriteText("/proc/self/setgroups", "deny") ||
            !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    // Mounts made here never reach the rest of the machine.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

struct Held {
    std::vector<fs::path> folders;
    std::map<fs::path, std::string> files;
};

Held Hold(const fs::path& root)
{
    Held held;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path relative = fs::relative(entry.path(), root);
        if (entry.is_directory()) {
            held.folders.push_back(relative);
        } else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            held.files[relative] = bytes.str();
        }
    }
    return held;
}

bool PutBack(const fs::path& root, const Held& held)
{
    std::error_code error;
    for (const fs::path& folder : held.folders)
        fs::create_directories(root / folder, error);
    for (const auto& [relative, bytes] : held.files) {
        std::ofstream out(root / relative, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            return false;
    }
    return true;
}

// The folder becomes a file system of its own with what it held, then read-only, or with no
// more than `room` bytes left.
bool MountOver(const std::string& folder, DiskState state, std::uint64_t room)
{
    const Held held = Hold(folder);
    if (::mount("disk", folder.c_str(), "tmpfs", 0, "size=64m") != 0 || !PutBack(folder, held))
        return false;
    if (state == DiskState::WriteProtected)
        return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    struct statfs disk {};
    if (::statfs(folder.c_str(), &disk) != 0)
        return false;
    // Shrunk to the blocks in use and the room asked for: the next block a write asks for
    // beyond them is refused.
    const auto used = static_cast<unsigned long long>(disk.f_blocks - disk.f_bfree) * disk.f_bsize;
    const std::string size =
        "size=" + std::to_string(std::max<unsigned long long>(used + room, disk.f_bsize));
    return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, size.c_str()) == 0;
}

} // namespace

std::optional<std::string> RunOnDisk(const std::string& folder, DiskState state,
                                     const std::function<std::string()>& operation)
{
    return RunInChild([&] { return OwnMountNamespace() && MountOver(folder, state, 0); },
                      operation);
}

std::optional<std::string> RunOnDiskWithRoom(const std::string& folder, std::uint64_t room,
                                             const std::function<std::string()>& operation)
{
    return RunInChild([&] { return OwnMountNamespace() && MountOver(folder, DiskState::Full, room); },
                      operation);
}

bool DisksCanBeMounted()
{
    const std::string folder = fs::temp_directory_path() / ("disk-probe-" + std::to_string(::getpid()));
    std::error_code error;
    fs::create_directories(folder, error);
    const bool mounted =
        RunOnDisk(folder, DiskState::Full, [] { return std::string("mounted"); }) == "mounted";
    fs::remove_all(folder, error);
    return mounted;
}
