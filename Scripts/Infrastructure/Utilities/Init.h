#pragma once

namespace pw::Init {

/// Starts the process-wide services: the tagged log, the frame rate, the launch count and `TarvoHelper`.
/// Call it once the engine runs, before the first scene loads.
void Initialize();

} // namespace pw::Init
