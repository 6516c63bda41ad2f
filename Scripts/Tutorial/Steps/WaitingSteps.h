#pragma once

#include "Scripts/Tutorial/Steps/ObjectSteps.h"

namespace pw {

// The steps that lead into play and wait for the player. Those about the bird or the camera fail if the match ends.

/// Hosts a hole of the training course or, if one is being played, changes to it. It ends before the hole is on screen.
class LoadTutorialCourse : public ITutorialAction {
    Q_OBJECT
    /// From 1.
    Q_PROPERTY(int holeNumber MEMBER _holeNumber)

private:
    Task<> Run(CancellationToken token) override;
    Task<> Host(CancellationToken token);

    int _holeNumber = 1;
};

class WaitForFlapInput : public ITutorialAction {
    Q_OBJECT
    Q_PROPERTY(FlapDirectionType flapDirection MEMBER _flapDirection)

public:
    enum class FlapDirectionType { Any, Left, Right };
    Q_ENUM(FlapDirectionType)

private:
    Task<> Run(CancellationToken token) override;

    FlapDirectionType _flapDirection = FlapDirectionType::Any;
};

/// Waits for one unbroken glide, and then for both buttons to be let go.
class WaitForGlideInput : public ITutorialAction {
    Q_OBJECT
    Q_PROPERTY(GlideDirectionType glideDirection MEMBER _glideDirection)
    Q_PROPERTY(float minimumGlideDuration MEMBER _minimumGlideDuration)

public:
    enum class GlideDirectionType { Any, Left, Right };
    Q_ENUM(GlideDirectionType)

private:
    Task<> Run(CancellationToken token) override;
    bool IsTheWantedWay(float distanceToTheRight) const;

    GlideDirectionType _glideDirection = GlideDirectionType::Any;
    float _minimumGlideDuration = 0.5f;
};

class WaitForDiveBombInput : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken token) override;
};

class WaitForBirdFlightState : public ITutorialAction {
    Q_OBJECT
    Q_PROPERTY(State flightState MEMBER _flightState)

public:
    /// `FlightState`, in a form that QML can name.
    enum class State { NOMINAL, FLAPPING, GLIDING, BRAKING, DIVING, DROPPING };
    Q_ENUM(State)

private:
    Task<> Run(CancellationToken token) override;

    State _flightState = State::NOMINAL;
};

/// A bird that is in the cup already counts: it may have dropped in while the mascot was talking.
class WaitForPlayerToEnterCup : public ITutorialAction {
    Q_OBJECT

public:
    static constexpr double SECONDS_TO_WAIT_AFTER_ENTERING_CUP = 1.5;

private:
    Task<> Run(CancellationToken token) override;
};

class WaitForButtonPressed : public TutorialObjectStep {
    Q_OBJECT

private:
    Task<> Run(CancellationToken token) override;
};

class WaitForCameraShowcaseHoleAnimation : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken token) override;
    bool LogsItsStart() const override { return false; }
};

/// Waits for a finger, or one of the keys that flap or confirm, to be lifted. The bubble says so meanwhile.
class WaitForScreenTap : public ITutorialAction {
    Q_OBJECT
    /// Off where the bubble itself names what to tap.
    Q_PROPERTY(bool showsTapHint MEMBER _showsTapHint)

private:
    Task<> Run(CancellationToken token) override;

    bool _showsTapHint = true;
};

/// A skip does not cut it short.
class WaitForSceneLoad : public ITutorialAction {
    Q_OBJECT
    Q_PROPERTY(QString sceneName MEMBER _sceneName REQUIRED)

private:
    Task<> Run(CancellationToken token) override;

    String _sceneName;
};

/// A negative delay is none.
class WaitForSeconds : public ITutorialAction {
    Q_OBJECT
    Q_PROPERTY(double delayInSeconds MEMBER _delayInSeconds)

private:
    Task<> Run(CancellationToken token) override;

    double _delayInSeconds = 1;
};

class SubscribeGameplayRestartHoleWorkaround : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override;
};

class UnsubscribeGameplayRestartHoleWorkaround : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override;
};

} // namespace pw
