/*
 * Declares a tab button that adds a current state, with its own background colour, to the text
 * highlight of a selected button. It does not switch views itself: a view listens to its tab
 * button's OnClick.
 */
#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// One of the lobby's tabs. The current one stands out, and ignores clicks.
class LobbyDetailsTabButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(bool firstSelected MEMBER _firstSelected)
    Q_PROPERTY(pw::Label* text MEMBER _text REQUIRED)
    Q_PROPERTY(QColor normalTextColor MEMBER _normalTextColor)
    Q_PROPERTY(QColor highlightedTextColor MEMBER _highlightedTextColor)
    Q_PROPERTY(pw::Graphic* backgroundImage MEMBER _backgroundImage REQUIRED)
    Q_PROPERTY(QColor normalBackgroundImageColor MEMBER _normalBackgroundImageColor)
    Q_PROPERTY(QColor selectedBackgroundImageColor MEMBER _selectedBackgroundImageColor)

public:
    void OnSubmit() override;

protected:
    void OnCreated() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    // Recolours the background only; the caller keeps track of which tab is current.
    void ShowCurrent(bool isCurrent);
    // Replaces the tweens running on the text.
    void TweenText(float scale, Color color, float seconds);

    // Counts only while no other tab is current.
    bool _firstSelected = false;
    Ref<Label> _text;
    Ref<Graphic> _backgroundImage;
    QColor _normalTextColor = Theme::White;
    QColor _highlightedTextColor = Theme::Cream;
    QColor _normalBackgroundImageColor = Theme::Night;
    QColor _selectedBackgroundImageColor = Theme::Orange;
};

} // namespace pw
