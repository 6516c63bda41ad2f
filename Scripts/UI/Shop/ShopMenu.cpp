/*
 * Runs the shop as a stack menu and restocks its deals. The active state of the scroll content
 * marks a visit: it is set on entry, survives a dialog on top, and is cleared once the shop has
 * left the stack. Restock clears both deal rows, refills them from PurchasingManager if purchases
 * can be made, and then hides rows without an active button. Entry restocks at once from what is
 * at hand, and RestockExpiredDeals may do so again after a fetch. The goto buttons open the shop
 * and wait for it before they scroll, since an inactive shop ignores scrolling.
 */
#include "Scripts/UI/Shop/ShopMenu.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Services/Purchasing/PurchasingManager.h"
#include "Scripts/UI/Shop/DealButtons.h"
#include "Scripts/UI/SinglePlayer/PlayerInfo/PlayerInfoUI.h"

namespace pw {

PW_QML_TYPE(ShopMenu)
PW_QML_BASE(GotoShopRowButton)
PW_QML_TYPE(GotoBuxShopButton)
PW_QML_TYPE(GotoBirdieSpaceShopButton)

namespace {

constexpr float FadeDuration = 0.3f;

/// Leaves out the row's heading.
std::vector<RectItem*> ButtonsOf(RectItem& row) {
    std::vector<RectItem*> buttons = row.ChildRects();
    std::erase_if(buttons, [](RectItem* child) { return !child->GetComponent<CustomButton>(); });
    return buttons;
}

/// A deal is set up as soon as it is made, for which its row has to be active.
void EmptyDealRow(RectItem& row) {
    // ButtonsOf returns its own list, so destroying children does not disturb the loop. Immediate
    // removal matters because the same Restock goes on to fill the row and count its buttons.
    for (RectItem* button : ButtonsOf(row))
        button->DestroyImmediate();
    row.SetActive(true);
}

/// Leaves an empty place on a shelf that stays, so that the tiles beside it keep their size.
void ShowInItsPlace(RectItem& tile, bool isShown) {
    // The tile itself stays active, so DisableInvalidRows still counts it when it decides whether
    // the row is shown.
    tile.SetActive(true);
    for (RectItem* part : tile.ChildRects())
        part->SetActive(isShown);
}

bool IsUnboughtBundle(const BrainCloudPromotion& promotion) {
    // Owning one product is enough to drop the bundle: with A and B in it, a player who has A no
    // longer sees it. A bundle without products counts as unbought.
    return promotion.IsBundlePromo && std::ranges::none_of(promotion.RelevantProducts, [](const auto& product) {
               return PurchasingManager::HasPurchasedProduct(product.ItemId);
           });
}

} // namespace

void ShopMenu::OnStarted() {
    if (IsInStack())
        MainMenuNavigationButton::SelectButtonForInit(_shopButton);
    MenuPanel::OnStarted();
    _shopButton->OnClick.Subscribe(this, &ShopMenu::OnShopButtonClicked);
    // The store may become ready in the middle of a visit. Outside one the content is inactive,
    // and the next entry restocks anyway.
    PurchasingManager::StoreInitializedEvent.Subscribe(this, [this] {
        if (_scrollRect->Content().IsActiveSelf())
            Restock();
    });
}

void ShopMenu::OnShopButtonClicked() {
    if (IsInStack())
        return;
    ClearStackAsync(true);
    Push();
}

Task<> ShopMenu::OpenAsync() {
    if (IsActive())
        co_return;
    // Being in the stack beneath another menu is not enough here, so the stack is cleared and the
    // shop pushed anew. Both steps are awaited, so that a caller can scroll as soon as this
    // returns.
    co_await ClearStackAsync(true);
    co_await PushAsync(this, true, true);
}

void ShopMenu::OnBackButtonPressed() {
    // The tutorial check is a callable that may be unset, hence the test before the call.
    const bool isInTutorial = MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive();
    if (!isInTutorial && ActiveMenu() == this && !InAppPurchaseButton::IsPurchasing())
        ShowQuitGameDialog();
}

void ShopMenu::OnPreEnterTransition() {
    MenuPanel::OnPreEnterTransition();
    PlayerInfoUI::BringToForeground();
    // Coming out from under a dialog is no new visit, and a button may still be busy with its purchase.
    if (_scrollRect->Content().IsActiveSelf())
        return;
    // The content comes first, because the deals are set up while Restock fills it and need active
    // rows.
    _scrollRect->Content().SetActive(true);
    Restock();
    RestockExpiredDeals();
}

Task<> ShopMenu::EnterTransition() {
    MainMenuNavigationButton::SelectButtonForInit(_shopButton);
    // A fade-out from a quick exit may still be running on this group, and would pull the alpha
    // the other way.
    Tweens::Kill(&GetCanvasGroup());
    return Tweens::Fade(&GetCanvasGroup(), 1, FadeDuration).AsTask();
}

void ShopMenu::OnPreExitTransition() {
    // ScrollToItem ties its sequence to the scroll view, so this ends a scroll still under way
    // before the shop fades.
    Tweens::Complete(_scrollRect);
    // Under a dialog the shop is still in the stack, and the player info keeps its place in front.
    if (!IsInStack())
        PlayerInfoUI::ResetSortingOrder();
}

Task<> ShopMenu::ExitTransition() {
    return Tweens::Fade(&GetCanvasGroup(), 0, FadeDuration).AsTask();
}

void ShopMenu::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    // Birds that nobody sees would still be posed and drawn.
    if (!IsInStack())
        _scrollRect->Content().SetActive(false);
}

