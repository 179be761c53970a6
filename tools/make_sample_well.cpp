// Writes the demo well that `make run` opens, through the program's own sample-well maker.
//
//   make_sample_well <folder> [end depth, feet]
//
// The folder is made when missing. The maker's messages go to the standard error: the tool runs
// without a screen, where a message box would wait for a click that never comes.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"

namespace {

class MessagesToStandardError final : public ui::MessageHost {
public:
    int Show(std::string_view text, std::string_view caption, unsigned type) override
    {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        // What closing the box without a choice answers: no question is taken as a yes.
        switch (type & ui::MB_BUTTONMASK) {
        case ui::MB_OKCANCEL:
        case ui::MB_YESNOCANCEL: return ui::IDCANCEL;
        case ui::MB_YESNO: return ui::IDNO;
        default: return ui::IDOK;
        }
    }
    void Beep() override {}
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_sample_well <folder> [end depth]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::string folder = argv[1];
    if (!folder.ends_with('/'))
        folder += '/';
    const int32_t endDepth = argc > 2 ? std::atoi(argv[2]) : LogWindow::kSampleWellEndDepth;
    if (endDepth < 100 || endDepth % 2 != 0) {
        std::fprintf(stderr, "the end depth must be even and at least 100 ft\n");
        return 2;
    }
    if (const sys::Result made = sys::CreateFolders(folder); !made) {
        std::fprintf(stderr, "cannot make the folder %s: %s\n", folder.c_str(), made.error.c_str());
        return 1;
    }

    MessagesToStandardError messages;
    (void)ui::SetMessageHost(&messages);
    LogWindow w;
    w.dataFolder = folder;
    const bool written = w.MakeSampleWell(folder + "DEMO.dvw", endDepth) == 1;
    (void)ui::SetMessageHost(nullptr);
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", w.dvwPath.c_str());
        return 1;
    }
    std::printf("%s: %d ft\n", w.dvwPath.c_str(), endDepth);
    return 0;
}
