#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

enum class FriendlyMatchStateType : std::int32_t;

/// Plays the sound, if there is one, so that it outlasts the button. On the host it then starts a match.
void RequestMatchStart(const AudioClip& clickSound);

/// The host's start button over the social level. Its object is inactive during a match.
class StandaloneStartUI : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* startMatchButton MEMBER _startMatchButton REQUIRED)
    Q_PROPERTY(QString clickAudioClip MEMBER _clickAudioClip)

protected:
    void OnCreated() override;

private:
    void StartMatchButtonOnOnClick() { RequestMatchStart(_clickAudioClip); }
    void OnFriendlyMatchChangedState(FriendlyMatchStateType state);

    Ref<CustomButton> _startMatchButton;
    AudioClip _clickAudioClip;
};

} // namespace pw
