/*
 * Lets a tutorial's QML bring the overlay's pieces in and out as steps of its list. Where Run is
 * written inline, it fetches the piece from the TutorialManager singleton and hands back the
 * piece's own Task, so the step ends when that task does. Those overrides leave the token unnamed;
 * a skip made meanwhile is noticed by TutorialManager::ExecuteTasks, which checks for it after
 * each step. The manager must exist by the time that a step runs.
 */
#pragma once

#include "Platform/Localization/LocalizedString.h"
#include "Scripts/Tutorial/TutorialManager.h"

namespace pw {

// The steps that move the overlay's pieces. Each lasts as long as its animation, even if the tutorial is skipped.

class ShowBackgroundOverlay : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->BackgroundOverlay().Show(); }
};

class HideBackgroundOverlay : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->BackgroundOverlay().Hide(); }
};

class ShowBackgroundHalftone : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->BackgroundHalftone().Show(); }
};

class HideBackgroundHalftone : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->BackgroundHalftone().Hide(); }
};

class ShowCharacter : public ITutorialAction {
    Q_OBJECT
    Q_PROPERTY(pw::TutorialCharacter::Position position MEMBER _position)
    Q_PROPERTY(bool raised MEMBER _isRaised)

private:
    Task<> Run(CancellationToken) override {
        return TutorialManager::Singleton()->Character().Show(_position, _isRaised);
    }

    // Left and not raised apply where the QML sets neither property.
    TutorialCharacter::Position _position = TutorialCharacter::Position::Left;
    bool _isRaised = false;
};

class HideCharacter : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->Character().Hide(); }
};

class ShowSpeechBubble : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->SpeechBubble().Show(); }
};

class HideSpeechBubble : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->SpeechBubble().Hide(); }
};

/// Hides the bubble, and shows it again with this text.
class SetSpeechBubbleText : public ITutorialAction {
    Q_OBJECT
    Q_PROPERTY(QString localized MEMBER _stringReference)

private:
    Task<> Run(CancellationToken) override;

    // The property is a QString and the member a LocalizedString, so the two must convert into
    // each other for MEMBER to compile.
    LocalizedString _stringReference;
};

class ShowSkipButton : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->SkipButton().Show(); }
};

class HideSkipButton : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override { return TutorialManager::Singleton()->SkipButton().Hide(); }
};

/// The trap is up when a tutorial starts.
class EnableClickTrap : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override;
};

// A tutorial that needs this has to ask for it each time: TutorialManager::Show puts the trap up
// again before the first step, and HideAtOnce takes it down at the end.
class DisableClickTrap : public ITutorialAction {
    Q_OBJECT

private:
    Task<> Run(CancellationToken) override;
};

class HidePointer : public ITutorialAction {
    Q_OBJECT
    Q_PROPERTY(pw::TutorialPointer::PointerType pointerType MEMBER _pointerType)

private:
    Task<> Run(CancellationToken) override;

    // The primary pointer is meant unless the QML says otherwise.
    TutorialPointer::PointerType _pointerType = TutorialPointer::PointerType::Primary;
};

} // namespace pw
