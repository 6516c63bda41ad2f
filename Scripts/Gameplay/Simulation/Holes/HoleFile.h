#pragma once

#include "Platform/Core/Exception.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace pw {

/// A hole that cannot be played. The message names the hole, the line and what is wrong.
class HoleError : public Exception {
public:
    using Exception::Exception;
};

/// Reads the format of docs/holes.md. Throws `HoleError`.
std::shared_ptr<const HoleDefinition> ParseHole(std::string name, std::string_view text);
/// The hole is named after its folder and file: "FirstFlight-01". Throws `HoleError`.
std::shared_ptr<const HoleDefinition> LoadHole(const std::filesystem::path& file);

} // namespace pw
