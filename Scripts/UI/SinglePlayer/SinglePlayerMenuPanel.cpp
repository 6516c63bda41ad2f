#include "Scripts/UI/SinglePlayer/SinglePlayerMenuPanel.h"

#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_BASE(SinglePlayerMenuPanel)

void SinglePlayerMenuPanel::DestroyTiles(SceneObject& parent) {
    for (SceneObject* tile : std::vector(parent.Children()))
        tile->DestroyImmediate();
}

Task<> SinglePlayerMenuPanel::FadeTo(float alpha) {
    Tweens::Kill(&GetCanvasGroup());
    return Tweens::Fade(&GetCanvasGroup(), alpha, 0.2f).AsTask();
}

} // namespace pw

#include "moc_SinglePlayerMenuPanel.cpp"
