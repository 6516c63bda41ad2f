/*
 * Checks how translated texts are looked up, filled in, escaped and switched, and what faulty
 * tables give. The fixture writes its own tables beside the shipped ones; the folder is the first
 * half of a key such as Birds/ROBIN, and a bare key is looked up in Main. The last test runs the
 * search for problems on the shipped tables alone.
 */
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/StringTables.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;

struct Translation : EngineTest {
    Translation() {
        WriteAsset("Strings/Birds/test-sets.json",
                   R"({"ROBIN": {"en": "<i>Robin</i> {0}", "de": "<i>Rotkehlchen</i> {0}"}})");
        WriteAsset("Strings/Main/test-eggs.json", R"({
            "FOUND": {"en": "{who}'s {0, plural, one {egg} other {# eggs}}: {set}",
                      "de": "{0, plural, one {Ein Ei} other {# Eier}} von {who}: {set}"},
            "TIMES": "x{0}"})");
    }
};

TEST_F(Translation, FillsInArgumentsAndEscapesOnlyThoseThatAreNotOurs) {
    Localization::SetSelectedLocale("en");
    LocalizedString found;
    found = QString("FOUND");
    found.SetVariable("who", "<img>{0}");
    found.SetVariable("set", LocalizedString("Birds/ROBIN").With("&"));

    // The braces inside an argument are not filled in again.
    EXPECT_EQ(found.With(1).GetLocalizedString(), "<img>{0}'s egg: <i>Robin</i> &");
    Localization::SetSelectedLocale("de");
    // The argument's markup is escaped while the nested string keeps the tags of its own table,
    // though its argument is escaped too. German groups the thousands with a dot.
    EXPECT_EQ(found.With(1200).GetLocalizedString(EscapeMarkup),
              "1.200 Eier von &lt;img&gt;{0}: <i>Rotkehlchen</i> &amp;");
    EXPECT_EQ(LocalizedString("TIMES").With(1.5f).GetLocalizedString(), "x1,5");
}

TEST_F(Translation, TheLanguageSwitchesLiveAndIsRemembered) {
    Localization::SetSelectedLocale("en");
    Mortal label;
    std::vector<std::string> seen;
    // The listener builds its text inside the call, so the new language must be in force before
    // the event is raised.
    Localization::SelectedLocaleChanged.Subscribe(
        &label, [&](const Locale&) { seen.push_back(LocalizedString("Birds/ROBIN").With(1).GetLocalizedString()); });

    Localization::SetSelectedLocale("de");
    EXPECT_THAT(seen, testing::ElementsAre("<i>Rotkehlchen</i> 1"));
    EXPECT_ANY_THROW(Localization::SetSelectedLocale("tlh"));

    RestartEngine();
    // The refused language must not have replaced German as the remembered choice.
    EXPECT_EQ(Localization::SelectedLocale().NativeName, "Deutsch");
}

TEST_F(Translation, FaultyEntriesAreFoundAndStillGiveSomeText) {
    WriteAsset("Strings/Main/faults.json", R"({
        "TIMES": "again",
        "HALF": {"en": "Half", "es": "Mitad"},
        "OPEN": {"en": "Fine", "es": "Bien", "de": "{0"},
        "TYPO": {"en": "{name}", "es": "Hola", "de": "{nmae}"}})");
    WriteAsset("Strings/Main/torn.json", "{");
    EXPECT_THAT(Localization::Tables().FindProblems(),
                testing::IsSupersetOf({HasSubstr("Main/TIMES is defined again"), HasSubstr("torn.json"),
                                       HasSubstr("Main/HALF lacks de"), HasSubstr("Main/OPEN does not parse"),
                                       HasSubstr("Main/TYPO has an unknown argument")}));

    Localization::SetSelectedLocale("de");
    // A missing translation falls back to English, while a broken or absent entry gives its key.
    EXPECT_EQ(LocalizedString("HALF").GetLocalizedString(), "Half");
    EXPECT_EQ(LocalizedString("OPEN").GetLocalizedString(), "OPEN");
    EXPECT_EQ(LocalizedString("ABSENT").GetLocalizedString(), "ABSENT");
    // Only the broken and the absent entry are logged, once each.
    EXPECT_EQ(TakeLog("OPEN"), 1);
    EXPECT_EQ(TakeLog("ABSENT"), 1);
}

using ShippedStrings = EngineTest;

TEST_F(ShippedStrings, EveryEntryIsCompleteAndWellFormed) {
    for (const std::string& problem : Localization::Tables().FindProblems())
        ADD_FAILURE() << problem;
}

} // namespace
} // namespace pw
