#pragma once

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Ui/Canvas.h"
#include "Scripts/UI/Menus/TapToCloseListener.h"

namespace pw {

/// The base of every menu and popup, on an item with a `Canvas` and a `CanvasGroup`. All panels share one stack, of
/// which only the top is active. A push or pop that is asked for while another runs is dropped, not queued.
class MenuPanel : public RectComponent {
    Q_OBJECT

public:
    enum class ButtonBehaviour { Hide, Show, Ignore };
    enum class HeaderButton { Back, DebugUnlock, Hatchery, Settings };

    /// Class names without namespace, bottom to top.
    using MenuTypes = std::vector<std::string>;
    struct UIStack {
        std::string SceneName;
        MenuTypes MenuTypeStack;
    };

    static inline Event<MenuPanel&> ActiveMenuChanged;
    /// For the main menu's header: an entering panel wants that button shown or hidden.
    static inline Event<HeaderButton, bool> HeaderButtonRequested;
    /// For the confirmation dialog: that panel wants the player asked whether to quit.
    static inline Event<MenuPanel&> QuitGameDialogRequested;

    /// Covers the top with `panel`, which plays its enter transition whatever `playEnterTransition` says.
    static Task<> PushAsync(Ref<MenuPanel> panel, bool playEnterTransition, bool playExitTransition);
    static Task<> PopAsync(bool playEnterTransition, bool playExitTransition);
    /// The stack is empty when this returns; the task is the old top's exit.
    static Task<> ClearStackAsync(bool playExitTransition);

    /// Has the next start of that scene begin with these menus stacked.
    static void SetOverrideMenuStack(std::string targetSceneName, MenuTypes menuTypes);
    template <class... Menus>
    static void SetOverrideMenuStack(std::string targetSceneName) {
        SetOverrideMenuStack(std::move(targetSceneName), {TypeName<Menus>()...});
    }
    static void SaveCurrentUIStack();
    /// Turns the saved stack into the override. False if there is none.
    static bool RestoreUIStack();

    /// None while the top is still entering.
    static MenuPanel* ActiveMenu();
    static bool IsTransitioning();
    /// Bottom to top.
    static const std::vector<MenuPanel*>& TraceStack();
    /// Does nothing in a release build.
    static void LogStack();

    Event<bool> IsActiveChanged;

    /// On top of the stack, entered and interactable.
    bool IsActive() const { return _isActive; }
    bool IsInStack() const;
    std::string MenuType() const;
    Canvas& GetCanvas() const { return *_canvas; }
    CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }
    /// None if the panel has no such child.
    TapToCloseListener* TapToCloseArea();

    void Push() { PushAsync(this, false, true); }
    void Push(bool playEnterTransition, bool playExitTransition) {
        PushAsync(this, playEnterTransition, playExitTransition);
    }
    /// Pops whatever is on top, which need not be this panel.
    void Pop() { PopAsync(true, true); }
    void ShowQuitGameDialog() { QuitGameDialogRequested.Raise(*this); }

    virtual ButtonBehaviour BackButtonDisplayBehaviour() const { return ButtonBehaviour::Hide; }
    virtual ButtonBehaviour DebugButtonDisplayBehaviour() const { return ButtonBehaviour::Hide; }
    virtual ButtonBehaviour HatcheryButtonDisplayBehaviour() const { return ButtonBehaviour::Hide; }
    virtual ButtonBehaviour SettingsButtonDisplayBehaviour() const { return ButtonBehaviour::Hide; }
    /// A scene's root menu: it pushes itself and cannot be popped.
    virtual bool IsLandingMenu() const { return false; }
    /// Whether it can open by itself in a new scene. A saved stack ends below the first menu that cannot.
    virtual bool IsRestorable() const { return true; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// Every panel hears every back key; the base pops if it is the active one and no landing menu.
    virtual void OnBackButtonPressed();
    virtual void OnTapToCloseButtonPressed() { OnBackButtonPressed(); }

    virtual Task<> EnterTransition() = 0;
    virtual Task<> ExitTransition() = 0;
    virtual void OnPreEnterTransition();
    virtual void OnPostEnterTransition();
    virtual void OnPreExitTransition() {}
    virtual void OnPostExitTransition();

private:
    static Task<> Leave(MenuPanel* panel, bool playTransition);
    static Task<> Enter(MenuPanel* panel, bool playTransition);
    Task<> RunEnterSequence(bool playTransition);
    Task<> RunExitSequence(bool playTransition);
    void SetActive(bool isActive);
    void SetTakesInput(bool takesInput);

    std::vector<MenuPanel*> TakeOverridePanels();
    void StartWith(std::vector<MenuPanel*> panels);
    /// Whether the stack holds panels, but only ones that came along from another scene.
    bool IsUnderLeftovers();

    bool _isActive = false;
    /// Exits begun, so that an entry that an exit overtook does not finish.
    int _exits = 0;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<TapToCloseListener> _tapToCloseListener;
};

} // namespace pw
