#pragma once

#include "Platform/Core/Json.h"

#include <filesystem>

namespace pw {

/// One of the files in Assets/Data. Throws if it is missing or no JSON object.
Json ReadShippedDataFile(std::string_view fileName);

/// A JSON file of the data folder that holds a copy of what the backend knows.
class CacheFile {
public:
    constexpr explicit CacheFile(const char* fileName) : _fileName(fileName) {}

    std::string Path() const;

    /// Hands the content to `use`. False if there is no file, or if it or `use` fails, which is logged.
    bool TryLoad(const std::function<void(const Json&)>& use) const;
    /// Throws on failure, leaving the old content.
    void Write(const Json& content) const;
    void Delete() const;

private:
    const char* _fileName;
};

/// The profile of the account and of the caches.
inline constexpr JsonProfile WithNulls{.WritesNulls = true};

} // namespace pw
