#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Localization/Locale.h"
#include "Platform/Localization/LocalizedString.h"

#include <vector>

namespace pw {

class StringTables;

/// The language of the whole app.
class Localization {
public:
    /// In the order of the picker.
    static const std::vector<Locale>& AvailableLocales();

    /// The player's choice; before there is one, the device's language if we have it, else the first.
    static const Locale& SelectedLocale();
    /// Switches at once and remembers the choice. Throws for a language that we do not have.
    static void SetSelectedLocale(const Locale& locale) { SetSelectedLocale(locale.Code); }
    static void SetSelectedLocale(const std::string& code);

    /// The entry in that language, whichever is selected.
    static std::string TextIn(const Locale& locale, const LocalizedString& entry,
                              const LocalizedString::Escape& escape = {});

    /// Whatever shows a localized text listens to this.
    static inline Event<const Locale&> SelectedLocaleChanged;

    /// Read from the assets on first use, and kept for as long as the engine runs.
    static const StringTables& Tables();
};

} // namespace pw
