#include "FuzzSupport.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "support/store/StoreUnderTest.h"
#include "wellfile/WellStore.h"

namespace fuzz {
namespace {

// Every box is answered at once with its first button, as Enter would.
class SilentMessages final : public ui::MessageHost {
public:
    int Show(std::string_view, std::string_view, unsigned type) override
    {
        return (type & ui::MB_BUTTONMASK) == ui::MB_YESNO ? ui::IDYES : ui::IDOK;
    }
    void Beep() override {}
};

// Widgets: the links and the gas monitor open their readout windows off-screen. Never
// destroyed: its end would destroy the windows still open after the storage they use is gone.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace

const std::string& Folder()
{
    static const std::string folder = [] {
        const char* shm = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(shm) + "/drevano-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        // The journals, settings and registry of the window stay in this folder too.
        ::setenv("HOME", pattern.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
        ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        // A process that ends normally takes its folder with it; one that stops at a finding
        // leaves it to be looked at.
        static const std::string* removed = new std::string(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*removed, ignored);
        });
        return pattern + "/";
    }();
    return folder;
}

std::string WriteInput(std::string_view name, const uint8_t* data, std::size_t size)
{
    const std::string path = Folder() + std::string(name);
    if (!sys::ReplaceFile(path, data, size))
        std::abort();
    return path;
}

void RemoveFiles(std::string_view pattern)
{
    const std::string folder = sys::FolderOf(pattern);
    for (const sys::FoundFile& found : sys::FindFiles(pattern))
        if (!found.isFolder)
            (void)sys::DeleteFile(sys::JoinPath(folder, found.name));
}

void Prepare()
{
    static SilentMessages messages;
    static const bool prepared = [] {
        (void)Folder();
        (void)Application();
        ui::SetMessageHost(&messages);
        return true;
    }();
    (void)prepared;
}

void CopyExportWellFile(std::string_view extension)
{
    static const std::string base = [] {
        const std::string made = Folder() + "base/";
        if (!sys::CreateFolders(made) ||
            Store().MakeSampleWell(made + "DEMO.dvw", kExportWellEnd) != 1)
            std::abort();
        return made + "DEMO";
    }();
    if (!sys::CopyFile(base + std::string(extension),
                       Folder() + "FUZZ" + std::string(extension), true))
        std::abort();
}

WellStore& Store()
{
    static WellStore* store = [] {
        Prepare();
        // Never destroyed, as the window of the other targets.
        auto* s = new StoreUnderTest;
        s->dataFolder = Folder();
        return s;
    }();
    return *store;
}

} // namespace fuzz
