/*
 * Runs the registered benchmarks under Qt on a virtual display, with logging off and persistent
 * data in a temporary folder.
 */
#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Screen.h"
#include "Tools/Bench/EggMemoryBench.h"
#include "Tools/Drive/VirtualDisplay.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    pw::RegisterEggMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // Declared before the application, so the display is there when Qt starts and goes only after
    // it.
    const pw::drive::VirtualDisplay display;
    qputenv("QSG_NO_VSYNC", "1");
    pw::Screen::Configure();
    const QGuiApplication application(argc, argv);
    const QTemporaryDir dataFolder;
    pw::Application::SetPersistentDataPath(dataFolder.path().toStdString());
    pw::Log::SetEnabled(false);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
