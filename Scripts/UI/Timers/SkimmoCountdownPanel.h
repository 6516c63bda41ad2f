#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"

namespace pw {

struct SkimmoMatchDetails;

/// Counts three, two, one and go, timed so that the go sign shows at the kick-off tick. A single-player hole that is
/// played for the fewest flaps has no countdown.
class SkimmoCountdownPanel : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::TarvoUIPanel* threePanel MEMBER ThreePanel REQUIRED)
    Q_PROPERTY(pw::TarvoUIPanel* twoPanel MEMBER TwoPanel REQUIRED)
    Q_PROPERTY(pw::TarvoUIPanel* onePanel MEMBER OnePanel REQUIRED)
    Q_PROPERTY(pw::TarvoUIPanel* playPanel MEMBER PlayPanel REQUIRED)
    Q_PROPERTY(pw::AudioSource* audioSource MEMBER _audioSource REQUIRED)
    Q_PROPERTY(QString beepAudioClip MEMBER _beepAudioClip REQUIRED)
    Q_PROPERTY(QString goAudioClip MEMBER _goAudioClip REQUIRED)

protected:
    void OnCreated() override;

private:
    void OnMatchDetailsChanged(const SkimmoMatchDetails& details);
    void OnKickOffPlayTickSet(int kickOffPlayTick);
    Routine CountdownRoutine(int countdownTick);

    Ref<TarvoUIPanel> ThreePanel;
    Ref<TarvoUIPanel> TwoPanel;
    Ref<TarvoUIPanel> OnePanel;
    Ref<TarvoUIPanel> PlayPanel;
    Ref<AudioSource> _audioSource;
    AudioClip _beepAudioClip;
    AudioClip _goAudioClip;
    Routine _countdownRoutine;
    int _kickOffPlayTick = -1;
};

} // namespace pw
