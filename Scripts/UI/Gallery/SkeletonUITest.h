#pragma once

#include "Platform/Render/Skeletons/SkeletonRenderer.h"

namespace pw {

/// For development: opens a common egg, and logs when the clip has ended.
class SkeletonUITest : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::SkeletonRenderer* skeletonUIGraphic MEMBER _skeletonUIGraphic REQUIRED)

public:
    Q_INVOKABLE void Go();

private:
    void OnCompleted(int track, const std::string& clip);

    Ref<SkeletonRenderer> _skeletonUIGraphic;
};

} // namespace pw
