#pragma once

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Framework/Network/ServerStateType.h"

namespace pw {

struct SkimmoMatchDetails;

/// The banner that tells a friendly match's game type, from its first lobby until the birds fly.
class GameTypeDisplay : public Component {
    Q_OBJECT
    /// A child, which slides in from the right.
    Q_PROPERTY(pw::RectItem* root MEMBER _root REQUIRED)
    Q_PROPERTY(pw::Label* label MEMBER _label REQUIRED)
    Q_PROPERTY(pw::Image* image MEMBER _image REQUIRED)
    Q_PROPERTY(QString raceModeSprite MEMBER _raceModeSprite REQUIRED)
    Q_PROPERTY(QString flapsModeSprite MEMBER _flapsModeSprite REQUIRED)
    Q_PROPERTY(QString raceModeLocalizedString MEMBER _raceModeLocalizedString REQUIRED)
    Q_PROPERTY(QString flapsModeLocalizedString MEMBER _flapsModeLocalizedString REQUIRED)

public:
    void Show();
    void Hide(bool animate);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnServerGameStateChanged(ServerStateType serverState);
    void OnMatchDetailsChanged(const SkimmoMatchDetails& details);

    Ref<RectItem> _root;
    Ref<Label> _label;
    Ref<Image> _image;
    String _raceModeSprite, _flapsModeSprite;
    LocalizedString _raceModeLocalizedString, _flapsModeLocalizedString;
    bool _hasBeenShown = false;
};

/// For development: keeps the loaded level's name in the label on its object, which draws only once it is switched on.
class CourseHoleLabelSetter : public Component {
    Q_OBJECT

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Label> _levelLabel;
};

} // namespace pw
