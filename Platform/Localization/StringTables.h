#pragma once

#include "Platform/Localization/Locale.h"

#include <map>
#include <string>
#include <vector>

namespace pw {

/// The contents of Assets/Strings.
class StringTables {
public:
    /// Throws without a list of languages. A damaged table file is only left out, and listed by `FindProblems`.
    StringTables();

    const std::vector<Locale>& Locales() const { return _locales; }

    /// The entry's pattern in that language, else in the first language, else none.
    const std::string* Find(const std::string& table, const std::string& key, const std::string& language) const;

    /// One line for each thing that a translator should mend.
    std::vector<std::string> FindProblems() const;

private:
    using PatternsByLanguage = std::map<std::string, std::string>;

    void ReadFile(const std::string& assetKey);
    void CheckEntry(const std::string& name, const PatternsByLanguage& entry, std::vector<std::string>& problems) const;

    std::vector<Locale> _locales;
    /// By "Table/KEY".
    std::map<std::string, PatternsByLanguage> _entries;
    std::vector<std::string> _readProblems;
};

} // namespace pw
