#pragma once

#include "Platform/Ui/Label.h"

namespace pw {

/// The mascot. It slides up on one side and faces the middle.
class TutorialCharacter : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* speechBubbleAnchor MEMBER _speechBubbleAnchor REQUIRED)
    Q_PROPERTY(float animationDuration MEMBER _animationDuration)
    Q_PROPERTY(float onScreenPosition MEMBER _onScreenPosition)
    Q_PROPERTY(float raisedPosition MEMBER _raisedPosition)
    Q_PROPERTY(float offScreenPosition MEMBER _offScreenPosition)
    /// On a narrow screen it moves in from these two, so as to stay whole.
    Q_PROPERTY(float leftScreenPosition MEMBER _leftScreenPosition)
    Q_PROPERTY(float rightScreenPosition MEMBER _rightScreenPosition)

public:
    enum class Position { Left, Right, Default = Left };
    Q_ENUM(Position)

    void Reset();
    /// Raised, it flies up to the top edge, clear of the flap buttons and the ground.
    Task<> Show(Position position, bool isRaised = false);
    Task<> Hide();

    Vec2 SpeechBubblePosition() const { return _speechBubbleAnchor->Position(); }
    Position CharacterPosition() const { return _position; }

private:
    void SetHorizontalPosition(Position position, float y);
    void SetDirection(Position position);

    Ref<RectItem> _speechBubbleAnchor;
    float _animationDuration = 0.35f;
    float _onScreenPosition = -365;
    float _raisedPosition = 365;
    float _offScreenPosition = -500;
    float _leftScreenPosition = -765;
    float _rightScreenPosition = 765;
    Position _position = Position::Left;
    bool _isShown = false;
};

/// What the mascot says. It needs a `CanvasGroup`.
class TutorialSpeechBubble : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::TutorialCharacter* character MEMBER _character REQUIRED)
    Q_PROPERTY(pw::Label* text MEMBER _text REQUIRED)
    Q_PROPERTY(pw::RectItem* leftTail MEMBER _leftTail REQUIRED)
    Q_PROPERTY(pw::RectItem* rightTail MEMBER _rightTail REQUIRED)
    Q_PROPERTY(pw::RectItem* tapHint MEMBER _tapHint REQUIRED)
    Q_PROPERTY(float animationDuration MEMBER _animationDuration)

public:
    void Reset();
    void SetText(std::string text);
    /// Says that a tap moves on.
    void SetTapHintShown(bool isShown);
    /// Completes halfway through popping up.
    Task<> Show();
    Task<> Hide();

private:
    Task<> UpdatePosition();

    Ref<TutorialCharacter> _character;
    Ref<Label> _text;
    Ref<RectItem> _leftTail, _rightTail, _tapHint;
    float _animationDuration = 0.35f;
    bool _isShown = false;
};

} // namespace pw
