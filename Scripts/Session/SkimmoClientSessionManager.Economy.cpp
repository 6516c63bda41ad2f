/*
 * Handles Bux and the premium flag: it buys items, claims the reward for a watched ad and
 * refreshes the player's attributes. A purchase writes the new balance into the account, while the
 * ad reward is only returned, so its caller has to apply the total. The first two throw on
 * failure; the refresh logs an unsuccessful reply and returns.
 */
#include "Scripts/Session/SkimmoClientSessionManager.h"

#include "Scripts/Session/ScriptReply.h"

namespace pw {

Task<std::vector<UserItem>> SkimmoClientSessionManager::PurchaseItemWithBux(std::string itemDefId, int quantity) {
    constexpr const char* caller = "PurchaseItemWithBux";
    const Json request{{"defId", itemDefId}, {"quantity", quantity}, {"includeDef", true}};
    const auto call = Expect(BC->Call("items/purchase", request), "Failed to purchase item", caller);
    const BrainCloudResponse response = co_await call;

    const std::string balancePath = fmt::format("{0}.{1}.Bux", BCKey::CurrencyBalances, BCKey::CurrencyMap);
    const auto bux = response.TrySelectTokenFromData<SkimmoAccountDetails::Currency>(balancePath);
    if (!bux)
        throw BrainCloudException("Response didn't include '" + balancePath + "'", response, caller);
    // Taken over before the items are checked: the Bux are already spent, so the balance stays
    // correct even if the missing "items" makes this method throw further down.
    _accountDetails.Bux() = *bux;
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();

    // Used only for the event, so a reply without it reports 0 and does not fail a purchase that
    // has already gone through.
    const int spent = response.TrySelectTokenFromData<int>("currencySpent.Bux").value_or(0);
    const auto itemsById = response.TrySelectTokenFromData<OrderedMap<std::string, UserItem>>("items");
    if (!itemsById)
        throw BrainCloudException("Response didn't include key 'items'", response, caller);

    // Awaited before the event, so that listeners find the new items in the inventory. If the
    // reload fails, the event is still raised, because Reload only logs it.
    co_await ReloadInventory();
    ItemPurchasedWithBuxEvent.Raise({itemDefId, quantity, spent, _accountDetails.Bux().Balance});
    const auto items = std::views::values(*itemsById);
    co_return std::vector<UserItem>(items.begin(), items.end());
}

Task<RewardBuxForAdViewResult> SkimmoClientSessionManager::RewardBuxForAdView() {
    constexpr const char* caller = "RewardBuxForAdView";
    const auto call = Expect(BC->RunScript("client/WatchAdForBux"), "Failed to watch ad for bux", caller);
    const BrainCloudResponse response = co_await call;
    const RewardBuxForAdViewResult result{
        .buxAdded = response.TrySelectTokenFromResponse<int>("bux_added").value_or(0),
        .totalBux = response.TrySelectTokenFromResponse<int>("bux").value_or(0),
        .nextWatchTime = response.TrySelectTokenFromResponse<double>("next_watch_time").value_or(0),
    };
    // The amount added decides, not the total: 0 added with a total of 250 is a refusal. A reply
    // without "bux_added" counts as 0 and is refused too.
    if (result.buxAdded <= 0)
        throw ScriptReply::Refusal(response, "bux", caller);
    co_return result;
}

Task<> SkimmoClientSessionManager::RefreshPlayerAttributes() {
    using Attributes = SkimmoAccountDetails::Attributes;
    const auto call = BC->Call("player/attributes");
    const BackendReply reply = co_await call;
    // This call is not wrapped in Expect, so an unsuccessful reply is examined here, and the
    // premium flag keeps its last known value.
    if (!reply.IsSuccess()) {
        Log::Error("Failed to RefreshPlayerAttributes, status:{0}, code:{1}, error:{2},", reply.Status,
                   reply.ReasonCode, reply.Text);
        co_return;
    }

    const Attributes attributes =
        BrainCloudResponse(reply.Text).TrySelectTokenFromData<Attributes>("attributes").value_or(Attributes());
    Log::Info("RefreshedPlayerAttributes: {0}, {1}", reply.Text, attributes.ToString());
    // Broadcasts only on a real change, so repeated refreshes do not rebuild the account payload
    // or wake its listeners for nothing.
    if (attributes.HasPurchasedPremium != _accountDetails.HasPurchasedPremium) {
        _accountDetails.HasPurchasedPremium = attributes.HasPurchasedPremium;
        SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    }
}

} // namespace pw
