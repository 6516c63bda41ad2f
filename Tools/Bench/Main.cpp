#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QTemporaryDir dataFolder;
    pw::Application::SetPersistentDataPath(dataFolder.path().toStdString());
    pw::Log::SetEnabled(false);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
