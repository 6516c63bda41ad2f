/*
 * Starts one engine without windows for the whole fuzzing process and lets harnesses switch its
 * data folder, add assets, step frames and collect logged errors. Everything lives in a Running
 * object that the first call to Instance creates, and files go under its temporary folder.
 */
#include "Tests/Fuzz/FuzzEngine.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <fstream>

namespace pw::fuzz {
namespace {

int s_errors = 0;
std::string s_lastError;

// The order of members matters. The platform variable must be set before QGuiApplication reads it,
// and QGuiApplication keeps references to the argument count and array, so they come first and
// live as long. The engine is optional so that it can start after the log handler and data path
// are in place.
struct Running {
    Running() {
        Log::SetHandler([](const LogEntry& entry) {
            if (entry.Type != LogType::Log && entry.Type != LogType::Warning) {
                ++s_errors;
                s_lastError = entry.Message;
            }
        });
        Application::SetPersistentDataPath(Data());
        engine.emplace();
        Assets::AddRoot(folder.filePath("Assets").toStdString());
    }

    std::filesystem::path Data() const { return folder.filePath("Data").toStdString(); }

    bool hasNoWindows = qputenv("QT_QPA_PLATFORM", "offscreen");
    int argumentCount = 1;
    char name[20] = "pellowick-fuzz";
    char* arguments[2] = {name, nullptr};
    QGuiApplication application{argumentCount, arguments};
    QTemporaryDir folder;
    std::optional<Engine> engine;
};

Running& Started() {
    // Never destroyed: the fuzzer ends the process from anywhere.
    static Running* running = new Running;
    return *running;
}

} // namespace

FuzzEngine& FuzzEngine::Instance() {
    Started();
    static FuzzEngine instance;
    return instance;
}

FuzzEngine::FuzzEngine() = default;

const std::filesystem::path& FuzzEngine::Folder() const {
    static const std::filesystem::path folder = Started().folder.path().toStdString();
    return folder;
}

std::filesystem::path FuzzEngine::UseDataFolder(const char* name) {
    std::filesystem::path data = Folder() / name;
    std::filesystem::create_directories(data);
    Application::SetPersistentDataPath(data);
    return data;
}

// Replaces an existing asset, creates the folders in the key, and puts the import line before QML
// so that callers can leave it out.
void FuzzEngine::WriteAsset(const std::string& key, std::string_view content) {
    const std::filesystem::path path = Folder() / "Assets" / key;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << (key.ends_with(".qml") ? "import Pellowick\n" : "") << content;
}

// Resets the count but not the message, so the message is news only if the returned count is above
// 0.
int FuzzEngine::TakeErrors(std::string* last) {
    if (last)
        *last = s_lastError;
    return std::exchange(s_errors, 0);
}

void FuzzEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        QCoreApplication::processEvents();
        // Outside a running event loop processEvents does not deliver deferred deletions, so
        // objects passed to deleteLater would pile up without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Engine::Step(1.0f / 60);
    }
}

} // namespace pw::fuzz
