#pragma once

#include "Platform/Core/Event.h"

namespace pw {

/// What the game's controls tell their listeners, among them `CustomButtonFeedback`.
class ICustomSelectable {
public:
    Event<> OnClick;
    Event<> OnHighlight;
    Event<> OnUnhighlight;
    /// A finger came down or went up, whether or not the control may be used.
    Event<> OnPress;
    Event<> OnRelease;

protected:
    ~ICustomSelectable() = default;
};

} // namespace pw
