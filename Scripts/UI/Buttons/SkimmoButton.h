/*
 * Declares a button that reacts to the pointer coming down, and an icon component that follows it.
 * The button's clickable flag gates the press and sets the opacity, 1 or 0.25, that the icon reads
 * when ClickableChanged is emitted. A press is reported to code through two events and to scenes
 * through a signal.
 */
#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Pointers.h"

namespace pw {

/// A button for the HUD, which acts as soon as it is touched. A scene wires it with `onClicked`.
class SkimmoButton : public RectComponent, public IPointerHandler {
    Q_OBJECT
    Q_PROPERTY(bool clickable READ IsClickable WRITE SetClickable NOTIFY ClickableChanged)
    Q_PROPERTY(QString buttonSound MEMBER ButtonSound)
    Q_PROPERTY(pw::Image* background MEMBER _background)
    Q_PROPERTY(QString backgroundSprite MEMBER _backgroundSprite)
    Q_PROPERTY(bool shouldUseNativeBackgroundImageSize MEMBER _shouldUseNativeBackgroundImageSize)

public:
    // Shared by the whole class, so one listener hears the presses of many buttons and is told
    // which one it was.
    static inline Event<SkimmoButton&> AnyButtonClickedEvent;
    Event<> ButtonInstanceClickedEvent;

    AudioClip ButtonSound{"Ui/Click"};

    bool IsClickable() const { return _isClickable; }
    void SetClickable(bool isClickable);
    /// How opaque the button's graphics should be.
    float Alpha() const { return _isClickable ? 1 : 0.25f; }

    const std::string& BackgroundSprite() const { return _backgroundSprite; }
    void SetBackgroundSprite(const std::string& sprite);

    void OnPointerDown(const PointerEventData&) override;

Q_SIGNALS:
    void clicked();
    void ClickableChanged();

protected:
    void OnCreated() override;
    void OnEnabled() override { Initialize(); }
    // Runs before the press is reported; an override replaces the whole animation.
    virtual void AnimateButtonClicked();

private:
    void Initialize();

    bool _isClickable = true;
    Ref<Image> _background;
    // The property writes this field without a redraw; Initialize picks the value up when the
    // button is enabled.
    String _backgroundSprite;
    bool _shouldUseNativeBackgroundImageSize = false;
};

/// The icon of the `SkimmoButton` on its object.
class SkimmoButtonIcon : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::Image* iconImage MEMBER _iconImage)
    Q_PROPERTY(QString iconSprite MEMBER _iconSprite)

public:
    const std::string& IconSprite() const { return _iconSprite; }
    void SetIconSprite(const std::string& sprite);

protected:
    void OnCreated() override;
    void OnEnabled() override { Initialize(); }

private:
    void Initialize();

    Ref<Image> _iconImage;
    String _iconSprite;
};

} // namespace pw
