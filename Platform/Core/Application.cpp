/*
 * Keeps the program-wide settings in file-local variables and turns a change of background state
 * into focus and pause events. Nothing here takes a lock, so calls from several threads would need
 * their own ordering.
 */
#include "Platform/Core/Application.h"

#include <QStandardPaths>

namespace pw {
namespace {

std::filesystem::path s_persistentDataPath;
int s_targetFrameRate = 0;
bool s_isInBackground = false;

} // namespace

const std::filesystem::path& Application::PersistentDataPath() {
    // An empty path stands for "not chosen yet": the first read picks and creates the default,
    // unless a path was set before.
    if (s_persistentDataPath.empty()) {
        const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        SetPersistentDataPath(std::filesystem::path(userData.toStdString()) / "Pellowick");
    }
    return s_persistentDataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    // A folder that cannot be made is reported by the first write into it.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    s_persistentDataPath = std::move(path);
}

int Application::TargetFrameRate() {
    return s_targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    s_targetFrameRate = framesPerSecond;
}

bool Application::IsInBackground() {
    return s_isInBackground;
}

void Application::SetInBackground(bool isInBackground) {
    // The new state is stored before any event goes out, so a listener that asks IsInBackground
    // gets the new answer. Repeating the current state raises nothing.
    if (std::exchange(s_isInBackground, isInBackground) == isInBackground)
        return;
    if (isInBackground) {
        FocusChanged.Raise(false);
        PauseChanged.Raise(true);
    } else {
        PauseChanged.Raise(false);
        FocusChanged.Raise(true);
    }
}

} // namespace pw
