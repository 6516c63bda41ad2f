#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// A gallery button that shows one of the dialogs.
class GalleryDialogButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(Example example MEMBER _example REQUIRED)

public:
    enum class Example { Message, Exception, Question, Update };
    Q_ENUM(Example)

    void OnSubmit() override;

private:
    Example _example = Example::Message;
};

/// Gives the `TimeRemainingDisplay` on its object something to count.
class GalleryOffer : public Component {
    Q_OBJECT

protected:
    void OnStarted() override;
};

} // namespace pw
