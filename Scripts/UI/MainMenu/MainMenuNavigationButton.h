#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Layout.h"
#include "Scripts/UI/Buttons/IconButton.h"

namespace pw {

/// A tab of the main menu's column. One is current: it stands out further, has its own colour, and shines. Until a menu
/// selects its tab, that is the second.
class MainMenuNavigationButton : public IconButton {
    Q_OBJECT
    /// These two slide sideways, each by itself.
    Q_PROPERTY(pw::RectItem* buttonRootTransform MEMBER _buttonRootTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* iconRootRectTransform MEMBER _iconRootRectTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* shineRectTransform MEMBER _shineRectTransform REQUIRED)
    Q_PROPERTY(QColor activeColor MEMBER _activeColor REQUIRED)
    Q_PROPERTY(QColor inactiveColor MEMBER _inactiveColor REQUIRED)

public:
    static constexpr float ShineSequenceDuration = 0.3f;
    static constexpr float ShineSequenceDelay = 3;

    /// The tab's movement, or an empty sequence if it is current already or a menu is being pushed or popped.
    static Sequence SelectButton(MainMenuNavigationButton& button, bool ignoreTransitionState);
    /// For a menu that starts or enters: makes its tab the current one in the next frame.
    static Task<> SelectButtonForInit(Ref<MainMenuNavigationButton> button);

    /// Ignored while a menu is being pushed or popped.
    void OnSubmit() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine SetUp();
    Sequence Move(bool isCurrent);
    void SwapToActiveAssets();
    void SwapToInactiveAssets();
    void RewindShine();

    Ref<RectItem> _buttonRootTransform;
    Ref<RectItem> _iconRootRectTransform;
    Ref<RectItem> _shineRectTransform;
    QColor _activeColor;
    QColor _inactiveColor;
    Ref<LayoutElement> _layoutElement;
    Vec2 _baseButtonPosition;
    Vec2 _baseIconPosition{80, 8};
    Sequence _shineSequence;
    Sequence _transitionSequence;
};

} // namespace pw
