/*
 * Turns a reference to a table entry into text. The reference only holds names and values; each
 * request looks the pattern up again, so the same object follows a change of language. `TextIn`
 * converts the values, calling itself for nested entries, and passes them with the pattern to
 * `MessagePattern::Format`.
 */
#include "Platform/Localization/LocalizedString.h"

#include "Platform/Core/Log.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/MessagePattern.h"
#include "Platform/Localization/StringTables.h"

namespace pw {

// Copies the entry, so later changes to the original do not reach this argument.
LocalizedArgument::LocalizedArgument(const LocalizedString& entry) : Value(std::make_shared<LocalizedString>(entry)) {}

LocalizedString::LocalizedString(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key)) {}

LocalizedString::LocalizedString(std::string_view reference) {
    // Splits at the first slash: "Menu/PLAY/NOW" is key "PLAY/NOW" in table "Menu". Without a
    // slash the default table stays.
    if (const size_t slash = reference.find('/'); slash != std::string_view::npos) {
        _table = reference.substr(0, slash);
        reference.remove_prefix(slash + 1);
    }
    _key = reference;
}

std::string LocalizedString::Reference() const {
    return _table == DefaultTable || IsEmpty() ? _key : _table + '/' + _key;
}

bool LocalizedString::Exists() const {
    // Also true if only the first language has the entry, because `Find` falls back to it.
    return Localization::Tables().Find(_table, _key, Localization::SelectedLocale().Code) != nullptr;
}

void LocalizedString::SetArguments(const LocalizedArguments& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i)
        SetVariable(std::to_string(i), arguments[i]);
    // Removes what a longer earlier list left behind. After three arguments, setting one replaces
    // "0", erases "1" and "2", and stops at "3", which is not there. Named variables stay.
    for (size_t stale = arguments.size(); _variables.erase(std::to_string(stale));)
        ++stale;
}

void LocalizedString::SetVariable(const std::string& name, LocalizedArgument value) {
    _variables.insert_or_assign(name, std::move(value));
}

LocalizedString LocalizedString::WithArguments(const LocalizedArguments& arguments) const {
    LocalizedString copy = *this;
    copy.SetArguments(arguments);
    return copy;
}

LocalizedString LocalizedString::WithVariable(const std::string& name, LocalizedArgument value) const {
    LocalizedString copy = *this;
    copy.SetVariable(name, std::move(value));
    return copy;
}

std::string LocalizedString::GetLocalizedString(const Escape& escape) const {
    return IsEmpty() ? std::string() : Localization::TextIn(Localization::SelectedLocale(), *this, escape);
}

std::string Localization::TextIn(const Locale& locale, const LocalizedString& entry,
                                 const LocalizedString::Escape& escape) {
    const std::string& language = locale.Code;
    const std::string* pattern = Localization::Tables().Find(entry.Table(), entry.Key(), language);
    if (!pattern) {
        Log::Error("The string table \"{0}\" has no entry \"{1}\".", entry.Table(), entry.Key());
        // The key stands in for the text, so a caller gets something to show and no exception.
        return entry.Key();
    }

    MessagePattern::Values values;
    for (const auto& [name, argument] : entry.Variables()) {
        std::visit(
            [&, &value = values[name]]<class T>(const T& given) {
                if constexpr (std::is_arithmetic_v<T>)
                    value = given;
                else if constexpr (std::is_same_v<T, std::string>)
                    value = escape ? escape(given) : given;
                else
                    value = given->IsEmpty() ? std::string() : TextIn(locale, *given, escape);
            },
            argument.Value);
    }

    // An error inside a nested entry is caught by the inner call, so only that placeholder reads
    // as a key.
    try {
        return MessagePattern::Format(*pattern, language, values);
    } catch (const std::exception& error) {
        Log::Error("The text of {0} in \"{1}\" cannot be written: {2}", entry.Reference(), language, error.what());
        return entry.Key();
    }
}

LocalizedString& LocalizedString::operator=(const QString& reference) {
    // Replaces the whole object, so arguments and variables set before are gone.
    return *this = LocalizedString(reference.toStdString());
}

bool LocalizedString::operator==(const QString& reference) const {
    // Parsing first makes "Main/OK" equal to "OK".
    return *this == LocalizedString(reference.toStdString());
}

LocalizedString::operator QString() const {
    return QString::fromStdString(Reference());
}

std::string EscapeMarkup(const std::string& text) {
    // Not for text that is already escaped: the ampersands of its entities would be escaped again.
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

} // namespace pw
