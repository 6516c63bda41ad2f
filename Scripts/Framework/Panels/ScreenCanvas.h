#pragma once

#include "Scripts/Framework/Singletons/SingletonComponent.h"

namespace pw {

/// The one canvas that a match's screen UI is created under.
class ScreenCanvas : public SingletonComponent<ScreenCanvas> {
    Q_OBJECT

public:
    Event<float> PinchEvent;
    Event<Vec2> DragEvent;

    /// The direct child of that name.
    Ref<SceneObject> ScreenUI() const { return _screenUI; }

protected:
    void OnCreated() override;

private:
    Ref<SceneObject> _screenUI;
};

} // namespace pw
