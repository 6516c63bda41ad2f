#pragma once

#include "Platform/Core/Color.h"

namespace pw::SkimmoGlobals {

inline constexpr Color BotColor = Color::Black();

} // namespace pw::SkimmoGlobals
