/*
 * Keeps one static stack of menu panels, shared by all scenes, and runs their enter and exit
 * sequences. A push covers the top panel, a pop removes it and enters the one below; a guard turns
 * away either while another is under way. A panel becomes active and takes input only once its
 * enter transition is over, and loses both before its exit transition begins. As panels start,
 * they build the first stack, from an override set for the scene or from a landing menu.
 */
#include "Scripts/UI/Menus/MenuPanel.h"

#include "Platform/Core/Application.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/UI/Menus/BackButtonListener.h"

namespace pw {

PW_QML_BASE(MenuPanel)

namespace {

// From bottom to top. These are bare pointers, so OnDestroyed must take each panel out.
std::vector<MenuPanel*> s_traceStack;
MenuPanel::MenuTypes s_overrideMenuStack;
std::string s_overrideMenuStackSceneName;
std::optional<MenuPanel::UIStack> s_SavedStack;

/// Holds the stack for one push or pop. A destroyed panel can release it early, so it clears only its own hold.
class TransitionGuard {
public:
    TransitionGuard() { s_holder = this; }
    TransitionGuard(const TransitionGuard&) = delete;
    ~TransitionGuard() {
        // If a destroyed panel ended this hold and another push has begun since, s_holder is that
        // push's guard and must stay.
        if (s_holder == this)
            Release();
    }

