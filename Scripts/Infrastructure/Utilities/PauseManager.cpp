/*
 * Keeps one process-wide pause flag. The time scale and the flag change before `IsPausedChanged`
 * is raised, so its handlers already see the new state.
 */
#include "Scripts/Infrastructure/Utilities/PauseManager.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Clock.h"

namespace pw {
namespace {

struct PauseState : Mortal {
    bool IsPaused = false;

    // Runs at shutdown and clears the flag without raising the event or touching the time scale.
    void Reset() { IsPaused = false; }
};

PauseState state;

} // namespace

bool PauseManager::IsPaused() {
    return state.IsPaused;
}

void PauseManager::Pause(bool controlTimeScale) {
    if (state.IsPaused)
        return;
    if (controlTimeScale)
        Time::SetTimeScale(0);
    state.IsPaused = true;
    Application::ShuttingDown.Subscribe(&state, &PauseState::Reset);
    IsPausedChanged.Raise(true);
}

void PauseManager::Unpause() {
    if (!state.IsPaused)
        return;
    Time::SetTimeScale(1);
    state.IsPaused = false;
    IsPausedChanged.Raise(false);
}

} // namespace pw
