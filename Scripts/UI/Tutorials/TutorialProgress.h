#pragma once

#include "Platform/Core/Event.h"

#include <string>

namespace pw {

/// What the tutorials tell the layers below them, which cannot see `TutorialManager`. It raises these under its own
/// names.
struct TutorialProgress {
    /// The tutorial's id.
    static inline Event<const std::string&> Started;
    /// The id, and whether it was skipped. A tutorial that fails raises only `Started`.
    static inline Event<const std::string&, bool> Completed;
};

} // namespace pw
