/*
 * Defines how the account is stored and how rewards change it. GiveRewards raises the experience
 * through SetXP, which pays each level gained through GiveXPLevelRewards, which calls GiveRewards
 * again, so one reward can set off others before it is finished. The amounts come from the static
 * RewardsMap, so InitStaticDataAsync has to run before any experience is given: a level gained
 * earlier rises without pay.
 */
#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"

#include "Platform/Core/Log.h"
#include "Scripts/DataManagement/Account/PendingLevelUps.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/Framework/Backend/BCResponse.h"
#include "Scripts/Infrastructure/Serialization/UnixMillisecondsConverter.h"

#include <QUuid>

namespace pw {

namespace {

// Shared by the account and its attributes, which both store the flag under this name.
constexpr const char* PremiumKey = "hasPurchasedPremium";

} // namespace

const JsonSchema<SkimmoAdManagerDetails>& SkimmoAdManagerDetails::Schema() {
    static const JsonSchema<SkimmoAdManagerDetails> schema{
        {"timestampNextBuxAdWatch", &SkimmoAdManagerDetails::TimestampNextBuxAdWatch},
    };
    return schema;
}

const JsonSchema<SkimmoAccountDetails::Currency>& SkimmoAccountDetails::Currency::Schema() {
    static const JsonSchema<Currency> schema{{BCKey::Balance, &Currency::Balance}};
    return schema;
}

const JsonSchema<SkimmoAccountDetails::Attributes>& SkimmoAccountDetails::Attributes::Schema() {
    static const JsonSchema<Attributes> schema{
        {PremiumKey, &Attributes::HasPurchasedPremium},
        {"rerollBirdId", &Attributes::ReRollBirdId},
    };
    return schema;
}

std::string SkimmoAccountDetails::Attributes::ToString() const {
    return fmt::format("Attributes~ HasPurchasedPremium:{0}, ReRollBirdId:{1}", HasPurchasedPremium ? "True" : "False",
                       ReRollBirdId.value_or(""));
}

const JsonSchema<SkimmoAccountDetails>& SkimmoAccountDetails::Schema() {
    using Account = SkimmoAccountDetails;
    static const JsonSchema<Account> schema{
        {BCKey::Id, &Account::AccountId},
        {BCKey::PlayerName, &Account::PlayerName},
        {BCKey::EmailAddress, &Account::EmailAddress},
        {BCKey::EmailVerified, &Account::EmailVerified},
        {BCKey::NewUser, &Account::_newUser},
        {PremiumKey, &Account::HasPurchasedPremium},
        {BCKey::Currency, &Account::_currencies},
        {BCKey::CreatedAt, &Account::CreatedAt, JsonVia<UnixMillisecondsConverter>()},
        {BCKey::XP, &Account::_xpValue},
        {BCKey::ExperienceLevel, &Account::ExperienceLevel},
        {BCKey::LanguageCode, &Account::LanguageCode},
        {SkimmoSinglePlayerDetails::PayloadKey, &Account::SinglePlayerDetails},
        {"tutorial_progress", &Account::TutorialProgress},
        {"equipped_bird", &Account::EquippedBird},
        {"ad_manager_details", &Account::AdManagerDetails},
    };
    return schema;
}

SkimmoAccountDetails::SkimmoAccountDetails()
    : AccountId(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()) {}

Task<> SkimmoAccountDetails::InitStaticDataAsync() {
    // Assigned only after the whole file was read. A failure is logged, comes out of the await as
    // an exception, and leaves the map as it was.
    RewardsMap = co_await InitRewardsMapAsync();
}

Task<SkimmoRewardsMap> SkimmoAccountDetails::InitRewardsMapAsync() {
    SkimmoRewardsMap map;
    try {
        map = SkimmoRewardsMap::Read(ReadShippedDataFile(ProgressRewardsKey));
    } catch (const std::exception& error) {
        Log::Error("Properties read error:{0}.", error.what());
        throw;
    }
    std::vector<std::string> levels;
    for (const auto& [level, reward] : map.XpLevelRewards)
        levels.push_back(fmt::format("[{0}, {1}]", level, reward.ToString()));
    Log::Info("Hole Rewards:{0} Course Rewards:{1} Level Rewards:{2}", map.HoleRewards.ToString(),
              map.CourseRewards.ToString(), fmt::to_string(fmt::join(levels, ",")));
    co_return map;
}

// Unlike the overload that can be changed, this adds no entry for a missing currency but returns a
// balance of 0.
SkimmoAccountDetails::Currency SkimmoAccountDetails::Bux() const {
    const auto bux = _currencies.find(BuxKey);
    return bux != _currencies.end() ? bux->second : Currency();
}

void SkimmoAccountDetails::SetXP(int xp) {
    _xpValue = xp;
    const int levelBefore = ExperienceLevel;
    const int levelAfter = XPLevel::Levels().LevelFromXpOr(xp, levelBefore);
    // Must be set before the rewards are paid, because a reward with experience comes back into
    // this method. Going from level 3 to 5, suppose the reward for 4 reaches level 6: the nested
    // call starts from 5 and pays only 6, then the outer loop pays 5. With the old level still in
    // place, it would pay 4 again.
    ExperienceLevel = levelAfter;
    // Less experience can lower the level, but takes no reward back and raises no event.
    if (levelAfter <= levelBefore)
        return;
    GiveXPLevelRewards(levelBefore, levelAfter);
    // Nested level-ups have raised theirs by now, so in that example listeners hear of 5 to 6
    // before 3 to 5.
    LevelUpEvent.Raise(levelBefore, levelAfter);
}

void SkimmoAccountDetails::GiveXPLevelRewards(int levelBefore, int levelAfter) {
    // The level before was paid earlier and is left out: from 3 to 5, this pays 4 and 5.
    for (int level = levelBefore + 1; level <= levelAfter; ++level) {
        const auto reward = RewardsMap.XpLevelRewards.find(level);
        if (reward == RewardsMap.XpLevelRewards.end())
            continue;
        // Noted before the payment, which may reward higher levels in turn, so this level waits
        // ahead of those.
        PendingLevelUps::Add({level, reward->second.DiscoveredPartIds});
        LevelRewardedEvent.Raise(XPLevel::GetLevel(level).value(), reward->second.DiscoveredPartIds);
        GiveRewards(reward->second);
    }
}

void SkimmoAccountDetails::GiveRewards(const SkimmoReward& reward) {
    Log::Info("GiveRewards giving {0}", reward.ToString());
    const int xpBefore = XP();
    const int buxBefore = Bux().Balance;
    SetXP(xpBefore + reward.XP);
    // Added to the current balance and not to buxBefore, since SetXP may just have paid Bux for a
    // level. With 100 Bux, a reward of 10 and a level worth 50, the balance ends at 160, and the
    // log shows 100->160.
    Bux().Balance += reward.Bux;
    Log::Info("SkimmoClientSessionManager.Singleton.AccountDetails.XP {0}->{1}", xpBefore, XP());
    Log::Info("SkimmoClientSessionManager.Singleton.AccountDetails.Bux {0}->{1}", buxBefore, Bux().Balance);

    for (const SkimmoReward::ItemReward& item : reward.Items)
        UserItemInventory::Singleton().AwardLocalItem(item.DefinitionId, item.Quantity);
    if (!reward.DiscoveredPartIds.empty())
        BirdPartCatalog::DiscoverPartIds(reward.DiscoveredPartIds);
}

void SkimmoAccountDetails::AddReward(const SkimmoReward& reward) {
    std::string text = "Added reward to account:";
    const auto add = [&](const char* name, int amount, int before) {
        text += fmt::format("\n\t{0} +{1} ({2} -> {3})", name, amount, before, before + amount);
        return before + amount;
    };
    if (reward.XP > 0)
        SetXP(add("XP", reward.XP, XP()));
    // The balance is read after SetXP, so Bux paid for a new level are kept. The text lists only
    // this reward's own amounts.
    if (reward.Bux > 0)
        Bux().Balance = add(BuxKey, reward.Bux, Bux().Balance);
    Log::Info("{0}", text);
}

} // namespace pw
