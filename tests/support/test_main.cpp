#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Qt keeps per-user runtime files in XDG_RUNTIME_DIR and makes "runtime-<user>" in the temporary
// folder when it is not set. A suite run without one gets a private folder, removed at the end,
// so that the temporary folder is left as the suite found it.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder()
    {
        if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
            return;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "drevano-runtime-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        path_ = pattern;
        ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~PrivateRuntimeFolder()
    {
        if (path_.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::string path_;
};

} // namespace

// Every suite of the program runs inside one Qt application; without a display the offscreen
// platform is used so the suites run the same in CI as on a desktop.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Children forked by the suites (support/files/ChildRun.h) run Qt on. A thread of glib's
    // event loop that ends as the child is forked may hold glib's allocator lock, which the
    // child then waits on forever; Qt's own event loop keeps no such lock.
    qputenv("QT_NO_GLIB", "1");
    const PrivateRuntimeFolder runtime;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
