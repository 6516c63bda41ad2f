#include "Scripts/Infrastructure/Transitions/TransitionManager.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Tween/Tweens.h"

namespace pw {
namespace {

constexpr char TransitionInProgressWarningMessage[] = "Cannot perform {0} - another operation is already underway";
constexpr float Covered = 0.5f;
constexpr float Passed = 1;

Ref<TransitionManager> s_instance;

void ShowAllHeld() {
    if (SceneDisplay* display = Scenes::Display())
        display->ShowAll();
}

} // namespace

PW_QML_TYPE(TransitionManager)

Ref<TransitionManager> TransitionManager::Instance() {
    return s_instance;
}

Task<> TransitionManager::CurrentTransitionTask() {
    return s_instance ? s_instance->_currentTransitionTask : Task<>();
}

bool TransitionManager::IsTransitioning() {
    return s_instance && !s_instance->_currentTransitionTask.IsCompleted();
}

bool TransitionManager::IsWaitingForFadeOut() {
    return s_instance && s_instance->_isWaitingForFadeOut;
}

void TransitionManager::OnCreated() {
    if (s_instance) {
        Object().DestroyImmediate();
        return;
    }
    s_instance = this;
    Object().KeepAcrossScenes();
}

void TransitionManager::OnFrameUpdate() {
    const bool wasLingering = IsLingering();
    // A scene that is being shown a part a frame is ready, and a sign of waiting would only flash up before the wipe
    // uncovers it: those frames do not count, though a sign that shows already stays.
    const float waited = _isShowingParts ? 0 : Time::UnscaledDeltaTime();
    _coveredSeconds = _position == Covered ? _coveredSeconds + waited : 0;
    if (IsLingering() != wasLingering)
        Q_EMIT WipeChanged();
}

bool TransitionManager::Refuses(std::string_view operation) {
    if (IsTransitioning())
        Log::Warning(TransitionInProgressWarningMessage, operation);
    return IsTransitioning();
}

Task<> TransitionManager::FadeInAsync() {
    if (Refuses("FadeInAsync"))
        return {};
    _isWaitingForFadeOut = true;
    return _currentTransitionTask = CreateFadeAwaitable(true);
}

Task<> TransitionManager::FadeOutAsync() {
    if (Refuses("FadeOutAsync"))
        return {};
    _isWaitingForFadeOut = false;
    return _currentTransitionTask = CreateFadeAwaitable(false);
}

Task<> TransitionManager::HalfTransitionToSceneAsync(std::string sceneName) {
    if (Refuses("HalfTransitionToSceneAsync"))
        return {};
    _isWaitingForFadeOut = true;
    return _currentTransitionTask = CreateHalfTransitionAwaitable(std::move(sceneName));
}

Task<> TransitionManager::FullTransitionToSceneAsync(std::string sceneName) {
    if (Refuses("FullTransitionToSceneAsync"))
        return {};
    _isWaitingForFadeOut = true;
    return _currentTransitionTask = CreateFullTransitionAwaitable(std::move(sceneName));
}

void TransitionManager::Clear() {
    ShowAllHeld();
    SetPosition(0);
    SetBlocksInput(false);
    _isWaitingForFadeOut = false;
    Tweens::Kill(this);
}

void TransitionManager::DrawWorldInNextFrame() {
    SceneDisplay* display = Scenes::Display();
    if (!display || !s_instance || s_instance->_position != Covered || !s_instance->_blocksInput)
        return;
    // A world that a transition holds is shown first, as a part of the scene.
    if (display->HoldWorld())
        s_instance->_worldShown = s_instance->ShowWorldInNextFrame();
}

Task<> TransitionManager::ShowWorldInNextFrame() {
    // The world is the first of what is held: it is prepared from the next frame on, over as many frames as it asks
    // for, and shown in the one after. A scene that is being shown a part a frame takes the world with it.
    do
        co_await NextFrame();
    while (!_isShowingParts && Scenes::Display() && Scenes::Display()->ShowMore());
}

// A covered screen takes no taps, as the player cannot see what they would press; what the uncovering shows takes
// them at once: a player who sees a button presses it.
Task<> TransitionManager::CreateFadeAwaitable(bool fadeIn) {
    Tweens::Kill(this);
    SetBlocksInput(fadeIn);
    // Nothing that was held back from drawing while the screen was covered may stay hidden as it uncovers.
    if (!fadeIn)
        ShowAllHeld();
    const Tween wipe = Tweens::Property(this, &TransitionManager::Position, &TransitionManager::SetPosition,
                                        fadeIn ? Covered : Passed, fadeIn ? FadeInDuration : FadeOutDuration);
    co_await wipe.SetEase(Ease::Linear);
    SetBlocksInput(fadeIn);
    SetPosition(std::fmod(_position, Passed));
}

Task<> TransitionManager::CreateHalfTransitionAwaitable(std::string sceneName) {
    try {
        Scenes::Prepare(sceneName);
        co_await NextFrame();
        co_await CreateFadeAwaitable(true);
        co_await Scenes::LoadAsync(sceneName);
    } catch (const QmlException&) {
        Log::Error("Failed to load scene '{}'", sceneName);
        Clear();
        throw;
    }
    // The new scene starts and lays itself out before anyone uncovers it, and is drawn for the first time a part a
    // frame, as drawing it all at once would stop the wipe for several frames. It is held as soon as it is added, and
    // again after its `OnStarted`s, which make more of it, in the next frame.
    const Finally shown([self = Ref<TransitionManager>(this)] {
        if (self)
            self->_isShowingParts = false;
        ShowAllHeld();
    });
    const auto hold = [] {
        if (SceneDisplay* display = Scenes::Display())
            display->Hold(Scenes::Active());
    };
    hold();
    co_await NextFrame();
    hold();
    _isShowingParts = true;
    do
        co_await NextFrame();
    while (Scenes::Display() && Scenes::Display()->ShowMore());
    co_await NextFrame();
}

Task<> TransitionManager::CreateFullTransitionAwaitable(std::string sceneName) {
    co_await CreateHalfTransitionAwaitable(std::move(sceneName));
    co_await CreateFadeAwaitable(false);
    _isWaitingForFadeOut = false;
}

void TransitionManager::SetPosition(float position) {
    _position = position;
    Q_EMIT WipeChanged();
}

void TransitionManager::SetBlocksInput(bool blocksInput) {
    _blocksInput = blocksInput;
    Q_EMIT WipeChanged();
}

} // namespace pw

#include "moc_TransitionManager.cpp"
