#include "Scripts/UI/Shop/ShopMenu.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/UI/Shop/InAppPurchaseButton.h"
#include "Scripts/UI/SinglePlayer/PlayerInfo/PlayerInfoUI.h"

namespace pw {

PW_QML_TYPE(ShopMenu)
PW_QML_BASE(GotoShopRowButton)
PW_QML_TYPE(GotoBuxShopButton)

namespace {

constexpr float FadeDuration = 0.3f;

/// Leaves out the row's heading.
std::vector<RectItem*> ButtonsOf(RectItem& row) {
    std::vector<RectItem*> buttons = row.ChildRects();
    std::erase_if(buttons, [](RectItem* child) { return !child->GetComponent<CustomButton>(); });
    return buttons;
}

} // namespace

void ShopMenu::OnStarted() {
    if (IsInStack())
        MainMenuNavigationButton::SelectButtonForInit(_shopButton);
    MenuPanel::OnStarted();
    _shopButton->OnClick.Subscribe(this, &ShopMenu::OnShopButtonClicked);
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
    co_await ClearStackAsync(true);
    co_await PushAsync(this, true, true);
}

void ShopMenu::OnBackButtonPressed() {
    const bool isInTutorial = MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive();
    if (!isInTutorial && ActiveMenu() == this && !InAppPurchaseButton::IsPurchasing())
        ShowQuitGameDialog();
}

void ShopMenu::OnPreEnterTransition() {
    MenuPanel::OnPreEnterTransition();
    PlayerInfoUI::BringToForeground();
    _scrollRect->Content().SetActive(true);
}

Task<> ShopMenu::EnterTransition() {
    MainMenuNavigationButton::SelectButtonForInit(_shopButton);
    Tweens::Kill(&GetCanvasGroup());
    return Tweens::Fade(&GetCanvasGroup(), 1, FadeDuration).AsTask();
}

void ShopMenu::OnPreExitTransition() {
    Tweens::Complete(_scrollRect);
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

void ShopMenu::ScrollToItem(RectItem& target) {
    if (!IsActive() || !target.IsActiveSelf())
        return;
    Tweens::Complete(_scrollRect);
    Layout::Flush();
    RectItem& content = _scrollRect->Content();
    const float viewHeight = _scrollRect->Viewport().Height();
    const float depth = content.WorldRect().Max.Y - target.WorldRect().Center().Y;
    const float y = std::clamp(depth - viewHeight / 2, 0.0f, std::max(content.Height() - viewHeight, 0.0f));

    _scrollRect->StopMovement();
    _scrollRect->SetMovementType(ScrollView::MovementType::Clamped);
    GetCanvasGroup().SetBlocksRaycasts(false);
    const Sequence sequence = Tweens::NewSequence(_scrollRect)
                                  .Append(Tweens::MoveAnchoredY(&content, y, 0.5f).SetEase(Ease::InOutSine))
                                  .AppendInterval(0.2f);
    float start = sequence.Duration();
    for (RectItem* button : ButtonsOf(target)) {
        sequence.Insert(start, Tweens::PunchScale(button, 0.1f, 0.4f, 5));
        start += 0.02f;
    }
    sequence.AppendCallback([this] {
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
    if (MenuPanel::IsTransitioning())
        co_return;
    co_await shop->OpenAsync();
    ScrollToRow(*shop);
}

} // namespace pw

#include "moc_ShopMenu.cpp"
