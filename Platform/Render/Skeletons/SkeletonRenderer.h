#pragma once

#include "Platform/Render/Renderer.h"
#include "Platform/Render/Skeletons/Skeleton.h"
#include "Platform/Render/Skeletons/SkeletonAnimator.h"

namespace pw {

/// Animates and draws a skeleton, one unit of its pictures to one of its object. On a `RenderItem` it is on the screen.
class SkeletonRenderer : public Renderer {
    Q_OBJECT
    Q_PROPERTY(QString skeleton MEMBER SkeletonKey REQUIRED)
    Q_PROPERTY(QString skin MEMBER StartingSkin)
    Q_PROPERTY(QString animation MEMBER StartingAnimation)
    Q_PROPERTY(bool frozen MEMBER IsFrozen)
    Q_PROPERTY(bool silhouette MEMBER IsSilhouette)
    Q_PROPERTY(float poseStep MEMBER PoseStep)

public:
    SkeletonRenderer();

    /// Both load the skeleton on first use, so they serve before the object is active. They throw if that fails.
    Skeleton& Figure();
    SkeletonAnimator& Animator();

    /// Moves the clips on and poses the figure, frozen or not.
    void Advance(float seconds);

    void Draw(DrawList& list) override;
    /// Adds the figure itself, whatever the override.
    void DrawFigure(DrawList& list, const Affine& place, Color tint = {});

    /// The asset key of a ".skeleton" file.
    String SkeletonKey;
    /// Worn, and looped on track 0, from the start. Either may be empty.
    String StartingSkin;
    String StartingAnimation;
    /// Keeps its pose.
    bool IsFrozen = false;
    /// A flat shape in the renderer's colour.
    bool IsSilhouette = false;
    /// In seconds: poses only at whole steps of its clips, as `SkeletonAnimator::PoseStep`.
    float PoseStep = 0;
    /// Draws in its stead, at its place in the order.
    std::function<void(DrawList&)> DrawOverride;

protected:
    void OnCreated() override;
    void OnLateFrameUpdate() override;

private:
    void EnsureLoaded();

    std::optional<Skeleton> _figure;
    std::optional<SkeletonAnimator> _animator;
};

} // namespace pw
