/*
 * Loads the languages and then the table files into one map from "Table/KEY" to a pattern for each
 * language. Trouble in a table file is collected while reading, and `FindProblems` adds what a
 * check of the finished entries turns up. After construction nothing changes, so the pointers from
 * `Find` last as long as the tables.
 */
#include "Platform/Localization/StringTables.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Localization/MessagePattern.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pw {

StringTables::StringTables() {
    const std::string languagesKey = "Strings/Languages.json";
    // Read first and outside the `try` below: `ReadFile` needs the languages, and an error here
    // must reach the caller.
    for (const auto& language : nlohmann::json::parse(Assets::Read(languagesKey)))
        _locales.push_back({language.at("code"), language.at("name")});
    if (_locales.empty())
        throw Exception(languagesKey + " lists no language.");

    for (const std::string& assetKey : Assets::KeysIn("Strings", ".json")) {
        try {
            if (assetKey != languagesKey)
                ReadFile(assetKey);
        } catch (const std::exception& error) {
            _readProblems.push_back(fmt::format("{0} cannot be read: {1}", assetKey, error.what()));
        }
    }
}

void StringTables::ReadFile(const std::string& assetKey) {
    // The folder names the table: "Strings/Menu/Play.json" belongs to "Menu", and files in one
    // folder share a table.
    const std::string table = std::filesystem::path(assetKey).parent_path().filename();

    // The parser lets a repeated key replace the first, so repeats are caught as the keys go by.
    const auto claimKey = [&](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& key) {
        // Depth 1 holds the entry keys; the language codes inside an entry lie deeper. As
        // `_entries` is shared, a key repeated in another file of the same table is noticed as
        // well.
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
            const std::string name = table + '/' + key.get<std::string>();
            if (!_entries.try_emplace(name).second)
                _readProblems.push_back(fmt::format("{0} is defined again in {1}", name, assetKey));
        }
        return true;
    };

    const auto content = nlohmann::json::parse(Assets::Read(assetKey), claimKey);
    for (const auto& [key, texts] : content.items()) {
        PatternsByLanguage& entry = _entries[table + '/' + key];
        for (const Locale& locale : _locales) {
            // A plain string serves all languages. Otherwise a language without a text is left
            // out, which lets `Find` fall back.
            if (texts.is_string())
                entry[locale.Code] = texts;
            else if (texts.contains(locale.Code))
                entry[locale.Code] = texts[locale.Code];
        }
    }
}

const std::string* StringTables::Find(const std::string& table, const std::string& key,
                                      const std::string& language) const {
    const auto entry = _entries.find(table + '/' + key);
    if (entry == _entries.end())
        return nullptr;
    // An empty pattern counts as found here, although `CheckEntry` reports it as lacking.
    for (const std::string& code : {language, _locales.front().Code}) {
        if (const auto pattern = entry->second.find(code); pattern != entry->second.end())
            return &pattern->second;
    }
    return nullptr;
}

std::vector<std::string> StringTables::FindProblems() const {
    std::vector<std::string> problems = _readProblems;
    for (const auto& [name, entry] : _entries)
        CheckEntry(name, entry, problems);
    return problems;
}

void StringTables::CheckEntry(const std::string& name, const PatternsByLanguage& entry,
                              std::vector<std::string>& problems) const {
    // The arguments of the first language whose pattern parses. Unset differs from an empty set,
    // which means that no argument is allowed.
    std::optional<std::set<std::string>> known;
    for (const Locale& locale : _locales) {
        const auto pattern = entry.find(locale.Code);
        if (pattern == entry.end() || pattern->second.empty()) {
            problems.push_back(fmt::format("{0} lacks {1}", name, locale.Code));
            continue;
        }
        try {
            MessagePattern::Format(pattern->second, locale.Code, {});
            const std::set<std::string> used = MessagePattern::ArgumentNames(pattern->second);
            if (!known)
                known = used;
            else if (!std::ranges::includes(*known, used))
                problems.push_back(fmt::format("{0} has an unknown argument in {1}", name, locale.Code));
        } catch (const std::exception& error) {
            problems.push_back(fmt::format("{0} does not parse in {1}: {2}", name, locale.Code, error.what()));
        }
    }
}

} // namespace pw
