/*
 * Runs the two limited offers, the daily deal and the promotion's bundle, on top of the cash
 * button. Setup stores the offer, looks up its product, fills in the view, starts the countdown
 * and ends with UpdateAvailability. From then on _isPurchased and HasEnded can take the deal off
 * offer, and both are read afresh at each update. After a purchase the button marks itself as
 * bought and OpenEgg leads to the granted egg. The bundle is bought through a popup, which has to
 * close before the egg can open.
 */
#include "Scripts/UI/Shop/DealButtons.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Scripts/UI/Collection/BirdiesMenuFeatureItemSlot.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Eggs/EggOpenMenu.h"
#include "Scripts/UI/Shop/LegendaryDealDetailsPopup.h"
#include "Scripts/UI/Shop/ShopMenu.h"
#include "Scripts/UI/SinglePlayer/PlayerInfo/PlayerInfoUI.h"
#include "Scripts/UI/Timers/TimeRemainingDisplay.h"

namespace pw {

PW_QML_BASE(DealPurchaseButton)
PW_QML_TYPE(MagicEggPurchaseButton)
PW_QML_TYPE(LegendaryDealPurchaseButton)

namespace {

using rules::PartRarity;

LocalizedArgument SetName(const std::optional<std::string>& setId) {
    const LocalizedString name("Birdies", setId.value_or(""));
    return name.Exists() ? LocalizedArgument(name) : LocalizedArgument("???");
}

std::optional<Bird> ReadPresetBird(const Json& productData) {
    if (!productData.contains("bird")) {
        Log::Error("Product data does not contain token 'bird'!");
        return {};
    }
    try {
        // A missing "preset_parts" throws in at() and ends in the catch. The bundle's Setup then
        // leaves out the bird but still offers the deal.
        return FromJson<Bird>(productData.at("bird").at("preset_parts"));
    } catch (const std::exception& error) {
        Log::Exception(error);
        return {};
    }
}

} // namespace

bool DealPurchaseButton::IsOnOffer() const {
    return CashInAppPurchaseButton::IsOnOffer() && !_isPurchased && !HasEnded();
}

void DealPurchaseButton::UpdateAvailability() {
    CashInAppPurchaseButton::UpdateAvailability();
    _purchasedOverlay->SetActive(_isPurchased);
}

void DealPurchaseButton::OnProductCredited() {
    // Set before the update, since IsOnOffer and the overlay both read it. The completed-purchase
    // event and OnPurchaseSuccess can both lead here; a second call changes nothing.
    _isPurchased = true;
    UpdateAvailability();
}

void DealPurchaseButton::SetupBird(const Bird& bird) {
    _birdSkeletonSkin->SetBirdCosmetics(bird);
    _birdSkeletonSkin->View().IsFrozen = false;
    // The random start between 0 and 5 keeps several birds on screen from moving in step.
    _birdSkeletonSkin->View().Advance(Random::Range(0.0f, 5.0f));
}

void DealPurchaseButton::CountDownTo(DateTime endDate) {
    _timeRemainingDisplay->SetEndDate(endDate, true);
    // Each call starts a watcher of its own, which is why Setup is meant to run once.
    DealExpireCheckRoutine(endDate);
}

Routine DealPurchaseButton::DealExpireCheckRoutine(DateTime endDate) {
    // The frame clock stands still while the app is away, so it is the date that has to be watched.
    while (Time::UtcNow() <= endDate)
        co_await DelayRealtime(0.25f);
    // Nothing is marked as ended here; the update asks HasEnded again. With an end at 12:00:00.00
    // and a check at 11:59:59.90, the next check comes at about 12:00:00.15 and the button is
    // updated then.
    UpdateAvailability();
}

// The details are taken by value because callers do not wait for this task, and the transaction
// list that they came from is gone once PurchaseItemAsync returns.
Task<> DealPurchaseButton::OpenEgg(BrainCloudTransactionDetails details, float pause) {
    const Json::json_pointer path("/extra/bird/eggId");
    // The object test comes first because value() throws on JSON that is not an object. A path
    // that is not there gives the empty string, and no egg is opened.
    const std::string eggId = details.Rewards.is_object() ? details.Rewards.value(path, "") : "";
    if (eggId.empty())
        co_return;
    co_await PlayerInfoUI::CurrentAnimationTask();
    co_await DelayRealtime(pause);
    // A player who has moved on meanwhile finds the egg in the hatchery.
    if (qobject_cast<ShopMenu*>(MenuPanel::ActiveMenu()))
        EggOpenMenu::TryNavigateToScene(eggId);
}

void MagicEggPurchaseButton::Setup(const DailyDeal& deal) {
    // The deal and the id are stored before the lookup: RefreshProductData searches by ItemId, and
    // HasEnded reads _dailyDeal.
    _dailyDeal = deal;
    _isPurchased = deal.Purchased;
    ItemId = deal.ItemID;
    RefreshProductData();
    if (!SkimmoProduct) {
        Log::Warning("Could not find product data!");
        return Object().SetActive(false);
    }

    _bodyPartText->SetLocalized(LocalizedString("SHOP_DEAL_BODY").WithVariable("set", SetName(deal.Bird.BodySetId)));
    _wingPartText->SetLocalized(LocalizedString("SHOP_DEAL_WINGS").WithVariable("set", SetName(deal.Bird.WingsSetId)));
    _bannerText->SetArguments(PartRarityVariable{deal.Rarity});
    ApplyStyle();
    CountDownTo(deal.EndDate);
    SetupBird(deal.Bird);
    // Has to come after ApplyStyle, which takes the grey away. A deal already bought is painted in
    // full colour first and then greyed under its overlay.
    UpdateAvailability();
}

void MagicEggPurchaseButton::ApplyStyle() {
    const PartRarity rarity = _dailyDeal.Rarity;
    // Checked before anything is painted. It also lets the sprite choice below treat whatever is
    // not Epic as Rare.
    if (rarity != PartRarity::Rare && rarity != PartRarity::Epic)
        throw ArgumentOutOfRangeException("A daily deal is Rare or Epic.", "rarity");

    // Greying remembers the colours that it finds.
    SetGreyed(false);
    const ColorManager::RarityPalette palette = ColorManager::GetShopRarityPalette(rarity);
    _eggImage->SetSprite(rarity == PartRarity::Epic ? _epicEggSprite : _rareEggSprite);
    _bannerImage->SetColor(palette.BannerRibbonColor);
    _backgroundImage->SetColor(palette.BackgroundColor);
    _halftoneImage->SetColor(palette.HalftoneColor);
    for (const Ref<Label>& text : {_bannerText, _bodyPartText, _wingPartText, _moreText})
        text->SetColor(palette.TextColor);
}

void MagicEggPurchaseButton::OnPurchaseSuccess(const BrainCloudTransactionDetails& details) {
    // Called directly so that the button shows as bought without depending on the
    // completed-purchase event.
    OnProductCredited();
    OpenEgg(details, 0.5f);
}

void LegendaryDealPurchaseButton::Setup(const BrainCloudPromotion& promotion) {
    _promotion = promotion;
    // Only the first product is sold. A promotion without products leaves ItemId as it was set
    // before.
    if (!promotion.RelevantProducts.empty())
        ItemId = promotion.RelevantProducts.front().ItemId;
    RefreshProductData();
    if (promotion == BrainCloudPromotion() || !SkimmoProduct)
        return Object().SetActive(false);

    // Ungreyed before the slots are filled, for the same reason as in ApplyStyle. The final
    // UpdateAvailability greys it again if need be.
    SetGreyed(false);
    SetBuxAmount();
    CountDownTo(promotion.EndDateTime);
    if (const std::optional<Bird> bird = ReadPresetBird(SkimmoProduct->BrainCloudProductData.CustomData))
        ShowBird(*bird);
    UpdateAvailability();
}

void LegendaryDealPurchaseButton::SetBuxAmount() {
    // Needs the SkimmoProduct that Setup has already checked.
    const int bux = SkimmoProduct->BrainCloudProductData.BuxAwarded();
    _buxAmountText->SetArguments(bux);
    _buxAmountText->Parent()->SetActive(bux > 0);
}

void LegendaryDealPurchaseButton::ShowBird(const Bird& bird) {
    const std::vector<const BirdPart*> parts = bird.GetAllParts();
    _setIdText->SetLocalized(LocalizedString("SHOP_SET").WithVariable("set", SetName(bird.BodySetId)));
    _numberOfTraitsText->SetLocalized(LocalizedString("SHOP_TRAITS").WithVariable("qty", parts.size()));

    const auto slots = Object().GetComponentsInChildren<BirdiesMenuFeatureItemSlot>(true);
    for (size_t i = 0; i < slots.size(); ++i) {
        // With 6 slots and 4 parts, slots 0 to 3 are shown and filled and slots 4 and 5 are
        // switched off. With 8 parts the last two get no slot, though the text above still counts
        // 8.
        slots[i]->Object().SetActive(i < parts.size());
        if (i < parts.size())
            slots[i]->Setup(parts[i], true, false, true);
    }
    SetupBird(bird);
}

void LegendaryDealPurchaseButton::OnTapped() {
    // A push that is dropped would leave the popup lying about.
    if (!_dealDetailsPopup.IsSet() || MenuPanel::IsTransitioning())
        return;
    auto& popup = Instantiate<LegendaryDealDetailsPopup>(_dealDetailsPopup);
    // The purchase runs on this button and not on the view inside the popup. The Ref covers the
    // case that this button goes before the popup does.
    popup.Setup(_promotion, [self = Ref(this)] {
        if (self)
            self->Purchase();
    });
    popup.Push(true, false);
}

void LegendaryDealPurchaseButton::OnPurchaseSuccess(const BrainCloudTransactionDetails& details) {
    OnProductCredited();
    CloseDetailsAndOpenEgg(details);
}

Task<> LegendaryDealPurchaseButton::CloseDetailsAndOpenEgg(BrainCloudTransactionDetails details) {
    // OpenEgg goes on only while the shop is the active menu, so the popup must be gone first.
    // Without the wait the player would not be taken to the egg.
    if (qobject_cast<LegendaryDealDetailsPopup*>(MenuPanel::ActiveMenu()))
        co_await MenuPanel::PopAsync(false, true);
    OpenEgg(std::move(details), 0);
}

} // namespace pw

#include "moc_DealButtons.cpp"