void ShopMenu::Restock() {
    // Emptied even when no purchase can be made, so that old deals do not linger. Both rows are
    // active from here on, and the last step hides one that stayed empty.
    EmptyDealRow(*_legendaryDealRowTransform);
    EmptyDealRow(*_magicEggRowTransform);
    if (CashInAppPurchaseButton::CanMakePurchases()) {
        SetupLegendaryDealButtons();
        SetupMagicEggButtons();
    }
    DisableInvalidRows();
}

// The server makes new deals when it is asked after the old ones have expired, and promotions take turns.
Routine ShopMenu::RestockExpiredDeals() {
    const auto manager = PurchasingManager::TryGetSingleton();
    const bool dealsExpired = std::ranges::any_of(PurchasingManager::DailyDeals(), &DailyDeal::IsExpired);
    const bool promotionEnded = std::ranges::any_of(PurchasingManager::AllEligiblePromotions(),
                                                    [](const auto& promotion) { return !promotion.IsActive(); });
    // Expiry is judged from the data at hand, so a visit with nothing out of date sends no
    // request.
    if (!manager || !manager->CanMakePurchases() || !(dealsExpired || promotionEnded))
        co_return;
    // A failed first fetch skips the second as well, and the tiles stay as they are. The visit may
    // end during the awaits, which is why its state is tested again before restocking.
    try {
        if (dealsExpired)
            co_await manager->GetPrivatePurchasingData();
        if (promotionEnded)
            co_await manager->GetEligiblePromotions();
    } catch (const std::exception& error) {
        co_return Log::Warning("The new deals could not be fetched. {0}", error.what());
    }
    // A button that is busy with its purchase must outlive it.
    if (IsInStack() && _scrollRect->Content().IsActiveSelf() && !InAppPurchaseButton::IsPurchasing())
        Restock();
}

void ShopMenu::SetupLegendaryDealButtons() {
    for (const BrainCloudPromotion& promotion : PurchasingManager::AllEligiblePromotions()) {
        if (promotion.IsActive() && IsUnboughtBundle(promotion))
            Instantiate<LegendaryDealPurchaseButton>(_legendaryDealButtonTemplate, _legendaryDealRowTransform)
                .Setup(promotion);
    }
}

void ShopMenu::SetupMagicEggButtons() {
    for (const DailyDeal& deal : PurchasingManager::DailyDeals()) {
        if (deal.IsExpired())
            continue;
        auto& button = Instantiate<MagicEggPurchaseButton>(_magicEggButtonTemplate, _magicEggRowTransform);
        // One deal that fails its setup does not stop the others. Its tile is turned off, so a row
        // in which no tile succeeded is hidden too.
        try {
            button.Setup(deal);
        } catch (const std::exception& error) {
            Log::Exception(error);
            button.Object().SetActive(false);
        }
    }
}

