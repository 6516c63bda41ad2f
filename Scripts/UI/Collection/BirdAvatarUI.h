#pragma once

#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"

namespace pw {

/// A bird on the screen, without a tile round it.
class BirdAvatarUI : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::SkimmoSkeletonSkin* avatarSkeletonSkin MEMBER _avatarSkeletonSkin REQUIRED)

public:
    /// Hovering.
    void SetBird(const Bird& bird);
    /// Standing.
    void SetBirdieForMatchSummary(const Bird& bird);

private:
    Ref<SkimmoSkeletonSkin> _avatarSkeletonSkin;
};

} // namespace pw
