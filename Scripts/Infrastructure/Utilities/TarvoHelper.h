#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Stands in for a component where code has none of its own, and outlives every scene.
class TarvoHelper : public Component {
public:
    static inline Event<> ApplicationPaused;
    static inline Event<> ApplicationUnpaused;

    static void ClearSubscribers();
    static void Initialize();

    /// Calls `routine` and keeps it until its task has ended, so it may be a coroutine lambda with captures.
    static Routine BeginRoutine(std::function<Task<>()> routine);
    static void EndRoutine(const Routine& handle) { handle.Stop(); }
    static void EndAllRoutines();

private:
    void OnAppPaused(bool isPaused) override;
    Routine Run(std::function<Task<>()> routine);

    static inline Ref<TarvoHelper> _instance;
};

} // namespace pw
