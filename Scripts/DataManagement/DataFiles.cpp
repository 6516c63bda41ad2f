/*
 * Reads the JSON files shipped with the game and manages the cache files in the persistent data
 * folder. A bad shipped file throws, while a bad cache is logged and treated like a missing one,
 * so callers can fall back.
 */
#include "Scripts/DataManagement/DataFiles.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Log.h"

namespace pw {

Json ReadShippedDataFile(std::string_view fileName) {
    Json content = ParseJson(Assets::Read(fmt::format("Data/{0}", fileName)));
    if (!content.is_object())
        throw JsonException(fmt::format("'{0}' holds no JSON object.", fileName));
    return content;
}

std::string CacheFile::Path() const {
    return Application::PersistentDataPath() / _fileName;
}

bool CacheFile::TryLoad(const std::function<void(const Json&)>& use) const {
    try {
        const std::optional<std::string> text = Files::Read(Path());
        // `use` runs inside the `try`, so valid JSON of the wrong shape also counts as unreadable.
        if (text)
            use(ParseJson(*text));
        return text.has_value();
    } catch (const std::exception& error) {
        Log::Error("The cache {0} is unreadable, so it is ignored. {1}", Path(), error.what());
        return false;
    }
}

void CacheFile::Write(const Json& content) const {
    Files::WriteAtomically(Path(), DumpJson(content));
}

void CacheFile::Delete() const {
    // `std::filesystem::remove` does not treat a missing file as an error.
    LogExceptions([this] { std::filesystem::remove(Path()); });
}

} // namespace pw
