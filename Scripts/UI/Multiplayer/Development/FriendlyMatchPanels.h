#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"
#include "Scripts/Framework/Session/SessionConfigData.h"
#include "Scripts/UI/Buttons/CustomButton.h"

// A plain sheet that shows how a match is set up. Players use the lobby menu instead, and nothing acts on the choices
// that are made here.
namespace pw {

/// A button for the random course, and one for each course.
class FriendlyMatchCourseSelectPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(QString courseButtonTemplate MEMBER _courseButtonTemplate REQUIRED)
    Q_PROPERTY(pw::RectItem* courseButtonScroller MEMBER _courseButtonScroller REQUIRED)

protected:
    void OnCreated() override;

private:
    void AddButton(const std::optional<std::string>& location);

    Template _courseButtonTemplate;
    Ref<RectItem> _courseButtonScroller;
};

/// A location is a course's asset key; none stands for the random course.
class FriendlyMatchCourseSelectButton : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* courseNameText MEMBER _courseNameText REQUIRED)
    Q_PROPERTY(pw::Toggle* courseToggle MEMBER _courseToggle REQUIRED)

public:
    /// Raised on the host only.
    static inline Event<const std::optional<std::string>&> CourseSelectedEvent;

    /// Destroys the button if the location is no course's.
    void SetupFriendlyMatchCourseButton(const std::optional<std::string>& location);

private:
    void OnSkimmoMatchDetailsChanged(const SkimmoMatchDetails& matchDetails);
    void OnCourseSelectPressed();

    Ref<Label> _courseNameText;
    Ref<Toggle> _courseToggle;
    std::optional<std::string> _courseLocation;
};

class FriendlyMatchGameTypeSelectButton : public Component {
    Q_OBJECT
    /// A `SkimmoGameType`.
    Q_PROPERTY(int gameType MEMBER _gameType REQUIRED)
    Q_PROPERTY(pw::Toggle* gameTypeToggle MEMBER _gameTypeToggle REQUIRED)

public:
    /// Raised on the host only.
    static inline Event<SkimmoGameType> GameTypeSelectedEvent;

protected:
    void OnCreated() override;

private:
    void OnSkimmoMatchDetailsChanged(const SkimmoMatchDetails& matchDetails);
    void OnGameTypePressed();

    int _gameType = 0;
    Ref<Toggle> _gameTypeToggle;
};

/// Lets only the host click its button.
class FriendlyMatchFooterPanel : public TarvoUIPanel {
    Q_OBJECT
    /// Carries a `SkimmoButton`.
    Q_PROPERTY(pw::RectItem* startRoundButton MEMBER _startRoundButton REQUIRED)

protected:
    void OnCreated() override;

private:
    Ref<RectItem> _startRoundButton;
};

/// An overlay that its button opens, and that its close button and the back key close.
class FriendlyMatchSettingsPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* settingsButton MEMBER _settingsButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(pw::Graphic* blackoutBackgroundImage MEMBER _blackoutBackgroundImage REQUIRED)

public:
    void ShowPanel(Callback onShowEvent = {}) override;
    void HidePanel(Callback onHideEvent = {}) override;

protected:
    void OnCreated() override;

private:
    void OnSettingsButtonClicked() { ShowPanel(); }
    void SetOpen(bool isOpen);

    Ref<CustomButton> _settingsButton, _closeButton;
    Ref<Graphic> _blackoutBackgroundImage;
};

class MatchPlayPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(pw::MatchPlayConfigData* raceConfig MEMBER RaceConfig REQUIRED)

public:
    Ref<MatchPlayConfigData> RaceConfig;

    Q_INVOKABLE void OnFindMatchPressed();
};

} // namespace pw
