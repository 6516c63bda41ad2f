#pragma once

#include "Platform/Ui/RectItem.h"

namespace pw {

/// Lines its object up with another along one axis.
class Aligner : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* alignTarget MEMBER _alignTarget)
    Q_PROPERTY(Axis axis MEMBER _axis)
    Q_PROPERTY(UpdateBehaviour updateBehaviour MEMBER _updateBehaviour)

public:
    /// `Horizontal` takes the target's x.
    enum class Axis { Horizontal, Vertical };
    Q_ENUM(Axis)

    /// Once when the layout has settled, on every frame, or only by `Snap`.
    enum class UpdateBehaviour { Start, Update, Manual };
    Q_ENUM(UpdateBehaviour)

    void Snap();

protected:
    void OnStarted() override;
    void OnLateFrameUpdate() override;

private:
    Routine SnapWhenSettled();

    Ref<RectItem> _alignTarget;
    Axis _axis = Axis::Horizontal;
    UpdateBehaviour _updateBehaviour = UpdateBehaviour::Start;
};

} // namespace pw
