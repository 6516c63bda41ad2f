#pragma once

#include "Platform/Core/Lifetime.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace pw {

class Component;

/// Runs the scenes. There is one at a time, made after Qt's application object; it needs no window.
class Engine : public Mortal {
public:
    Engine();
    /// Tells the components that the app quits, then destroys every object and cancels every wait.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame, `seconds` of real time after the last. In order: `Application::FrameStarted`, physics steps, frame
    /// updates, waits, tweens, late updates, end-of-frame waits, destruction, `Application::FrameEnded`.
    static void Step(float seconds);

    /// Has the allocator give back what a picture or texture held as soon as it is freed. Call it before any thread
    /// starts.
    static void LimitHeldMemory();

private:
    friend class Component;
    friend class SceneObject;

    static void StartUpdating(Component& component);
    static void StopUpdating(Component& component);
    static void AtEndOfFrame(std::function<void()> action);
    static void DeleteAtEndOfFrame(QObject& object);

    void RunFrame(float seconds);
    void StartNewComponents();
    void Update(void (Component::*hook)());
    template <class Function>
    void ForEachRunning(Function function);
    void FinishDestruction();
    void CloseUpdateGaps();

    /// In the order they were enabled. One that stops leaves a gap until the end of the frame.
    std::vector<Component*> _running;
    std::vector<Ref<Component>> _unstarted;
    std::vector<std::function<void()>> _endOfFrameActions;
    std::vector<QPointer<QObject>> _destroyed;
    float _physicsTimeOwed = 0;
};

} // namespace pw
