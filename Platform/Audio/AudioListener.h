#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Where positional sounds are heard from: the listener that was enabled last. With none, nothing falls off.
class AudioListener : public Component {
    Q_OBJECT

public:
    /// Holds every sound where it is, as going to the background also does.
    static inline bool IsPaused = false;

    static AudioListener* Current();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace pw
