#pragma once

#include "Platform/Ui/RectItem.h"

namespace pw {

/// Moves the letters of the logo, which are its object's children.
class LogoAnimation : public RectComponent {
    Q_OBJECT
    /// Whether a ripple runs through the letters every few seconds.
    Q_PROPERTY(bool ripples MEMBER _ripples)

public:
    /// Of `Play`, in seconds.
    static constexpr float Length = 0.8f;

    Event<> PlayedEvent;

    /// Hides the letters, for `Play`.
    void Rewind();
    /// The letters drop in, one after another.
    void Play();

protected:
    void OnStarted() override;

private:
    bool _ripples = false;
};

} // namespace pw
