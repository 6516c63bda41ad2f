#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Covers and uncovers the screen with a wipe, one operation at a time; a request during another is refused with a
/// warning. It outlives scenes. It draws nothing itself: its template binds the wipe to `position` and `blocksInput`.
class TransitionManager : public Component {
    Q_OBJECT
    Q_PROPERTY(float position READ Position NOTIFY WipeChanged)
    Q_PROPERTY(bool blocksInput READ BlocksInput NOTIFY WipeChanged)
    Q_PROPERTY(bool isLingering READ IsLingering NOTIFY WipeChanged)

public:
    static constexpr float FadeInDuration = 0.275f;
    static constexpr float FadeOutDuration = 0.2f;
    /// How long the screen stays covered before the cover shows that the game is still busy.
    static constexpr float LingerSeconds = 0.3f;

    static Ref<TransitionManager> Instance();
    /// The last operation that was started.
    static Task<> CurrentTransitionTask();
    static bool IsTransitioning();
    /// True from the start of a fade in until a fade out starts, a full transition ends or the wipe is cleared.
    static bool IsWaitingForFadeOut();

    /// Completes when the screen is covered.
    Task<> FadeInAsync();
    /// Completes when the screen is clear.
    Task<> FadeOutAsync();
    /// Changes the scene behind the cover, and leaves it covered. Fails, uncovered, if the scene cannot be loaded.
    Task<> HalfTransitionToSceneAsync(std::string sceneName);
    /// The same, followed by a fade out.
    Task<> FullTransitionToSceneAsync(std::string sceneName);
    /// Uncovers the screen at once. A fade that this interrupts completes normally.
    void Clear();
    /// While the screen is covered, holds the world back from this frame's drawing, prepares it under the cover in the
    /// next and shows it in the one after, so that what this frame made in it is first drawn in frames of its own.
    /// Uncovering shows it at once.
    static void DrawWorldInNextFrame();

    /// 0 is clear, 0.5 covered, and 1 clear again with the cover gone past.
    float Position() const { return _position; }
    /// Only while the wipe covers the screen, not while it uncovers it.
    bool BlocksInput() const { return _blocksInput; }
    /// The screen has been covered for `LingerSeconds` or longer, as while the next scene gets ready, not counting
    /// the frames that show a ready scene a part at a time.
    bool IsLingering() const { return _blocksInput && _coveredSeconds >= LingerSeconds; }

Q_SIGNALS:
    void WipeChanged();

protected:
    void OnCreated() override;
    void OnFrameUpdate() override;

private:
    static bool Refuses(std::string_view operation);
    Task<> CreateFadeAwaitable(bool fadeIn);
    Task<> CreateHalfTransitionAwaitable(std::string sceneName);
    Task<> CreateFullTransitionAwaitable(std::string sceneName);
    void SetPosition(float position);
    void SetBlocksInput(bool blocksInput);
    Task<> ShowWorldInNextFrame();

    Task<> _currentTransitionTask;
    Task<> _worldShown;
    bool _isWaitingForFadeOut = false;
    float _position = 0;
    bool _blocksInput = false;
    /// The new scene is ready, and is being shown a part a frame under the cover.
    bool _isShowingParts = false;
    float _coveredSeconds = 0;
};

} // namespace pw
