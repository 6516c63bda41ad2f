/*
 * Keeps the selected language and the string tables in one state, built on first use and dropped
 * at shutdown. Locales are handed around as pointers into the tables' own list, so they hold only
 * as long as that state.
 */
#include "Platform/Localization/Localization.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Localization/StringTables.h"

#include <QLocale>

namespace pw {
namespace {

constexpr const char* SelectedLocaleKey = "selected_locale";

struct State : Mortal {
    State() : Selected(FirstChoice()) {}

    // Must stay above `Selected`, whose initializer already searches the tables.
    StringTables Tables;
    const Locale* Selected;

    const Locale* Find(const std::string& code) const {
        const auto found = std::ranges::find(Tables.Locales(), code, &Locale::Code);
        return found != Tables.Locales().end() ? &*found : nullptr;
    }

    const Locale* FirstChoice() const {
        if (const Locale* chosen = Find(PlayerPrefs().GetString(SelectedLocaleKey)))
            return chosen;
        for (const QString& language : QLocale::system().uiLanguages()) {
            // Only the part before the first hyphen counts: "de-AT" looks for "de".
            if (const Locale* spoken = Find(language.section('-', 0, 0).toStdString()))
                return spoken;
        }
        // There is a first one, since `StringTables` throws when no language is listed.
        return &Tables.Locales().front();
    }
};

State& Current() {
    static std::optional<State> state;
    if (!state)
        Application::ShuttingDown.Subscribe(&state.emplace(), [] { state.reset(); });
    return *state;
}

} // namespace

const std::vector<Locale>& Localization::AvailableLocales() {
    return Tables().Locales();
}

const Locale& Localization::SelectedLocale() {
    return *Current().Selected;
}

void Localization::SetSelectedLocale(const std::string& code) {
    const Locale* locale = Current().Find(code);
    if (!locale)
        throw ArgumentException("There is no language \"" + code + "\".", "code");

    // Saved even if the language stays the same, as it may so far have come from the device and
    // not from a choice.
    PlayerPrefs().SetString(SelectedLocaleKey, code);
    PlayerPrefs().Save();
    // The exchange comes before the event, so listeners that ask for `SelectedLocale` get the new
    // one.
    if (std::exchange(Current().Selected, locale) != locale)
        SelectedLocaleChanged.Raise(*locale);
}

const StringTables& Localization::Tables() {
    return Current().Tables;
}

} // namespace pw
