#pragma once

#include "Platform/Core/Event.h"

namespace pw {

struct NetworkUtils {
    /// The connection is too slow or too uneven for smooth play. Raised again and again while that lasts.
    static inline Event<> NetworkIssueDetectedEvent;
};

} // namespace pw
