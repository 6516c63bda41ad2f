#pragma once

#include "Platform/Services/Ads/AdTypes.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// A full-screen card. An interstitial can be closed once its time is up. A video can be closed at any moment, and
/// rewards when its time is up.
class AdCard : public Component {
    Q_OBJECT
    /// Which of the template's posters is up, counting on for ever.
    Q_PROPERTY(int poster MEMBER _poster NOTIFY Changed)
    Q_PROPERTY(bool isRewarded MEMBER _isRewarded NOTIFY Changed)
    Q_PROPERTY(bool isOver MEMBER _isOver NOTIFY Changed)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* pictureButton MEMBER _pictureButton REQUIRED)
    Q_PROPERTY(pw::RectItem* picture MEMBER _picture REQUIRED)
    Q_PROPERTY(pw::RectItem* rays MEMBER _rays REQUIRED)
    Q_PROPERTY(pw::Image* ring MEMBER _ring REQUIRED)
    Q_PROPERTY(pw::Label* secondsLabel MEMBER _secondsLabel REQUIRED)

public:
    static constexpr float InterstitialSeconds = 2;
    static constexpr float VideoSeconds = 5;

    Event<> RewardEarned;
    Event<> Clicked;
    Event<> CloseRequested;

    void Show(int poster, bool isRewarded);
    void TryClose();

Q_SIGNALS:
    void Changed();

protected:
    void OnCreated() override;
    void OnFrameUpdate() override;

private:
    void Draw();
    float Duration() const { return _isRewarded ? VideoSeconds : InterstitialSeconds; }

    Ref<CustomButton> _closeButton;
    Ref<CustomButton> _pictureButton;
    Ref<RectItem> _picture;
    Ref<RectItem> _rays;
    Ref<Image> _ring;
    Ref<Label> _secondsLabel;
    int _poster = 0;
    bool _isRewarded = false;
    bool _isOver = false;
    float _watchedSeconds = 0;
};

/// A strip along the top or bottom edge. A tap unfolds it, and another folds it again.
class AdBanner : public Component {
    Q_OBJECT
    Q_PROPERTY(int poster MEMBER _poster NOTIFY Changed)
    Q_PROPERTY(pw::RectItem* strip MEMBER _strip REQUIRED)
    Q_PROPERTY(pw::CustomButton* button MEMBER _button REQUIRED)

public:
    /// With whether it is now unfolded.
    Event<bool> Tapped;

    void Place(BannerSize size, BannerPosition position);
    void SetPoster(int poster);

Q_SIGNALS:
    void Changed();

protected:
    void OnCreated() override;

private:
    void Resize();

    Ref<RectItem> _strip;
    Ref<CustomButton> _button;
    int _poster = 0;
    BannerSize _size;
    bool _isExpanded = false;
};

} // namespace pw
