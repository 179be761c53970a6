// The main of the benchmark program: many benchmarks draw or run windows, so they all run in a
// Qt application, off screen unless the caller names a platform.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "SharedBenchSetup.h"
#include "platform/sys/MemoryReuse.h"

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own memory settings: what the benchmarks time is what the program does.
    sys::KeepFreedMemoryForReuse();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    EndSharedBenchSetups();
    benchmark::Shutdown();
    return 0;
}
