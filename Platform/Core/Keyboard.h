#pragma once

#include "Platform/Core/Event.h"

#include <QtCore/qnamespace.h>

namespace pw {

/// Key presses for code that also runs without a window. The window, if there is one, raises them as a frame begins.
class Keyboard {
public:
    /// The key, and whether it went down. A held key does not repeat.
    static inline Event<Qt::Key, bool> KeyChanged;
};

} // namespace pw
