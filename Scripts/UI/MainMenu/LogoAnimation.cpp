/*
 * Animates the letters in two independent ways: a single staggered drop, and an endless ripple
 * that starts by itself if it is switched on. The drop grows the letters from their present scale,
 * so `Rewind` has to come before `Play` for them to appear from nothing.
 */
#include "Scripts/UI/MainMenu/LogoAnimation.h"

#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_TYPE(LogoAnimation)

void LogoAnimation::Rewind() {
    for (RectItem* letter : RectTransform().ChildRects())
        letter->SetLocalScale({});
}

void LogoAnimation::Play() {
    constexpr float DropHeight = 220, DropSeconds = 0.45f;
    const std::vector<RectItem*> letters = RectTransform().ChildRects();
    // The last letter starts at 0.8 - 0.45 = 0.35 s and so lands exactly at `Length`. Eight
    // letters start 0.35 / 7 = 0.05 s apart.
    const float stagger = (Length - DropSeconds) / float(letters.size() - 1);
    const Sequence drops = Tweens::NewSequence(this);
    float start = 0;
    for (RectItem* letter : letters) {
        const float rest = letter->AnchoredPosition().Y;
        drops.Insert(start, Tweens::Scale(letter, 1, DropSeconds / 2).SetEase(Ease::OutBack))
            .Insert(start,
                    Tweens::MoveAnchoredY(letter, rest, DropSeconds).From(rest + DropHeight).SetEase(Ease::OutBounce));
        start += stagger;
    }
    // Raised as the drop begins, not when it ends.
    PlayedEvent.Raise();
}

void LogoAnimation::OnStarted() {
    constexpr float HopHeight = 26, HopSeconds = 0.2f, Stagger = 0.07f, Pause = 4;
    if (!_ripples)
        return;
    const Sequence ripple = Tweens::NewSequence(this);
    float start = 1;
    for (RectItem* letter : RectTransform().ChildRects()) {
        // The second loop runs backwards, so a letter is back at its height before the next
        // ripple.
        ripple.Insert(start,
                      Tweens::MoveAnchoredY(letter, HopHeight, HopSeconds).SetRelative().SetLoops(2, LoopType::Yoyo));
        start += Stagger;
    }
    ripple.AppendInterval(Pause).SetLoops(Tween::Forever);
}

} // namespace pw

#include "moc_LogoAnimation.cpp"
