#pragma once

#include "Platform/Render/Skeletons/SkeletonRenderer.h"

namespace pw {

/// For development: opens a common egg, and logs when the clip has ended. A button on its object starts it.
class SkeletonUITest : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::SkeletonRenderer* skeletonUIGraphic MEMBER _skeletonUIGraphic REQUIRED)

public:
    Q_INVOKABLE void Go();

protected:
    void OnCreated() override;

private:
    void OnCompleted(int track, const std::string& clip);

    Ref<SkeletonRenderer> _skeletonUIGraphic;
};

} // namespace pw