void ShopMenu::DisableInvalidRows() {
    const bool canPay = CashInAppPurchaseButton::CanMakePurchases();
    // Deal buttons are left out, so the loop below does not change the active state they got when
    // they were made.
    const auto costsMoney = [](RectItem* button) {
        return button->GetComponent<CashInAppPurchaseButton>() && !button->GetComponent<DealPurchaseButton>();
    };
    for (RectItem* row : _scrollRect->Content().ChildRects()) {
        const std::vector<RectItem*> buttons = ButtonsOf(*row);
        // A row with one button that costs no money stays when the store is closed, with its cash
        // tiles blanked in place. A row of cash tiles alone has them turned off, and vanishes with
        // them.
        const bool staysWithoutStore = !std::ranges::all_of(buttons, costsMoney);
        for (RectItem* button : buttons | std::views::filter(costsMoney)) {
            if (staysWithoutStore)
                ShowInItsPlace(*button, canPay);
            else
                button->SetActive(canPay);
        }
        row->SetActive(std::ranges::any_of(buttons, &RectItem::IsActiveSelf));
    }
    // Set after the loop, because the notice stands among the rows and, having no buttons, would
    // be hidden by it.
    _storeClosedNotice->SetActive(!canPay);
}

void ShopMenu::ScrollToItem(RectItem& target) {
    if (!IsActive() || !target.IsActiveSelf())
        return;
    Tweens::Complete(_scrollRect);
    // Rows may just have been shown or hidden; the rectangles read below need the finished layout.
    Layout::Flush();
    RectItem& content = _scrollRect->Content();
    const float viewHeight = _scrollRect->Viewport().Height();
    const float depth = content.WorldRect().Max.Y - target.WorldRect().Center().Y;
    // With a view of 800 and content of 2000, a depth of 1000 scrolls to 600, which centres the
    // row. A depth of 300 gives 0 and one of 1900 gives 1200, the two ends. The inner max keeps
    // the upper bound from falling below 0 when the content is shorter than the view.
    const float y = std::clamp(depth - viewHeight / 2, 0.0f, std::max(content.Height() - viewHeight, 0.0f));

    _scrollRect->StopMovement();
    _scrollRect->SetMovementType(ScrollView::MovementType::Clamped);
    GetCanvasGroup().SetBlocksRaycasts(false);
    const Sequence sequence = Tweens::NewSequence(_scrollRect)
                                  .Append(Tweens::MoveAnchoredY(&content, y, 0.5f).SetEase(Ease::InOutSine))
                                  .AppendInterval(0.2f);
    // Read once, before the hops lengthen the sequence. The scroll takes 0.5 s and the pause 0.2
    // s, so the buttons hop at 0.7, 0.72, 0.74 and so on.
    float start = sequence.Duration();
    for (RectItem* button : ButtonsOf(target)) {
        sequence.Insert(start, Tweens::PunchScale(button, 0.1f, 0.4f, 5));
        start += 0.02f;
    }
    sequence.AppendCallback([this] {
        // Input comes back only if the shop is still the active menu by then.
        GetCanvasGroup().SetBlocksRaycasts(IsActive());
        _scrollRect->StopMovement();
        _scrollRect->SetMovementType(ScrollView::MovementType::Elastic);
    });
}

void GotoShopRowButton::OnCreated() {
    CustomButton::OnCreated();
    OnClick.Subscribe(this, &GotoShopRowButton::GoToRow);
}

Task<> GotoShopRowButton::GoToRow() {
    const Ref<ShopMenu> shop = Scenes::Find<ShopMenu>();
    if (!shop)
        co_return Log::Warning("No ShopMenu found in scene!");
    // Opening clears and pushes the stack, so a press during another transition is dropped.
    if (MenuPanel::IsTransitioning())
        co_return;
    co_await shop->OpenAsync();
    ScrollToRow(*shop);
}

} // namespace pw

#include "moc_ShopMenu.cpp"
