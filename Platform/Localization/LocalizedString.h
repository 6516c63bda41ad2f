#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pw {

class LocalizedString;

/// What fills a placeholder: a text, a number, or another entry, which is translated along with the outer one.
struct LocalizedArgument {
    LocalizedArgument() = default;
    LocalizedArgument(std::string text) : Value(std::move(text)) {}
    LocalizedArgument(const char* text) : Value(std::string(text)) {}
    LocalizedArgument(std::integral auto number) : Value(static_cast<std::int64_t>(number)) {}
    LocalizedArgument(std::floating_point auto number) : Value(static_cast<double>(number)) {}
    LocalizedArgument(const LocalizedString& entry);

    std::variant<std::string, std::int64_t, double, std::shared_ptr<const LocalizedString>> Value;
};

using LocalizedArguments = std::vector<LocalizedArgument>;

/// Names an entry of a string table, with the values for its placeholders. See Assets/Strings/README.md.
class LocalizedString {
public:
    static constexpr const char* DefaultTable = "Main";

    /// Makes a text safe to place in markup.
    using Escape = std::function<std::string(const std::string&)>;

    LocalizedString() = default;
    LocalizedString(std::string table, std::string key);
    /// From "KEY" or "Table/KEY".
    explicit LocalizedString(std::string_view reference);

    const std::string& Table() const { return _table; }
    const std::string& Key() const { return _key; }
    /// The form that the constructor takes.
    std::string Reference() const;
    bool IsEmpty() const { return _key.empty(); }
    /// Whether the tables have this entry.
    bool Exists() const;

    /// Sets {0}, {1} and so on.
    void SetArguments(const LocalizedArguments& arguments);
    /// Sets {name}.
    void SetVariable(const std::string& name, LocalizedArgument value);
    /// Forgets the arguments and the variables.
    void ClearVariables() { _variables.clear(); }
    const std::map<std::string, LocalizedArgument>& Variables() const { return _variables; }

    LocalizedString WithArguments(const LocalizedArguments& arguments) const;
    LocalizedString WithVariable(const std::string& name, LocalizedArgument value) const;
    template <class... Values>
    LocalizedString With(const Values&... arguments) const {
        return WithArguments({LocalizedArgument(arguments)...});
    }

    /// The text in the selected language; empty for an empty reference. A missing or broken entry is logged as an error
    /// and reads as its key. Text arguments pass through `escape`; the tables' own texts are trusted and do not.
    std::string GetLocalizedString(const Escape& escape = {}) const;

    /// Whether both name the same entry, whatever their arguments.
    bool operator==(const LocalizedString& other) const { return _table == other._table && _key == other._key; }

    // These let a field stand behind a QString property.
    LocalizedString& operator=(const QString& reference);
    bool operator==(const QString& reference) const;
    operator QString() const;

private:
    std::string _table = DefaultTable;
    std::string _key;
    std::map<std::string, LocalizedArgument> _variables;
};

/// The `Escape` for the labels' markup.
std::string EscapeMarkup(const std::string& text);

} // namespace pw
