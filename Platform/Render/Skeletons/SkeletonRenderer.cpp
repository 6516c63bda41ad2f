/*
 * Ties a figure to its animator and draws it. Both are made together on first need, then each
 * frame moves the clips on and poses the figure, unless it is frozen. Drawing only reads the pose
 * left by that step.
 */
#include "Platform/Render/Skeletons/SkeletonRenderer.h"

#include "Platform/Ui/Theme.h"

namespace pw {

PW_QML_TYPE(SkeletonRenderer)

SkeletonRenderer::SkeletonRenderer() : Renderer("Render/Skeleton") {
    Look.SetColor("_Ink", Theme::Ink);
}

void SkeletonRenderer::EnsureLoaded() {
    if (_figure)
        return;
    const auto data = SkeletonData::Load(SkeletonKey);
    _figure.emplace(data);
    _animator.emplace(data);
    if (!StartingSkin.empty())
        _figure->SetSkin(StartingSkin);
    if (!StartingAnimation.empty())
        _animator->Play(0, StartingAnimation, {.Loops = true});
    // Poses the figure before any frame has passed, so one that is frozen from the start shows its
    // clip's first pose.
    _animator->Apply(*_figure);
}

Skeleton& SkeletonRenderer::Figure() {
    EnsureLoaded();
    return *_figure;
}

SkeletonAnimator& SkeletonRenderer::Animator() {
    EnsureLoaded();
    return *_animator;
}

void SkeletonRenderer::OnCreated() {
    EnsureLoaded();
}

void SkeletonRenderer::OnLateFrameUpdate() {
    if (_figure && !IsFrozen)
        Advance(DeltaTime());
}

void SkeletonRenderer::Advance(float seconds) {
    // `Animator()` loads if need be, so the members can be used directly after it.
    Animator().Advance(seconds);
    // Handed on each time, as the property may change at any moment, and before `Apply`, which
    // reads it.
    _animator->PoseStep = PoseStep;
    _animator->Apply(*_figure);
}

void SkeletonRenderer::Draw(DrawList& list) {
    if (!_figure)
        return;
    if (DrawOverride)
        DrawOverride(list);
    else
        DrawFigure(list, LocalToStage());
}

// The vertex colours hold the slots' tints, so the renderer's own colour has to go round them.
void SkeletonRenderer::DrawFigure(DrawList& list, const Affine& place, Color tint) {
    // `Figure()` comes first, so `_figure` is loaded when its mesh is taken below.
    Look.SetMainTexture(Figure().Atlas());
    Look.SetColor("_Color", Tint * tint);
    Look.SetFloat("_Silhouette", IsSilhouette ? 1 : 0);
    list.Add(Look, _figure->PosedMesh(), place);
}

} // namespace pw

#include "moc_SkeletonRenderer.cpp"
