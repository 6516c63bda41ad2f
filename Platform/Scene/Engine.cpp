#include "Platform/Scene/Engine.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Application.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scenes.h"

#include <QQmlEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pw {

namespace {

/// What a scene held lies spread through the heap among what outlives it, and the allocator keeps every page that it
/// has ever used unless told to give back those that are free: over an hour of holes that grew a game by tens of
/// megabytes that it did not use.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Blocks of this many bytes or more, pictures and the drawing's textures, each get pages of their own.
constexpr int LargeBlock = 1 << 20;
/// Free bytes at the top of the heap beyond this go back at once.
constexpr int KeptTop = 4 << 20;

Ref<Engine> s_engine;

void Raise(const Event<>& phase) {
    LogExceptions([&] { phase.Raise(); });
}

} // namespace

Engine::Engine() {
    if (s_engine)
        throw InvalidOperationException("An engine is already running.");
    s_engine = this;
    Clock::Reset();
    Scenes::Start();
    Application::FocusChanged.Subscribe(this, [this](bool hasFocus) {
        ForEachRunning([hasFocus](Component& component) { component.OnAppFocus(hasFocus); });
    });
    Application::PauseChanged.Subscribe(this, [this](bool isPaused) {
        ForEachRunning([isPaused](Component& component) { component.OnAppPaused(isPaused); });
    });
}

Engine::~Engine() {
    ForEachRunning([](Component& component) { component.OnAppQuit(); });
    Scenes::DestroyAll();
    Clock::Reset();
    Raise(Application::ShuttingDown);
    FinishDestruction();
    Assets::Reset();
    Qml::Reset();
}

void Engine::LimitHeldMemory() {
#if defined(__GLIBC__)
    // Left to itself, the allocator raises both limits to the size of each large block that is freed, up to 32 and
    // 64 MB: after a hole's pictures had gone, those of the next were carved from the heap, and the pages that they
    // left free stayed with the game until a scene unloaded.
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, KeptTop);
#endif
}

void Engine::Step(float seconds) {
    s_engine->RunFrame(seconds);
}

void Engine::RunFrame(float seconds) {
    Clock::Advance(seconds);
    Raise(Application::FrameStarted);
    for (_physicsTimeOwed += Time::DeltaTime(); _physicsTimeOwed >= Time::FixedDeltaTime;
         _physicsTimeOwed -= Time::FixedDeltaTime)
        Update(&Component::OnPhysicsStep);
    Update(&Component::OnFrameUpdate);
    Clock::ResumeWaits();
    Raise(Application::TweensUpdating);
    Update(&Component::OnLateFrameUpdate);
    Clock::ResumeEndOfFrameWaits();
    FinishDestruction();
    CloseUpdateGaps();
    Raise(Application::FrameEnded);
}

void Engine::StartNewComponents() {
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (component && component->_isRunning && !std::exchange(component->_isStarted, true))
                LogExceptions([&] { component->OnStarted(); });
        }
    }
}

void Engine::Update(void (Component::*hook)()) {
    StartNewComponents();
    ForEachRunning([hook](Component& component) {
        if (component._isStarted)
            (component.*hook)();
    });
}

template <class Function>
void Engine::ForEachRunning(Function function) {
    // By index, and only those present now: hooks enable and disable others.
    for (size_t slot = 0, count = _running.size(); slot < count; ++slot) {
        if (Component* component = _running[slot])
            LogExceptions([&] { function(*component); });
    }
}

void Engine::FinishDestruction() {
    while (!_endOfFrameActions.empty()) {
        for (const auto& action : std::exchange(_endOfFrameActions, {}))
            action();
    }
    if (_destroyed.empty())
        return;
    // A binding runs once more when a sibling that it names is deleted first, and its complaint means nothing.
    const QSignalBlocker quiet(Qml::SharedEngine());
    for (const QPointer<QObject>& object : std::exchange(_destroyed, {}))
        delete object.data();
    if (Scenes::TakeUnloaded())
        ReturnFreedMemory();
}

void Engine::CloseUpdateGaps() {
    if (std::erase(_running, nullptr) == 0)
        return;
    for (size_t slot = 0; slot < _running.size(); ++slot)
        _running[slot]->_updateSlot = slot;
}

void Engine::StartUpdating(Component& component) {
    component._updateSlot = s_engine->_running.size();
    s_engine->_running.push_back(&component);
    if (!component._isStarted)
        s_engine->_unstarted.push_back(&component);
}

void Engine::StopUpdating(Component& component) {
    s_engine->_running[component._updateSlot] = nullptr;
}

void Engine::AtEndOfFrame(std::function<void()> action) {
    s_engine->_endOfFrameActions.push_back(std::move(action));
}

void Engine::DeleteAtEndOfFrame(QObject& object) {
    s_engine->_destroyed.emplace_back(&object);
}

} // namespace pw
