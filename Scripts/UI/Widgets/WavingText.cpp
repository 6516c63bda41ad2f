/*
 * Builds a label for each character of the localized text on start, and puts a punch tween for
 * each into one endlessly looping sequence.
 */
#include "Scripts/UI/Widgets/WavingText.h"

#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Label.h"

namespace pw {

PW_QML_TYPE(WavingText)

void WavingText::OnStarted() {
    constexpr float SecondsBetweenLetters = 0.25f;
    const Sequence wave = Tweens::NewSequence(this);
    float start = 0;
    // UCS-4 keeps a character beyond 16 bits, such as an emoji, in one label, where UTF-16 would
    // split it into two surrogates.
    for (const char32_t character : QString::fromStdString(_localized.GetLocalizedString()).toUcs4()) {
        Label& letter = Instantiate<Label>(_letterTemplate, &Object());
        letter.SetText(QString::fromUcs4(&character, 1).toStdString());
        const auto offset = [&letter] { return TweenValue(letter.AnchoredPosition()); };
        const auto setOffset = [&letter](const TweenValue& value) { letter.SetAnchoredPosition(value.As<Vec2>()); };
        wave.Insert(start, Tweens::Punch(&letter, offset, setOffset, Vec2(0, 15), 1, 3));
        start += SecondsBetweenLetters;
    }
    wave.SetDelay(_delay).SetLoops(Tween::Forever);
}

} // namespace pw

#include "moc_WavingText.cpp"
