#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Log.h"

namespace pw::LogHook {

/// Raised for every entry that the calling thread logs, after it has been written. A listener must not log.
Event<const LogEntry&>& MessageReceived();

} // namespace pw::LogHook
