#pragma once

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Label.h"

namespace pw {

/// The one dimmer. It lies just below whichever panel asked for it last, blocks what is beneath, and can show a line of
/// text and a spinner. It outlives scenes, but every change of scene hides it.
class OverlayBackground : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* text MEMBER _text REQUIRED)
    Q_PROPERTY(pw::RectItem* loadingSpinnerImage MEMBER _loadingSpinnerImage REQUIRED)

public:
    static constexpr float FadeInMaxAlpha = 0.8f;
    static constexpr float DefaultFadeInDuration = 0.3f;
    static constexpr float DefaultFadeOutDuration = 0.2f;

    static Ref<OverlayBackground> Instance();

    /// Each completes when the overlay has faded in, or a later call has taken over.
    Task<> ShowBackground(const Canvas& referenceCanvas, float duration = DefaultFadeInDuration,
                          float opacity = FadeInMaxAlpha);
    Task<> ShowBackground(float duration, int sortingOrder, float opacity);
    Task<> ShowBackground(float duration, float opacity);
    /// Lets input through at once. Text and spinner go when it has faded out.
    Task<> Hide(float duration = DefaultFadeOutDuration);

    /// Cross-fades if a text is already shown. Completes when the new text is fully in, or a later call has taken over.
    Task<> ShowText(LocalizedString text);
    void HideText();
    void ShowLoadingSpinner() { _loadingSpinnerImage->SetActive(true); }
    void HideLoadingSpinner() { _loadingSpinnerImage->SetActive(false); }

    int SortingOrder() const { return _canvas->SortingOrder(); }
    void SetSortingOrder(int sortingOrder) { _canvas->SetSortingOrder(sortingOrder); }
    bool IsShowing() const { return _isShowing; }
    float OpacityWhenShown() const { return _opacityWhenShown; }

protected:
    void OnCreated() override;

private:
    void SetShowing(bool isShowing);
    void Clear();

    Ref<Label> _text;
    Ref<RectItem> _loadingSpinnerImage;
    Ref<Graphic> _image;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    bool _isShowing = false;
    float _opacityWhenShown = 0;
};

} // namespace pw
