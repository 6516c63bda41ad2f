#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/UI/Collection/TileMenu.h"

#include <set>

namespace pw {

/// A tab of the collection. Its look binds to `isOn`.
class BirdiesMenuFeaturesTab : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn NOTIFY IsOnChanged)

public:
    bool IsOn() const { return _isOn; }
    void ChangeState(bool isOn);

Q_SIGNALS:
    void IsOnChanged();

private:
    bool _isOn = false;
};

/// The collection: every part of one type, from collected to undiscovered and then from legendary to common.
/// Showing a new part clears its marker. It has tiles only while it is open.
class BirdieFeaturesMenu : public TileMenu {
    Q_OBJECT
    Q_PROPERTY(QString featureSlotTemplate MEMBER _featureSlotTemplate REQUIRED)
    /// The aviary's, which opens this menu.
    Q_PROPERTY(pw::CustomButton* collectionButton MEMBER _collectionButton)
    Q_PROPERTY(pw::BirdiesMenuFeaturesTab* bodyTabButton MEMBER _bodyTabButton REQUIRED)
    Q_PROPERTY(pw::BirdiesMenuFeaturesTab* wingsTabButton MEMBER _wingsTabButton REQUIRED)
    Q_PROPERTY(pw::BirdiesMenuFeaturesTab* paletteTabButton MEMBER _paletteTabButton REQUIRED)
    Q_PROPERTY(pw::BirdiesMenuFeaturesTab* trailTabButton MEMBER _trailTabButton REQUIRED)
    Q_PROPERTY(pw::BirdiesMenuFeaturesTab* cupSoundTabButton MEMBER _cupSoundTabButton REQUIRED)
    Q_PROPERTY(pw::NotificationIndicator* newPartNotificationIndicator MEMBER _newPartNotificationIndicator REQUIRED)

public:
    ButtonBehaviour BackButtonDisplayBehaviour() const override { return ButtonBehaviour::Show; }

    void ChangeView(rules::PartType type, bool force);
    /// Empties the list, and fills it at the end of the frame.
    void UpdateModel();

protected:
    void OnStarted() override;
    void OnPreEnterTransition() override;
    void OnPostExitTransition() override;

private:
    BirdiesMenuFeaturesTab& TabOf(rules::PartType type) const;
    Routine UpdateModelRoutine();
    void UpdateHatcheryNotificationCounter();

    Template _featureSlotTemplate;
    Ref<CustomButton> _collectionButton;
    Ref<BirdiesMenuFeaturesTab> _bodyTabButton;
    Ref<BirdiesMenuFeaturesTab> _wingsTabButton;
    Ref<BirdiesMenuFeaturesTab> _paletteTabButton;
    Ref<BirdiesMenuFeaturesTab> _trailTabButton;
    Ref<BirdiesMenuFeaturesTab> _cupSoundTabButton;
    Ref<NotificationIndicator> _newPartNotificationIndicator;
    rules::PartType _currentView = rules::PartType::Body;
    Routine _updateModelRoutine;
    /// Ids of parts. They keep their markers when the pool arrives from the backend, moments after the tab has opened.
    std::set<std::string> _shownAsNew;
};

} // namespace pw
