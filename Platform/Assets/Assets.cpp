/*
 * Turns string keys into files below an ordered list of root folders, and those into paths, text,
 * key lists or QML objects. A single key is looked up by Find, which takes the first root that has
 * it, so a folder put in front by AddRoot shadows the later ones. The root list is built on first
 * use from the program's own location. Reset empties it together with the loaded assets, and the
 * next lookup builds it afresh.
 */
#include "Platform/Assets/Assets.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Json.h"

#include <QCoreApplication>
#include <fnmatch.h>
#include <fstream>
#include <map>
#include <set>

namespace pw {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> s_roots;
std::map<std::string, std::unique_ptr<Asset>, std::less<>> s_loaded;

std::vector<fs::path>& Roots() {
    if (s_roots.empty()) {
        const fs::path build = fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path();
        // For a program in /game/build/bin the roots are /game/build/Assets, with symbolic links
        // resolved, and /game/build/Generated.
        s_roots = {fs::weakly_canonical(build / "Assets"), build / "Generated"};
    }
    return s_roots;
}

std::optional<fs::path> Find(std::string_view key, fs::file_type type = fs::file_type::regular) {
    const fs::path relative(key);
    // An absolute key has to be refused because joining it to a root would drop the root. The ".."
    // test compares whole path components, so "a/../b" is refused and "a..b" is not.
    if (relative.is_absolute() || std::ranges::find(relative, fs::path("..")) != relative.end())
        return std::nullopt;
    for (const fs::path& root : Roots()) {
        // With an error code a missing file just has another type, and the search moves on to the
        // next root instead of throwing.
        if (std::error_code ignored; fs::status(root / relative, ignored).type() == type)
            return root / relative;
    }
    return std::nullopt;
}

} // namespace

bool Assets::Exists(std::string_view key) {
    return Find(key).has_value();
}

fs::path Assets::Path(std::string_view key) {
    if (auto path = Find(key))
        return *std::move(path);
    throw MissingReferenceException("There is no asset '" + std::string(key) + "'.");
}

fs::path Assets::FolderPath(std::string_view folder) {
    if (auto path = Find(folder, fs::file_type::directory))
        return *std::move(path);
    throw MissingReferenceException("There is no asset folder '" + std::string(folder) + "'.");
}

std::string Assets::Read(std::string_view key) {
    const fs::path path = Path(key);
    // Reading fewer bytes than the size taken here counts as a failure; an empty file passes with
    // zero bytes.
    std::string content(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        throw Exception("The asset '" + std::string(key) + "' cannot be read.");
    return content;
}

std::vector<std::string> Assets::KeysIn(std::string_view folder, std::string_view ending) {
    // The set sorts the keys and lists a file that several roots have only once.
    std::set<std::string> keys;
    for (const fs::path& root : Roots()) {
        std::error_code missingFolder;
        // A root without this folder yields an end iterator and adds nothing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(ending))
                keys.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {keys.begin(), keys.end()};
}

std::vector<std::string> Assets::KeysWithLabel(std::string_view label) {
    const std::string pattern = ParseJson(Read("Labels.json")).value(std::string(label), "");
    if (pattern.empty())
        throw MissingReferenceException("There is no asset label '" + std::string(label) + "'.");
    // Only the folder before the first slash is searched, so a pattern has to start with a literal
    // folder name.
    std::vector<std::string> keys = KeysIn(pattern.substr(0, pattern.find('/')));
    std::erase_if(keys, [&](const std::string& key) { return fnmatch(pattern.c_str(), key.c_str(), FNM_PATHNAME); });
    return keys;
}

Asset& Assets::Load(std::string_view key) {
    if (const auto loaded = s_loaded.find(key); loaded != s_loaded.end())
        return *loaded->second;
    // The asset is stored before OnCreated runs, so loading the same key from there returns this
    // object and does not recurse.
    Asset& asset = *s_loaded.emplace(key, Qml::Create<Asset>(key)).first->second;
    asset.OnCreated();
    return asset;
}

void Assets::AddRoot(fs::path folder) {
    auto& roots = Roots();
    // Roots() has filled in the default folders by now; it would not add them to a list that
    // already had an entry.
    roots.insert(roots.begin(), std::move(folder));
}

void Assets::Reset() {
    s_loaded.clear();
    s_roots.clear();
}

} // namespace pw

#include "moc_Assets.cpp"
