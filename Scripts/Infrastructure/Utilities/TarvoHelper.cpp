/*
 * Keeps one component on an object that survives scene changes and runs routines on it for code
 * without a component. `BeginRoutine` creates it on demand, and the pause callback is turned into
 * one of two static events.
 */
#include "Scripts/Infrastructure/Utilities/TarvoHelper.h"

#include "Platform/Scene/WorldObject.h"

namespace pw {

void TarvoHelper::ClearSubscribers() {
    ApplicationPaused.Clear();
    ApplicationUnpaused.Clear();
}

void TarvoHelper::Initialize() {
    if (_instance)
        return;
    WorldObject& object = WorldObject::Create("TarvoHelper");
    object.KeepAcrossScenes();
    _instance = &object.AddComponent<TarvoHelper>();
}

Routine TarvoHelper::BeginRoutine(std::function<Task<>()> routine) {
    Initialize();
    return _instance->Run(std::move(routine));
}

void TarvoHelper::EndAllRoutines() {
    if (_instance)
        _instance->StopAllRoutines();
}

void TarvoHelper::OnAppPaused(bool isPaused) {
    (isPaused ? ApplicationPaused : ApplicationUnpaused).Raise();
}

Routine TarvoHelper::Run(std::function<Task<>()> routine) {
    const Task<> task = routine();
    // However this routine ends, finished or stopped, its job is cancelled with it.
    const Finally stop([&] { task.Cancel(); });
    co_await task;
}

} // namespace pw
