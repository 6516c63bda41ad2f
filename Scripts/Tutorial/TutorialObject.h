#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Scene/Component.h"

namespace pw {

class TutorialUIButton;

/// An empty asset that is only an identity: a step and an object mean each other when they name the same one.
class TutorialObjectData : public Asset {
    Q_OBJECT
};

/// Lets a tutorial's steps find this object.
class TutorialObject : public Component {
    Q_OBJECT
    /// The key of a `TutorialObjectData`.
    Q_PROPERTY(QString identity MEMBER _data REQUIRED)

public:
    const TutorialObjectData& Data() const;

private:
    String _data;
};

/// A tagged button that can be raised above the overlay. Its object needs a `Canvas` that does not override.
class TutorialUIButton : public TutorialObject {
    Q_OBJECT

public:
    static constexpr int ForegroundOrder = 32742;

    void BringToForeground();
    void RestoreSortingOrder();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnButtonClick();
};

/// Passes on the clicks of all tagged buttons.
struct TutorialEventManager {
    static inline Event<TutorialUIButton&> OnTutorialButtonClickedEvent;

    static void ButtonClicked(TutorialUIButton& button);
};

} // namespace pw
