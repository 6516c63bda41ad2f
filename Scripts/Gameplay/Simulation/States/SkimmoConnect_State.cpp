#include "Scripts/Gameplay/Simulation/States/SkimmoConnect_State.h"

#include "Platform/Scene/Scenes.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"

namespace pw {

PW_QML_TYPE(SkimmoConnect_State)

namespace {

Task<> LoadGameScene() {
    if (const auto cover = TransitionManager::Instance())
        return cover->HalfTransitionToSceneAsync(SkimmoConnect_State::GameSceneName);
    return Scenes::LoadAsync(SkimmoConnect_State::GameSceneName);
}

} // namespace

void SkimmoConnect_State::OnEnterState() {
    _entering = EnterInGameScene();
}

void SkimmoConnect_State::OnExitState() {
    _entering.Cancel();
    Connect_State::OnExitState();
}

Task<> SkimmoConnect_State::EnterInGameScene() {
    // The cover refuses to move while it is moving, and the network would then start in the wrong scene.
    while (TransitionManager::IsTransitioning())
        co_await NextFrame();

    try {
        co_await LoadGameScene();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    Connect_State::OnEnterState();
}

} // namespace pw

#include "moc_SkimmoConnect_State.cpp"
