#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace pw::rules {

using Json = nlohmann::ordered_json;

/// Parses the JSON file and returns what `read` makes of it. Any failure is a `std::runtime_error` naming the file.
template <class Read>
auto ReadDataFile(const std::filesystem::path& path, Read read) {
    try {
        std::ifstream file(path);
        if (!file)
            throw std::runtime_error("cannot be opened");
        return read(Json::parse(file));
    } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

} // namespace pw::rules
