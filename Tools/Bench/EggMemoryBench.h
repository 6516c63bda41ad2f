#pragma once

namespace pw {

/// Hatching fills the caches of birds' pictures for the rest of the process, so the egg benchmarks are registered after
/// every other, which their files register as the program starts, and run after those that draw.
void RegisterEggMemory();

} // namespace pw
