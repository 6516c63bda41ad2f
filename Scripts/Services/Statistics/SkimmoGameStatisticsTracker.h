#pragma once

#include "Platform/Scene/Component.h"

#include <cstdint>

namespace pw {

enum class FriendlyMatchStateType : std::int32_t;

/// Counts the friendly matches that this device starts as their host.
class SkimmoGameStatisticsTracker : public Component {
    Q_OBJECT

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// Each lobby has a manager of its own, which is there from its first phase on.
    void OnFriendlyMatchChangedState(FriendlyMatchStateType state);
    void OnStartFriendlyMatch();
};

} // namespace pw
