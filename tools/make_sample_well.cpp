// Writes the demo well that `make run` opens, through the program's own sample-well maker.
//
//   make_sample_well <folder> [end depth, feet]
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/LogWindow.h"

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

    LogWindow w;
    w.dataFolder = folder;
    if (!w.MakeSampleWell(folder + "DEMO.dvw", endDepth)) {
        std::fprintf(stderr, "could not write %s\n", w.dvwPath.c_str());
        return 1;
    }
    std::printf("%s: %d ft\n", w.dvwPath.c_str(), endDepth);
    return 0;
}
