/*
 * Checks what analytics events contain, from the formatting of single values up to the events that
 * a signed-in player causes. The AnalyticsValues tests call the manager's formatting functions
 * directly. The AnalyticsEvents tests act on a session and account, and the game's listener turns
 * what happens into events that a recording back end keeps for comparison. The same sale or count
 * can be written differently for different receivers, so the expected texts are exact.
 */
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Scene/Template.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Services/Analytics/SkimmoAnalyticsEventListener.h"
#include "Scripts/Services/Analytics/SkimmoAnalyticsManager.h"
#include "Scripts/Services/Purchasing/InAppPurchaseDetails.h"
#include "Tarvo-Utilities/Runtime/Analytics/TarvoAnalytics.h"
#include "Tests/Scripts/Backend/PlayerTest.h"
#include "Tests/Scripts/Services/Analytics/RecordingAnalytics.h"

#include <QLocale>
#include <climits>
#include <locale>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Manager = SkimmoAnalyticsManager;
using Rarity = BirdPart::PartRarity;

/// Decimal comma and grouping dot, as in much of Europe.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character with the value 3, not the digit: groups of three, repeated to the left.
    std::string do_grouping() const override { return "\3"; }
};

TEST(AnalyticsValues, AreWrittenAsInEnglishWhateverTheDevicesLanguage) {
    // The locale takes ownership of the facet, so the new needs no delete. From here on, code that
    // formats through the global locale would write 2.500,50.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // INT_MIN is included because its positive counterpart does not fit in an int, which breaks
    // formatting that negates first and adds the sign later.
    const std::pair<int, const char*> ints[] = {{0, "0"},
                                                {999, "999"},
                                                {2500, "2,500"},
                                                {-1, "-1"},
                                                {-1234, "-1,234"},
                                                {1234567, "1,234,567"},
                                                {INT_MIN, "-2,147,483,648"}};
    for (const auto& [value, text] : ints)
        EXPECT_EQ(Manager::SanitizeInt(value), text) << value;
    // An amount that rounds to zero loses its sign: -0.001 becomes "0.00", not "-0.00".
    const std::pair<float, const char*> amounts[] = {
        {4.99f, "4.99"},   {2500.5f, "2,500.50"},   {0, "0.00"},
        {-0.001f, "0.00"}, {-1234.5f, "-1,234.50"}, {499 / 100.0f, "4.99"}};
    for (const auto& [value, text] : amounts)
        EXPECT_EQ(Manager::SanitizeCurrency(value), text) << value;
    // Plain doubles get neither grouping nor padding, unlike the amounts above.
    EXPECT_EQ(Manager::SanitizeDouble(0.0125), "0.0125");
    EXPECT_EQ(Manager::SanitizeDouble(45.0), "45");
    EXPECT_EQ(Manager::SanitizeDouble(1234567.5), "1234567.5");

    // Both settings are process-wide and would change the formatting in later tests.
    std::locale::global(previous);
    QLocale::setDefault(QLocale::c());
}

// Spaces at the ends become hyphens too and are not trimmed, while a tab or line break disappears:
// " Desert Dunes 2 " keeps a hyphen on both sides, but "\tTraining\n" is just "training".
TEST(AnalyticsValues, IdsAreLowerCaseWithHyphensForBlanks) {
    const std::pair<const char*, const char*> ids[] = {
        {"Desert Dunes 2", "desert-dunes-2"},
        {"dESERT DUNES 2", "desert-dunes-2"},
        {" Desert Dunes 2 ", "-desert-dunes-2-"},
        {"", ""},
        {"\tTraining\n", "training"},
        {"ShopMenu", "shopmenu"},
    };
    for (const auto& [text, id] : ids)
        EXPECT_EQ(Manager::SanitizeIdString(text), id) << text;
    EXPECT_EQ(Manager::SanitizeCourseName("Training Grounds"), "training-grounds");
    EXPECT_EQ(Manager::SanitizeBool(false), "false");
    EXPECT_EQ(Manager::SanitizeEventNameForPlacementType(AnalyticsAdPlacementType::Banner, "AdClosed"),
              "BannerAdClosed");
    // A placement outside the known ones adds no prefix and raises no error, in contrast to the
    // rarity and game type below.
    EXPECT_EQ(Manager::SanitizeEventNameForPlacementType(static_cast<AnalyticsAdPlacementType>(3), "AdClosed"),
              "AdClosed");
}

TEST(AnalyticsValues, AnUnknownRarityOrGameTypeIsAnError) {
    EXPECT_EQ(Manager::SanitizeRarity(Rarity::Legendary), "legendary");
    EXPECT_EQ(Manager::SanitizeGameType(SkimmoGameType::LowestFlaps), "lowestFlaps");
    // Caught by hand because the error's details matter, not just its type. ADD_FAILURE is reached
    // when nothing was thrown.
    try {
        Manager::SanitizeRarity(static_cast<Rarity>(9));
        ADD_FAILURE() << "No error.";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParameterName, "rarity");
    }
    try {
        Manager::SanitizeGameType(static_cast<SkimmoGameType>(5));
        ADD_FAILURE() << "No error.";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Game type not found: 5");
    }
}

/// The signed-out session and a real server, with the game's listener and a back end that records.
class AnalyticsEvents : public PlayerTest {
protected:
    static constexpr const char* OfflineKey = SkimmoAnalyticsEventListener::ANALYTICS_PREF_NUM_MATCHES_PLAYED_OFFLINE;