    static bool IsHeld() { return s_holder != nullptr; }
    static void Release() { s_holder = nullptr; }

private:
    static inline const TransitionGuard* s_holder = nullptr;
};

MenuPanel* Top() {
    return s_traceStack.empty() ? nullptr : s_traceStack.back();
}

MenuPanel* TakeTop() {
    MenuPanel* top = Top();
    std::erase(s_traceStack, top);
    return top;
}

MenuPanel* FindPanel(const std::string& type) {
    for (MenuPanel* panel : Scenes::FindAll<MenuPanel>()) {
        // Also matches panels derived from the named type; the first one found wins.
        if (panel->inherits(("pw::" + type).c_str()))
            return panel;
    }
    return nullptr;
}

} // namespace

Task<> MenuPanel::PushAsync(Ref<MenuPanel> panel, bool /*playEnterTransition*/, bool playExitTransition) {
    if (IsTransitioning() || panel->IsInStack())
        co_return;
    // Lives in the coroutine's frame, so it holds until both transitions awaited below have ended.
    const TransitionGuard guard;
    try {
        const Task<> exit = Leave(Top(), playExitTransition);
        const Task<> enter = Enter(panel, true);
        if (panel)
            s_traceStack.push_back(panel);
        co_await WhenAll(exit, enter);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> MenuPanel::PopAsync(bool playEnterTransition, bool playExitTransition) {
    if (IsTransitioning() || !Top())
        co_return;
    if (Top()->IsLandingMenu()) {
        Log::Warning("{0} is a landing menu and cannot be popped!", Top()->MenuType());
        co_return;
    }
    try {
        // Off the stack before its exit ends, because OnPostExitTransition hides only panels that
        // are no longer in it. If it was the last, Top() is now null and Enter does nothing.
        const Ref<MenuPanel> popped = TakeTop();
        popped->OnPreExitTransition();
        const TransitionGuard guard;
        const Task<> exit = popped->RunExitSequence(playExitTransition);
        const Task<> enter = Enter(Top(), playEnterTransition);
        co_await WhenAll(exit, enter);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> MenuPanel::ClearStackAsync(bool playExitTransition) {
    if (IsTransitioning()) {
        Log::Warning("Already transitioning, cannot clear stack!");
        co_return;
    }
    const Task<> exit = Leave(TakeTop(), playExitTransition);
    // Only the top panel may play its exit; the ones below leave without. Landing menus go too,
    // unlike in PopAsync.
    while (Top())
        Leave(TakeTop(), false);
    co_await exit;
}

Task<> MenuPanel::Leave(MenuPanel* panel, bool playTransition) {
    if (!panel)
        return {};
    panel->OnPreExitTransition();
    return panel->RunExitSequence(playTransition);
}

Task<> MenuPanel::Enter(MenuPanel* panel, bool playTransition) {
    if (!panel)
        return {};
    panel->OnPreEnterTransition();
    return panel->RunEnterSequence(playTransition);
}

Task<> MenuPanel::RunEnterSequence(bool playTransition) {
    // Remembered to notice an exit during the wait: if this was 2 and RunExitSequence has made it
    // 3, the panel stays inactive.
    const int exits = _exits;
    if (playTransition)
        co_await EnterTransition();
    // A panel that began to leave meanwhile, as a cleared stack makes it, must not take touches once unseen.
    if (_exits != exits)
        co_return;
    SetActive(true);
    SetTakesInput(true);
    OnPostEnterTransition();
}

Task<> MenuPanel::RunExitSequence(bool playTransition) {
    ++_exits;
    SetTakesInput(false);
    SetActive(false);
    if (playTransition)
        co_await ExitTransition();
    OnPostExitTransition();
}

void MenuPanel::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    IsActiveChanged.Raise(isActive);
    if (isActive)
        ActiveMenuChanged.Raise(*this);
}

void MenuPanel::SetTakesInput(bool takesInput) {
    _canvasGroup->SetInteractable(takesInput);
    _canvasGroup->SetBlocksRaycasts(takesInput);
}

void MenuPanel::SetOverrideMenuStack(std::string targetSceneName, MenuTypes menuTypes) {
    s_overrideMenuStackSceneName = std::move(targetSceneName);
    s_overrideMenuStack = std::move(menuTypes);
}

void MenuPanel::SaveCurrentUIStack() {
    s_SavedStack = UIStack{.SceneName = Scenes::Active().Name()};
    // Stops at the first panel that is not restorable, counted from the bottom. If only the second
    // of three is not, just the first is saved, since the third was opened on top of it.
    for (const MenuPanel* panel : s_traceStack | std::views::take_while(&MenuPanel::IsRestorable))
        s_SavedStack->MenuTypeStack.push_back(panel->MenuType());
}

bool MenuPanel::RestoreUIStack() {
    // Empties the save, so a second call returns false. The override takes effect when a panel
    // starts in the saved scene.
    const std::optional<UIStack> saved = std::exchange(s_SavedStack, std::nullopt);
    if (saved)
        SetOverrideMenuStack(saved->SceneName, saved->MenuTypeStack);
    return saved.has_value();
}

MenuPanel* MenuPanel::ActiveMenu() {
    return Top() && Top()->IsActive() ? Top() : nullptr;
}

bool MenuPanel::IsTransitioning() {
    return TransitionGuard::IsHeld();
}

const std::vector<MenuPanel*>& MenuPanel::TraceStack() {
    return s_traceStack;
}

void MenuPanel::LogStack() {
    if constexpr (Application::IsDevelopmentBuild) {
        std::string text = "Current menu stack:";
        for (const MenuPanel* panel : s_traceStack | std::views::reverse)
            text += "\n" + panel->MenuType();
        Log::Info("{0}", text);
    }
}

bool MenuPanel::IsInStack() const {
    return std::ranges::find(s_traceStack, this) != s_traceStack.end();
}

std::string MenuPanel::MenuType() const {
    return TypeNameOf(*this);
}

TapToCloseListener* MenuPanel::TapToCloseArea() {
    if (!_tapToCloseListener)
        _tapToCloseListener = Object().GetComponentInChildren<TapToCloseListener>(true);
    return _tapToCloseListener;
}

void MenuPanel::OnCreated() {
    _canvas = &Require<Canvas>();
    _canvasGroup = &Require<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    SetTakesInput(false);
    BackButtonListener::PressedEvent.Subscribe(this, &MenuPanel::OnBackButtonPressed);
    if (TapToCloseListener* area = TapToCloseArea())
        area->OnTappedEvent.Subscribe(this, &MenuPanel::OnTapToCloseButtonPressed);
}

void MenuPanel::OnStarted() {
    // The first panel to start in the target scene takes the override for all of them. Later ones
    // find it empty, and a landing menu among them then sees a filled stack and stays out.
    if (std::vector<MenuPanel*> panels = TakeOverridePanels(); !panels.empty())
        StartWith(std::move(panels));
    else if (IsLandingMenu() && (!Top() || IsUnderLeftovers()))
        StartWith({this});
}

std::vector<MenuPanel*> MenuPanel::TakeOverridePanels() {
    std::vector<MenuPanel*> panels;
    if (s_overrideMenuStackSceneName != Scenes::Active().Name())
        return panels;
    for (const std::string& type : std::exchange(s_overrideMenuStack, {})) {
        MenuPanel* panel = FindPanel(type);
        if (!panel) {
            Log::Error("{0} does not appear in the same scene as {1}.", type, MenuType());
            // Panels above the missing one are dropped, those below it are kept: if the second of
            // three is missing, only the first opens.
            break;
        }
        if (!panel->IsInStack() && std::ranges::find(panels, panel) == panels.end())
            panels.push_back(panel);
    }
    return panels;
}

void MenuPanel::StartWith(std::vector<MenuPanel*> panels) {
    // A dialog that stayed open through the change of scene stays on top; closing it enters the menu below.
    if (panels.front()->IsUnderLeftovers()) {
        s_traceStack.insert(s_traceStack.begin(), panels.begin(), panels.end());
        return;
    }
    // `panels` must not be empty, which OnStarted sees to. Of three panels, the first two join the
    // stack without entering and keep the alpha 0 from OnCreated; only the third is pushed. Each
    // of the others enters when the one above it is popped.
    s_traceStack.insert(s_traceStack.end(), panels.begin(), panels.end() - 1);
    panels.back()->Push(false, false);
}

bool MenuPanel::IsUnderLeftovers() {
    const auto isOfThisScene = [this](MenuPanel* panel) { return panel->Object().GetScene() == Object().GetScene(); };
    // Top() is tested because none_of is also true for an empty stack.
    return Top() && std::ranges::none_of(s_traceStack, isOfThisScene);
}

void MenuPanel::OnDestroyed() {
    // An active panel takes the whole stack with it; any other removes only itself.
    if (_isActive)
        s_traceStack.clear();
    std::erase(s_traceStack, this);
    TransitionGuard::Release();
}

void MenuPanel::OnBackButtonPressed() {
    if (_isActive && !IsLandingMenu())
        Pop();
}

void MenuPanel::OnPreEnterTransition() {
    const std::pair<HeaderButton, ButtonBehaviour> wishes[] = {
        {HeaderButton::Back, BackButtonDisplayBehaviour()},
        {HeaderButton::DebugUnlock, DebugButtonDisplayBehaviour()},
        {HeaderButton::Hatchery, HatcheryButtonDisplayBehaviour()},
        {HeaderButton::Settings, SettingsButtonDisplayBehaviour()},
    };
    for (const auto& [button, behaviour] : wishes) {
        // Ignore leaves the button as the previous menu had it.
        if (behaviour != ButtonBehaviour::Ignore)
            HeaderButtonRequested.Raise(button, behaviour == ButtonBehaviour::Show);
    }
}

void MenuPanel::OnPostEnterTransition() {
    _canvasGroup->SetAlpha(1);
}

void MenuPanel::OnPostExitTransition() {
    // A panel that was merely covered by a push is still in the stack and stays visible beneath
    // the new one.
    if (!IsInStack())
        _canvasGroup->SetAlpha(0);
}

} // namespace pw

#include "moc_MenuPanel.cpp"
