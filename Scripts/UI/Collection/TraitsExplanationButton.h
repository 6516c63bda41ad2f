#pragma once

#include "Platform/Scene/CanvasGroup.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Widgets/Aligner.h"

namespace pw {

/// Opens a small window that explains the traits. The next press, anywhere, closes it.
class TraitsExplanationButton : public CustomButton {
    Q_OBJECT
    /// In the middle of the screen, and without its arrow.
    Q_PROPERTY(bool shouldCenterWindow MEMBER _shouldCenterWindow)
    Q_PROPERTY(Edge edgeToShowOn MEMBER _edgeToShowOn)
    /// With a `CanvasGroup`.
    Q_PROPERTY(pw::RectItem* traitsInfoTransform MEMBER _traitsInfoTransform REQUIRED)
    Q_PROPERTY(pw::Aligner* arrowAligner MEMBER _arrowAligner REQUIRED)

public:
    /// Of the button. For `Right` and `Bottom` the window stays where it was laid out.
    enum class Edge { Left, Right, Top, Bottom };
    Q_ENUM(Edge)

    void OnSubmit() override;
    void ShowTraitsWindow();

protected:
    void OnEnabled() override;
    void OnFrameUpdate() override;

private:
    CanvasGroup& WindowGroup() const { return _traitsInfoTransform->Require<CanvasGroup>(); }
    void PlaceWindow();

    bool _shouldCenterWindow = false;
    Edge _edgeToShowOn = Edge::Left;
    Ref<RectItem> _traitsInfoTransform;
    Ref<Aligner> _arrowAligner;
    bool _showingTraitInfo = false;
};

} // namespace pw