    AnalyticsEvents() {
        // The template has to be written before it can be instantiated.
        WriteAsset("Templates/TestNetwork.qml", "WorldObject { NetworkManager {} }");
        Instantiate("TestNetwork");
        Instantiate("Analytics/EventListener");
        // The recorder is passed by address and stays a member of the fixture, so tests can read
        // it while events arrive.
        TarvoAnalytics::Initialize({&_analytics}, true);
        Step(2);
    }

    // Waits until hosting has finished, so a caller can check the match count straight afterwards.
    void PlaySinglePlayerHole() {
        Await(Session().HostLocally(SkimmoSerialization::SerializeJObject(SkimmoMatchDetails())));
    }

    RecordingAnalytics _analytics;
};

TEST_F(AnalyticsEvents, ALevelJumpSendsEachLevelGainedWithTheAccountsAgeInDays) {
    // 36 hours are one and a half days and must be reported as "1": the age counts whole days.
    Account().CreatedAt = Time::UtcNow() - std::chrono::hours(36);
    Account().SetXP(XPLevel::GetLevel(3)->Experience);
    // Reaching level 3 sends events of its own, which would otherwise stand in front of the
    // expected ones.
    _analytics.Calls.clear();
    Account().SetXP(XPLevel::GetLevel(6)->Experience);
    // ElementsAre also fixes the order and allows no extras: going from 3 to 6 must give 4, 5 and
    // 6, one event for each and no summary.
    EXPECT_THAT(_analytics.EventsNamed("PlayerLevelledUp"),
                ElementsAre(ElementsAre(Pair("level", "4"), Pair("accountAgeInDays", "1")),
                            ElementsAre(Pair("level", "5"), Pair("accountAgeInDays", "1")),
                            ElementsAre(Pair("level", "6"), Pair("accountAgeInDays", "1"))));
}

TEST_F(AnalyticsEvents, MatchesPlayedSignedOutAreReportedOnceAtTheNextSignIn) {
    PlaySinglePlayerHole();
    PlaySinglePlayerHole();
    EXPECT_EQ(PreferencesStore().GetInt(OfflineKey), 2);

    // Signing in sends the stored count of 2 and removes the key, so the same matches cannot be
    // reported again.
    SignIn();
    EXPECT_THAT(_analytics.EventsNamed("PlayerHasPlayedOffline"),
                ElementsAre(ElementsAre(Pair("numMatchesPlayedOffline", "2"))));
    EXPECT_FALSE(PreferencesStore().HasKey(OfflineKey));
    PlaySinglePlayerHole();
    // A second sign-in with nothing stored must stay silent instead of reporting zero.
    SignIn();
    EXPECT_EQ(_analytics.EventsNamed("PlayerHasPlayedOffline").size(), 1u) << "Signed in, a match is not counted.";
    EXPECT_FALSE(PreferencesStore().HasKey(OfflineKey));
}

TEST_F(AnalyticsEvents, ShoppingAndHatchingAreReportedWithTheirIdsAndRarities) {
    SignIn();
    const std::vector<std::string> eggs = BuyEggs(1);
    const int price = ItemCatalog::Singleton().TryGetDefinition("EggCommon")->BuxPrice();
    EXPECT_THAT(
        _analytics.EventsNamed("ItemPurchasedWithBux"),
        ElementsAre(ElementsAre(Pair("itemPurchased", "eggcommon"), Pair("quantity", "1"),
                                Pair("totalBuxCost", Manager::SanitizeInt(price)), Pair("playerBuxBalance", "0"))));
    // The bird's rarity is not known beforehand, so the expected text is taken from the bird that
    // came out.
    const Bird bird = Await(Session().OpenEggAsync(Rarity::Common, eggs[0]));
    EXPECT_THAT(_analytics.EventsNamed("PlayerHatchedEgg"),
                ElementsAre(ElementsAre(Pair("eggRarity", "common"),
                                        Pair("birdRarity", Manager::SanitizeRarity(bird.Rarity)))));

    InAppPurchaseDetails sale;
    sale.storeName = "Test Store";
    sale.isoCurrencyCode = "USD";
    sale.price = 2500.5f;
    sale.productId = "BuxPack1";
    sale.category = "Bux";
    // A whole number of hundredths, reported as "4.99", whereas price is already in full units.
    sale.referencePrice = 499;
    // One call sends two events. The reference event carries cleaned values such as "test-store"
    // and "2,500.50"; the revenue event keeps "Test Store" and a plain "2500.5", without grouping
    // or padding.
    Manager::SubmitInAppPurchaseRevenueEvent(sale);
    EXPECT_THAT(
        _analytics.EventsNamed("InAppPurchaseReferenceEvent"),
        ElementsAre(ElementsAre(Pair("storeName", "test-store"), Pair("isoCurrencyCode", "usd"),
                                Pair("price", "2,500.50"), Pair("productId", "buxpack1"), Pair("category", "bux"),
                                Pair("referencePrice", "4.99"), Pair("accountAgeInDays", "0"))));
    EXPECT_THAT(_analytics.EventsNamed("TrackInAppPurchaseRevenueEvent"),
                ElementsAre(ElementsAre(Pair("store", "Test Store"), Pair("currency", "USD"), Pair("price", "2500.5"),
                                        Pair("product", "BuxPack1"), Pair("type", "Bux"))));
}

} // namespace
} // namespace pw
